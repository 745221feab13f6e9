#pragma once
// The scrolling pop-up list of the self-made art windows, in two modes:
//   1 the rows of the creation wizard's step (windows/arts/TDru_MainWugon.h):
//     184 x 120 on "cwugon6", four rows a page; with the wizard's level
//     list filled each row also shows its level at x + 141, red below 60;
//   2 the offered sounds of the light chooser's strip
//     (windows/TDru_LightForm): 184 x 180 on "cwugon29" (its rectangle
//     0,0-184,180), seven rows a page.
// The window that holds the pop-up owns it, fills Rows, sets the item count
// and opens it with ShowAt; the pop-up starts at (90, 50).
//
// Row i of the page lies at (Left + 5, Top + 22 + 20 i), 16 high, pressed
// from x + 5 to x + 132: a press hands the row's list index (i + TopIndex)
// to the wizard's ChooseItem (mode 1) or the strip's ChooseSound (mode 2).
// A row under the mouse is drawn green (2016) on red, the others blue (31)
// on nothing. The scroll track "cwugon21" runs along the right edge (its
// rectangle 0,0-15,(height - 49) from y + 20, its foot 0,190-15,200 at
// y + height - 29), with the up "cwugon22", down "cwugon23" (15 x 15) and
// thumb "cwugon24" (13 x 13) buttons of the base.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/TDru_PopForm.h"

class TDru_WugonPop : public TDru_PopForm {
 public:
  static constexpr int32_t kWizardRows = 1, kSoundRows = 2;
  static constexpr int32_t kLeft = 90, kTop = 50, kWidth = 184;
  static constexpr int32_t kWizardHeight = 120, kSoundHeight = 180;
  static constexpr int32_t kRowLeft = 5, kRowTop = 22, kRowRight = 132, kRowHeight = 16, kRowStep = 20;
  static constexpr int32_t kLevelLeft = 141;
  static constexpr uint16_t kLowLevel = 60;

  explicit TDru_WugonPop(int32_t mode);

  void Init() override;
  // The page row (0 .. VisibleRows - 1) whose press rectangle holds the
  // screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  const int32_t Mode;
  std::vector<std::string> Rows;
};
