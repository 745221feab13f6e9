// The child window's equipment page (eight slot grids, equip and unequip
// requests, the 500 ms guard, the server's confirmations, the special items
// of the right-click) and its sell page (sell list, cancel, the sell request
// and the child's route).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "support/GridDrags.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/character/TRov_FaceOffForm.h"
#include "windows/character/Tmek_CutBBInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"

namespace child_equipment_test {

using W = TDru_ChildMenu;

constexpr int32_t kOwnChildId = command_test::kOwnId + 30000000;
// Items: id, equipment kind, weight (all of item kind 0: the child's bag 1).
constexpr uint16_t kSword = 12001;      // kind 2
constexpr uint16_t kBoots = 12005;      // kind 5 (slot 6)
constexpr uint16_t kHelmet = 12003;     // kind 3
constexpr uint16_t kOtherBoots = 12006; // kind 5
constexpr uint16_t kStone = 30001;      // no equipment, weight 12
constexpr uint16_t kUnstorable = 28019;

class ChildEquipment : public command_test::CommandWorld {
 protected:
  ChildEquipment() {
    std::string file = testkit::ItemFileHeader();
    const struct {
      uint16_t id;
      uint8_t kind, weight;
    } items[] = {{kSword, 2, 5},   {kBoots, 5, 3},    {kHelmet, 3, 4},   {kOtherBoots, 5, 3},
                 {kStone, 0, 12},  {kUnstorable, 0, 1}, {40759, 0, 1},   {58011, 0, 1},
                 {58012, 0, 1},    {58413, 0, 0},     {58415, 0, 0}};
    for (const auto& i : items)
      file += testkit::ItemFileRecord(i.id, "物" + std::to_string(i.id), 0, 0, i.kind, 0, i.weight);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
    const int32_t index = M().AddChild(kOwnChildId);
    M().OwnChild = M().ChildAt(index);
    M().OwnChild->SetName("小宝");
    M().OwnChild->SetLook(3);
    TakeRequests();
    TakeNotices();
  }
  ~ChildEquipment() override {
    if (Dru_ChildMenu) Dru_ChildMenu->Close();
    Frame();
    FreeGlobal(&Rov_FaceOffForm);
    FreeGlobal(&CutBBInfoForm);
  }
  static TDru_ChildManager& M() { return *Dru_ChildManager; }
  static W& Open(int32_t kind) {
    OpenChildMenu(kind);
    EXPECT_NE(Dru_ChildMenu, nullptr);
    return *Dru_ChildMenu;
  }
  static void Put(size_t place, uint16_t id, uint16_t extra = 1, uint8_t key = 7) {
    M().Bags[1][place] = {id, extra, key, 0};
  }
  // The filled cells of a grid's tab.
  static std::vector<TDru_GridCell> Filled(TDru_Grid* grid, int32_t tab = 1) {
    std::vector<TDru_GridCell> out;
    for (const TDru_GridCell& c : *grid->Tab(tab))
      if (c.Occupied) out.push_back(c);
    return out;
  }
  static uint16_t SlotItem(int32_t grid) {
    const std::vector<TDru_GridCell> cells = Filled(Dru_ChildMenu->SlotGrids[static_cast<size_t>(grid)]);
    return cells.empty() ? 0 : cells[0].ItemId;
  }
  // Cell `index` of the bag grid's first tab.
  static TDru_GridCell BagCell(int32_t index) { return (*Dru_ChildMenu->BagGrid->Tab(1))[static_cast<size_t>(index)]; }
  // [head] + the piece's triple + trailing bytes, as a request notation.
  static std::string PieceRequest(const std::string& head, uint16_t id, uint16_t extra, uint8_t key,
                                  const std::string& tail) {
    char bytes[32];
    std::snprintf(bytes, sizeof bytes, " %02X %02X %02X %02X %02X", id & 0xFF, id >> 8, extra & 0xFF, extra >> 8, key);
    return Request("[" + head + bytes + tail + "]");
  }
  // Bag cell `cell` of the first tab dragged by the mouse onto slot grid
  // `grid`: whether it moved there.
  static bool DropOnSlot(int32_t cell, int32_t grid) {
    TDru_Grid* slot = Dru_ChildMenu->SlotGrids[static_cast<size_t>(grid)];
    const TPoint at = slot->ScreenPos();
    return testing_support::DragCellTo(*Dru_ChildMenu->BagGrid, 0, cell, *slot, {at.X + 10, at.Y + 10});
  }
};

// --- Page 3 ------------------------------------------------------------------------------

TEST_F(ChildEquipment, EightSlotGridsByTheTableAndTheIndexMapping) {
  Put(0, kSword);
  M().Equipment[6] = {kBoots, 2, 9};
  M().Equipment[5] = {kOtherBoots, 2, 9};  // number 5 has no slot on the page
  W& w = Open(W::kEquipmentPage);
  const struct {
    int32_t number, x, y, kind;
  } slots[] = {{1, 318, 126, 1}, {2, 367, 129, 2}, {3, 375, 217, 3}, {4, 321, 246, 4},
               {6, 323, 185, 5}, {7, 395, 174, 6}, {8, 394, 257, 7}, {9, 388, 297, 8}};
  for (int32_t g = 0; g < W::kSlotGrids; ++g) {
    SCOPED_TRACE(g);
    const auto& s = slots[g];
    TDru_Grid* grid = w.SlotGrids[static_cast<size_t>(g)];
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(W::SlotNumber(g), s.number);
    EXPECT_EQ(W::SlotKind(g), s.kind);
    EXPECT_EQ(grid->Left, s.x);
    EXPECT_EQ(grid->Top, s.y);
    EXPECT_EQ(grid->Width, 36);
    EXPECT_EQ(grid->Caption, std::to_string(s.number));
    EXPECT_EQ(SlotItem(g), g == 4 ? kBoots : 0);
  }
  bool hint = false;
  for (const TDrawnText& t : w.FrameTexts(0, 0))
    hint = hint || (t.X == w.Left + 105 && t.Y == w.Top + 345 && t.Text == "(请按滑鼠右键装备)");
  EXPECT_TRUE(hint);
  EXPECT_EQ(w.BagGrid->Left, 76);
  EXPECT_EQ(w.BagGrid->Top, 159);
  EXPECT_EQ(Filled(w.BagGrid).size(), 1u);
  // Slot index (byte - 1) to grid; outside 0..8 none.
  const int32_t grids[] = {-1, 0, 1, 2, 3, 4, 4, 5, 6, 7, -1};
  for (int32_t index = -1; index <= 9; ++index) EXPECT_EQ(W::GridOfSlotIndex(index), grids[index + 1]) << index;
}

TEST_F(ChildEquipment, ADropIsCheckedByKindSentWithTheSlotNumberAndRefusedLocally) {
  Put(0, kSword, 3, 8);
  Put(1, kBoots, 4, 9);
  W& w = Open(W::kEquipmentPage);
  // Kind 2 on slot 3: refused, nothing sent.
  EXPECT_FALSE(DropOnSlot(0, 2));
  EXPECT_TRUE(TakeRequests().empty());
  // Kind 2 on slot 2: sent with slot byte 2, the piece stays in the bags.
  EXPECT_FALSE(DropOnSlot(0, 1));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{PieceRequest("A4 0A", kSword, 3, 8, " 02")});
  EXPECT_EQ(Filled(w.BagGrid).size(), 2u);
  EXPECT_EQ(SlotItem(1), 0);
  EXPECT_EQ(w.PendingTab, 1);
  EXPECT_EQ(w.PendingCell, 0);
  // Within 500 ms the slot refuses every drop.
  Wait(499);
  EXPECT_FALSE(w.CanEquipInSlot(4, kBoots));
  EXPECT_FALSE(DropOnSlot(1, 4));
  EXPECT_TRUE(TakeRequests().empty());
  // Kind 5 on slot 6 sends slot byte 6; its confirmation lands in the fifth grid.
  Wait(1);
  EXPECT_FALSE(DropOnSlot(1, 4));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{PieceRequest("A4 0A", kBoots, 4, 9, " 06")});
  ShowChildPiece(6, TChildItem{kBoots, 4, 9});
  EXPECT_EQ(SlotItem(4), kBoots);
  ASSERT_EQ(Filled(w.BagGrid).size(), 1u);
  EXPECT_EQ(Filled(w.BagGrid)[0].ItemId, kSword);
  EXPECT_EQ(w.PendingCell, -1);
}

