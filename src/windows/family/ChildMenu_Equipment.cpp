// Kinds 3 (equipment) and 4 (selling through the child) of the child
// management window. The grids show the kid manager's bags and equipment as
// they were at opening; every change of the equipment is asked of the server
// and shown when its confirmation arrives (OnEquipConfirmed and
// OnUnequipConfirmed, called through ShowChildPiece and ClearChildPiece).
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/character/TRov_FaceOffForm.h"
#include "windows/character/Tmek_CutBBInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"

namespace child_equipment {

using W = TDru_ChildMenu;

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kGreen = 0x07E0;
constexpr int32_t kLineHeight = 20, kTextWidth = 400;
constexpr uint8_t kSlotGridKind = 2, kSellGridKind = 3;
constexpr uint16_t kFaceChangeItem = 40759;
constexpr uint16_t kChildActionItem = 58011;
constexpr uint16_t kFirstCostumeItem = 58012, kLastCostumeItem = 58016;
constexpr uint8_t kCostumeTarget = 10;
constexpr uint8_t kFaceChangeMode = 2;

struct TSlotPlace {
  int32_t Number, X, Y, Kind;
};

constexpr TSlotPlace kSlots[W::kSlotGrids] = {
    {1, 318, 126, 1}, {2, 367, 129, 2}, {3, 375, 217, 3}, {4, 321, 246, 4},
    {6, 323, 185, 5}, {7, 395, 174, 6}, {8, 394, 257, 7}, {9, 388, 297, 8},
};

bool ValidGrid(int32_t grid) { return grid >= 0 && grid < W::kSlotGrids; }

// The item triple and the byte that follows it, as sub-codes 10 and 11 carry them.
std::string TripleAnd(const TDru_GridCell& item, uint8_t last) {
  TRequestWriter w;
  w.UInt16(item.ItemId);
  w.UInt16(item.Extra);
  w.UInt8(item.Key);
  w.UInt8(last);
  return w.Bytes();
}

void SendA4(int32_t sub, const std::string& payload) {
  if (MsgSender) MsgSender->SendFamilyA4(sub, payload);
}

// The child's bag (1..4) of an item; tab 1 for an item without one.
int32_t BagTab(uint16_t itemId) {
  const int32_t bag = TDru_ChildManager::BagOfItem(itemId);
  return bag >= 1 && bag <= TDru_ChildManager::kBags ? bag : 1;
}

// The first filled cell of the tab holding the piece; -1 when none.
int32_t FindCell(TDru_Grid& grid, int32_t tab, const TDru_GridCell& item) {
  const std::vector<TDru_GridCell>* cells = grid.Tab(tab);
  if (!cells) return -1;
  for (size_t i = 0; i < cells->size(); ++i) {
    if ((*cells)[i].Holds(item.ItemId, item.Extra, item.Key)) return static_cast<int32_t>(i);
  }
  return -1;
}

TDru_Grid* MakeGrid(Tqo_GrBasic* owner, int32_t x, int32_t y, int32_t w, int32_t h, const char* picture) {
  auto* grid = new TDru_Grid(owner);
  grid->SetBounds(x, y, w, h);
  if (picture) grid->SetPicture(picture);
  return grid;
}

}  // namespace child_equipment

// --- Slot table ------------------------------------------------------------------------

int32_t TDru_ChildMenu::SlotNumber(int32_t grid) {
  return child_equipment::ValidGrid(grid) ? child_equipment::kSlots[grid].Number : 0;
}

int32_t TDru_ChildMenu::SlotKind(int32_t grid) {
  return child_equipment::ValidGrid(grid) ? child_equipment::kSlots[grid].Kind : 0;
}

int32_t TDru_ChildMenu::GridOfSlotIndex(int32_t index) {
  if (index < 0 || index > 8) return -1;
  return index > 4 ? index - 1 : index;
}

uint8_t TDru_ChildMenu::EquipmentKind(uint16_t itemId) {
  const TItemRecord* record = FindItemRecord(itemId);
  return record ? record->EquipPlace() : 0;
}

// --- Building ---------------------------------------------------------------------------

void TDru_ChildMenu::FillChildBagGrid(TDru_Grid& grid) const {
  for (int32_t bag = 1; bag <= TDru_ChildManager::kBags && bag <= grid.TabCount(); ++bag) {
    grid.ResetTab(bag, 0);
    if (!Dru_ChildManager) continue;
    for (const TChildBagEntry& e : Dru_ChildManager->Bags[static_cast<size_t>(bag)])
      if (e.ItemId != 0) grid.AddCell(bag, e.ItemId, e.Extra, e.Key, e.Mark);
  }
  grid.SelectTab(0);
}

