#include "windows/rewards/TZUB_Laba.h"

#include <iterator>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/CharacterSet.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/TsoundForm.h"
#include "requests/RewardBoxRequests.h"
#include "session/TNoteLog.h"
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

TZUB_Laba* ZUB_Laba = nullptr;

namespace zub_laba {

using W = TZUB_Laba;

constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800;
// The requests' second bytes.
constexpr uint8_t kOpen = 0xA3, kOpenRaised = 0x9A, kAgain = 0x9B, kRaise = 0x9D, kCollect = 0x9C, kNextBox = 0x99;
constexpr const char* kNoGoldenKeyUse = "「黄金钥匙」不能使用此功能!";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {695, 0, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
};

const W::TButtonPlace kNormalLayout[] = {{1, 165, 343}, {2, 306, 343}, {3, 445, 343},
                                         {4, 165, 390}, {5, 306, 390}, {6, 445, 390}};
const W::TButtonPlace kGoldenKeyLayout[] = {{1, 232, 343}, {2, 380, 343}, {3, 232, 390}, {5, 380, 390}};
const W::TButtonPlace kBoxItemLayout[] = {{2, 306, 343}, {5, 306, 404}};

const TOnlineSlotCell* Cell(int32_t cell) {
  if (!Role || cell < 1 || cell > W::kCells) return nullptr;
  return &Role->BoxCells[static_cast<size_t>(cell)];
}

int32_t Count(uint16_t item) { return Role ? Role->FreeSlotCountOfItem(item) : 0; }

// The first five flags: everything but the automatic mode.
void ClearPlayFlags(W& w) {
  for (int32_t f = W::kOpenFlag; f <= W::kCollectFlag; ++f) w.Flags[static_cast<size_t>(f)] = 0;
}

bool AnyFlag(const W& w, int32_t first, int32_t last) {
  for (int32_t f = first; f <= last; ++f)
    if (w.Flags[static_cast<size_t>(f)] != 0) return true;
  return false;
}

std::string PrizeText(uint16_t item, uint8_t count) {
  return "恭喜获得" + ItemNameOf(item) + ItemNameOf(W::kBoxPrizeNameItem) + std::to_string(count) + "个";
}

}  // namespace zub_laba