TEST_F(ChildEquipment, ARightClickEquipsByKindMarksTheEntryAndWaits500Ms) {
  Put(0, kBoots, 4, 9);
  Put(1, kSword, 3, 8);
  W& w = Open(W::kEquipmentPage);
  w.OnChildItemRightClick(BagCell(0), 0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{PieceRequest("A4 0A", kBoots, 4, 9, " 05")});
  EXPECT_EQ(M().Bags[1][0].Mark, TDru_ChildManager::kMarkEquip);
  // A second right-click within 500 ms does nothing.
  Wait(300);
  w.OnChildItemRightClick(BagCell(1), 1);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(M().Bags[1][1].Mark, 0);
  // The confirmation with slot byte 5 lands in the grid that slot byte 6 fills.
  ShowChildPiece(5, TChildItem{kBoots, 4, 9});
  EXPECT_EQ(SlotItem(4), kBoots);
  EXPECT_FALSE(BagCell(0).Occupied);
  Wait(200);
  w.OnChildItemRightClick(BagCell(1), 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{PieceRequest("A4 0A", kSword, 3, 8, " 02")});
  // A stone is no equipment: nothing.
  Put(2, kStone);
  FreeGlobal(&Dru_ChildMenu);
  W& again = Open(W::kEquipmentPage);
  Wait(500);
  again.OnChildItemRightClick(BagCell(2), 2);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_NE(Dru_ChildMenu, nullptr);
}

