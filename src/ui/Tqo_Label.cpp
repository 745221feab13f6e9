#include "ui/Tqo_Label.h"

#include "core/GameTickMs.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

Tqo_Label::Tqo_Label(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) { Transparent = true; }

void Tqo_Label::SetAutoSize(bool on) {
  AutoSize = on;
  Changed();
}

void Tqo_Label::Changed() {
  if (!AutoSize) return;
  const int32_t width = TextPixelWidth(Caption, FontSize);
  const int32_t height = FontCellSize(FontSize).Height;
  if (width == Width && height == Height) return;
  // Sets the fields directly: SetBounds would call Changed again.
  Width = width;
  Height = height;
}

int32_t Tqo_Label::AlignedX() const {
  const int32_t free = Width - TextPixelWidth(Caption, FontSize);
  if (Alignment == 1) return free / 2;
  if (Alignment == 2) return free;
  return 0;
}

void Tqo_Label::DrawCaption(const TPaintContext& ctx, uint16_t colour) {
  const TPoint at = ScreenPos();
  DrawWidgetText(ctx.Target, FontSize, at.X + AlignedX() + CaptionX, at.Y + CaptionY, Caption, colour, BackColor,
                 Transparent);
}

void Tqo_Label::Draw(const TPaintContext& ctx) { DrawCaption(ctx, TextColor); }

Tqo_FixedLabel::Tqo_FixedLabel(Tqo_GrBasic* parent) : Tqo_Label(parent) {
  AutoSize = false;
  FontSize = 0;
}

void Tqo_FixedLabel::SetBlink(bool on) {
  if (on && !Blink) BlinkStart = static_cast<uint32_t>(GameTickMs());
  Blink = on;
}

void Tqo_FixedLabel::Draw(const TPaintContext& ctx) {
  uint16_t colour = TextColor;
  if (Blink && ((static_cast<uint32_t>(GameTickMs()) - BlinkStart) / kBlinkMs) % 2 == 1)
    colour = BlinkHighlight(TextColor);
  DrawCaption(ctx, colour);
}

uint16_t BlinkHighlight(uint16_t colour) {
  const unsigned r = colour >> 11, g = (colour >> 5) & 0x3F, b = colour & 0x1F;
  const unsigned hr = (r + 31 + 1) / 2, hg = (g + 63 + 1) / 2, hb = (b + 31 + 1) / 2;
  return static_cast<uint16_t>((hr << 11) | (hg << 5) | hb);
}
