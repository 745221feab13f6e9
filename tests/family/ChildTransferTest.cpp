// Pages 5 and 6 of the child management window: pieces move between the
// left grid and the selection by right-click or by a quantity, within the
// child's carrying limits and the bag-item rules; confirm sends the
// selection's records and closes, cancel moves everything back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "support/GridDrags.h"
#include "support/TextInputSteps.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace child_transfer_test {

using W = TDru_ChildMenu;

constexpr int32_t kOwnChildId = command_test::kOwnId + 30000000;
constexpr uint16_t kBigBag = 58413, kSmallBag = 58415;
constexpr uint16_t kSword = 60001;     // bag 1, weight 10
constexpr uint16_t kStone = 60002;     // bag 1, weight 60
constexpr uint16_t kFeather = 60003;   // bag 1, weight 1
constexpr uint16_t kThread = 60004;    // bag 1, weightless
constexpr uint16_t kSceneItem = 58405;  // bag 1, weight 1
constexpr uint16_t kUnstorable = 28019;
constexpr uint16_t kActivatable = 11178;  // activated unless (extra & 3) x 256 + key is 1000
constexpr uint8_t kCarried = 200;

class ChildTransfer : public command_test::CommandWorld {
 protected:
  ChildTransfer() {
    std::string file = testkit::ItemFileHeader();
    struct TItem {
      uint16_t Id;
      uint8_t Kind, Weight;
    };
    // Kind 1 lies in bag 1, kind 20 in bag 3 (the carried items).
    const TItem items[] = {{kBigBag, 20, 0},  {kSmallBag, 20, 0},   {kSword, 1, 10},      {kStone, 1, 60},
                           {kFeather, 1, 1},  {kSceneItem, 1, 1},   {kUnstorable, 1, 1}, {kActivatable, 1, 1}, {kThread, 1, 0}};
    for (const TItem& item : items)
      file += testkit::ItemFileRecord(item.Id, "物" + std::to_string(item.Id), item.Kind, 0, 0, 0, item.Weight);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
    Dru_ChildManager->OwnChild = Dru_ChildManager->ChildAt(Dru_ChildManager->AddChild(kOwnChildId));
    Role->ArmStrength = 100;  // a load of 500
    TakeRequests();
    TakeNotices();
  }
  ~ChildTransfer() override {
    if (Dru_ChildMenu) Dru_ChildMenu->Close();
    Frame();
  }
  static void ChildHolds(int32_t bag, size_t place, uint16_t id, uint8_t key = kCarried, uint16_t extra = 1) {
    Dru_ChildManager->Bags[static_cast<size_t>(bag)][place] = {id, extra, key, 0};
  }
  static void PlayerHolds(uint16_t id, int32_t pieces, uint8_t key = kCarried) {
    for (int32_t i = 0; i < pieces; ++i) ASSERT_TRUE(Role->AddItem(id, 1, 0, key));
  }
  static W& Open(int32_t kind) {
    OpenChildMenu(kind);
    EXPECT_NE(Dru_ChildMenu, nullptr);
    return *Dru_ChildMenu;
  }
  // The left grid's filled cell of the item in its tab; -1 when none.
  static int32_t CellOf(const TDru_Grid& grid, int32_t tab, uint16_t id) {
    const auto& cells = grid.Tabs[static_cast<size_t>(tab - 1)];
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i].Occupied && cells[i].ItemId == id) return static_cast<int32_t>(i);
    return -1;
  }
  static int32_t Filled(const TDru_Grid& grid) {
    int32_t n = 0;
    for (const auto& tab : grid.Tabs)
      for (const TDru_GridCell& c : tab) n += c.Occupied;
    return n;
  }
  // A right click on the first piece of the item in the left grid's tab
  // (the tab clicked first).
  static void ClickSource(W& w, int32_t tab, uint16_t id) {
    const int32_t cell = CellOf(*w.SourceGrid, tab, id);
    ASSERT_GE(cell, 0);
    testing_support::ClickCell(*w.SourceGrid, tab - 1, cell, platform::mbRight);
  }
  // A right click on the first piece of the item in the selection.
  static void ClickTarget(W& w, uint16_t id) {
    const int32_t cell = CellOf(*w.SelectionGrid, 1, id);
    ASSERT_GE(cell, 0);
    testing_support::ClickCell(*w.SelectionGrid, 0, cell, platform::mbRight);
  }
};