TEST_F(ChildEquipment, AConfirmationOverAWornPieceSendsThatPieceBackToTheRememberedTab) {
  Put(0, kOtherBoots, 5, 6);
  M().Equipment[6] = {kBoots, 4, 9};
  W& w = Open(W::kEquipmentPage);
  w.OnChildItemRightClick(BagCell(0), 0);
  TakeRequests();
  ShowChildPiece(5, TChildItem{kOtherBoots, 5, 6});
  EXPECT_EQ(SlotItem(4), kOtherBoots);
  const std::vector<TDru_GridCell> bag = Filled(w.BagGrid);
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_EQ(bag[0].ItemId, kBoots);
  EXPECT_EQ(bag[0].Extra, 4);
  EXPECT_EQ(Filled(w.SlotGrids[4]).size(), 1u);
}

TEST_F(ChildEquipment, ConfirmationsNamingNoSlotChangeNothing) {
  Put(0, kSword);
  W& w = Open(W::kEquipmentPage);
  for (int32_t index : {-1, 9, 200}) {
    w.OnEquipConfirmed(kSword, 1, index, 7);
    w.OnUnequipConfirmed(index);
  }
  ShowChildPiece(0, TChildItem{kSword, 1, 7});
  ShowChildPiece(10, TChildItem{kSword, 1, 7});
  ClearChildPiece(0);
  for (int32_t g = 0; g < W::kSlotGrids; ++g) EXPECT_EQ(SlotItem(g), 0) << g;
  EXPECT_EQ(Filled(w.BagGrid).size(), 1u);
}

TEST_F(ChildEquipment, UnequipChecksTheLoadAndPlacesOfTheCapacityTable) {
  M().Equipment[2] = {kSword, 3, 8};  // weight 5
  for (size_t i = 0; i < 4; ++i) Put(i, kStone);  // load 48, four items
  W& w = Open(W::kEquipmentPage);
  const TDru_GridCell worn = Filled(w.SlotGrids[1])[0];
  // No carried bag: 48 + 5 above 50.
  w.OnSlotItemClick(1, worn);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"负重不足"});
  EXPECT_TRUE(TakeRequests().empty());
  // With the small bag (200) the load fits; 208 places all taken.
  M().Bags[4][0] = {58415, 1, 200, 0};
  // Weightless fillers up to 208 items.
  for (size_t i = 0; M().TotalItemCount() < 208; ++i) M().Bags[2][i] = {58413, 1, 1, 0};
  w.OnSlotItemClick(1, worn);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间不足"});
  EXPECT_TRUE(TakeRequests().empty());
  M().Bags[2][0] = {};
  w.OnSlotItemClick(1, worn);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{PieceRequest("A4 0B", kSword, 3, 8, " 02")});
  // Guarded for 500 ms.
  w.OnSlotItemClick(1, worn);
  EXPECT_TRUE(TakeRequests().empty());
  // The confirmation puts the piece into the bag tab of its kind.
  ClearChildPiece(2);
  EXPECT_EQ(SlotItem(1), 0);
  bool back = false;
  for (const TDru_GridCell& c : Filled(w.BagGrid))
    back = back || (c.ItemId == kSword && c.Extra == 3 && c.Key == 8);
  EXPECT_TRUE(back);
}

