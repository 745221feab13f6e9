#pragma once
// The drop-down of the siege booking window (windows/headquarters/TDru_SetOrgFightDay.h):
// the five time slots of one candidate date, 105 x 109, picture "org009".
// Opened at (402, 280) for the first date or (402, 330) for the second: a
// top of 280 means the first date (slot code = row), any other the second
// (slot code = row + 5). Row r (1..5) is drawn at (x + 4, y + 10 + 18 (r -
// 1)) in the small font, line height 15, width 96, and takes presses in x +
// 4..x + 98, y + 10 + 18 (r - 1) .. y + 10 + 18 r: a slot another
// reservation holds is red and cannot be chosen, a free row under the mouse
// green on red, other free rows 0x0841. Over a taken row the owner hint
// (the booking window's SlotOwnerText) follows the mouse 15 pixels to the
// right, white on blue. A press on a free row chooses it and the booking
// window takes the choice.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_PopForm.h"
#include "windows/dialogs/TDrawnText.h"

class TDru_SetOrgFightDay;

class TDru_OrgFightTimePop : public Tqo_PopForm {
 public:
  static constexpr int32_t kWidth = 105, kHeight = 109;
  static constexpr int32_t kFirstDateTop = 280;
  static constexpr int32_t kRowCount = 5;
  static constexpr int32_t kTextX = 4, kTextY = 10, kRowPitch = 18, kHitRight = 98;

  explicit TDru_OrgFightTimePop(TDru_SetOrgFightDay* owner);

  // Whether the drop-down serves the first date (its top is 280).
  bool ServesFirstDate() const { return Top == kFirstDateTop; }
  // The row (1..5) whose press area holds the screen point; 0 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The texts of a frame with the mouse at the screen point.
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::array<std::string, kRowCount> RowTexts{};
  int32_t ChosenRow = -1;  // 1..5, -1 none

 private:
  TDru_SetOrgFightDay* owner_;
};
