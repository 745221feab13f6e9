#include "ui/TFal_ShowBar.h"

#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

TFal_ShowBar::TFal_ShowBar(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) { Transparent = true; }

void TFal_ShowBar::Changed() {
  CaptionX = 10;
  CaptionY = Height > 16 ? (Height - 16) / 2 : 0;
}

void TFal_ShowBar::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  if (PictureId >= 0) DrawPictureFrame(PictureId, ctx.Target, at.X, at.Y, 0, Width, Height, 1);
  if (Highlighted) {
    // A one-pixel frame marks the chosen bar.
    FillSurfaceRect(ctx.Target, at.X, at.Y, Width, 1, HighlightColor);
    FillSurfaceRect(ctx.Target, at.X, at.Y + Height - 1, Width, 1, HighlightColor);
    FillSurfaceRect(ctx.Target, at.X, at.Y, 1, Height, HighlightColor);
    FillSurfaceRect(ctx.Target, at.X + Width - 1, at.Y, 1, Height, HighlightColor);
  }
  if (!Caption.empty())
    DrawWidgetText(ctx.Target, 0, at.X + CaptionX, at.Y + CaptionY, Caption, Highlighted ? HighlightColor : TextColor,
                   0, true, Width > CaptionX ? Width - CaptionX : 4096);
}

void TFal_ShowBar::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != 0 || !Enabled || !Visible) return;
  if (OnClickTag) OnClickTag(Tag);
}
