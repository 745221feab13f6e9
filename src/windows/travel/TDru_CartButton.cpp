#include "windows/travel/TDru_CartButton.h"

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr uint16_t kCaptionText = 0x0841;
constexpr uint16_t kCaptionBack = 0xFFE0;
constexpr int32_t kCaptionLine = 15;
constexpr int32_t kCaptionWrap = 100;
}  // namespace

TDru_CartButton::TDru_CartButton(int32_t picture, const std::string& caption, std::function<void()> action,
                                 Tqo_GrBasic* parent)
    : Tqo_Button(parent), Action(std::move(action)) {
  PictureId = picture;
  Hint = caption;
  HasHint = true;
  SetCaption(caption);
}

void TDru_CartButton::Click() {
  const std::function<void()> action = Action;
  const std::function<void(int32_t)> onValue = OnValueClick;
  const int32_t tag = Tag;
  if (action) action();
  if (onValue) onValue(tag);
}

void TDru_CartButton::Draw(const TPaintContext& ctx) {
  UpdatePress();
  if (PictureId == -1) return;
  const TPoint at = ScreenPos();
  DrawPictureFrame(PictureId, ctx.Target, at.X, at.Y, CurrentFrame(), Width, Height, 1);
}

void TDru_CartButton::Paint(const TPaintContext& ctx) {
  if (!Visible || ZeroBounds()) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) {
    const TPoint at = ScreenPos();
    const bool opaque = PictureId == -1 ||
                        (CachePicDB && CachePicDB->IsOpaqueAt(PictureId, ctx.MouseX - at.X + CurrentFrame() * Width,
                                                               ctx.MouseY - at.Y));
    if (opaque) ctx.Claim(this);
    if (ChineseText && !Caption.empty())
      ChineseText->DrawText(at.X + CaptionX, at.Y + CaptionY + kCaptionBelow, 1, ctx.Target, Caption, kCaptionLine,
                            kCaptionWrap, kCaptionBack, kCaptionText, 0);
  }
  PaintChildren(ctx);
}

void TDru_CartButton::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Enabled || Pressed) return;
  Press();
  Click();
}
