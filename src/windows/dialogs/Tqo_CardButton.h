#pragma once
// A picture button with a value callback: a left press while enabled and
// not already pressed presses it and calls OnValueClick with its tag and
// the press's x. Unlike other buttons the press does not end by itself: the
// card keeps its pressed look until its owner clears Pressed (the chosen
// category of the martial-arts window). Its hint is the common hint box at
// the button.
#include <cstdint>
#include <functional>

#include "ui/Tqo_Button.h"

class Tqo_CardButton : public Tqo_Button {
 public:
  using TValueClick = std::function<void(int32_t tag, int32_t x)>;

  explicit Tqo_CardButton(Tqo_GrBasic* parent = nullptr) : Tqo_Button(parent) {}

  // The current frame, without ending the press.
  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TValueClick OnValueClick;
};
