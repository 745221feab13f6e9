#pragma once
// The line list of the timetable window: a drop-down of 140 x 200 on
// "mek001", made with its window at (90, 50), ten entries a page with a
// previous-page ("scr001") and a next-page ("scr002") button along its
// right edge; page 0 first.
//
// Page row r (0..9) lies at (Left + 5, Top + 10 + 18 r), 16 high; the row
// under the mouse (x from Left + 5 to Left + 100) is green (0x07E0) on red,
// the others blue (0x001F). A left press there on a row that holds an entry
// hands entry page x 10 + r to the window (TDru_CartSchedule::ChooseEntry).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_PopForm.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_Button;
class TDru_CartSchedule;

class TDru_CartSchedulePop : public Tqo_PopForm {
 public:
  static constexpr int32_t kLeft = 90, kTop = 50, kWidth = 140, kHeight = 200;
  static constexpr int32_t kPageRows = 10;
  static constexpr int32_t kRowLeft = 5, kRowRight = 100, kRowTop = 10, kRowStep = 18, kRowHeight = 16;

  explicit TDru_CartSchedulePop(TDru_CartSchedule* owner);

  void PrevPage();
  // Raises the page while (entry count - 1) div 10 is above it.
  void NextPage();
  // The entries on the current page (at most ten).
  int32_t RowsOnPage() const;
  // The page row under the screen point that holds an entry; -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  Tqo_Button* PrevButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  uint8_t Page = 0;
  std::vector<std::string> Entries;

 private:
  TDru_CartSchedule* owner_;
};
