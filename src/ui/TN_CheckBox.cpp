#include "ui/TN_CheckBox.h"

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr uint16_t kFrameColour = 0x8410, kFaceColour = 0xFFFF, kTickColour = 0x0000, kDisabledColour = 0x8410;
}

TN_CheckBox::TN_CheckBox(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  Transparent = true;
  TextColor = 0;
}

void TN_CheckBox::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  const int32_t boxTop = at.Y + (Height > kBoxSize ? (Height - kBoxSize) / 2 : 0);
  FillSurfaceRect(ctx.Target, at.X, boxTop, kBoxSize, kBoxSize, kFrameColour);
  FillSurfaceRect(ctx.Target, at.X + 1, boxTop + 1, kBoxSize - 2, kBoxSize - 2, kFaceColour);
  if (Checked) FillSurfaceRect(ctx.Target, at.X + 3, boxTop + 3, kBoxSize - 6, kBoxSize - 6, kTickColour);
  DrawWidgetText(ctx.Target, FontSize, at.X + kBoxSize + 4, at.Y, Caption, Enabled ? TextColor : kDisabledColour,
                 BackColor, true);
}

void TN_CheckBox::MouseDown(uint8_t button, uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (button != platform::mbLeft || !Enabled) return;
  Checked = !Checked;
  if (OnClick) OnClick();
}
