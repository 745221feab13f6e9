#pragma once
// A picture button with a value callback: a left press while enabled and
// not already pressed presses it (250 ms, as every button) and calls
// OnValueClick with its tag and the press's x. Its hint is the common hint
// box at the button.
#include <cstdint>
#include <functional>

#include "ui/Tqo_Button.h"

class Tqo_CardButton : public Tqo_Button {
 public:
  using TValueClick = std::function<void(int32_t tag, int32_t x)>;

  explicit Tqo_CardButton(Tqo_GrBasic* parent = nullptr) : Tqo_Button(parent) {}

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TValueClick OnValueClick;
};
