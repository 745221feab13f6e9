#include "windows/travel/TDru_CartGoalPop.h"

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/travel/TDru_CartGoal.h"
#include "windows/arts/WugonScrollParts.h"

namespace cart_goal_pop {

constexpr uint16_t kHotText = 0x07E0, kHotBack = 0xF800, kText = 0x001F;
constexpr int32_t kLineHeight = 15, kWrap = 128;

}  // namespace cart_goal_pop

TDru_CartGoalPop::TDru_CartGoalPop(const TDru_CartGoal* owner) : owner_(owner) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("Ctg002");
  Visible = false;
  Init();
}

void TDru_CartGoalPop::Init() {
  TDru_PopForm::Init();
  DressWugonScrollParts(*this);
  Selection = -1;
}

const std::vector<std::string>& TDru_CartGoalPop::Names() const {
  static const std::vector<std::string> none;
  return owner_ ? owner_->DestinationNames : none;
}

int32_t TDru_CartGoalPop::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kClickLeft || x > Left + kRowRight) return -1;
  const auto count = static_cast<int32_t>(Names().size());
  for (int32_t r = FirstRow; r < VisibleRows; ++r) {
    const int32_t top = Top + kRowTop + kRowStep * r;
    if (y >= top && y < top + kRowHeight) return TopIndex + r >= 0 && TopIndex + r < count ? r : -1;
  }
  return -1;
}

std::vector<TDrawnText> TDru_CartGoalPop::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  using namespace cart_goal_pop;
  std::vector<TDrawnText> texts;
  const std::vector<std::string>& names = Names();
  for (int32_t r = FirstRow; r < VisibleRows; ++r) {
    const int32_t index = TopIndex + r;
    if (index < 0 || index >= static_cast<int32_t>(names.size())) break;
    const int32_t y = Top + kRowTop + kRowStep * r;
    const bool hot = mouseX >= Left + kTextLeft && mouseX <= Left + kRowRight && mouseY >= y && mouseY < y + kRowHeight;
    texts.push_back({Left + kTextLeft, y, names[static_cast<size_t>(index)], hot ? kHotText : kText,
                     hot ? kHotBack : static_cast<uint16_t>(0), kLineHeight, kWrap});
  }
  return texts;
}

void TDru_CartGoalPop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top, TRect{0, 0, Width, Height}, 0);
  DrawWugonScrollTrack(*this, ctx);
  DrawTexts(ctx.Target, FrameTexts(ctx.MouseX, ctx.MouseY));
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_CartGoalPop::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row >= 0) Selection = TopIndex + row;
}
