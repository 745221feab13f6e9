#include "windows/arts/Tqo_WugonLabel.h"

#include "battle/model/TVH_Fight.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr int32_t kWugonLabelLineHeight = 15;
constexpr int32_t kCharWidth = 8;
constexpr int32_t kWugonLabelMarkerLeft = 12;
constexpr uint16_t kHintText = 0x0841;
constexpr uint16_t kHintBack = 0xFFE0;
constexpr int32_t kHintWrap = 100;
}  // namespace

Tqo_WugonLabel::Tqo_WugonLabel(Tqo_GrBasic* parent) : Tqo_Label(parent) {
  AutoSize = false;
  Transparent = true;
}

void Tqo_WugonLabel::SetSelected(bool on) {
  Selected = on ? 1 : 0;
  // Under the mouse the row keeps its hover colours (the chosen colour is
  // the hover background's: the text would vanish); leaving it applies the
  // chosen or normal colour.
  if (!Hovered) TextColor = on ? SelectedColour : NormalColour;
}

int32_t Tqo_WugonLabel::AreaHeight() const {
  return static_cast<int64_t>(Caption.size()) > WidthChars ? 2 * kWugonLabelLineHeight : kWugonLabelLineHeight;
}

void Tqo_WugonLabel::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  if (ChineseText)
    ChineseText->DrawText(at.X + CaptionX, at.Y + CaptionY, Transparent ? 1 : 0, ctx.Target, Caption, kWugonLabelLineHeight,
                          WidthChars * kCharWidth, BackColor, TextColor, 0);
  if (Selected && CachePicDB) CachePicDB->DrawPicture(MarkerPicture, ctx.Target, at.X - kWugonLabelMarkerLeft, at.Y, 1);
}

void Tqo_WugonLabel::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  const TPoint at = ScreenPos();
  if (ctx.MouseIn(at.X, at.Y, WidthChars * kCharWidth, AreaHeight())) {
    ctx.Claim(this);
    if (VH_Fight && ChineseText && !Hint.empty())
      ChineseText->DrawText(at.X + CaptionX + TextPixelWidth(Caption, 0), at.Y + CaptionY, 0, ctx.Target, Hint,
                            kWugonLabelLineHeight, kHintWrap, kHintBack, kHintText, 0);
  }
  PaintChildren(ctx);
}

void Tqo_WugonLabel::MouseEnter() {
  Hovered = true;
  TextColor = HoverTextColour;
  BackColor = HoverBackColour;
  Transparent = false;
  Tqo_Label::MouseEnter();
}

void Tqo_WugonLabel::MouseLeave() {
  Hovered = false;
  TextColor = Selected ? SelectedColour : NormalColour;
  BackColor = 0;
  Transparent = true;
  Tqo_Label::MouseLeave();
}

void Tqo_WugonLabel::MouseDown(uint8_t, uint8_t, int32_t x, int32_t) {
  const std::function<void(int32_t, int32_t)> onValue = OnValueClick;
  if (onValue) onValue(Tag, x);
}
