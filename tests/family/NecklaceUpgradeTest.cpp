// The headquarters necklace upgrade window: the necklace and stone of each
// map, the grid's filling, the two cells' drop rules, the way back to the
// inventory, the upgrade request with both items and nothing without, the
// close in every case, and its painted frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadquartersWorld.h"
#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/Trov_ZoneCompound.h"
#include "world/housing/HeadquartersItems.h"
#include "world/role/Tqo_Role.h"

namespace necklace_upgrade_test {

using namespace headquarters_world;
using Z = Trov_ZoneCompound;

class NecklaceUpgrade : public HeadquartersWorld {
 protected:
  NecklaceUpgrade() { GoTo(9607); }
  Z& Open() {
    CreateGlobalWindow(rov_ZoneCompound, "rov_ZoneCompound", true)->Show();
    MoveTo(0, 0);
    return *rov_ZoneCompound;
  }
  static const std::vector<TDru_GridCell>& Tab(int32_t tab) { return *rov_ZoneCompound->Inventory->Tab(tab); }
  // The filled cells of an inventory tab as "id/extra/key".
  static std::vector<std::string> Filled(int32_t tab) {
    std::vector<std::string> out;
    for (const TDru_GridCell& c : Tab(tab))
      if (c.Occupied) out.push_back(std::to_string(c.ItemId) + "/" + std::to_string(c.Extra) + "/" + std::to_string(c.Key));
    return out;
  }
  static const TDru_GridCell& Cell(TDru_Grid* grid) { return (*grid->Tab(1))[0]; }
  // Screen points: inventory cell `cell` of the shown tab, the two cells.
  static TPoint InventoryCell(int32_t cell) {
    return {Z::kLeft + Z::kGridX + TDru_Grid::kCellPitch * (cell % 5) + 10,
            Z::kTop + Z::kGridY + TDru_Grid::kTabHeight + TDru_Grid::kCellPitch * (cell / 5) + 10};
  }
  static TPoint NecklacePoint() { return {Z::kLeft + Z::kNecklaceCellX + 10, Z::kTop + Z::kCellY + 10}; }
  static TPoint StonePoint() { return {Z::kLeft + Z::kStoneCellX + 10, Z::kTop + Z::kCellY + 10}; }
  void DragTo(TPoint from, TPoint to) { Drag(from.X, from.Y, to.X, to.Y); }
  // Shows inventory tab 1..4.
  static void ShowTab(int32_t tab) { rov_ZoneCompound->Inventory->SelectTab(tab - 1); }
  void Press(TPoint p) { ClickAt(p.X, p.Y); }
  static TPoint UpgradePoint() { return {Z::kLeft + Z::kUpgradeX + 10, Z::kTop + Z::kButtonY + 10}; }
  static TPoint CancelPoint() { return {Z::kLeft + Z::kCancelX + 10, Z::kTop + Z::kButtonY + 10}; }
  bool WindowOpen() {
    Frame();
    return rov_ZoneCompound != nullptr;
  }
  // A necklace and a stone of map 9607 carried, and the window open with
  // both in their cells.
  Z& OpenWithBoth() {
    Carry(2, 24035, 0x0102, 55);
    Carry(4, 44038, 7, 200);
    Z& w = Open();
    ShowTab(2);
    DragTo(InventoryCell(0), NecklacePoint());
    ShowTab(4);
    DragTo(InventoryCell(0), StonePoint());
    return w;
  }
};

// --- The items of a map ------------------------------------------------------------------------

TEST(HeadquartersUpgradeItems, EachMapHasItsNecklaceAndStone) {
  const struct Case {
    int32_t map;
    uint16_t necklace, stone;
  } cases[] = {{9601, 24034, 44037}, {9602, 24035, 44038}, {9603, 24036, 44039}, {9604, 24037, 44040},
               {9605, 24038, 44041}, {9606, 24034, 44037}, {9607, 24035, 44038}, {9608, 24036, 44039},
               {9609, 24037, 44040}, {9610, 24038, 44041}, {9611, 24038, 44041}, {9612, 24038, 44041},
               {9613, 24038, 44041}, {100, 24034, 44037}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    const THeadquartersUpgradeItems items = HeadquartersUpgradeItems(c.map);
    EXPECT_EQ(items.Necklace, c.necklace);
    EXPECT_EQ(items.Stone, c.stone);
  }
  EXPECT_FALSE(IsHeadquartersNecklace(24033));
  EXPECT_TRUE(IsHeadquartersNecklace(24034));
  EXPECT_TRUE(IsHeadquartersNecklace(24038));
  EXPECT_FALSE(IsHeadquartersNecklace(24039));
  EXPECT_FALSE(IsHeadquartersStone(44036));
  EXPECT_TRUE(IsHeadquartersStone(44037));
  EXPECT_TRUE(IsHeadquartersStone(44041));
  EXPECT_FALSE(IsHeadquartersStone(44042));
}

// --- Filling -------------------------------------------------------------------------------------

TEST_F(NecklaceUpgrade, OnMap9607TheGridListsOnlyTheMapsNecklaceAndStone) {
  Carry(2, 24034, 1);
  Carry(2, 24035, 2, 90);
  Carry(2, 23057, 3);
  Carry(2, 24035, 4, 91);
  Carry(4, 44037, 5);
  Carry(4, 44038, 6, 200);
  Carry(4, 44041, 7);
  Carry(1, 24035, 8);  // not bag 2
  Z& w = Open();
  EXPECT_EQ(w.Inventory->TabCount(), 4);
  EXPECT_EQ(Tab(1).size(), 1u);
  EXPECT_EQ(Tab(3).size(), 1u);
  EXPECT_EQ(Tab(2).size(), 4u);  // a cell per slot of bag 2
  EXPECT_EQ(Tab(4).size(), 3u);
  EXPECT_TRUE(Filled(1).empty());
  EXPECT_TRUE(Filled(3).empty());
  EXPECT_EQ(Filled(2), (std::vector<std::string>{"24035/2/90", "24035/4/91"}));
  EXPECT_EQ(Filled(4), (std::vector<std::string>{"44038/6/200"}));
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_TRUE(w.Visible);
}

TEST_F(NecklaceUpgrade, OffTheHeadquartersMapsTheGridKeepsWhatItHolds) {
  Carry(2, 24034);
  Carry(4, 44037);
  for (int32_t map : {100, 9600, 9614}) {
    SCOPED_TRACE(map);
    GoTo(map);
    Z& w = Open();
    w.Inventory->AddCell(1, 11111, 0, 0, 0);
    w.Show();
    for (int32_t tab = 2; tab <= 4; ++tab) EXPECT_TRUE(Filled(tab).empty());
    EXPECT_EQ(Filled(1), std::vector<std::string>{"11111/0/0"});
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
    w.Close();
    Frame();
  }
}

// --- The cells -----------------------------------------------------------------------------------

TEST_F(NecklaceUpgrade, ANecklaceDroppedIntoItsCellIsChosen) {
  Carry(2, 24035, 0x0203, 77);
  Z& w = Open();
  ShowTab(2);
  DragTo(InventoryCell(0), NecklacePoint());
  EXPECT_EQ(w.Necklace.ItemId, 24035);
  EXPECT_EQ(w.Necklace.Value, 0x0203);
  EXPECT_EQ(w.Necklace.Key, 77);
  EXPECT_EQ(Cell(w.NecklaceCell).ItemId, 24035);
  EXPECT_TRUE(Filled(2).empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(NecklaceUpgrade, AWrongItemInACellShowsThatItDoesNotFitAndStaysInTheGrid) {
  Carry(2, 24035, 1);
  Carry(4, 44038, 2);
  Z& w = Open();
  // A stone into the necklace cell, a necklace into the stone cell.
  ShowTab(4);
  DragTo(InventoryCell(0), NecklacePoint());
  EXPECT_EQ(Notices(), std::vector<std::string>{"属性不合"});
  EXPECT_EQ(Filled(4), std::vector<std::string>{"44038/2/200"});
  EXPECT_FALSE(Cell(w.NecklaceCell).Occupied);
  EXPECT_EQ(w.Necklace.ItemId, 0);
  ShowTab(2);
  DragTo(InventoryCell(0), StonePoint());
  EXPECT_EQ(Notices(), std::vector<std::string>{"属性不合"});
  EXPECT_EQ(Filled(2), std::vector<std::string>{"24035/1/200"});
  EXPECT_FALSE(Cell(w.StoneCell).Occupied);
  EXPECT_EQ(w.Stone.ItemId, 0);
  // Nor does one cell's item go into the other.
  DragTo(InventoryCell(0), NecklacePoint());
  DragTo(NecklacePoint(), StonePoint());
  EXPECT_EQ(Notices(), std::vector<std::string>{"属性不合"});
  EXPECT_EQ(Cell(w.NecklaceCell).ItemId, 24035);
  EXPECT_EQ(w.Necklace.ItemId, 24035);
  EXPECT_EQ(w.Stone.ItemId, 0);
}

TEST_F(NecklaceUpgrade, ItemsDraggedBackGoToTheirOwnTabAndTheirChoiceIsCleared) {
  Z& w = OpenWithBoth();
  ASSERT_EQ(w.Necklace.ItemId, 24035);
  ASSERT_EQ(w.Stone.ItemId, 44038);
  ShowTab(1);  // whichever tab is shown
  DragTo(NecklacePoint(), InventoryCell(0));
  EXPECT_EQ(w.Necklace.ItemId, 0);
  EXPECT_EQ(w.Necklace.Value, 0);
  EXPECT_FALSE(Cell(w.NecklaceCell).Occupied);
  EXPECT_EQ(Filled(2), std::vector<std::string>{"24035/258/55"});
  EXPECT_TRUE(Filled(1).empty());
  EXPECT_EQ(w.Stone.ItemId, 44038);
  DragTo(StonePoint(), InventoryCell(0));
  EXPECT_EQ(w.Stone.ItemId, 0);
  EXPECT_FALSE(Cell(w.StoneCell).Occupied);
  EXPECT_EQ(Filled(4), std::vector<std::string>{"44038/7/200"});
  EXPECT_TRUE(Notices().empty());
}

TEST_F(NecklaceUpgrade, AnotherNecklaceTakesThePlaceOfTheChosenOne) {
  Carry(2, 24035, 1, 10);
  Carry(2, 24035, 2, 20);
  Z& w = Open();
  ShowTab(2);
  DragTo(InventoryCell(0), NecklacePoint());
  DragTo(InventoryCell(1), NecklacePoint());
  EXPECT_EQ(w.Necklace.Value, 2);
  EXPECT_EQ(w.Necklace.Key, 20);
  EXPECT_EQ(Cell(w.NecklaceCell).Extra, 2);
  EXPECT_EQ(Filled(2), std::vector<std::string>{"24035/1/10"});  // pushed back where the new one was
}

// --- The buttons ---------------------------------------------------------------------------------

TEST_F(NecklaceUpgrade, TheUpgradeSendsBothItemsAndCloses) {
  OpenWithBoth();
  Press(UpgradePoint());
  EXPECT_EQ(Sent(), std::vector<std::string>{Request(
                        "[96 C8] + uint16 24035 + uint16 258 + uint8 55 + uint16 44038 + uint16 7 + uint8 200")});
  EXPECT_FALSE(WindowOpen());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(NecklaceUpgrade, TheUpgradeWithAnEmptyCellSendsNothingAndCloses) {
  struct Case {
    const char* name;
    bool necklace, stone;
  } cases[] = {{"both empty", false, false}, {"no stone", true, false}, {"no necklace", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Role->ClearBags();
    Carry(2, 24035, 3);
    Carry(4, 44038, 4);
    Z& w = Open();
    if (c.necklace) {
      ShowTab(2);
      DragTo(InventoryCell(0), NecklacePoint());
    }
    if (c.stone) {
      ShowTab(4);
      DragTo(InventoryCell(0), StonePoint());
    }
    EXPECT_EQ(w.Necklace.ItemId != 0, c.necklace);
    EXPECT_EQ(w.Stone.ItemId != 0, c.stone);
    Press(UpgradePoint());
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  }
}

TEST_F(NecklaceUpgrade, CancelClosesWithoutARequest) {
  OpenWithBoth();
  Press(CancelPoint());
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(WindowOpen());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

// --- The painted frame ---------------------------------------------------------------------------

TEST_F(NecklaceUpgrade, TheFrameShowsTheBackgroundTitleLabelsAndButtons) {
  Open();
  EXPECT_EQ(PixelAt(Z::kLeft + 5, Z::kTop + 5), kNecklaceBackColour);
  EXPECT_EQ(PixelAt(Z::kLeft + 480, Z::kTop + 360), kNecklaceBackColour);
  EXPECT_EQ(PixelAt(Z::kLeft - 1, Z::kTop + 5), 0);
  EXPECT_EQ(PixelAt(Z::kLeft + Z::kUpgradeX + 5, Z::kTop + Z::kButtonY + 5), kUpgradeColour);
  EXPECT_EQ(PixelAt(Z::kLeft + Z::kCancelX + 5, Z::kTop + Z::kButtonY + 5), kCancelButtonColour);
  EXPECT_TRUE(TextShown(Z::kLeft + 115, Z::kTop + 302, "项链", Z::kNecklaceLabelColour, 16, 400));
  EXPECT_TRUE(TextShown(Z::kLeft + 200, Z::kTop + 302, "属性石", Z::kStoneLabelColour, 16, 400));
  // The title in the large font: 4 characters of 24 px from (132, 58).
  int32_t inside = 0, outside = 0;
  for (int32_t y = 0; y < Z::kHeight; ++y)
    for (int32_t x = 0; x < Z::kWidth; ++x) {
      if (PixelAt(Z::kLeft + x, Z::kTop + y) != Z::kTitleColour) continue;
      const bool inTitle = x >= 132 && x < 132 + 4 * 24 && y >= 58 && y < 58 + 24;
      (inTitle ? inside : outside) += 1;
    }
  EXPECT_GT(inside, 40);
  EXPECT_EQ(outside, 0);
}

}  // namespace necklace_upgrade_test
