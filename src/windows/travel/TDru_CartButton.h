#pragma once
// An icon button of the carriage and boat actions (and of a mini-game
// form): a picture strip, a caption shown below it while the mouse is over
// it, and a hint. A left press while enabled and not already pressed
// presses it (250 ms) and runs its action, then OnValueClick with its tag.
// It takes the mouse only over the opaque pixels of the frame shown; one
// without a picture draws nothing but takes the mouse over its rectangle,
// so its caption and hint still show.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Tqo_Button.h"

class TDru_CartButton : public Tqo_Button {
 public:
  static constexpr int32_t kCaptionBelow = 30;

  TDru_CartButton(int32_t picture, const std::string& caption, std::function<void()> action,
                  Tqo_GrBasic* parent = nullptr);

  // Runs the action as a press would, without pressing.
  void Click();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::function<void()> Action;
  std::function<void(int32_t tag)> OnValueClick;
};
