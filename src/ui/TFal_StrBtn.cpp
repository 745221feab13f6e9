#include "ui/TFal_StrBtn.h"

#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

TFal_StrBtn::TFal_StrBtn(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) { Transparent = true; }

void TFal_StrBtn::SetShown(bool shown) {
  Shown = shown;
  SetVisible(shown);
}

void TFal_StrBtn::Draw(const TPaintContext& ctx) {
  if (!Shown || Caption.empty()) return;
  const TPoint at = ScreenPos();
  const int32_t textWidth = static_cast<int32_t>(Caption.size()) * 8;
  const int32_t x = at.X + (textWidth < Width ? (Width - textWidth) / 2 : 0);
  const int32_t y = at.Y + (Height > 16 ? (Height - 16) / 2 : 0);
  const uint16_t colour = Highlighted ? HighlightColor : (MouseOver ? HoverColor : TextColor);
  DrawWidgetText(ctx.Target, 0, x, y, Caption, colour, 0, true, Width > 0 ? Width : 4096);
}

void TFal_StrBtn::Paint(const TPaintContext& ctx) {
  if (!Visible || !Shown) return;
  const TPoint at = ScreenPos();
  MouseOver = ctx.MouseIn(at.X, at.Y, Width, Height);
  Tqo_GrBasic::Paint(ctx);
}

void TFal_StrBtn::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != 0 || !Enabled || !Shown || !Visible) return;
  if (OnClickTag) OnClickTag(Tag);
}
