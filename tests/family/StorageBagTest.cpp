// The storage bag window: its contents and free places, the store rules
// (the bag's 100 places, the special items and their exceptions), the
// take-out rules (the maximum load judged on the selection's real weight,
// the player's 300 item places), the way back of a selected piece, the
// requests of the confirm and nothing for an empty selection, cancel, and
// the holds-items flag of a take-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/TDru_SuperPiLi.h"
#include "windows/dialogs/TDrawnText.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace storage_bag_test {

using S = TDru_SuperPiLi;

// Bag-4 items (kind 34) of the weights their names tell.
constexpr uint16_t kLight = 30001, kHeavy = 30002, kMiddle = 30003, kBound = 30004, kSealed = 30005;
constexpr uint16_t kTicket = 30006, kEight = 30007, kTwelve = 30008;
constexpr uint16_t kActivatable = 11178;  // activated unless its value is 1000
constexpr uint16_t kSeed = 58404, kSeedLast = 58406, kBeltBag = 40943;

std::string Rec(uint16_t id, uint16_t extra, uint8_t key) {
  return {static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), static_cast<char>(extra & 0xFF),
          static_cast<char>(extra >> 8), static_cast<char>(key)};
}

class StorageBag : public command_test::CommandWorld {
 protected:
  StorageBag() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kLight, "轻物", 34, 0, 0, 0, 5);
    file += testkit::ItemFileRecord(kHeavy, "重物", 34, 0, 0, 0, 40);
    file += testkit::ItemFileRecord(kMiddle, "中物", 34, 0, 0, 0, 20);
    file += testkit::ItemFileRecord(kBound, "绑物", 34, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kSealed, "封物", 34, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kTicket, "票", 34, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kEight, "八", 34, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kTwelve, "十二", 34, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kSeed, "种子", 34, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kActivatable, "启物", 34, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kSeedLast, "种子三", 34, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(kBeltBag, "霹雳腰包", 20, 0, 0, 0, 1);
    file += testkit::ItemFileRecord(S::kBagItem, "百纳袋", 20, 0, 0, 0, 1);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    Transfer(kBound, 4);
    Transfer(kSealed, 5);
    Transfer(kEight, 8);
    Transfer(kTwelve, 12);
    Transfer(kSeed, 4);
    Transfer(kSeedLast, 12);
    Role->ArmStrength = 10;  // a maximum load of 50
    Role->Constitution = 0;
    TakeRequests();
    TakeNotices();
  }
  ~StorageBag() override {
    if (Dru_SuperPiLi) Dru_SuperPiLi->Close();
    Frame();
  }
  static void Transfer(uint16_t id, uint8_t transferClass) {
    ItemTable[ItemIndexOf(id)].Bytes[TItemRecord::kTransferClass] = transferClass;
  }
  static void Hold(uint16_t id, uint16_t extra = 1, uint8_t key = 100) {
    ASSERT_TRUE(Role->AddItem(id, static_cast<int16_t>(extra), 0, key)) << id;
  }
  static S& Open(uint8_t kind, const std::string& payload = {}) {
    S* w = S::Create(kind);
    w->Open(payload);
    return *w;
  }
  // `n` stored records of the light item, keys 0.. .
  static std::string Stored(int32_t n) {
    std::string out;
    for (int32_t i = 0; i < n; ++i) out += Rec(kLight, 7, static_cast<uint8_t>(i));
    return out;
  }
  static std::vector<TDru_GridCell>& Cells(TDru_Grid* grid, int32_t tab = 1) { return *grid->Tab(tab); }
  // The filled cells of a grid's tab as "id/extra/key".
  static std::vector<std::string> Filled(TDru_Grid* grid, int32_t tab = 1) {
    std::vector<std::string> out;
    for (const TDru_GridCell& c : Cells(grid, tab))
      if (c.Occupied) out.push_back(std::to_string(c.ItemId) + "/" + std::to_string(c.Extra) + "/" + std::to_string(c.Key));
    return out;
  }
  // A right-click on cell `index` of the grid's current tab, as the grid
  // reports it.
  static void RightClick(TDru_Grid* grid, int32_t index) {
    const TDru_GridCell cell = Cells(grid, grid->CurrentTab + 1)[static_cast<size_t>(index)];
    grid->OnRightClick(cell, index);
  }
  // Own bag 4 shown in the left grid of kind 1.
  static void ShowBag4() { Dru_SuperPiLi->LeftGrid->SelectTab(3); }
  // The screen point of cell `cell` of a one-tab grid, or of the bag grid
  // (under its tab row).
  static TPoint CellPoint(TDru_Grid* grid, int32_t cell) {
    const TPoint at = grid->ScreenPos();
    const int32_t top = grid->TabCount() > 1 ? TDru_Grid::kTabHeight : 0;
    return {at.X + TDru_Grid::kCellPitch * (cell % 5) + 10, at.Y + top + TDru_Grid::kCellPitch * (cell / 5) + 10};
  }
  void Drag(TPoint from, TPoint to) {
    MoveTo(from.X, from.Y);
    MenuHandler->MouseDown(platform::mbLeft, 0, from.X, from.Y);
    MoveTo(to.X, to.Y);
    MenuHandler->MouseUp(platform::mbLeft, 0, to.X, to.Y);
    Frame();
  }
  bool ClosedAfterFrame() {
    Frame();
    return Dru_SuperPiLi == nullptr;
  }
};

