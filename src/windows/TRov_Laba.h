#pragma once
// The slot machine: one global instance, nil while closed. The window lies
// at (230, 14), 522 x 480, border 8, over its picture "LabaForm". It is
// made with its ready flag (Active) set: while the flag is set every paint
// draws the window and keeps it focused and modal (Show); while it is
// clear the window is neither drawn nor reachable, which is how the mode
// confirmation holds it still.
//
// After a win the player picks a side (SideChoice 1 left, "big", or 2
// right, "small"); AskDouble then asks the double-or-nothing question in
// the mode confirmation (mode 2, the side as the bet), which clears the
// ready flag while it is open and sets it again when it closes either way.
// Least version: no prize cells, spin, double-or-nothing animation, side zones, start, collect or close, and no message opens it
#include <cstdint>

#include "ui/Tqo_Form.h"

class TRov_Laba : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 230, kTop = 14, kWidth = 522, kHeight = 480, kBorderWidth = 8;

  TRov_Laba();

  // Focuses the window and makes it the modal window.
  void Show();
  // The double-or-nothing question: with no side chosen the notice
  // "请压选大或小"; with side 1 or 2 the ready flag is cleared and the mode
  // confirmation opened in mode 2 with the side as the bet (when another
  // question is open there, nothing).
  void AskDouble();

  void Draw(const TPaintContext& ctx) override;
  // While the ready flag is set: Draw, Show, the hover where the mouse is
  // over the window, the children. Nothing while it is clear.
  void Paint(const TPaintContext& ctx) override;

  uint8_t SideChoice = 0;  // 0 none, 1 left, 2 right
  uint8_t Active = 1;      // the ready flag
  int32_t BackgroundPicture = -1;
};

extern TRov_Laba* Rov_Laba;
