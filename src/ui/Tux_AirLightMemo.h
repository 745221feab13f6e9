#pragma once
// The width-following memo (ui/Tux_GeneralMemo.h) that tells its owner of
// every press, key and typed character (OnInput, after the memo handled
// it): the lantern window closes its lists' toggles so.
#include "ui/Tux_GeneralMemo.h"

class Tux_AirLightMemo : public Tux_GeneralMemo {
 public:
  using Tux_GeneralMemo::Tux_GeneralMemo;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void KeyDown(uint16_t& key, uint8_t shift) override;
  void KeyPress(const std::string& character) override;

  TWidgetEvent OnInput;

 private:
  void Tell();
};
