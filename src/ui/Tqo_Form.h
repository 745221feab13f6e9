#pragma once
// The base window: a top-level widget, created hidden, with a picture
// border. Its children are placed from the client origin, inside the border
// and below the title. Draw draws nothing; Paint paints the children, the
// last added first. A game window overrides both: its Draw draws the window
// and its Paint is PaintWindow (Draw, the hover claimed where the mouse is
// over the window, the children last) or a variant of it.
//
// Border picture sets (UI picture names, looked up once in the UI picture
// cache when one exists): set 1 "brd001".."brd008" (the default), set 2
// "brd201".."brd208" and "brd211", set 3 "brd301".."brd309". The windows
// that show a border draw it from BorderPictures themselves.
#include <array>
#include <cstdint>

#include "media/TRect.h"
#include "ui/Tqo_GrBasic.h"

class Tqo_Form : public Tqo_GrBasic {
 public:
  static constexpr int kBorderPictureSlots = 9;

  Tqo_Form();

  // Negative widths become 0.
  void SetBorderWidth(int32_t width);
  void UseBorderSet2() { LoadBorderSet(2); }
  void UseBorderSet3() { LoadBorderSet(3); }
  int BorderSet() const { return borderSet_; }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  // (Left + border, Top + border + title height) on the screen.
  TPoint GetClientOrigin() const override;
  // The client area on the screen: from the client origin to the border of
  // the right and bottom sides.
  virtual TRect GetClientRect() const;
  // The window manager brought the window to the front to focus a widget in
  // it (nothing in the base).
  virtual void Activated();

  int32_t BorderWidth = 0;
  // Picture ids of the current set in name order; -1 where a set has no
  // such picture or it was not found.
  std::array<int32_t, kBorderPictureSlots> BorderPictures{};

 protected:
  // The Paint of a window that draws itself: Draw, the hover claimed where
  // the mouse lies in the window's rectangle, then the children.
  void PaintWindow(const TPaintContext& ctx);

 private:
  void LoadBorderSet(int set);
  int borderSet_ = 1;
};