void TDru_ChildMenu::BuildEquipmentPage() {
  using namespace child_equipment;
  BagGrid = MakeGrid(this, 76, 159, 202, 185, nullptr);
  BagGrid->SetupChildBags();
  FillChildBagGrid(*BagGrid);
  BagGrid->OnRightClick = [this](const TDru_GridCell& cell, int32_t index) { OnChildItemRightClick(cell, index); };
  for (int32_t g = 0; g < kSlotGrids; ++g) {
    const TSlotPlace& place = kSlots[g];
    TDru_Grid* slot = MakeGrid(this, place.X, place.Y, TDru_Grid::kCellSize, TDru_Grid::kCellSize, nullptr);
    slot->Setup(1, 1, kSlotGridKind, 1);
    slot->Caption = std::to_string(place.Number);
    // A worn piece leaves only through the server: it is never dragged.
    slot->NoPickUp = true;
    if (Dru_ChildManager) {
      const TChildItem& worn = Dru_ChildManager->Equipment[static_cast<size_t>(place.Number)];
      if (worn.ItemId != 0) slot->AddCell(1, worn.ItemId, worn.Extra, worn.Key, 0);
    }
    slot->OnAccept = [this, g](uint16_t itemId, int32_t) { return CanEquipInSlot(g, itemId); };
    slot->OnDrop = [this, g](const TDru_GridCell& item, const std::string&, int32_t, bool) {
      return OnSlotDrop(g, item);
    };
    slot->OnRightClick = [this, g](const TDru_GridCell& cell, int32_t) { OnSlotItemClick(g, cell); };
    SlotGrids[static_cast<size_t>(g)] = slot;
  }
}

void TDru_ChildMenu::BuildSellPage() {
  using namespace child_equipment;
  BagGrid = MakeGrid(this, 30, 120, 202, 185, "market03");
  BagGrid->SetupChildBags();
  FillChildBagGrid(*BagGrid);
  BagGrid->OnRightClick = [this](const TDru_GridCell& cell, int32_t index) { OnSellItemClick(cell, index); };
  SellGrid = MakeGrid(this, 330, 120, 112, 168, "advskl02");
  SellGrid->Setup(4, 2, kSellGridKind, 1);
  SellGrid->AttachScrollBar(TBounds{85, 0, 27, 168}, TBounds{90, 4, 17, 16}, TBounds{90, 144, 17, 16},
                            TBounds{86, 27, 25, 16}, 4, 101);
  SellGrid->OnAccept = [this](uint16_t itemId, int32_t) { return AcceptsForSale(itemId); };
  SellGrid->OnRightClick = [this](const TDru_GridCell& cell, int32_t index) { OnSellItemBack(cell, index); };
  const auto button = [this](const char* picture, int32_t x, auto action) {
    auto* b = new Tqo_Button(this);
    b->SetBounds(x, 310, 56, 30);
    b->PictureId = UiPicture(picture);
    b->OnClick = [this, action](Tqo_GrBasic*) { (this->*action)(); };
    return b;
  };
  SellConfirmButton = button("Buy002", 160, &W::ConfirmSell);
  SellCancelButton = button("Buy003", 290, &W::CancelSell);
}

// --- Page 3 ------------------------------------------------------------------------------

bool TDru_ChildMenu::EquipGuardActive() const {
  return EquipRequested && GameClockMs() - LastEquipRequest < kEquipGuardMs;
}

void TDru_ChildMenu::TakeEquipTime() {
  EquipRequested = true;
  LastEquipRequest = GameClockMs();
}

bool TDru_ChildMenu::CanEquipInSlot(int32_t grid, uint16_t itemId) const {
  if (EquipGuardActive() || !child_equipment::ValidGrid(grid)) return false;
  return EquipmentKind(itemId) == SlotKind(grid);
}

bool TDru_ChildMenu::OnSlotDrop(int32_t grid, const TDru_GridCell& item) {
  if (EquipGuardActive() || !child_equipment::ValidGrid(grid) || !BagGrid) return false;
  child_equipment::SendA4(kEquipSub, child_equipment::TripleAnd(item, static_cast<uint8_t>(SlotNumber(grid))));
  TakeEquipTime();
  // The piece came from the bag grid's current tab.
  PendingTab = BagGrid->CurrentTab + 1;
  PendingCell = child_equipment::FindCell(*BagGrid, PendingTab, item);
  return false;
}