TEST_F(ChildEquipment, ItemUsesOfTheRightClick) {
  Put(0, 58011, 0, 42);
  Put(1, 58011, 0, 42);
  W& w = Open(W::kEquipmentPage);
  w.OnChildItemRightClick(BagCell(0), 0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 B0 01 00 2A]")});
  EXPECT_EQ(M().CountItem(1, 58011, 42, 0), 1);
  Frame();
  EXPECT_EQ(Dru_ChildMenu, nullptr);
  // 40759: the appearance window with the child's look and mode 2; closed.
  Put(0, 40759, 0, 3);
  W& second = Open(W::kEquipmentPage);
  second.OnChildItemRightClick(BagCell(0), 0);
  ASSERT_NE(Rov_FaceOffForm, nullptr);
  Frame();
  EXPECT_EQ(Dru_ChildMenu, nullptr);
  // 58012: the key to the command panel, the costume list in mode 1.
  Put(0, 58012, 0, 77);
  W& third = Open(W::kEquipmentPage);
  third.OnChildItemRightClick(BagCell(0), 0);
  ASSERT_NE(CutBBInfoForm, nullptr);
  if (CommandPanelState) EXPECT_EQ(CommandPanelState->UsedItemQuality, 77);
  Frame();
  EXPECT_EQ(Dru_ChildMenu, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Page 4 ------------------------------------------------------------------------------

TEST_F(ChildEquipment, TheSellListTakesStorableItemsAndGivesThemBack) {
  Put(0, kUnstorable);
  Put(1, kStone, 2, 3);
  Put(2, kSword, 3, 8);
  W& w = Open(W::kSellPage);
  EXPECT_EQ(w.BagGrid->Left, 30);
  EXPECT_EQ(w.SellGrid->Left, 330);
  ASSERT_NE(w.SellConfirmButton, nullptr);
  EXPECT_EQ(w.SellConfirmButton->Left, 160);
  EXPECT_EQ(w.SellCancelButton->Left, 290);
  std::vector<std::string> titles;
  for (const TDrawnText& t : w.FrameTexts(0, 0)) titles.push_back(t.Text);
  EXPECT_EQ(titles, (std::vector<std::string>{"贩卖物品", "欲卖物品"}));
  w.OnSellItemClick(BagCell(0), 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不可存放"});
  EXPECT_TRUE(Filled(w.SellGrid).empty());
  EXPECT_FALSE(w.AcceptsForSale(kUnstorable));
  TakeNotices();
  w.OnSellItemClick(BagCell(1), 1);
  // Given the grid's own cell, which the move empties, the piece still moves whole.
  w.OnSellItemClick((*w.BagGrid->Tab(1))[2], 2);
  ASSERT_EQ(Filled(w.SellGrid).size(), 2u);
  EXPECT_EQ(Filled(w.SellGrid)[1].ItemId, kSword);
  EXPECT_EQ(Filled(w.SellGrid)[1].Key, 8);
  EXPECT_EQ(Filled(w.BagGrid).size(), 1u);
  const TDru_GridCell first = (*w.SellGrid->Tab(1))[0];
  w.OnSellItemBack(first, 0);
  EXPECT_EQ(Filled(w.SellGrid).size(), 1u);
  EXPECT_EQ(Filled(w.BagGrid).size(), 2u);
  w.CancelSell();
  EXPECT_TRUE(Filled(w.SellGrid).empty());
  EXPECT_EQ(Filled(w.BagGrid).size(), 3u);
  // The bags themselves were never touched.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(M().Bags[1][i].Mark, 0);
}

TEST_F(ChildEquipment, ConfirmSendsTheRouteAndRecordsMarksThemAndStartsTheWalk) {
  Put(0, kStone, 2, 3);
  Put(1, kSword, 3, 8);
  SceneCtrl->SceneBase = 9804;  // counts as 7000: routes 731, 811, 861
  W& w = Open(W::kSellPage);
  w.OnSellItemClick(BagCell(0), 0);
  w.OnSellItemClick(BagCell(1), 1);
  w.ConfirmSell();
  // 731 = 0x02DB.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A4 0F DB 02 02 31 75 02 00 03 E1 2E 03 00 08]")});
  EXPECT_EQ(M().Bags[1][0].Mark, TDru_ChildManager::kMarkTakeOut);
  EXPECT_EQ(M().Bags[1][1].Mark, TDru_ChildManager::kMarkTakeOut);
  EXPECT_EQ(M().LegCodes[0], 731);
  EXPECT_EQ(M().LegCodes[1], 811);
  EXPECT_EQ(M().LegCodes[2], 861);
  Frame();
  EXPECT_EQ(Dru_ChildMenu, nullptr);
}

TEST_F(ChildEquipment, AnEmptySellListSendsNothingButStoresTheRoutesAndCloses) {
  SceneCtrl->SceneBase = 1000;
  M().Leg = 2;
  W& w = Open(W::kSellPage);
  w.ConfirmSell();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(M().LegCodes[0], 121);
  EXPECT_EQ(M().Leg, 0);
  Frame();
  EXPECT_EQ(Dru_ChildMenu, nullptr);
}

}  // namespace child_equipment_test