TEST_F(ChildTransfer, PageSixAppliesTheBagRulesOnlyToTheLastBag) {
  ChildHolds(3, 0, kBigBag);
  ChildHolds(3, 1, kBigBag);
  ChildHolds(1, 0, kStone);  // 60 of load: too much for a child without a bag
  W& w = Open(W::kTakePage);
  ASSERT_NE(w.SourceGrid, nullptr);
  EXPECT_EQ(w.CountInSource(kBigBag), 2);
  EXPECT_EQ(w.SourceWeight(), 60);

  ClickSource(w, 3, kBigBag);  // one piece: bag items go one at a time
  EXPECT_EQ(w.CountSelected(kBigBag, kCarried), 1);
  EXPECT_TRUE(TakeNotices().empty());

  ClickSource(w, 3, kBigBag);  // the last one: 60 above 50 with no small bag
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"取出后负重将不足,请先取出其它物品"});
  EXPECT_EQ(w.CountSelected(kBigBag, kCarried), 1);
  EXPECT_EQ(w.CountInSource(kBigBag), 1);
}

TEST_F(ChildTransfer, PageSixLastBagsByTheOtherBagAndTheWeight) {
  struct TCase {
    uint16_t Leaving;
    bool OtherBag;
    uint16_t Load;  // the stone (60) or the feather (1)
    bool Leaves;
  };
  const TCase cases[] = {
      {kBigBag, true, kStone, true},     // 61 at most 150 with the small bag
      {kBigBag, false, kStone, false},   // 60 above 50
      {kBigBag, false, kFeather, true},  // 1 at most 50
      {kSmallBag, true, kStone, true},   // the big bag stays
      {kSmallBag, false, kStone, false},
      {kSmallBag, false, kFeather, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Leaving) + (c.OtherBag ? " with the other bag" : " alone"));
    Dru_ChildManager->ClearBags();
    ChildHolds(3, 0, c.Leaving);
    if (c.OtherBag) ChildHolds(3, 1, c.Leaving == kBigBag ? kSmallBag : kBigBag);
    ChildHolds(1, 0, c.Load);
    W& w = Open(W::kTakePage);
    ClickSource(w, 3, c.Leaving);
    EXPECT_EQ(w.CountSelected(c.Leaving, kCarried), c.Leaves ? 1 : 0);
    EXPECT_EQ(TakeNotices().empty(), c.Leaves);
    w.Close();
    Frame();
  }
}

TEST_F(ChildTransfer, PageSixOnASpecialMapKeepsTheSceneItems) {
  ChildHolds(1, 0, kSceneItem);
  ChildHolds(1, 1, kFeather);
  qo_Mans->MyRole->SetMapNo(1710);
  W& w = Open(W::kTakePage);
  ClickSource(w, 1, kSceneItem);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"特殊场景,不能取出此物品"});
  EXPECT_EQ(Filled(*w.SelectionGrid), 0);
  ClickSource(w, 1, kFeather);
  EXPECT_EQ(w.CountSelected(kFeather, kCarried), 1);
}