void TDru_ChildMenu::OnChildItemRightClick(const TDru_GridCell& cell, int32_t cellIndex) {
  using namespace child_equipment;
  if (Kind != kEquipmentPage || Closed || !cell.Occupied || EquipGuardActive() || !BagGrid) return;
  TDru_ChildMan* child = Dru_ChildManager ? Dru_ChildManager->OwnChild : nullptr;
  if (cell.ItemId == kFaceChangeItem) {
    const int32_t look = child ? child->GetLook() : 0;
    const int32_t style = child ? child->GetBodyKind() : 0;
    Close();
    OpenAppearanceChoice(look, style, kFaceChangeMode);
    return;
  }
  const uint8_t kind = EquipmentKind(cell.ItemId);
  if (kind >= 1 && kind <= 9) {
    SendA4(kEquipSub, TripleAnd(cell, kind));
    if (Dru_ChildManager)
      Dru_ChildManager->MarkItem(cell.ItemId, cell.Extra, TDru_ChildManager::kMarkEquip, cell.Key);
    TakeEquipTime();
    PendingTab = BagGrid->CurrentTab + 1;
    PendingCell = cellIndex;
    return;
  }
  if (cell.ItemId == kChildActionItem) {
    Close();
    if (MsgSender) MsgSender->SendChildAction(std::string{'\x01', '\x00', static_cast<char>(cell.Key)});
    if (Dru_ChildManager) Dru_ChildManager->UseItem(1, cell.ItemId, cell.Key, cell.Extra);
    return;
  }
  if (cell.ItemId >= kFirstCostumeItem && cell.ItemId <= kLastCostumeItem) {
    if (CommandPanelState) CommandPanelState->UsedItemQuality = cell.Key;
    Close();
    GlobalWindowOnce(CutBBInfoForm, "CutBBInfoForm").ShowMode(cell.ItemId - kChildActionItem, kCostumeTarget);
  }
}

void TDru_ChildMenu::OnSlotItemClick(int32_t grid, const TDru_GridCell& cell) {
  if (Kind != kEquipmentPage || Closed || !cell.Occupied || EquipGuardActive() || !Dru_ChildManager) return;
  if (!child_equipment::ValidGrid(grid)) return;
  const int32_t limit = LoadLimit();
  const int32_t weight = FindItemRecord(cell.ItemId) ? ItemRecord(cell.ItemId).Weight() : 0;
  if (Dru_ChildManager->CurrentLoad() + weight > limit) {
    Notice("负重不足");
    return;
  }
  if (Dru_ChildManager->TotalItemCount() + 1 > limit + 8) {
    Notice("空间不足");
    return;
  }
  const uint8_t kind = EquipmentKind(cell.ItemId);
  if (kind < 1 || kind > 9) return;
  child_equipment::SendA4(kUnequipSub, child_equipment::TripleAnd(cell, kind));
  TakeEquipTime();
}

void TDru_ChildMenu::OnEquipConfirmed(uint16_t itemId, uint16_t extra, int32_t slotIndex, uint8_t key) {
  const int32_t grid = GridOfSlotIndex(slotIndex);
  if (Kind != kEquipmentPage || grid < 0 || !BagGrid) return;
  TDru_Grid& slot = *SlotGrids[static_cast<size_t>(grid)];
  if (PendingTab >= 1 && PendingCell >= 0) {
    const std::vector<TDru_GridCell>* cells = BagGrid->Tab(PendingTab);
    if (cells && static_cast<size_t>(PendingCell) < cells->size()) {
      const TDru_GridCell& pending = (*cells)[static_cast<size_t>(PendingCell)];
      BagGrid->RemoveCell(pending.ItemId, pending.Extra, PendingCell, PendingTab, pending.Key);
    }
  }
  std::vector<TDru_GridCell>& worn = *slot.Tab(1);
  for (const TDru_GridCell& old : std::vector<TDru_GridCell>(worn)) {
    if (!old.Occupied) continue;
    slot.RemoveCell(old.ItemId, old.Extra, -1, 1, old.Key);
    const int32_t tab = PendingTab >= 1 ? PendingTab : child_equipment::BagTab(old.ItemId);
    BagGrid->AddCell(tab, old.ItemId, old.Extra, old.Key, 0);
  }
  slot.ResetTab(1, 0);
  slot.AddCell(1, itemId, extra, key, 0);
  PendingTab = 0;
  PendingCell = -1;
}