TZUB_Laba::TZUB_Laba() {
  SetBounds(0, 0, kWidth, kHeight);
  SetBorderWidth(kBorderWidth);
  BackgroundPicture = UiPicture("m10_001");
  BoxItemBackgroundPicture = UiPicture("m10_017");
  OverlayPicture = UiPicture("m10_002");
  FramePicture = UiPicture("m10_015");
  // The simplified character set has its own button strips, six further on.
  const int32_t first = IsSimplifiedChinese(false) ? 9 : 3;
  for (int32_t b = 1; b <= kFlagCount; ++b) {
    const int32_t n = first + b - 1;
    ButtonPictures[static_cast<size_t>(b)] = UiPicture(std::string("m10_0") + (n < 10 ? "0" : "") + std::to_string(n));
  }
  BuildChildren(this, zub_laba::kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
}

uint16_t TZUB_Laba::Mode() { return Role ? Role->ChestKeyItem : 0; }

uint16_t TZUB_Laba::PrizeItem(uint8_t count, uint16_t itemId) {
  switch (count) {
    case 1: {
      constexpr uint16_t kOne[] = {37269, 37271, 37511};
      return kOne[static_cast<size_t>(ProgramRandom(3)) % 3];
    }
    case 2: return ProgramRandom(2) == 0 ? 37272 : 37273;
    case 5: return ProgramRandom(2) == 0 ? 37274 : 37275;
    case 10: return 37276;
    case 26: return 37510;
    case 66: return 37270;
    default: return itemId;
  }
}

void TZUB_Laba::LoadCells(const std::string& records) {
  if (Role) FillShuffledCells(records, Role->BoxCells.data(), kCells);
  if (!ZUB_Laba) CreateGlobalWindow(ZUB_Laba, "ZUB_Laba", true);
  ZUB_Laba->CellsLoaded();
}

void TZUB_Laba::PrizeMessage(uint8_t key, uint16_t itemId, uint8_t count) {
  const bool boxItem = Mode() == kBoxItemMode;
  if (boxItem) itemId = PrizeItem(count, itemId);
  if (!ZUB_Laba) {
    if (boxItem) Notice(zub_laba::PrizeText(itemId, count));
    return;
  }
  if (boxItem) {
    ZUB_Laba->PrizeText = zub_laba::PrizeText(itemId, count);
    count = 1;
  }
  ZUB_Laba->BeginSpin(key, itemId, count);
}

void TZUB_Laba::KeysRaisedMessage() {
  if (ZUB_Laba) {
    ZUB_Laba->SilverKeys = zub_laba::Count(kSilverKey);
    ZUB_Laba->GoldKeys = zub_laba::Count(kGoldKey);
  }
  Notice("加码成功..");
}

void TZUB_Laba::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TZUB_Laba::Close() {
  if (Mode() == kBoxItemMode) {
    if (PendingSlot != -1) {
      if (Role) Role->UseBagItem(3, PendingSlot, 0);
    } else {
      if (!PrizeText.empty()) Notice(PrizeText);
      if (Role) Role->ChestKeyItem = 0;
    }
  } else {
    SendBoxStep(zub_laba::kCollect);
    if (Role) Role->ChestKeyItem = 0;
  }
  WithdrawWindow(this);
  if (ZUB_Laba == this) FreeGlobalLater(ZUB_Laba);
}

void TZUB_Laba::CellsLoaded() {
  State = kIdle;
  Light.TargetCell = 0;
  HoverCallback = &TZUB_Laba::ShowCellInfo;
  CountKeys();
  Show();
}

void TZUB_Laba::CountKeys() {
  SilverKeys = zub_laba::Count(kSilverKey);
  GoldKeys = zub_laba::Count(kGoldKey);
  GoldenKeys = zub_laba::Count(kGoldenKey);
}

void TZUB_Laba::BeginSpin(uint8_t key, uint16_t itemId, uint8_t count) {
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const TOnlineSlotCell* c = zub_laba::Cell(cell);
    if (!c || c->A != key || c->ItemId != itemId || c->B != count) continue;
    if (Plays < UINT8_MAX) ++Plays;
    State = kSpinning;
    Light.Begin(static_cast<uint8_t>(cell), GameClockMs());
    PlaySoundEffect("labarun", true);
    return;
  }
}

void TZUB_Laba::OpenClick() {
  if (State != kIdle || Light.TargetCell != 0 || zub_laba::AnyFlag(*this, kOpenFlag, kCollectFlag)) return;
  Flags[kOpenFlag] = 1;
  SendBoxStep(zub_laba::kOpen);
}

void TZUB_Laba::OpenRaisedClick() {
  if (Mode() == kBoxItemMode) {
    if (PendingSlot != -1 && Role) Role->UseBagItem(3, PendingSlot, 0);
    PendingSlot = -1;
    return;
  }
  if (State != kIdle || Light.TargetCell != 0) return;
  Flags[kOpenFlag] = Flags[kOpenRaisedFlag] = Flags[kRaiseFlag] = 1;
  SendBoxStep(zub_laba::kOpenRaised);
}

void TZUB_Laba::AgainClick() {
  if (State == kStopped && Plays == 1) SendBoxStep(zub_laba::kAgain);
}

void TZUB_Laba::RaiseClick() {
  if (State != kIdle || Light.TargetCell != 0 || zub_laba::AnyFlag(*this, kOpenRaisedFlag, kCollectFlag)) return;
  if (Mode() == kGoldenKeyMode) return Notice(zub_laba::kNoGoldenKeyUse);
  if (SilverKeys + GoldKeys <= 0) return Notice("没有钥矢可加码");
  Flags[kRaiseFlag] = 1;
  SendBoxStep(zub_laba::kRaise);
}

