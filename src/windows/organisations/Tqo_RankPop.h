#pragma once
// The rank-setting window's pop-up list of the ranks 2 to 5: "org009"
// 122 x 122 at (440, 280), rows "第二位阶" .. "第五位阶" at (left + 12,
// top + 8 + 18 (i - 1)), i = 1..4, in 64 x 15 cells. The row under the mouse
// (x left + 12 .. left + 76, y top + 8 + 18 (i - 1) .. top + 28 + 18 (i - 1))
// is drawn green on red, the others dark. A press on a row (the same x, y
// top + 8 + 18 (i - 1) .. top + 19 + 18 (i - 1); the first row hit) chooses
// rank i + 1 and writes its digit into the rank field of the open
// rank-setting window. The rank-setting window owns it (in its rank mode)
// and opens it as the window manager's pop-up, which a press closes.
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_RankPop : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 440, kTop = 280, kSize = 122;
  static constexpr int32_t kRowCount = 4;
  static constexpr int32_t kRowLeft = 12, kRowRight = 76, kRowTop = 8, kRowPitch = 18;
  static constexpr int32_t kHoverBottom = 20, kPressBottom = 11;  // below a row's top
  static constexpr uint16_t kHoverText = 0x07E0, kHoverBack = 0xF800, kRowText = 0x0841;

  Tqo_RankPop();

  // The row (1..4) whose rectangle of that height holds the screen point,
  // the first one; 0 for none.
  int32_t RowAt(int32_t x, int32_t y, int32_t height) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Chosen = 5;  // the rank chosen last (2..5)
};