void TDru_ChildMenu::OnUnequipConfirmed(int32_t slotIndex) {
  const int32_t grid = GridOfSlotIndex(slotIndex);
  if (Kind != kEquipmentPage || grid < 0 || !BagGrid) return;
  TDru_Grid& slot = *SlotGrids[static_cast<size_t>(grid)];
  const std::vector<TDru_GridCell> worn = *slot.Tab(1);
  slot.ResetTab(1, 0);
  for (const TDru_GridCell& old : worn)
    if (old.Occupied) BagGrid->AddCell(child_equipment::BagTab(old.ItemId), old.ItemId, old.Extra, old.Key, 0);
}

// --- Page 4 ------------------------------------------------------------------------------

bool TDru_ChildMenu::AcceptsForSale(uint16_t itemId) const {
  if (!IsNotStorable(itemId)) return true;
  Notice("此物品不可存放");
  return false;
}

void TDru_ChildMenu::OnSellItemClick(const TDru_GridCell& clicked, int32_t cellIndex) {
  const TDru_GridCell cell = clicked;  // the grid's own cell is emptied below
  if (Kind != kSellPage || Closed || !cell.Occupied || !BagGrid || !SellGrid) return;
  if (!AcceptsForSale(cell.ItemId)) return;
  const int32_t tab = BagGrid->CurrentTab + 1;
  if (!BagGrid->RemoveCell(cell.ItemId, cell.Extra, cellIndex, tab, cell.Key)) return;
  SellGrid->AddCell(1, cell.ItemId, cell.Extra, cell.Key, cell.State);
}

void TDru_ChildMenu::OnSellItemBack(const TDru_GridCell& clicked, int32_t cellIndex) {
  const TDru_GridCell cell = clicked;  // the grid's own cell is emptied below
  if (Kind != kSellPage || Closed || !cell.Occupied || !BagGrid || !SellGrid) return;
  if (!SellGrid->RemoveCell(cell.ItemId, cell.Extra, cellIndex, 1, cell.Key)) return;
  BagGrid->AddCell(child_equipment::BagTab(cell.ItemId), cell.ItemId, cell.Extra, cell.Key, cell.State);
}

void TDru_ChildMenu::CancelSell() {
  if (Kind != kSellPage || !BagGrid || !SellGrid) return;
  const std::vector<TDru_GridCell> chosen = *SellGrid->Tab(1);
  SellGrid->ResetTab(1, 0);
  for (const TDru_GridCell& c : chosen)
    if (c.Occupied) BagGrid->AddCell(child_equipment::BagTab(c.ItemId), c.ItemId, c.Extra, c.Key, c.State);
}

void TDru_ChildMenu::ConfirmSell() {
  if (Kind != kSellPage || Closed || !SellGrid) return;
  TRequestWriter records;
  int32_t count = 0;
  for (const TDru_GridCell& c : *SellGrid->Tab(1)) {
    // The count travels in one byte.
    if (!c.Occupied || count == 255) continue;
    if (Dru_ChildManager) Dru_ChildManager->MarkItem(c.ItemId, c.Extra, TDru_ChildManager::kMarkTakeOut, c.Key);
    records.UInt16(c.ItemId);
    records.UInt16(c.Extra);
    records.UInt8(c.Key);
    ++count;
  }
  const int32_t route = Dru_ChildManager ? Dru_ChildManager->StoreCityRouteCodes() : 0;
  if (count > 0) {
    TRequestWriter w;
    w.UInt16(static_cast<uint16_t>(route));
    w.UInt8(static_cast<uint8_t>(count));
    child_equipment::SendA4(kSellSub, w.Bytes() + records.Bytes());
  }
  if (Dru_ChildManager) Dru_ChildManager->SetOwnRoute(route);
  Close();
}

// --- Texts -------------------------------------------------------------------------------

void TDru_ChildMenu::AddEquipmentTexts(std::vector<TDrawnText>& texts) const {
  using namespace child_equipment;
  const auto at = [&](int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    texts.push_back(TDrawnText{Left + x, Top + y, text, colour, 0, kLineHeight, kTextWidth});
  };
  if (Kind == kEquipmentPage) {
    at(105, 345, "(请按滑鼠右键装备)", kGreen);
  } else {
    at(200, 35, "贩卖物品", kYellow);
    at(354, 100, "欲卖物品", kYellow);
  }
}
