#include "windows/headquarters/Trov_ZoneCompound.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/housing/HeadquartersItems.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

Trov_ZoneCompound* rov_ZoneCompound = nullptr;

namespace zone_compound {

using Z = Trov_ZoneCompound;

constexpr int32_t kFirstHqMap = 9601, kLastHqMap = 9613;
constexpr int32_t kNecklaceBag = 2, kStoneBag = 4;
constexpr int32_t kLabelLineHeight = 16, kTitleLineHeight = 24, kWrapWidth = 400;
// The bag layout: a row of tabs over 4 rows of cells.
constexpr int32_t kGridHeight = TDru_Grid::kTabHeight + 4 * TDru_Grid::kCellPitch;
// The captions that tell the two cells apart as drag sources.
constexpr const char* kNecklaceCaption = "necklace";
constexpr const char* kStoneCaption = "stone";

const TChildDecl kChildren[] = {
    {.Bounds = {Z::kGridX, Z::kGridY, Z::kGridWidth, kGridHeight}, .Slot = ChildSlot<&Z::Inventory>,
     .Create = NewChild<TDru_Grid>},
    {.Bounds = {Z::kNecklaceCellX, Z::kCellY, Z::kCellSize, Z::kCellSize}, .Caption = kNecklaceCaption,
     .Slot = ChildSlot<&Z::NecklaceCell>, .Create = NewChild<TDru_Grid>},
    {.Bounds = {Z::kStoneCellX, Z::kCellY, Z::kCellSize, Z::kCellSize}, .Caption = kStoneCaption,
     .Slot = ChildSlot<&Z::StoneCell>, .Create = NewChild<TDru_Grid>},
    {.Kind = TChildKind::Button, .Picture = {"famark24"},
     .Bounds = {Z::kUpgradeX, Z::kButtonY, Z::kButtonWidth, Z::kButtonHeight}, .Slot = ChildSlot<&Z::UpgradeButton>,
     .Event = Call<&Z::Upgrade>},
    {.Kind = TChildKind::Button, .Picture = {"advskl01"},
     .Bounds = {Z::kCancelX, Z::kButtonY, Z::kButtonWidth, Z::kButtonHeight}, .Slot = ChildSlot<&Z::CancelButton>,
     .Event = Call<&Z::Close>},
};

// The slots of own bag `bag` that hold `item`, added to the grid's tab.
void AddBagSlots(TDru_Grid& grid, int32_t bag, uint16_t item) {
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  for (int32_t i = 0; i < b.Length && i < Tqo_Role::kBagSlots; ++i) {
    const TBagSlot& slot = b.Slots[static_cast<size_t>(i)];
    if (slot.ItemId == item) grid.AddCell(bag, slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key, slot.State);
  }
}

int32_t BagLength(int32_t bag) { return Role ? Role->Bags[static_cast<size_t>(bag)].Length : 0; }

}  // namespace zone_compound

Trov_ZoneCompound::Trov_ZoneCompound() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  BackgroundPicture = UiPicture("psn001");
  BuildChildren(this, zone_compound::kChildren);
  SetUpGrids();
}

void Trov_ZoneCompound::SetUpGrids() {
  if (Inventory) {
    Inventory->Setup(0, 0, 0, 0);
    Inventory->OnDrop = [this](const TDru_GridCell& item, const std::string& source, int32_t, bool) {
      const bool fromCell = source == zone_compound::kNecklaceCaption || source == zone_compound::kStoneCaption;
      return !fromCell || TakeBack(item);
    };
  }
  SetUpCell(NecklaceCell, kNecklaceGridKind, IsHeadquartersNecklace, Necklace);
  SetUpCell(StoneCell, kStoneGridKind, IsHeadquartersStone, Stone);
}

void Trov_ZoneCompound::SetUpCell(TDru_Grid* cell, uint8_t gridKind, bool (*takes)(uint16_t), TChosen& chosen) {
  if (!cell) return;
  cell->Setup(1, 1, gridKind, 1);
  cell->ResetTab(1, 1);
  cell->OnAccept = [takes](uint16_t item, int32_t) { return Fits(takes(item)); };
  cell->OnDrop = [&chosen](const TDru_GridCell& item, const std::string&, int32_t, bool) {
    chosen = {item.ItemId, item.Extra, item.Key};
    return true;
  };
}

bool Trov_ZoneCompound::Fits(bool fits) {
  if (!fits) Notice("属性不合");
  return fits;
}

bool Trov_ZoneCompound::TakeBack(const TDru_GridCell& item) {
  const bool necklace = IsHeadquartersNecklace(item.ItemId);
  if (!necklace && !IsHeadquartersStone(item.ItemId)) return true;
  (necklace ? Necklace : Stone) = {};
  if (TDru_Grid* cell = necklace ? NecklaceCell : StoneCell) cell->ResetTab(1, 1);
  if (Inventory) Inventory->AddCell(necklace ? kNecklaceTab : kStoneTab, item.ItemId, item.Extra, item.Key, item.State);
  return false;
}

void Trov_ZoneCompound::FillGrid() {
  using namespace zone_compound;
  const Tqo_Man* own = OwnMan();
  const int32_t map = own ? own->MapNo : 0;
  if (!Inventory || map < kFirstHqMap || map > kLastHqMap) return;
  const THeadquartersUpgradeItems items = HeadquartersUpgradeItems(map);
  Inventory->ResetTab(1, 1);
  Inventory->ResetTab(kNecklaceTab, BagLength(kNecklaceBag));
  Inventory->ResetTab(3, 1);
  Inventory->ResetTab(kStoneTab, BagLength(kStoneBag));
  if (!Role) return;
  AddBagSlots(*Inventory, kNecklaceBag, items.Necklace);
  AddBagSlots(*Inventory, kStoneBag, items.Stone);
}

void Trov_ZoneCompound::Show() {
  FillGrid();
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

// Runs inside the window's own buttons' handlers: it leaves the manager at
// once and is freed after the handler.
void Trov_ZoneCompound::Close() {
  WithdrawWindow(this);
  if (rov_ZoneCompound == this) FreeGlobalLater(rov_ZoneCompound);
}

void Trov_ZoneCompound::Upgrade() {
  if (Necklace.ItemId != 0 && Stone.ItemId != 0 && MsgSender)
    MsgSender->SendNecklaceUpgrade(Necklace.ItemId, Necklace.Value, Necklace.Key, Stone.ItemId, Stone.Value, Stone.Key);
  Close();
}

void Trov_ZoneCompound::Draw(const TPaintContext& ctx) {
  using namespace zone_compound;
  if (CachePicDB) CachePicDB->DrawPicture(BackgroundPicture, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawTextLarge(Left + kTitleX, Top + kTitleY, 1, ctx.Target, "属性升级", kTitleLineHeight, kWrapWidth, 0,
                             kTitleColour, 0);
  ChineseText->DrawText(Left + kNecklaceLabelX, Top + kLabelY, 1, ctx.Target, "项链", kLabelLineHeight, kWrapWidth, 0,
                        kNecklaceLabelColour, 0);
  ChineseText->DrawText(Left + kStoneLabelX, Top + kLabelY, 1, ctx.Target, "属性石", kLabelLineHeight, kWrapWidth, 0,
                        kStoneLabelColour, 0);
}

void Trov_ZoneCompound::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
