#pragma once
// The scrolling pop-up list: rows of 20 pixels, an up and a down button and
// a vertical thumb along the right edge, a close box, the track picture
// "ash011". Subclasses draw the rows (from TopIndex on, VisibleRows of
// them) and handle their presses; their Init runs this one first and then
// places and dresses the parts.
//
// Init: TopIndex, FirstRow and VisibleRows := 0; PageSize := the nearest
// whole number to Height / 20 (ties to even), minus 2, not below 0; the
// parts are made on the first Init: the up button at (Width - 16, 2) and
// the down button at (Width - 16, Height - 17), both 15 x 15, moving
// TopIndex by one row within 0 .. ItemCount - PageSize; the thumb at
// (Width - 15, 20), 13 x 13, travelling between 20 and Height - 31: while
// it is dragged TopIndex := (ItemCount - PageSize) x (thumb top - 20) div
// (Height - 51) when PageSize < ItemCount, and at its release it is put
// where TopIndex says. The close box starts with no bounds (out of drawing
// and clicks) until a subclass places it.
#include <cstdint>

#include "ui/Tqo_PopForm.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class TDru_PopForm : public Tqo_PopForm {
 public:
  static constexpr int32_t kRowHeight = 20;
  static constexpr int32_t kThumbMin = 20;
  static constexpr int32_t kThumbBottomGap = 31;  // the thumb's lowest top is Height - 31

  TDru_PopForm();

  virtual void Init();
  // TopIndex := 0, ItemCount := count, VisibleRows := min(count, PageSize).
  void SetItemCount(int32_t count);
  // Moves the pop-up to (x, y) when both are non-zero and opens it as the
  // window manager's pop-up.
  void ShowAt(int32_t x, int32_t y);
  void ScrollUp();
  void ScrollDown();
  int32_t MaxTop() const;
  // The page size for a window height.
  static int32_t PageSizeFor(int32_t height);

  int32_t ItemCount = 0;
  int32_t FirstRow = 0;
  int32_t VisibleRows = 0;
  int32_t TopIndex = 0;
  int32_t PageSize = 0;
  int32_t Selection = -1;
  int32_t TrackPicture = -1;
  Tqo_CloseButton* CloseButton = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;

 protected:
  // Puts the thumb where TopIndex says.
  void PlaceThumb();
  void ThumbMoved();
};