TEST_F(ChildTransfer, PageSixWeighsAPieceAgainstThePlayersLoadValue) {
  struct TCase {
    uint16_t Load;  // the role's load value
    uint16_t Item;
    bool Moves;
  };
  Role->ArmStrength = 10;  // a maximum load of 50
  for (const TCase& c : {TCase{0, kStone, false}, TCase{41, kSword, false}, TCase{40, kSword, true}}) {
    SCOPED_TRACE(std::to_string(c.Load) + " + " + std::to_string(c.Item));
    Dru_ChildManager->ClearBags();
    ChildHolds(1, 0, c.Item);
    Role->Load = c.Load;
    W& w = Open(W::kTakePage);
    ClickSource(w, 1, c.Item);
    EXPECT_EQ(Filled(*w.SelectionGrid), c.Moves ? 1 : 0);
    EXPECT_EQ(TakeNotices(), c.Moves ? std::vector<std::string>{} : std::vector<std::string>{"负重不足"});
    w.Close();
    Frame();
  }
}

TEST_F(ChildTransfer, PageSixRefusesAPieceBeyondThePlayersPlaces) {
  ChildHolds(1, 0, kFeather);
  PlayerHolds(kSword, 300);
  W& w = Open(W::kTakePage);
  ClickSource(w, 1, kFeather);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间不足"});
  EXPECT_EQ(Filled(*w.SelectionGrid), 0);
}

TEST_F(ChildTransfer, WrongQuantitiesMoveNothing) {
  PlayerHolds(kSword, 3);
  W& w = Open(W::kPutPage);
  for (const char* answer : {"0", "4", "abc"}) {
    SCOPED_TRACE(answer);
    ClickSource(w, 1, kSword);
    ASSERT_NE(TextInputForm, nullptr);
    ASSERT_NE(TextInputForm->Editor, nullptr);
    EXPECT_EQ(TextInputForm->Editor->MaxLength, W::kQuantityEditorBytes);
    testing_support::AnswerTextInput(*TextInputForm, true, answer);
    EXPECT_EQ(TextInputForm->Editor->MaxLength, Tqo_TextInputForm::kEditorBytes);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数量"});
    EXPECT_EQ(Filled(*w.SelectionGrid), 0);
    EXPECT_EQ(Filled(*w.SourceGrid), 3);
    EXPECT_FALSE(w.PiecesMoved);
    Frame();
  }
}

TEST_F(ChildTransfer, AQuantityOfThreeIsSentAsThreeRecords) {
  PlayerHolds(kSword, 3);
  W& w = Open(W::kPutPage);
  ClickSource(w, 1, kSword);
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  EXPECT_TRUE(w.PiecesMoved);
  EXPECT_EQ(w.CountSelected(kSword, kCarried), 3);
  EXPECT_EQ(Filled(*w.SourceGrid), 0);
  Frame();
  w.ConfirmTransfer();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A4 08 61 EA 01 00 C8 61 EA 01 00 C8 61 EA 01 00 C8]")});
  Frame();
  EXPECT_EQ(Dru_ChildMenu, nullptr);
}

TEST_F(ChildTransfer, PiecesComeBackByQuantityAndByCancel) {
  PlayerHolds(kSword, 3);
  PlayerHolds(kFeather, 1);
  W& w = Open(W::kPutPage);
  ClickSource(w, 1, kSword);
  testing_support::AnswerTextInput(*TextInputForm, true, "3");
  Wait(Tqo_Button::kPressedMs + 1);  // the dialog hides when its button's press ends
  Frame();
  ClickSource(w, 1, kFeather);  // a single piece moves at once
  EXPECT_EQ(Filled(*w.SelectionGrid), 4);

  ClickTarget(w, kSword);  // three selected: asked for 1..3
  testing_support::AnswerTextInput(*TextInputForm, true, "4");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数量"});
  EXPECT_EQ(w.CountSelected(kSword, kCarried), 3);
  Wait(Tqo_Button::kPressedMs + 1);  // the dialog hides when its button's press ends
  Frame();
  ClickTarget(w, kSword);
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  EXPECT_EQ(w.CountSelected(kSword, kCarried), 1);
  EXPECT_EQ(w.SourceGrid->Tabs[0].size() >= 2u, true);
  Wait(Tqo_Button::kPressedMs + 1);  // the dialog hides when its button's press ends
  Frame();
  ClickTarget(w, kFeather);  // one piece back at once
  EXPECT_EQ(w.CountSelected(kFeather, kCarried), 0);

  w.CancelTransfer();
  EXPECT_EQ(Filled(*w.SelectionGrid), 0);
  EXPECT_EQ(Filled(*w.SourceGrid), 4);
  EXPECT_FALSE(w.Closed);
}

