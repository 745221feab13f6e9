#include "windows/contests/Trov_RankPop.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/contests/Trov_SelFamousFight_Num.h"

namespace rank_pop {

constexpr const char* kStarted = "该场次已开战";
constexpr uint16_t kLitText = 0x07E0, kLitBack = 0xF800, kPlainText = 0x0841, kSideText = 0xFFE0;
constexpr int32_t kCellX = 12, kCellY = 4, kCellRight = 28, kCellBottom = 19, kRowPitch = 20, kSideX = 43;

// The lobby of the pop-up while that lobby is open and still holds it: a
// pop-up whose lobby let it go reads nothing.
Trov_SelFamousFight_Num* HoldingLobby(const Trov_RankPop* pop) {
  Trov_SelFamousFight_Num* lobby = pop->Lobby;
  return lobby && lobby == Rov_SelFamousFight_Num && lobby->RankPop == pop ? lobby : nullptr;
}

// The record of slot n (1..10) of the lobby; nullptr outside.
const TFamousWarSlot* SlotOf(const Trov_SelFamousFight_Num* lobby, int32_t n) {
  if (!lobby || n < 1 || n > Trov_SelFamousFight_Num::kSlots) return nullptr;
  return &lobby->Slots[static_cast<size_t>(n - 1)];
}

}  // namespace rank_pop

Trov_RankPop::Trov_RankPop(Trov_SelFamousFight_Num* lobby) : Lobby(lobby) {
  Tag = 1;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  BackPicture = UiPicture("new011");
}

std::string Trov_RankPop::RowLabel(int32_t row) { return (row < 10 ? " " : "") + std::to_string(row); }

std::string Trov_RankPop::RowText(int32_t row) const {
  const TFamousWarSlot* slot = rank_pop::SlotOf(rank_pop::HoldingLobby(this), row);
  if (!slot || slot->OpenerName.empty()) return {};
  if (slot->State == 1) return std::string("《") + rank_pop::kStarted + "》";
  return "《人数：" + std::to_string(slot->HeadCount) + "》" + slot->OpenerName;
}

int32_t Trov_RankPop::NumberCellAt(int32_t x, int32_t y) const {
  using namespace rank_pop;
  for (int32_t n = 1; n <= kRows; ++n) {
    const int32_t top = Top + kCellY + kRowPitch * (n - 1), bottom = Top + kCellBottom + kRowPitch * (n - 1);
    if (x >= Left + kCellX && x < Left + kCellRight && y >= top && y < bottom) return n;
  }
  return 0;
}

void Trov_RankPop::Paint(const TPaintContext& ctx) {
  using namespace rank_pop;
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 0);
  const int32_t hovered = NumberCellAt(ctx.MouseX, ctx.MouseY);
  const Trov_SelFamousFight_Num* lobby = HoldingLobby(this);
  const int32_t selected = lobby ? lobby->SelectedSlot() : 0;
  for (int32_t n = 1; n <= kRows; ++n) {
    if (!ChineseText) break;
    const int32_t y = Top + kCellY + kRowPitch * (n - 1);
    const bool lit = n == hovered || (hovered == 0 && n == selected);
    if (lit) ChineseText->DrawText(Left + kCellX, y, 0, ctx.Target, RowLabel(n), 15, 20, kLitBack, kLitText, 0);
    else ChineseText->DrawText(Left + kCellX, y, 1, ctx.Target, RowLabel(n), 15, 20, 0, kPlainText, 0);
    const std::string side = RowText(n);
    if (!side.empty()) ChineseText->DrawText(Left + kSideX, y, 0, ctx.Target, side, 20, 300, kLitBack, kSideText, 0);
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

void Trov_RankPop::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t row = NumberCellAt(x, y);
  if (row != 0) Pick(row);
}

void Trov_RankPop::Pick(int32_t row) {
  Trov_SelFamousFight_Num* lobby = rank_pop::HoldingLobby(this);
  const TFamousWarSlot* slot = rank_pop::SlotOf(lobby, row);
  if (!slot) return;
  if (slot->State == 1) return Notice(rank_pop::kStarted);
  lobby->SelectSlot(row);
  // Released: the lobby's next press makes a new pop-up; this one is freed
  // after the running handler.
  lobby->RankPop = nullptr;
  Lobby = nullptr;
  if (!MenuHandler) return;
  if (MenuHandler->Popup == this) MenuHandler->SetPopup(nullptr);
  MenuHandler->FreeLater(this);
}

void InstallRankPopHook() {
  MakeFamousSlotList.Set([](Trov_SelFamousFight_Num* lobby) -> Tqo_PopForm* { return new Trov_RankPop(lobby); });
  StageLifetime().Record("slot list hook", nullptr, [](void*) { MakeFamousSlotList.Clear(); });
}
