#include "windows/headquarters/TDru_OrgFightTimePop.h"

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/headquarters/TDru_SetOrgFightDay.h"

namespace org_fight_time_pop {

constexpr uint16_t kTaken = 0xF800, kLit = 0x07E0, kLitBack = 0xF800, kFree = 0x0841;
constexpr uint16_t kHintColour = 0xFFFF, kHintBack = 0x001F;
constexpr int32_t kLineHeight = 15, kTextWidth = 96, kHintOffset = 15;

}  // namespace org_fight_time_pop

TDru_OrgFightTimePop::TDru_OrgFightTimePop(TDru_SetOrgFightDay* owner) : owner_(owner) {
  SetBounds(402, kFirstDateTop, kWidth, kHeight);
  PictureId = UiPicture("org009");
  Visible = false;
}

int32_t TDru_OrgFightTimePop::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kTextX || x > Left + kHitRight) return 0;
  for (int32_t r = 1; r <= kRowCount; ++r) {
    const int32_t top = Top + kTextY + kRowPitch * (r - 1);
    if (y >= top && y < top + kRowPitch) return r;
  }
  return 0;
}

std::vector<TDrawnText> TDru_OrgFightTimePop::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  using namespace org_fight_time_pop;
  std::vector<TDrawnText> texts;
  const int32_t hovered = RowAt(mouseX, mouseY);
  for (int32_t r = 1; r <= kRowCount; ++r) {
    const bool taken = owner_ && owner_->IsSlotTaken(r - 1);
    uint16_t colour = kFree, back = 0;
    if (taken) {
      colour = kTaken;
    } else if (r == hovered) {
      colour = kLit;
      back = kLitBack;
    }
    texts.push_back({Left + kTextX, Top + kTextY + kRowPitch * (r - 1), RowTexts[static_cast<size_t>(r - 1)], colour,
                     back, kLineHeight, kTextWidth});
  }
  if (hovered != 0 && owner_ && owner_->IsSlotTaken(hovered - 1))
    texts.push_back({mouseX + kHintOffset, mouseY, owner_->SlotOwnerText(hovered - 1), kHintColour, kHintBack,
                     kLineHeight, 4096});
  return texts;
}

void TDru_OrgFightTimePop::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void TDru_OrgFightTimePop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawTexts(ctx.Target, FrameTexts(ctx.MouseX, ctx.MouseY));
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_OrgFightTimePop::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row == 0 || (owner_ && owner_->IsSlotTaken(row - 1))) return;
  ChosenRow = row;
  if (owner_) owner_->TakePopChoice();
}