void TZUB_Laba::CollectClick() {
  if (State != kStopped || Light.TargetCell == 0) return;
  zub_laba::ClearPlayFlags(*this);
  if (Mode() == kGoldenKeyMode || Flags[kAutoFlag] == 0) return Close();
  SendBoxStep(zub_laba::kCollect);
  if (SilverKeys + GoldKeys <= 0) {
    Flags.fill(0);
    return Notice("没有足够的钥矢,取消自动开启");
  }
  if (zub_laba::Count(kBox) <= 0) {
    Flags.fill(0);
    return Notice("没有足够的宝盒,取消自动开启");
  }
  SendBoxStep(zub_laba::kNextBox);
  Plays = 0;
  Light.TargetCell = 0;
}

void TZUB_Laba::AutoClick() {
  if (State != kIdle && State != kStopped) return;
  if (Mode() == kGoldenKeyMode) return Notice(zub_laba::kNoGoldenKeyUse);
  const bool wasSet = Flags[kAutoFlag] != 0;
  Flags[kAutoFlag] = wasSet ? 0 : 1;
  Notice(wasSet ? "取消自动开启" : "「开启自动开宝盒，将优先使用究极银钥，用毕银钥后自动使用究极金钥」");
}

void TZUB_Laba::ShowCellInfo(int32_t cell) {
  const TOnlineSlotCell* c = zub_laba::Cell(cell);
  if (!c || c->ItemId == 0 || !ItemInfoForm) return;
  if (ItemInfoForm->Visible && cell == LastHoveredCell) return;
  const TItemRecord* record = FindItemRecord(c->ItemId);
  ItemInfoForm->ShowItemInfo(c->ItemId, 0, -1, Top + 200, 10, record ? record->Bytes[173] : 0);
}

const TZUB_Laba::TButtonPlace* TZUB_Laba::Layout(int32_t& count) const {
  switch (Mode()) {
    case kGoldenKeyMode:
      count = static_cast<int32_t>(std::size(zub_laba::kGoldenKeyLayout));
      return zub_laba::kGoldenKeyLayout;
    case kBoxItemMode:
      count = static_cast<int32_t>(std::size(zub_laba::kBoxItemLayout));
      return zub_laba::kBoxItemLayout;
    default:
      count = static_cast<int32_t>(std::size(zub_laba::kNormalLayout));
      return zub_laba::kNormalLayout;
  }
}

void TZUB_Laba::CellPoint(int32_t cell, int32_t& x, int32_t& y) {
  x = 0;
  y = 0;
  if (cell >= 1 && cell <= 6) {
    x = kCellSize * (cell - 1);
  } else if (cell >= 7 && cell <= 10) {
    x = 600;
    y = kCellSize * (cell - 6);
  } else if (cell >= 11 && cell <= 15) {
    x = 480 - kCellSize * (cell - 11);
    y = 480;
  } else if (cell >= 16 && cell <= 18) {
    y = 360 - kCellSize * (cell - 16);
  }
}

int32_t TZUB_Laba::CellAtPoint(int32_t x, int32_t y) {
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    int32_t cx = 0, cy = 0;
    CellPoint(cell, cx, cy);
    if (x >= cx && x < cx + kCellSize && y >= cy && y < cy + kCellSize) return cell;
  }
  return 0;
}

std::string TZUB_Laba::CellText(int32_t cell) {
  const TOnlineSlotCell* c = zub_laba::Cell(cell);
  if (!c) return {};
  return ItemNameOf(c->ItemId) + " X " + std::to_string(c->B);
}

void TZUB_Laba::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (ZUB_Laba != this || !Visible) return;  // closed by the close box
  int32_t count = 0;
  const TButtonPlace* layout = Layout(count);
  for (int32_t i = 0; i < count; ++i) {
    const TButtonPlace& b = layout[i];
    if (x < b.X || x >= b.X + kButtonWidth || y < b.Y || y >= b.Y + kButtonHeight) continue;
    switch (b.Button) {
      case kOpenFlag: return OpenClick();
      case kOpenRaisedFlag: return OpenRaisedClick();
      case kAgainFlag: return AgainClick();
      case kRaiseFlag: return RaiseClick();
      case kCollectFlag: return CollectClick();
      default: return AutoClick();
    }
  }
}

