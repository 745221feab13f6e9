#include "windows/lifeskills/Tmek_StoneMaker.h"

#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Surface16.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

Tmek_StoneMaker* mek_StoneMaker = nullptr;

namespace stone_maker {

using W = Tmek_StoneMaker;

struct TIdRange {
  uint16_t First, Last;
};

constexpr TIdRange kFirstSlot[] = {{36031, 36040}};
constexpr TIdRange kSecondSlot[] = {{36051, 36060}};
constexpr TIdRange kThirdSlot[] = {{36031, 36040}, {36051, 36060}, {44015, 44022}, {44025, 44041}, {44068, 44068},
                                   {44070, 44070}, {44157, 44161}, {44168, 44168}, {44170, 44170}, {59201, 59230},
                                   {59234, 59264}, {59267, 59297}, {59401, 59430}, {59434, 59463}, {59467, 59496}};

template <size_t N>
bool InRanges(const TIdRange (&ranges)[N], uint16_t item) {
  for (const TIdRange& r : ranges)
    if (item >= r.First && item <= r.Last) return true;
  return false;
}

constexpr const char* kArchive = "pic\\ItemNpc5.mrg";
constexpr const char* kCursorFile = "cursor\\cur40_02.ani";

Tqo_GrBasic* MakeGrid(Tqo_GrBasic* parent) { return new TDru_Grid(parent); }

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {W::kCloseX, W::kCloseY, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::CloseWindow>},
    {.Kind = TChildKind::Button, .Picture = {"MDanB_s", "MDanB"},
     .Bounds = {W::kRefineX, W::kRefineY, W::kRefineWidth, W::kRefineHeight}, .Slot = ChildSlot<&W::RefineButton>,
     .Event = Call<&W::StartRefine>},
    {.Bounds = {W::kBagX, W::kBagY, W::kBagWidth, W::kBagHeight}, .Slot = ChildSlot<&W::Bag>, .Create = MakeGrid},
    {.Bounds = {W::kSlotXs[0], W::kSlotY, W::kSlotSize, W::kSlotSize}, .Slot = ChildSlotAt<&W::SlotGrids, 0>,
     .Create = MakeGrid},
    {.Bounds = {W::kSlotXs[1], W::kSlotY, W::kSlotSize, W::kSlotSize}, .Slot = ChildSlotAt<&W::SlotGrids, 1>,
     .Create = MakeGrid},
    {.Bounds = {W::kSlotXs[2], W::kSlotY, W::kSlotSize, W::kSlotSize}, .Slot = ChildSlotAt<&W::SlotGrids, 2>,
     .Create = MakeGrid},
};

// Frame `frame` of a strip of frames `height` pixels high stacked top to
// bottom, copied onto the target at (x, y) without its pixels of value 0
// and within the target's bounds.
void DrawStripFrame(const Tqo_Mem8bit* strip, int32_t frame, int32_t height, const platform::Surface16& target,
                    int32_t x, int32_t y) {
  if (!strip || strip->Empty() || !target.pixels) return;
  const int32_t top = frame * height;
  for (int32_t row = 0; row < height; ++row) {
    const int32_t sy = top + row, ty = y + row;
    if (sy >= strip->Height() || ty < 0 || ty >= target.height) continue;
    for (int32_t col = 0; col < strip->Width(); ++col) {
      const int32_t tx = x + col;
      if (tx < 0 || tx >= target.width) continue;
      const uint16_t pixel = strip->Pixel(col, sy);
      if (pixel != 0) target.pixels[static_cast<size_t>(ty) * static_cast<size_t>(target.pitch) + static_cast<size_t>(tx)] = pixel;
    }
  }
}

}  // namespace stone_maker

Tmek_StoneMaker::Tmek_StoneMaker() {
  using namespace stone_maker;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("MDan1");
  BuildChildren(this, kChildren);
  if (Bag) {
    Bag->SetPicture("market03");
    Bag->Setup(0, 0, 0, 0);
    // Materials go back by a right press on their slot only.
    Bag->OnAccept = [](uint16_t, int32_t) { return false; };
  }
  for (int32_t i = 0; i < kSlots; ++i) {
    TDru_Grid* grid = SlotGrids[static_cast<size_t>(i)];
    if (!grid) continue;
    const int32_t slot = i + 1;
    grid->SetPicture("itmcell");
    grid->Setup(1, 1, kSlotGridKind, 1);
    grid->ResetTab(1, 1);
    grid->NoPickUp = true;
    grid->NoSwap = true;
    grid->OnDrop = [this, slot](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return DropSlot(slot, item.ItemId, item.Key);
    };
    grid->OnRightClick = [this, slot](const TDru_GridCell& cell, int32_t) { TakeBackSlot(slot, cell); };
  }
  Tqo_MrgFile archive(kArchive);
  Fire = Tqo_Mem8bit::FromMrg(archive, "DanFire");
  Smoke = Tqo_Mem8bit::FromMrg(archive, "DanSmoke");
}

