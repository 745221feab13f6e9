#pragma once
// The drop-down list of the text dialog with suggestions: at most eight
// lines of the dialog's suggestions, with its own up and down buttons and a
// thumb whose travel (20..168, 148 pixels) spans the possible top lines
// (count - 8).
//
// 140 x 199 on "mek001"; up "npg001" at (122, 4), down "npg002" at
// (122, 180), 15 x 15 each; the thumb "scr005" at (125, 20), 10 x 10, on
// the track "ash011". Line i lies at (5, 22 + 20 i); a press on it hands
// top line + i to the dialog (SelectSuggestion). The window manager opens
// it (ShowPopupAt) and closes it on a press outside it.
#include <cstdint>

#include "ui/Tqo_PopForm.h"

class TDru_TextInputForm;
class Tqo_Button;
class Tqo_ScrollButton;
struct TRect;

class TDru_TextInputPop : public Tqo_PopForm {
 public:
  static constexpr int32_t kShownLines = 8;
  static constexpr int32_t kThumbMin = 20;
  static constexpr int32_t kThumbMax = 168;
  static constexpr int32_t kLineLeft = 5;
  static constexpr int32_t kLineTop = 22;
  static constexpr int32_t kLineStep = 20;

  // Made hidden at (90, 50); its place is set when it opens.
  explicit TDru_TextInputPop(TDru_TextInputForm* dialog);

  // Line count := count; shown count := the smaller of count and 8.
  void SetItemCount(int32_t count);
  // One line up or down while there is one, then the thumb follows.
  void ScrollUp();
  void ScrollDown();
  // The top line from the dragged thumb (more than 8 lines only).
  void ThumbDragged();
  // The thumb from the top line: 20 with 8 lines or fewer.
  void PlaceThumb();

  // The screen rectangle a press on shown line i (0..7) hits.
  TRect LineRect(int32_t i) const;

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TDru_TextInputForm* Dialog = nullptr;
  int32_t FirstShown = 0;
  int32_t ShownCount = 0;
  int32_t TopLine = 0;
  int32_t LineCount = 0;
  int32_t BackPicture = -1;
  int32_t TrackPicture = -1;
  // Children.
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;

 private:
  // Lines below the top one the list can scroll past: count - 8, at least 0.
  int32_t ScrollRange() const;
};
