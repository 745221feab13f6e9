#include "ui/TFal_TabButton.h"

TFal_TabButton::TFal_TabButton(Tqo_GrBasic* parent) : Tqo_Button(parent) { Transparent = true; }

void TFal_TabButton::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != 0 || !Enabled || !Visible) return;
  if (OnClick) OnClick(this);
  if (OnClickTag) OnClickTag(Tag);
}

void TFal_TabButton::Draw(const TPaintContext& ctx) { DrawFrame(ctx); }

int32_t TFal_TabButton::CurrentFrame() const { return Selected ? kPressedFrame : kNormalFrame; }
