#pragma once
// The base of the windows that scroll a list of rows with two arrow
// buttons and a vertical thumb, and close with a close box.
//
// The window is top-level, created hidden, with border width 8 and border
// set 2. It makes its controls but places none of them: the descendant
// gives the arrows, the thumb and the close box their bounds and pictures
// (the close box comes with "cls002"), sets the page size and the thumb's
// travel (Thumb->SetMin, SetMax) and keeps RowCount up to date.
//
// Scrolling keeps TopRow, the first row shown, and the thumb in step: the
// arrows move TopRow by one within 0 .. RowCount - PageSize and place the
// thumb; dragging the thumb sets TopRow from the thumb's place on its
// travel; releasing it places it again on the row reached. While every row
// fits (PageSize >= RowCount) the thumb stays at its minimum and dragging
// leaves TopRow alone. A thumb whose travel is a single point scrolls
// nothing.
//
// A descendant that lets the player pick a row gives the rows' place
// (RowArea, window coordinates); a left or right press on a shown row then
// selects it (SelectedRow = TopRow + the row shown).
//
// The close box runs CloseWindow, which a descendant overrides to free its
// lists, clear the modal state and remove and free itself (the base does
// nothing); like every close box it also hides the window 250 ms after the
// press when the window still exists.
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// The scroll rule's arithmetic, for every list that scrolls with a thumb
// (this base and the windows that keep two lists of their own). `rows`
// rows, `pageSize` of them shown; the thumb travels from `thumbMin` to
// `thumbMax`; the products are taken in 64 bits and truncated.
//
// The first row shown for the thumb at `thumbTop`: (rows - pageSize) *
// (thumbTop - thumbMin) / (thumbMax - thumbMin). `current` stays while
// every row fits (rows <= pageSize) or the travel is a single point.
int32_t ScrollTopRowAt(int32_t thumbTop, int32_t thumbMin, int32_t thumbMax, int32_t rows, int32_t pageSize,
                       int32_t current);
// The thumb's place for `topRow`: thumbMin while every row fits, otherwise
// thumbMin + (thumbMax - thumbMin) * topRow / (rows - pageSize).
int32_t ScrollThumbTopFor(int32_t topRow, int32_t thumbMin, int32_t thumbMax, int32_t rows, int32_t pageSize);

class TDru_ScrollForm : public Tqo_Form {
 public:
  static constexpr int32_t kBorderWidth = 8;

  TDru_ScrollForm();

  // The close box's action; nothing in the base.
  virtual void CloseWindow();

  // Up arrow: one row back when TopRow is at least 1, then PlaceThumb.
  void ScrollUp();
  // Down arrow: one row on when TopRow is below RowCount - PageSize, then
  // PlaceThumb.
  void ScrollDown();
  // The thumb moved: while rows are hidden, TopRow = (RowCount - PageSize)
  // * (thumb top - minimum) / (maximum - minimum), truncated; nothing when
  // the travel's ends are equal.
  void ThumbDragged();
  // The thumb to its minimum while every row fits; otherwise to minimum +
  // (maximum - minimum) * TopRow / (RowCount - PageSize), truncated.
  void PlaceThumb();
  // The arrows and the thumb in their usual pictures ("scr007", "scr008",
  // "scr005"): the 12 x 12 arrows at (arrowX, upY) and (arrowX, downY), the
  // 10 x 10 thumb at (arrowX + 1, thumbMin), travelling to thumbMax.
  void PlaceScrollControls(int32_t arrowX, int32_t upY, int32_t downY, int32_t thumbMin, int32_t thumbMax);

  // The rows' place in the window: x from Left to Right, row i from Top +
  // Pitch * i, Height + 1 pixels high. A pitch of 0 offers no rows.
  struct TRowArea {
    int32_t Left = 0, Right = 0, Top = 0, Pitch = 0, Height = 0;
  };
  // Rows shown: min(RowCount - TopRow, PageSize), at least 0.
  int32_t VisibleRows() const;
  // The shown row under a window point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TRowArea RowArea;

  int32_t PageSize = 0;       // rows shown at once
  int32_t TrackPicture = -1;  // the thumb's track, for the descendant to draw; -1 none
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  int32_t RowCount = 0;
  int32_t SelectedRow = -1;  // -1 none
  int32_t FirstShownRow = 0;  // for the descendant's drawing and hit tests
  int32_t ShownCount = 0;
  int32_t TopRow = 0;  // the first row shown
  Tqo_ScrollButton* Thumb = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
};
