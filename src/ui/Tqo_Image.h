#pragma once
// An icon widget, the base of the item cells. It draws its picture (keyed)
// unless it is Empty or its icon is being dragged.
//
// Drag and drop: a left press on an image that is not Empty starts a drag:
// Dragging is set, the image becomes the window manager's drag source, its
// PictureValue (a UI picture id, -1 none) becomes the icon that follows
// the mouse, and OnDragStart fires. The release, wherever it happens, ends
// the drag and fires OnDrop and then OnRelease with the image and the
// widget under the mouse (nullptr over the map). An Empty image draws
// nothing, takes no press and starts no drag, but is still found under the
// mouse, so things can be dropped on it. A drag the cursor cancels (reset)
// ends without events.
//
// A double click fires OnDblClick with the tag.
#include <cstdint>
#include <functional>

#include "ui/Tqo_GrBasic.h"

class Tqo_Image;
using TDropEvent = std::function<void(Tqo_Image* image, Tqo_GrBasic* target)>;

class Tqo_Image : public Tqo_GrBasic {
 public:
  explicit Tqo_Image(Tqo_GrBasic* parent = nullptr) : Tqo_GrBasic(parent) { Transparent = true; }
  ~Tqo_Image() override;

  void SetEmpty(bool empty) { Empty = empty; }

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;

  bool Empty = false;
  bool Dragging = false;
  int32_t PictureValue = -1;  // the dragged icon (UI picture id)

  // Least version: no window listens for an image's drag start (OnDragStart) yet; tests set it
  TWidgetEvent OnDragStart;
  TDropEvent OnDrop;
  TDropEvent OnRelease;
  std::function<void(int32_t tag)> OnDblClick;

 protected:
  // Ends a drag the window manager no longer knows (the cursor's reset).
  void SyncDrag();
  // The cursor shows PictureValue while this image is dragged.
  bool showsIcon_ = false;
};
