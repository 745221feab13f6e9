#include "ui/Tux_AirLightMemo.h"

void Tux_AirLightMemo::Tell() {
  if (const TWidgetEvent input = OnInput) input(this);
}

void Tux_AirLightMemo::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tux_GeneralMemo::MouseDown(button, shift, x, y);
  Tell();
}

void Tux_AirLightMemo::KeyDown(uint16_t& key, uint8_t shift) {
  Tux_GeneralMemo::KeyDown(key, shift);
  Tell();
}

void Tux_AirLightMemo::KeyPress(const std::string& character) {
  Tux_GeneralMemo::KeyPress(character);
  Tell();
}