// --- Opening ---------------------------------------------------------------------------

TEST_F(StorageBag, TheStoreKindShowsTheOwnBagsAndTheFreePlacesAndIsModal) {
  Hold(kLight, 3, 9);
  Role->Load = 0;
  S& w = Open(1, Rec(kLight, 1, 1) + Rec(kHeavy, 2, 2) + Rec(kMiddle, 3, 3));
  EXPECT_EQ(w.Left, S::kLeft);
  EXPECT_EQ(w.Top, S::kTop);
  EXPECT_EQ(w.Width, S::kWidth);
  EXPECT_EQ(w.Height, S::kHeight);
  EXPECT_EQ(w.Contents, (std::vector<std::string>{"3000100001001", "3000200002002", "3000300003003"}));
  EXPECT_EQ(w.FreePlaces(), 97);
  EXPECT_EQ(w.LeftGrid->TabCount(), 4);
  EXPECT_EQ(Filled(w.LeftGrid, 4), std::vector<std::string>{"30001/3/9"});
  EXPECT_TRUE(Filled(w.Selection).empty());
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(Role->Load, Role->CurrentLoad());  // Create took the load value
  EXPECT_EQ(Role->Load, 5);
}

TEST_F(StorageBag, EachKindDrawsItsTitlesAndKindOneItsFreePlaces) {
  const struct Case {
    uint8_t kind;
    std::vector<std::string> texts;
    std::vector<TPoint> places;
  } cases[] = {{1, {"存放物品", "剩余空间：98"}, {{330, 50}, {330, 101}}},
               {2, {"百纳袋", "取出物品"}, {{106, 50}, {330, 50}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    S& w = Open(c.kind, Stored(2));
    const std::vector<TDrawnText> texts = w.FrameTexts();
    ASSERT_EQ(texts.size(), c.texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].Text, c.texts[i]);
      EXPECT_EQ(texts[i].X, S::kLeft + c.places[i].X);
      EXPECT_EQ(texts[i].Y, S::kTop + c.places[i].Y);
    }
    w.Close();
    Frame();
  }
}

TEST_F(StorageBag, TheTakeOutKindShowsTheStoredItemsInTheLeftGrid) {
  S& w = Open(2, Rec(kLight, 1, 1) + Rec(kHeavy, 2, 2));
  EXPECT_EQ(w.LeftGrid->TabCount(), 1);
  EXPECT_EQ(Filled(w.LeftGrid), (std::vector<std::string>{"30001/1/1", "30002/2/2"}));
  EXPECT_EQ(w.FreePlaces(), 98);
}

TEST_F(StorageBag, APartialTrailingRecordIsDroppedAfterTheWholeRecordsAreShown) {
  S& w = Open(2, Rec(kLight, 1, 1) + Rec(kHeavy, 2, 2) + std::string("\x01\x02", 2));
  EXPECT_EQ(Filled(w.LeftGrid), (std::vector<std::string>{"30001/1/1", "30002/2/2"}));
  EXPECT_EQ(w.Contents.size(), 2u);
}

TEST_F(StorageBag, MoreThanAHundredStoredRecordsShowNoFreePlacesNeverANegativeCount) {
  S& w = Open(1, Stored(103));
  EXPECT_EQ(w.FreePlaces(), 0);
}

// --- Kind 1: store ------------------------------------------------------------------------