void TZUB_Laba::Draw(const TPaintContext& ctx) {
  using namespace zub_laba;
  if (State == kSpinning && Light.Advance(GameClockMs(), kCells)) {
    State = kStopped;
    StopSoundEffect("labarun");
  }
  if (!CachePicDB) return;
  const platform::Surface16& target = ctx.Target;
  const uint16_t mode = Mode();
  CachePicDB->DrawPicture(mode == kBoxItemMode ? BoxItemBackgroundPicture : BackgroundPicture, target, Left, Top, 1);
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    int32_t x = 0, y = 0;
    CellPoint(cell, x, y);
    if (ItemPictureDB) ItemPictureDB->DrawItemPicture(x, y, Cell(cell) ? Cell(cell)->ItemId : 0);
    // The separators between the cells, one pixel of the frame picture.
    if ((cell >= 1 && cell <= 6) || (cell >= 10 && cell <= 15))
      CachePicDB->DrawPictureRect(FramePicture, target, x, y, TRect{2, 0, 3, kCellSize}, 1);
    if ((cell >= 7 && cell <= 10) || (cell >= 15 && cell <= 18))
      CachePicDB->DrawPictureRect(FramePicture, target, x, y, TRect{0, 2, kCellSize, 3}, 1);
  }
  CachePicDB->DrawPicture(OverlayPicture, target, Left, Top, 1);
  int32_t fx = 0, fy = 0;
  CellPoint(Light.CurrentCell, fx, fy);
  CachePicDB->DrawPicture(FramePicture, target, fx, fy, 1);
  int32_t count = 0;
  const TButtonPlace* layout = Layout(count);
  for (int32_t i = 0; i < count; ++i) {
    const TButtonPlace& b = layout[i];
    const int32_t frame = Flags[static_cast<size_t>(b.Button)] != 0 ? kButtonWidth : 0;
    CachePicDB->DrawPictureRect(ButtonPictures[static_cast<size_t>(b.Button)], target, b.X, b.Y,
                                TRect{frame, 0, frame + kButtonWidth, kButtonHeight}, 1);
  }
  if (ChineseText) {
    if (mode == kGoldenKeyMode) {
      ChineseText->DrawText(300, 435, 1, target, "黄金钥匙:" + std::to_string(GoldenKeys), 16, 4096, 0, kYellow, 0);
    } else if (mode != kBoxItemMode) {
      ChineseText->DrawText(180, 435, 1, target, "银钥:" + std::to_string(SilverKeys), 16, 4096, 0, kWhite, 0);
      ChineseText->DrawText(440, 435, 1, target, "金钥:" + std::to_string(GoldKeys), 16, 4096, 0, kYellow, 0);
    }
  }
  if (ItemPictureDB && Cell(Light.CurrentCell)) ItemPictureDB->DrawItemPicture(298, 182, Cell(Light.CurrentCell)->ItemId);
  if (ChineseText && State == kStopped && Light.TargetCell != 0)
    ChineseText->DrawText(278, 140, 1, target, CellText(Light.TargetCell), 16, 4096, 0, kRed, 0);
}

void TZUB_Laba::Paint(const TPaintContext& ctx) {
  if (!Visible || Active == 0) return;
  Draw(ctx);
  Show();
  const int32_t cell = CellAtPoint(ctx.MouseX, ctx.MouseY);
  if (cell != 0) {
    const std::string hint = CellText(cell);
    if (ChineseText)
      ChineseText->DrawText(ctx.MouseX + 10, ctx.MouseY - 5, 1, ctx.Target, hint, 16,
                            12 * static_cast<int32_t>(hint.size()), zub_laba::kRed, zub_laba::kWhite, 0);
    if (HoverCallback) {
      (this->*HoverCallback)(cell);
      LastHoveredCell = cell;
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
