#include "windows/travel/TDru_CartSchedulePop.h"

#include <algorithm>

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/travel/TDru_CartSchedule.h"

namespace cart_schedule_pop {

using P = TDru_CartSchedulePop;

constexpr uint16_t kHotText = 0x07E0, kHotBack = 0xF800, kText = 0x001F;
constexpr int32_t kLineHeight = 15, kWrap = 128;

const TChildDecl kCartSchedulePopChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"scr001"}, .Bounds = {P::kWidth - 17, 0, 17, 20},
     .Slot = ChildSlot<&P::PrevButton>, .Event = Call<&P::PrevPage>},
    {.Kind = TChildKind::Button, .Picture = {"scr002"}, .Bounds = {P::kWidth - 17, P::kHeight - 20, 17, 20},
     .Slot = ChildSlot<&P::NextButton>, .Event = Call<&P::NextPage>},
};

}  // namespace cart_schedule_pop

TDru_CartSchedulePop::TDru_CartSchedulePop(TDru_CartSchedule* owner) : owner_(owner) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("mek001");
  BuildChildren(this, cart_schedule_pop::kCartSchedulePopChildren);
  Visible = false;
}

void TDru_CartSchedulePop::PrevPage() {
  if (Page > 0) --Page;
}

void TDru_CartSchedulePop::NextPage() {
  const auto count = static_cast<int32_t>(Entries.size());
  if (count > 0 && (count - 1) / kPageRows > Page) ++Page;
}

int32_t TDru_CartSchedulePop::RowsOnPage() const {
  // Ten rows, or what is left of the entries on the last page.
  return std::clamp<int32_t>(static_cast<int32_t>(Entries.size()) - Page * kPageRows, 0, kPageRows);
}

int32_t TDru_CartSchedulePop::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kRowLeft || x > Left + kRowRight) return -1;
  const int32_t rows = RowsOnPage();
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t top = Top + kRowTop + kRowStep * r;
    if (y >= top && y < top + kRowHeight) return r;
  }
  return -1;
}

std::vector<TDrawnText> TDru_CartSchedulePop::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  using namespace cart_schedule_pop;
  std::vector<TDrawnText> texts;
  const int32_t rows = RowsOnPage();
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t y = Top + kRowTop + kRowStep * r;
    const bool hot = mouseX >= Left + kRowLeft && mouseX <= Left + kRowRight && mouseY >= y && mouseY < y + kRowHeight;
    texts.push_back({Left + kRowLeft, y, Entries[static_cast<size_t>(Page * kPageRows + r)], hot ? kHotText : kText,
                     hot ? kHotBack : static_cast<uint16_t>(0), kLineHeight, kWrap});
  }
  return texts;
}

void TDru_CartSchedulePop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top, TRect{0, 0, Width, Height}, 0);
  DrawTexts(ctx.Target, FrameTexts(ctx.MouseX, ctx.MouseY));
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_CartSchedulePop::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row >= 0 && owner_) owner_->ChooseEntry(Page * kPageRows + row);
}
