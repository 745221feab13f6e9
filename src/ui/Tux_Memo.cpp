#include "ui/Tux_Memo.h"

void Tux_Memo::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  TZil_Memo::MouseDown(button, shift, x, y);
  if (const TWidgetEvent pressed = OnPressed) pressed(this);
}
