#include "windows/dialogs/Tqo_CardButton.h"

#include "platform/Input.h"

void Tqo_CardButton::Draw(const TPaintContext& ctx) { DrawFrame(ctx); }

void Tqo_CardButton::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t) {
  if (button != platform::mbLeft || !Enabled || Pressed) return;
  Press();
  const TValueClick onValue = OnValueClick;
  if (onValue) onValue(Tag, x);
}
