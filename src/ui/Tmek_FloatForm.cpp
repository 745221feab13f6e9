#include "ui/Tmek_FloatForm.h"

#include "platform/Input.h"

void Tmek_FloatForm::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button == platform::mbLeft) Drag.Press(*this, x, y);
}

void Tmek_FloatForm::MouseDrag(uint8_t, int32_t x, int32_t y) { Drag.Move(*this, x, y); }

void Tmek_FloatForm::MouseUp(uint8_t, uint8_t, int32_t x, int32_t y) {
  TPoint at;
  if (!Drag.Release(x, y, at)) return;
  SetLeft(at.X);
  SetTop(at.Y);
}