TEST_F(StorageBag, AStoredPieceMovesIntoTheSelectionAndBackLeavingTheFreePlaces) {
  Hold(kLight, 3, 9);
  Hold(kMiddle, 4, 10);
  S& w = Open(1, Stored(5));
  ShowBag4();
  EXPECT_EQ(w.FreePlaces(), 95);
  RightClick(w.LeftGrid, 1);
  EXPECT_EQ(Filled(w.Selection), std::vector<std::string>{"30003/4/10"});
  EXPECT_EQ(Filled(w.LeftGrid, 4), std::vector<std::string>{"30001/3/9"});
  EXPECT_EQ(w.FreePlaces(), 94);
  RightClick(w.Selection, 0);
  EXPECT_TRUE(Filled(w.Selection).empty());
  EXPECT_EQ(Filled(w.LeftGrid, 4), (std::vector<std::string>{"30001/3/9", "30003/4/10"}));
  EXPECT_EQ(w.FreePlaces(), 95);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Role->Bags[4].ItemCount, 2);  // nothing left the bags before the server answers
}

TEST_F(StorageBag, ABagWithNinetyNineItemsTakesOnePieceThenSaysTooMany) {
  Hold(kLight, 3, 9);
  Hold(kMiddle, 4, 10);
  S& w = Open(1, Stored(99));
  ShowBag4();
  RightClick(w.LeftGrid, 0);
  EXPECT_EQ(Filled(w.Selection).size(), 1u);
  EXPECT_EQ(w.FreePlaces(), 0);
  RightClick(w.LeftGrid, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"数量过多"});
  EXPECT_EQ(Filled(w.Selection).size(), 1u);
  EXPECT_EQ(Filled(w.LeftGrid, 4), std::vector<std::string>{"30003/4/10"});
  EXPECT_EQ(w.FreePlaces(), 0);
}

