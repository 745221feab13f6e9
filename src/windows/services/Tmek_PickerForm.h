#pragma once
// The frame the two pickers of the compose window share (the friend
// picker and the archive picker): a modal window of 260 x 350 at (290,
// 85), border width 8 with the second border set, background "add010",
// the scroll track "scr004", a close box "cls002", up "scr007" and down
// "scr008" buttons and a thumb "scr005".
//
// Scrolling over TotalRows rows of which 12 are shown from TopRow: up
// moves TopRow back by one while it is at least 1, down on by one while it
// is below TotalRows - 12; the dragged thumb sets TopRow = (position - minimum)
// x (TotalRows - 12) / (maximum - minimum) when more than 12 rows exist;
// the thumb sits at its minimum with 12 rows or fewer, else at minimum +
// (maximum - minimum) x TopRow / (TotalRows - 12).
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

class Tmek_PickerForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 290, kTop = 85, kWidth = 260, kHeight = 350;
  static constexpr int32_t kBorder = 8;
  static constexpr int32_t kShownRows = 12;
  static constexpr int32_t kThumbMin = 76, kThumbMax = 296;
  static constexpr uint16_t kPlain = 0xFFFF, kLit = 0xFFE0, kOutline = 0xF800, kCaption = 2047;

  Tmek_PickerForm();

  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();
  // The close box.
  virtual void Close() = 0;

  void Draw(const TPaintContext& ctx) override;

  int32_t TotalRows = 0;
  int32_t Selected = -1;
  int32_t TopRow = 0;  // the first row shown (Top is the window's place)
  int32_t TrackPicture = -1;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;

 protected:
  // Focused and made the modal window.
  void ShowModal();
};