TEST_F(ChildTransfer, ConfirmWithAnEmptySelectionClosesWithoutARequest) {
  for (int32_t kind : {W::kPutPage, W::kTakePage}) {
    W& w = Open(kind);
    w.ConfirmTransfer();
    Frame();
    EXPECT_EQ(Dru_ChildMenu, nullptr);
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(ChildTransfer, PageFiveRefusesUnstorableItemsByClickAndByDrag) {
  PlayerHolds(kUnstorable, 1);
  W& w = Open(W::kPutPage);
  ClickSource(w, 1, kUnstorable);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不可存放"});
  EXPECT_EQ(Filled(*w.SelectionGrid), 0);

  const int32_t cell = CellOf(*w.SourceGrid, 1, kUnstorable);
  const TPoint at = w.SelectionGrid->ScreenPos();
  EXPECT_FALSE(testing_support::DragCellTo(*w.SourceGrid, 0, cell, *w.SelectionGrid, {at.X + 5, at.Y + 5}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不可存放"});
  EXPECT_EQ(Filled(*w.SelectionGrid), 0);
  EXPECT_EQ(Filled(*w.SourceGrid), 1);
}

TEST_F(ChildTransfer, PageFiveWeighsTheSelectionAgainstTheCarriedBag) {
  // The child carries the big bag (limit 350) and a load of 60 at opening.
  ChildHolds(3, 0, kBigBag);
  ChildHolds(1, 0, kStone);
  PlayerHolds(kStone, 1);
  W& w = Open(W::kPutPage);
  EXPECT_EQ(w.ReceivingLoad, 60);
  EXPECT_FALSE(w.IsOverweight(290));  // 0 + 60 + 290 = 350
  EXPECT_TRUE(w.IsOverweight(291));
  ClickSource(w, 1, kStone);
  EXPECT_EQ(w.CountSelected(kStone, kCarried), 1);
  EXPECT_FALSE(w.IsOverweight(230));  // 60 + 60 + 230 = 350
  EXPECT_TRUE(w.IsOverweight(231));
}

TEST_F(ChildTransfer, PageFiveLimitsByTheCarriedBag) {
  struct TCase {
    uint16_t Bag;  // 0: none
    int32_t Limit;
  };
  for (const TCase c : {TCase{kBigBag, 350}, TCase{kSmallBag, 250}, TCase{0, 50}}) {
    SCOPED_TRACE(c.Limit);
    Dru_ChildManager->ClearBags();
    if (c.Bag) ChildHolds(3, 0, c.Bag);
    W& w = Open(W::kPutPage);
    EXPECT_FALSE(w.IsOverweight(c.Limit));
    EXPECT_TRUE(w.IsOverweight(c.Limit + 1));
    w.Close();
    Frame();
  }
}

TEST_F(ChildTransfer, PageFivePromptTellsTheChildsRemainingLoad) {
  ChildHolds(3, 0, kSmallBag);
  ChildHolds(1, 0, kStone);
  PlayerHolds(kSword, 2);
  W& w = Open(W::kPutPage);
  ClickSource(w, 1, kSword);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"小孩剩余负重:140"});
  ASSERT_NE(TextInputForm, nullptr);
  EXPECT_NE(TextInputForm->Prompt.find("(1..2)"), std::string::npos);
  testing_support::AnswerTextInput(*TextInputForm, false, "2");  // cancelled: nothing moves
  EXPECT_EQ(Filled(*w.SelectionGrid), 0);
}

TEST_F(ChildTransfer, PageFiveCountsTheChildsPlaces) {
  // No bag: 58 places; the child holds 57 pieces at opening.
  for (size_t place = 0; place < 57; ++place) ChildHolds(1, place, kThread);
  PlayerHolds(kSword, 2);
  PlayerHolds(kFeather, 1);
  W& w = Open(W::kPutPage);
  EXPECT_EQ(w.ReceivingCount, 57);
  ClickSource(w, 1, kSword);
  testing_support::AnswerTextInput(*TextInputForm, true, "2");  // 57 + 2 above 58
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间不足"});
  EXPECT_EQ(Filled(*w.SelectionGrid), 0);
  Frame();
  // A single piece counts only itself against the count at opening.
  Dru_ChildManager->ClearBags();
  w.Close();
  Frame();
  for (size_t place = 0; place < 58; ++place) ChildHolds(1, place, kThread);
  W& full = Open(W::kPutPage);
  ClickSource(full, 1, kFeather);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间不足"});
  EXPECT_EQ(Filled(*full.SelectionGrid), 0);
}

TEST_F(ChildTransfer, PageFiveLeavesActivatedItemsWhereTheyAre) {
  ASSERT_TRUE(Role->AddItem(kActivatable, 0, 0, 5));  // value 5: in use
  W& w = Open(W::kPutPage);
  w.OnSourceItemClick(kActivatable, 0, CellOf(*w.SourceGrid, 1, kActivatable), 5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该物品已启用，无法执行此动作"});
  EXPECT_EQ(Filled(*w.SelectionGrid), 0);
  EXPECT_EQ(TextInputForm ? TextInputForm->Visible : false, false);
}

TEST_F(ChildTransfer, DraggedPiecesKeepTheirTabs) {
  ChildHolds(3, 0, kSmallBag);
  ChildHolds(1, 0, kSword);
  ChildHolds(1, 1, kFeather);
  W& w = Open(W::kTakePage);
  const TPoint selection = w.SelectionGrid->ScreenPos();
  // Into the selection: the first cell, then onto it again (a free cell).
  const TPoint onFirst{selection.X + 5, selection.Y + 5};
  testing_support::ChooseTab(*w.SourceGrid, 0);
  ASSERT_TRUE(testing_support::DragCellTo(*w.SourceGrid, 0, CellOf(*w.SourceGrid, 1, kSword), *w.SelectionGrid,
                                          onFirst));
  testing_support::DragCellTo(*w.SourceGrid, 0, CellOf(*w.SourceGrid, 1, kFeather), *w.SelectionGrid, onFirst);
  EXPECT_EQ(w.CountSelected(kSword, kCarried), 1);
  EXPECT_EQ(w.CountSelected(kFeather, kCarried), 1);
  EXPECT_EQ(CellOf(*w.SourceGrid, 1, kSword), -1);
  testing_support::ChooseTab(*w.SourceGrid, 2);
  testing_support::DragCellTo(*w.SourceGrid, 2, CellOf(*w.SourceGrid, 3, kSmallBag), *w.SelectionGrid, onFirst);
  EXPECT_EQ(w.CountSelected(kSmallBag, kCarried), 1);
  EXPECT_EQ(Filled(*w.SelectionGrid), 3);
  // Back onto the left grid showing tab 3: the sword goes to tab 1.
  const TPoint left = w.SourceGrid->ScreenPos();
  testing_support::DragCellTo(*w.SelectionGrid, 0, CellOf(*w.SelectionGrid, 1, kSword), *w.SourceGrid,
                              {left.X + 5, left.Y + 30});
  EXPECT_EQ(w.SourceGrid->CurrentTab, 2);
  EXPECT_GE(CellOf(*w.SourceGrid, 1, kSword), 0);
  EXPECT_EQ(w.CountInSource(kSword), 0);
  EXPECT_EQ(w.CountSelected(kSword, kCarried), 0);
  EXPECT_EQ(Filled(*w.SelectionGrid) + Filled(*w.SourceGrid), 3);
}

}  // namespace child_transfer_test