Tmek_StoneMaker::~Tmek_StoneMaker() = default;

void Tmek_StoneMaker::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tmek_StoneMaker::CloseWindow() {
  if (closing_) return;
  closing_ = true;
  // A refining cut short reports nothing: only the cursor comes back.
  if (Refining() && Cursor) Cursor->SetActionMode(false);
  StartTime = 0;
  WithdrawWindow(this);
  if (mek_StoneMaker == this) FreeGlobalLater(mek_StoneMaker);
}

bool Tmek_StoneMaker::SlotAccepts(int32_t slot, uint16_t item) {
  using namespace stone_maker;
  switch (slot) {
    case 1: return InRanges(kFirstSlot, item);
    case 2: return InRanges(kSecondSlot, item);
    case 3: return InRanges(kThirdSlot, item);
    default: return false;
  }
}

bool Tmek_StoneMaker::DropSlot(int32_t slot, uint16_t item, uint8_t key) {
  if (slot < 1 || slot > kSlots || Refining() || !SlotAccepts(slot, item)) {
    Notice("该栏位无法放置此物品");
    return false;
  }
  Slots[static_cast<size_t>(slot - 1)] = {item, key};
  return true;
}

void Tmek_StoneMaker::TakeBackSlot(int32_t slot, const TDru_GridCell& cell) {
  if (slot < 1 || slot > kSlots || cell.Occupied == 0 || cell.ItemId == 0 || Refining()) return;
  TDru_Grid* grid = SlotGrids[static_cast<size_t>(slot - 1)];
  if (!grid || !grid->RemoveCell(cell.ItemId, cell.Extra, -1, 1, cell.Key)) return;
  if (Bag) Bag->AddItemByKind(cell.ItemId, cell.Extra, cell.Key, cell.State);
  Slots[static_cast<size_t>(slot - 1)] = {};
}

void Tmek_StoneMaker::StartRefine() {
  if (Refining()) return;
  if (Slots[0].ItemId == 0 || Slots[1].ItemId == 0) return Notice("晶炼资料不足喔");
  if (MsgSender) MsgSender->SendCrystalStart();
  if (RefineButton) RefineButton->SetVisible(false);
  StartTime = GameClockMs();
  // A game clock of 0 would read as not refining.
  if (StartTime == 0) StartTime = 1;
  LastStep = StartTime;
  if (!Cursor) return;
  Cursor->LoadCursorFile(1, kRefineCursor, stone_maker::kCursorFile);
  Cursor->SetKind(kRefineCursor);
  Cursor->SetActionMode(true);
}

void Tmek_StoneMaker::FinishRefine() {
  std::string ids;
  for (const TSlot& s : Slots) ids += Int16ToBytes(s.ItemId);
  if (MsgSender) MsgSender->SendCrystalRefine(ids);
  if (Cursor) Cursor->SetActionMode(false);
  StartTime = 0;
  if (RefineButton) RefineButton->SetVisible(true);
  // The materials are used: each slot's one cell is emptied whatever the
  // item's second value.
  for (TDru_Grid* grid : SlotGrids)
    if (grid) grid->ResetTab(1, 1);
  Slots = {};
}

void Tmek_StoneMaker::AnimateRefine(const platform::Surface16& target) {
  if (!Refining()) return;
  const uint32_t now = GameClockMs();
  if (now - StartTime > kRefineMs) return FinishRefine();
  if (now - LastStep > kStepMs) {
    FireFrame = (FireFrame + 1) % kFireFrames;
    SmokeFrame = (SmokeFrame + 1) % kSmokeFrames;
    LastStep = now;
  }
  stone_maker::DrawStripFrame(Fire.get(), FireFrame, kFireHeight, target, kFireX, kFireY);
  stone_maker::DrawStripFrame(Smoke.get(), SmokeFrame, kSmokeHeight, target, kSmokeX, kSmokeY);
}

void Tmek_StoneMaker::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tmek_StoneMaker::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  AnimateRefine(ctx.Target);
}
