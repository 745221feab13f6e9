#include "ui/TFal_AddButton.h"

#include "platform/Input.h"

TFal_AddButton::TFal_AddButton(Tqo_GrBasic* parent) : Tqo_Button(parent) { Transparent = true; }

void TFal_AddButton::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != 0 || !Enabled || !Visible) return;
  Held = true;
  if (OnClick) OnClick(this);
  if (OnClickTag) OnClickTag(Tag);
}

void TFal_AddButton::MouseUp(uint8_t, uint8_t, int32_t, int32_t) { Held = false; }

void TFal_AddButton::Draw(const TPaintContext& ctx) { DrawFrame(ctx); }

int32_t TFal_AddButton::CurrentFrame() const {
  if (!Enabled) return kDisabledFrame;
  return Held ? kPressedFrame : kNormalFrame;
}
