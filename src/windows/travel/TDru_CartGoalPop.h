#pragma once
// The destination list of the coach destination window: a drop-down of
// 129 x 151 on "Ctg002", made with its window at (55, 119), whose rows are
// the window's destination names; nothing is chosen (-1) until a row is
// clicked. It wears the art windows' scroll parts (windows/arts/WugonScrollParts.h)
// and scrolls as TDru_PopForm does.
//
// Visible row r lies at (Left + 15, Top + 10 + 20 r), 16 high, and shows
// name TopIndex + r; the row under the mouse (x from Left + 15 to Left +
// 132) is green (0x07E0) on red, the others blue (0x001F). A left press
// with x from Left + 4 to Left + 132 in a visible row chooses that name.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/TDru_PopForm.h"
#include "windows/dialogs/TDrawnText.h"

class TDru_CartGoal;

class TDru_CartGoalPop : public TDru_PopForm {
 public:
  static constexpr int32_t kLeft = 55, kTop = 119, kWidth = 129, kHeight = 151;
  static constexpr int32_t kRowTop = 10, kRowStep = 20, kRowHeight = 16;
  static constexpr int32_t kTextLeft = 15, kClickLeft = 4, kRowRight = 132;

  explicit TDru_CartGoalPop(const TDru_CartGoal* owner);

  void Init() override;
  // The visible row 0 .. VisibleRows - 1 whose press rectangle holds the
  // screen point and that holds a name; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The rows' texts of a frame with the mouse at (mouseX, mouseY).
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;

  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

 private:
  const std::vector<std::string>& Names() const;
  const TDru_CartGoal* owner_;
};
