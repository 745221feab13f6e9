#include "windows/rewards/TRD_Online_Laba.h"

#include <algorithm>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/TsoundForm.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/rewards/ShuffledCells.h"
#include "world/role/Tqo_Role.h"

TRD_Online_Laba* RD_Online_Laba = nullptr;

namespace online_laba {

using F = TRD_Online_Laba;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"trbox04"}, .Bounds = {136, 102, 24, 24},
     .Slot = ChildSlot<&F::StartButton>, .Event = Call<&F::StartClick>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {293, 0, 16, 16},
     .Slot = ChildSlot<&F::CloseBox>, .Event = Call<&F::Close>},
};

constexpr uint16_t kRed = 0xF800, kWhite = 0xFFFF, kPrizeColour = 0xFE04;

const TOnlineSlotCell* Cell(int32_t cell) {
  if (!Role || cell < 1 || cell > F::kCells) return nullptr;
  return &Role->OnlineSlotCells[static_cast<size_t>(cell)];
}

}  // namespace online_laba

void LoadOnlineSlotCells(const std::string& records) {
  if (Role) FillShuffledCells(records, Role->OnlineSlotCells.data(), TRD_Online_Laba::kCells);
  if (!RD_Online_Laba) CreateGlobalWindow(RD_Online_Laba, "RD_Online_Laba", true);
  TRD_Online_Laba& window = *RD_Online_Laba;
  window.HoverCallback = [&window](int32_t cell) { window.ShowCellInfo(cell); };
  window.Show();
}

TRD_Online_Laba::TRD_Online_Laba() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorderWidth);
  BackgroundPicture = UiPicture("trbox03");
  FramePicture = UiPicture("trbox05");
  ButtonPicture = UiPicture("trbox06");
  CollectPicture = UiPicture("trbox07");
  BuildChildren(this, online_laba::kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
}

void TRD_Online_Laba::CellPoint(int32_t cell, int32_t& x, int32_t& y) {
  x = 325;
  y = 160;
  if (cell >= 1 && cell <= 7) {
    x = 325 + 41 * (cell - 1);
  } else if (cell >= 8 && cell <= 12) {
    x = 571;
    y = 201 + 41 * (cell - 8);
  } else if (cell >= 13 && cell <= 18) {
    x = 530 - 41 * (cell - 13);
    y = 365;
  } else if (cell >= 19 && cell <= 22) {
    y = 324 - 41 * (cell - 19);
  }
}

int32_t TRD_Online_Laba::CellAt(int32_t x, int32_t y) {
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    int32_t cx = 0, cy = 0;
    CellPoint(cell, cx, cy);
    if (x >= cx && x < cx + kCellSize && y >= cy && y < cy + kCellSize) return cell;
  }
  return 0;
}

std::string TRD_Online_Laba::CellText(int32_t cell) {
  const TOnlineSlotCell* c = online_laba::Cell(cell);
  if (!c) return {};
  return ItemNameOf(c->ItemId) + " X " + std::to_string(c->B);
}

void TRD_Online_Laba::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TRD_Online_Laba::BeginSpin(uint8_t key, uint16_t item, uint8_t count) {
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const TOnlineSlotCell* c = online_laba::Cell(cell);
    if (!c || c->A != key || c->ItemId != item || c->B != count) continue;
    if (Plays < UINT8_MAX) ++Plays;
    State = kSpinning;
    Light.Begin(static_cast<uint8_t>(cell), GameClockMs());
    PlaySoundEffect("labarun", true);
    return;
  }
}

void TRD_Online_Laba::StartClick() {
  if (!MsgSender) return;
  if (State == kIdle && Light.TargetCell == 0) {
    MsgSender->SendOnlineSlotSpin();
  } else if (State == kStopped && Plays == 1) {
    MsgSender->SendOnlineSlotAgain();
  }
}

void TRD_Online_Laba::Close() {
  if (MsgSender) MsgSender->SendOnlineSlotLeave();
  WithdrawWindow(this);
  if (RD_Online_Laba == this) FreeGlobalLater(RD_Online_Laba);
}

void TRD_Online_Laba::ShowCellInfo(int32_t cell) {
  const TOnlineSlotCell* c = online_laba::Cell(cell);
  if (!c || c->ItemId == 0 || !ItemInfoForm) return;
  if (ItemInfoForm->Visible && cell == LastHoveredCell) return;
  const bool special = SpecialItemClass(c->ItemId) == 2;
  const TItemRecord* record = FindItemRecord(c->ItemId);
  const uint16_t value = special ? 1000 : 0;
  const uint8_t key = special ? 10 : (record ? record->Bytes[173] : 0);
  ItemInfoForm->ShowItemInfo(c->ItemId, value, -1, Top + 200, 10, key);
}

void TRD_Online_Laba::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (State != kStopped || Light.TargetCell == 0) return;
  if (x >= 432 && x <= 502 && y >= 320 && y <= 350) Close();
}

void TRD_Online_Laba::Draw(const TPaintContext& ctx) {
  if (State == kSpinning && Light.Advance(GameClockMs(), kCells)) {
    State = kStopped;
    StopSoundEffect("labarun");
  }
  if (!CachePicDB) return;
  const platform::Surface16& target = ctx.Target;
  CachePicDB->DrawPicture(BackgroundPicture, target, Left, Top, 1);
  for (int32_t cell = 1; cell <= kCells && ItemPictureDB; ++cell) {
    int32_t x = 0, y = 0;
    CellPoint(cell, x, y);
    ItemPictureDB->DrawIcon(x + 2, y + 2, 1, 0, online_laba::Cell(cell) ? online_laba::Cell(cell)->ItemId : 0);
  }
  int32_t fx = 0, fy = 0;
  CellPoint(Light.CurrentCell, fx, fy);
  CachePicDB->DrawPicture(FramePicture, target, fx - 1, fy - 1, 1);
  if (State == kIdle || State == kSpinning) {
    CachePicDB->DrawPicture(ButtonPicture, target, Left + 122, Top + 170, 1);
  } else if (State == kStopped) {
    CachePicDB->DrawPictureRect(CollectPicture, target, Left + 122, Top + 170, TRect{0, 0, 70, 30}, 1);
    if (ChineseText && Plays == 1) ChineseText->DrawText(419, 235, 1, target, "再玩一次", 16, 4096, 0, online_laba::kRed, 0);
  }
  if (!ChineseText) return;
  if (State == kIdle)
    ChineseText->DrawText(482, 258, 1, target, std::string("←") + "\xB1\xD2\xB0\xCA", 16, 4096, 0, online_laba::kRed, 0);
  if (State == kStopped && Light.TargetCell != 0)
    ChineseText->DrawText(414, 211, 1, target, CellText(Light.TargetCell), 16, 4096, 0, online_laba::kPrizeColour, 0);
}

void TRD_Online_Laba::Paint(const TPaintContext& ctx) {
  if (!Visible || Active == 0) return;
  Draw(ctx);
  Show();
  const int32_t cell = CellAt(ctx.MouseX, ctx.MouseY);
  if (cell != 0) {
    const std::string hint = CellText(cell);
    if (ChineseText)
      ChineseText->DrawText(ctx.MouseX + 10, ctx.MouseY - 5, 1, ctx.Target, hint, 16,
                            12 * static_cast<int32_t>(hint.size()), online_laba::kRed, online_laba::kWhite, 0);
    if (HoverCallback) {
      HoverCallback(cell);
      LastHoveredCell = cell;
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