TEST_F(StorageBag, SpecialItemsAreRefusedButTheSeedsOf58404To58406) {
  const struct Case {
    uint16_t id;
    bool special;
  } cases[] = {{kLight, false}, {kBound, true},   {kSealed, false},  {kEight, true},
               {kTwelve, true}, {kSeed, false},   {kSeedLast, false}, {kBeltBag, true},
               {58405, false},  {kTicket, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(S::IsSpecialItem(c.id), c.special);
  }
  Hold(kBound, 1, 1);
  Hold(kSeed, 1, 2);
  S& w = Open(1);
  ShowBag4();
  RightClick(w.LeftGrid, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不可存放"});
  EXPECT_TRUE(Filled(w.Selection).empty());
  RightClick(w.LeftGrid, 1);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Filled(w.Selection), std::vector<std::string>{"58404/1/2"});
}

TEST_F(StorageBag, ADragOntoTheSelectionFollowsTheSameRules) {
  Hold(kBound, 1, 1);
  Hold(kLight, 2, 2);
  S& w = Open(1);
  ShowBag4();
  Frame();
  Drag(CellPoint(w.LeftGrid, 0), CellPoint(w.Selection, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不可存放"});
  EXPECT_TRUE(Filled(w.Selection).empty());
  EXPECT_EQ(Filled(w.LeftGrid, 4).size(), 2u);
  Drag(CellPoint(w.LeftGrid, 1), CellPoint(w.Selection, 0));
  EXPECT_EQ(Filled(w.Selection), std::vector<std::string>{"30001/2/2"});
  EXPECT_EQ(w.FreePlaces(), 99);
}

TEST_F(StorageBag, AnActivatedPieceStaysByRightClickAndByDrag) {
  Hold(kActivatable, 0, 5);             // value 5: activated
  Hold(kActivatable, 0x0003, 0xE8);     // value 3 x 256 + 232 = 1000: not activated
  S& w = Open(1);
  ShowBag4();
  Frame();
  RightClick(w.LeftGrid, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该物品已启用，无法执行此动作"});
  Drag(CellPoint(w.LeftGrid, 0), CellPoint(w.Selection, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该物品已启用，无法执行此动作"});
  EXPECT_TRUE(Filled(w.Selection).empty());
  RightClick(w.LeftGrid, 1);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Filled(w.Selection), std::vector<std::string>{"11178/3/232"});
}

TEST_F(StorageBag, TheStoreConfirmSendsARecordPerSelectedPieceAndCloses) {
  Hold(kLight, 0x0102, 9);
  Hold(kMiddle, 4, 10);
  S& w = Open(1);
  ShowBag4();
  RightClick(w.LeftGrid, 1);
  RightClick(w.LeftGrid, 0);
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 AD 33 75 04 00 0A 31 75 02 01 09]")});
  EXPECT_TRUE(ClosedAfterFrame());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(StorageBag, AConfirmWithAnEmptySelectionClosesWithoutARequest) {
  for (uint8_t kind : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(kind);
    Role->StorageBagFlag = 1;
    Open(kind, Stored(2)).Confirm();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(ClosedAfterFrame());
    EXPECT_EQ(Role->StorageBagFlag, 1);
  }
}

TEST_F(StorageBag, CancelPutsEverySelectedPieceBack) {
  Hold(kLight, 3, 9);
  Hold(kMiddle, 4, 10);
  S& w = Open(1, Stored(10));
  ShowBag4();
  RightClick(w.LeftGrid, 0);
  RightClick(w.LeftGrid, 1);
  EXPECT_EQ(w.FreePlaces(), 88);
  w.Cancel();
  EXPECT_TRUE(Filled(w.Selection).empty());
  EXPECT_EQ(Filled(w.LeftGrid, 4).size(), 2u);
  EXPECT_EQ(w.FreePlaces(), 90);
  EXPECT_NE(Dru_SuperPiLi, nullptr);
}

// --- Kind 2: take out ---------------------------------------------------------------------

TEST_F(StorageBag, AHeavyItemIsRefusedThenALightOneIsJudgedOnTheSelectionsRealWeight) {
  Hold(kMiddle, 1, 1);  // load 20 of 50
  S& w = Open(2, Rec(kHeavy, 1, 1) + Rec(kLight, 1, 2) + Rec(kLight, 1, 3) + Rec(kMiddle, 2, 4));
  EXPECT_EQ(Role->Load, 20);
  RightClick(w.LeftGrid, 0);  // 20 + 40 > 50
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上负重已满"});
  EXPECT_TRUE(Filled(w.Selection).empty());
  RightClick(w.LeftGrid, 1);  // 20 + 5
  RightClick(w.LeftGrid, 2);  // 20 + 5 + 5
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(w.SelectedWeight(), 10);
  RightClick(w.LeftGrid, 3);  // 20 + 10 + 20 = 50: still within
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(w.SelectedWeight(), 30);
  RightClick(w.Selection, 2);  // back again
  EXPECT_EQ(w.SelectedWeight(), 10);
  EXPECT_EQ(Filled(w.LeftGrid), (std::vector<std::string>{"30002/1/1", "30003/2/4"}));
}

TEST_F(StorageBag, ADraggedHeavyItemIsRefusedWithTooLittleLoad) {
  S& w = Open(2, Rec(kHeavy, 1, 1) + Rec(kHeavy, 1, 2));
  Frame();
  Drag(CellPoint(w.LeftGrid, 0), CellPoint(w.Selection, 0));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Filled(w.Selection).size(), 1u);
  Drag(CellPoint(w.LeftGrid, 1), CellPoint(w.Selection, 1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"负重不足"});
  EXPECT_EQ(Filled(w.Selection).size(), 1u);
  EXPECT_EQ(Filled(w.LeftGrid), std::vector<std::string>{"30002/1/2"});
}

TEST_F(StorageBag, TakingOutStopsAtThreeHundredCarriedItems) {
  Role->ArmStrength = 255;
  for (int32_t i = 0; i < 299; ++i) Hold(kTicket, static_cast<uint16_t>(i), 1);
  S& w = Open(2, Rec(kLight, 1, 1) + Rec(kLight, 1, 2));
  RightClick(w.LeftGrid, 0);  // 299 + 0
  EXPECT_TRUE(TakeNotices().empty());
  RightClick(w.LeftGrid, 1);  // 299 + 1
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间不足"});
  EXPECT_EQ(Filled(w.Selection).size(), 1u);
  EXPECT_FALSE(w.OnTakeGridDrop(kLight));  // 299 + 1 + 1 above 300
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间不足"});
}

TEST_F(StorageBag, TheTakeOutConfirmSendsTheRecordsAndSetsTheHoldsItemsFlag) {
  const struct Case {
    int32_t taken;
    uint8_t flag;
  } cases[] = {{1, 1}, {2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken);
    Role->StorageBagFlag = 7;
    S& w = Open(2, Rec(kLight, 1, 1) + Rec(kLight, 0x0203, 2));
    for (int32_t i = 0; i < c.taken; ++i) RightClick(w.LeftGrid, i);
    w.Confirm();
    const std::string records = c.taken == 1 ? "31 75 01 00 01" : "31 75 01 00 01 31 75 03 02 02";
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 AE " + records + "]")});
    EXPECT_EQ(Role->StorageBagFlag, c.flag);
    EXPECT_TRUE(ClosedAfterFrame());
  }
}

TEST_F(StorageBag, TheSortButtonSortsTheLeftGrid) {
  S& w = Open(2, Rec(kMiddle, 1, 1) + Rec(kLight, 1, 2));
  w.SortLeftGrid();
  EXPECT_EQ(Filled(w.LeftGrid), (std::vector<std::string>{"30001/1/2", "30003/1/1"}));
}

}  // namespace storage_bag_test
