// The socketing and strengthening window: the bag view of each kind, the
// equipment and material cells' drop tests, the requests of the four kinds,
// the hammer flags, the kind-4 levels, pips and texts, the strengthening
// results and the openers that close an open window first.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "support/GridDrags.h"
#include "support/ScreenInput.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/crafting/TFal_Inlay.h"
#include "world/items/GridBagData.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace inlay_window_test {

using W = TFal_Inlay;

// Items of the tests (the classes are the game's fixed lists).
constexpr uint16_t kActivatable = 11178;  // class 1, bag 1
constexpr uint16_t kSocketItem = 61901;   // bag 4, socketing item of kind 1
constexpr uint16_t kDiligentPiece = 11186;  // class 2, bag 1
constexpr uint16_t kHammerItem = 37297;   // bag 3, strengthening item of kind 2
constexpr uint16_t kSuit = 61811;         // class 4, suit stone of 5 levels
constexpr uint16_t kLongSuit = 61812;     // class 4, a record of 20 levels
constexpr uint16_t kPlainSuit = 61831;    // class 4 without a suit stone record
constexpr uint8_t kBag1Kind = 1, kBag3Kind = 20, kBag4Kind = 34;

class InlayWindow : public command_test::CommandWorld {
 protected:
  InlayWindow() {
    AddPictures({{"famark24", 210, 30, 0x5A21}, {"advskl01", 210, 30, 0x5A22}});
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kActivatable, "玄铁剑", kBag1Kind);
    file += testkit::ItemFileRecord(kDiligentPiece, "天勤甲", kBag1Kind);
    file += testkit::ItemFileRecord(kSocketItem, "镶嵌石", kBag4Kind);
    file += testkit::ItemFileRecord(kHammerItem, "强化符", kBag3Kind);
    for (uint16_t id : {kSuit, kLongSuit, kPlainSuit, W::kLowStone, W::kMiddleStone, W::kHighStone})
      file += testkit::ItemFileRecord(id, "套" + std::to_string(id), kBag4Kind);
    data_.Write("Dat\\Item3.dat", file);
    // Suit stones: key, effect kind, levels, the values of the levels.
    std::string stones = Stone(kSuit, 1, 5, 10) + Stone(kLongSuit, 5, 20, 100) + std::string(kSuitStoneRecordSize, '\0');
    data_.Write("Dat\\SuitStone.dat", stones);
    LoadItemTable(0);
    BuildItemIdIndex();
    LoadSuitStoneTable();
    InstallGridBagData();
    Role->UseLimitA = 1;
    Role->UseLimitB = 1;
  }
  ~InlayWindow() override { SetGridData({}); }

  // A suit stone record whose level n has the value n x step.
  static std::string Stone(uint16_t key, uint8_t kind, uint8_t levels, uint32_t step) {
    std::string r(kSuitStoneRecordSize, '\0');
    std::memcpy(r.data(), &key, 2);
    r[2] = static_cast<char>(kind);
    r[3] = static_cast<char>(levels);
    for (uint32_t n = 1; n <= 15; ++n) {
      const uint32_t v = n * step;
      std::memcpy(r.data() + 4 + 4 * (n - 1), &v, 4);
    }
    return r;
  }
  static void Carry(int32_t bag, uint16_t item, uint16_t extra = 0, uint8_t key = 200) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(b.Length++)] = {item, static_cast<int16_t>(extra), key, 1, 0, 0};
  }
  static W& Open(int32_t kind) {
    OpenInlayWindow(kind);
    return *Fal_Inlay;
  }
  // The bag view's tab and cell of the item; false when it is not shown.
  static bool Find(const TDru_Grid& grid, uint16_t item, int32_t& tab, int32_t& cell) {
    for (size_t t = 0; t < grid.Tabs.size(); ++t)
      for (size_t c = 0; c < grid.Tabs[t].size(); ++c)
        if (grid.Tabs[t][c].Occupied && grid.Tabs[t][c].ItemId == item) {
          tab = static_cast<int32_t>(t);
          cell = static_cast<int32_t>(c);
          return true;
        }
    return false;
  }
  // The item dragged by the mouse from one grid (its tab clicked first)
  // onto the other grid's free place; true when it moved.
  static bool Drag(TDru_Grid* from, TDru_Grid* to, uint16_t item) {
    int32_t tab = -1, cell = -1;
    if (!Find(*from, item, tab, cell)) return false;
    return testing_support::DragCell(*from, tab, cell, *to);
  }
  static std::vector<uint16_t> Shown(const TDru_Grid& grid, int32_t tab) {
    std::vector<uint16_t> out;
    for (const TDru_GridCell& c : grid.Tabs[static_cast<size_t>(tab - 1)])
      if (c.Occupied) out.push_back(c.ItemId);
    return out;
  }
};

// --- The bag view --------------------------------------------------------------------------------

TEST_F(InlayWindow, TheBagViewShowsWhatEachKindTakes) {
  Carry(1, kActivatable);
  Carry(1, kDiligentPiece);
  Carry(3, kHammerItem);
  Carry(4, kSocketItem);
  Carry(4, kSuit, 2);
  Carry(4, W::kLowStone);
  W& one = Open(W::kAttributeInlay);
  ASSERT_NE(one.BagView, nullptr);
  EXPECT_EQ(one.BagView->TabCount(), 4);
  EXPECT_EQ(Shown(*one.BagView, 1), std::vector<uint16_t>{kActivatable});
  EXPECT_EQ(Shown(*one.BagView, 4), std::vector<uint16_t>{kSocketItem});
  W& two = Open(W::kDiligence);
  EXPECT_EQ(Shown(*two.BagView, 1), std::vector<uint16_t>{kDiligentPiece});
  EXPECT_EQ(Shown(*two.BagView, 3), std::vector<uint16_t>{kHammerItem});
  W& three = Open(W::kWeaponInlay);
  EXPECT_TRUE(Shown(*three.BagView, 1).empty());
  EXPECT_EQ(Shown(*three.BagView, 4), std::vector<uint16_t>{kSuit});
  W& four = Open(W::kStoneStrengthen);
  EXPECT_TRUE(Shown(*four.BagView, 1).empty());
  EXPECT_EQ(Shown(*four.BagView, 4), (std::vector<uint16_t>{kSuit, W::kLowStone}));
}

TEST_F(InlayWindow, TheLayoutsOfKindFourAndTheOthers) {
  W& four = Open(W::kStoneStrengthen);
  EXPECT_EQ(four.Left, 199);
  EXPECT_EQ(four.Width, 402);
  EXPECT_EQ(four.EquipmentCell->Left, 127);
  EXPECT_EQ(four.MaterialCell->Top, 350);
  EXPECT_EQ(four.BagView->Left, 85);
  W& one = Open(W::kAttributeInlay);
  EXPECT_EQ(one.Left, 277);
  EXPECT_EQ(one.Height, 363);
  EXPECT_EQ(one.EquipmentCell->Left, 110);
  EXPECT_EQ(one.MaterialCell->Left, 204);
  EXPECT_EQ(one.ConfirmButton->Top, 385);
  EXPECT_STREQ(W::TitleOf(1), "属性镶嵌");
  EXPECT_STREQ(W::TitleOf(4), "石头强化");
  EXPECT_STREQ(W::TitleOf(5), "");
}

// --- Kinds 1-3 ----------------------------------------------------------------------------------

TEST_F(InlayWindow, KindOneRefusesBagFourPiecesAndFullSockets) {
  W& w = Open(W::kAttributeInlay);
  EXPECT_FALSE(w.AcceptEquipment(kSocketItem, 0));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(w.AcceptEquipment(kActivatable, 4096 + 32));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"镶嵌格数已满"});
  EXPECT_TRUE(w.AcceptEquipment(kActivatable, 32));
  EXPECT_TRUE(w.AcceptEquipment(kActivatable, 4096));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(w.AcceptMaterial(kSocketItem));
  EXPECT_FALSE(w.AcceptMaterial(kHammerItem));
}

TEST_F(InlayWindow, KindOneSendsBothPiecesAndCloses) {
  Carry(1, kActivatable, 32, 7);
  Carry(4, kSocketItem, 0, 200);
  W& w = Open(W::kAttributeInlay);
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kActivatable));
  ASSERT_TRUE(Drag(w.BagView, w.MaterialCell, kSocketItem));
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9F 34] + uint16 11178 + uint16 32 + uint8 7 + uint16 61901")});
  EXPECT_EQ(Fal_Inlay, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(Role->UseLimitA, 1);
}

TEST_F(InlayWindow, KindTwoSendsItsRequestClearsBothHammerFlagsAndCloses) {
  Carry(1, kDiligentPiece, 5, 9);
  Carry(3, kHammerItem, 0, 200);
  W& w = Open(W::kDiligence);
  EXPECT_FALSE(w.AcceptEquipment(kHammerItem, 0));
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kDiligentPiece));
  ASSERT_TRUE(Drag(w.BagView, w.MaterialCell, kHammerItem));
  ASSERT_NE(w.ConfirmButton, nullptr);
  testing_support::ClickCentreOf(*w.ConfirmButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9F 35] + uint16 11186 + uint16 5 + uint8 9 + uint16 37297")});
  EXPECT_EQ(Role->UseLimitA, 0);
  EXPECT_EQ(Role->UseLimitB, 0);
  EXPECT_EQ(Fal_Inlay, nullptr);
}

TEST_F(InlayWindow, KindTwoWithEmptyCellsStillClearsTheFlagsButSendsNothing) {
  W& w = Open(W::kDiligence);
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Role->UseLimitA, 0);
  EXPECT_EQ(Role->UseLimitB, 0);
  EXPECT_EQ(Fal_Inlay, nullptr);
}

TEST_F(InlayWindow, KindThreeTakesNoEquipmentAndSendsNothing) {
  Carry(4, kSuit, 1);
  W& w = Open(W::kWeaponInlay);
  EXPECT_FALSE(w.AcceptEquipment(kActivatable, 0));
  EXPECT_FALSE(w.AcceptEquipment(kSuit, 1));
  EXPECT_FALSE(Drag(w.BagView, w.EquipmentCell, kSuit));
  EXPECT_FALSE(Drag(w.BagView, w.MaterialCell, kSuit));
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Fal_Inlay, nullptr);
}

// --- Kind 4 -------------------------------------------------------------------------------------

TEST_F(InlayWindow, ASuitPieceOfLevelTwoShowsItsPipsTextsAndTakesTheLowStoneOnly) {
  Carry(4, kSuit, 2, 50);
  Carry(4, W::kLowStone);
  Carry(4, W::kMiddleStone);
  W& w = Open(W::kStoneStrengthen);
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kSuit));
  EXPECT_EQ(w.MaxLevel, 5);
  EXPECT_EQ(w.PipsLeft, (402 - 21 * 5) / 2);
  EXPECT_EQ(w.CurrentLevelText.Text, "2级:攻加20");
  EXPECT_EQ(w.NextLevelText.Text, "3级:攻加30");
  // The left text ends 16 pixels left of the centre, the right starts 16
  // pixels right of it.
  const int32_t leftWidth = static_cast<int32_t>(w.CurrentLevelText.Text.size()) * 8;
  EXPECT_EQ(w.CurrentLevelText.X, 201 - 16 - leftWidth);
  EXPECT_EQ(w.CurrentLevelText.Width, leftWidth);
  EXPECT_EQ(w.NextLevelText.X, 201 + 16);
  EXPECT_EQ(w.NextLevelText.Y, 320);
  EXPECT_EQ(w.NextLevelText.LineHeight, 18);
  EXPECT_FALSE(Drag(w.BagView, w.MaterialCell, W::kMiddleStone));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请放入强化石"});
  EXPECT_TRUE(Drag(w.BagView, w.MaterialCell, W::kLowStone));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(InlayWindow, TheStoneALevelNeeds) {
  W& w = Open(W::kStoneStrengthen);
  const struct {
    uint16_t level;
    uint16_t stone;
  } cases[] = {{0, W::kLowStone},    {2, W::kLowStone},    {3, W::kMiddleStone}, {6, W::kMiddleStone},
               {7, W::kHighStone},   {10, W::kHighStone},  {11, 0},              {15, 0}};
  for (const auto& c : cases) {
    w.EquipmentCell->ResetTab(1, 1);
    w.EquipmentCell->AddCell(1, kLongSuit, c.level, 200, 0);
    for (uint16_t stone : {W::kLowStone, W::kMiddleStone, W::kHighStone, kSocketItem}) {
      const bool taken = w.AcceptMaterial(stone);
      EXPECT_EQ(taken, c.stone == 0 || stone == c.stone) << c.level << " " << stone;
      EXPECT_EQ(TakeNotices(), taken ? std::vector<std::string>{} : std::vector<std::string>{"请放入强化石"});
    }
  }
}

TEST_F(InlayWindow, AMaterialWithoutEquipmentIsRefusedWithItsNotice) {
  Carry(4, W::kLowStone);
  W& w = Open(W::kStoneStrengthen);
  EXPECT_FALSE(Drag(w.BagView, w.MaterialCell, W::kLowStone));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"未放入武器防具,或武器防具不符"});
  EXPECT_EQ(w.Material(), nullptr);
}

TEST_F(InlayWindow, OnlySuitPiecesGoIntoTheEquipmentCellAndOneWithoutRecordHasNoLevels) {
  Carry(4, kPlainSuit, 3);
  W& w = Open(W::kStoneStrengthen);
  EXPECT_FALSE(w.AcceptEquipment(W::kLowStone, 0));
  EXPECT_FALSE(w.AcceptEquipment(kActivatable, 0));
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kPlainSuit));
  EXPECT_EQ(w.SuitStoneIndex, -1);
  EXPECT_EQ(w.MaxLevel, 0);
  EXPECT_TRUE(w.CurrentLevelText.Text.empty());
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Fal_Inlay, &w);
}

TEST_F(InlayWindow, AtTheMaximumLevelTheRightTextSaysSoAndConfirmingSendsNothing) {
  Carry(4, kSuit, 5);
  W& w = Open(W::kStoneStrengthen);
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kSuit));
  EXPECT_EQ(w.CurrentLevelText.Text, "5级:攻加50");
  EXPECT_EQ(w.NextLevelText.Text, "已达上限");
  w.Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已达强化上限"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Fal_Inlay, &w);
}

TEST_F(InlayWindow, KindFourSendsBothPiecesWithExtrasAndKeysAndStaysOpen) {
  Carry(4, kSuit, 2, 77);
  Carry(4, W::kLowStone, 3, 200);
  W& w = Open(W::kStoneStrengthen);
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kSuit));
  ASSERT_TRUE(Drag(w.BagView, w.MaterialCell, W::kLowStone));
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(
                                "[9F 38] + uint16 61811 + uint16 2 + uint8 77 + uint16 44119 + uint16 3 + uint8 200")});
  EXPECT_EQ(Fal_Inlay, &w);
}

TEST_F(InlayWindow, LevelZeroTextsAndARecordOfMoreThanFifteenLevels) {
  Carry(4, kLongSuit, 0);
  W& w = Open(W::kStoneStrengthen);
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kLongSuit));
  EXPECT_EQ(w.MaxLevel, 15);
  EXPECT_EQ(w.CurrentLevelText.Text, "0级:效果无");
  EXPECT_EQ(w.NextLevelText.Text, "1级:爆击加100");
  w.UpdateLevelTexts(15);
  EXPECT_EQ(w.CurrentLevelText.Text, "15级:爆击加1500");
  EXPECT_EQ(w.NextLevelText.Text, "已达上限");
  // A level past the record's last never reads past it.
  w.UpdateLevelTexts(200);
  EXPECT_EQ(w.CurrentLevelText.Text, "200级:爆击加0");
  EXPECT_EQ(w.NextLevelText.Text, "已达上限");
}

TEST_F(InlayWindow, ResultsRaiseTheLevelEmptyTheMaterialAndDestroyAtZero) {
  Carry(4, kSuit, 2);
  Carry(4, W::kLowStone);
  W& w = Open(W::kStoneStrengthen);
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kSuit));
  ASSERT_TRUE(Drag(w.BagView, w.MaterialCell, W::kLowStone));
  w.ApplyStrengthenResult(1, 3);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"强化成功", "物品升级"}));
  EXPECT_EQ(w.Material(), nullptr);
  ASSERT_NE(w.Equipment(), nullptr);
  EXPECT_EQ(w.Equipment()->Extra, 3);
  EXPECT_EQ(w.CurrentLevelText.Text, "3级:攻加30");
  w.ApplyStrengthenResult(0, 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"强化失败"});
  w.ApplyStrengthenResult(0, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"强化失败"});
  EXPECT_EQ(w.Equipment()->Extra, 1);
  w.ApplyStrengthenResult(7, 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"物品升级"});
  w.ApplyStrengthenResult(0, 0);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"强化失败", "物品损毁"}));
  EXPECT_EQ(w.Equipment(), nullptr);
  EXPECT_EQ(Fal_Inlay, &w);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(InlayWindow, ResultsAreIgnoredOutsideKindFour) {
  Carry(1, kActivatable);
  W& w = Open(W::kAttributeInlay);
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kActivatable));
  w.ApplyStrengthenResult(1, 0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_NE(w.Equipment(), nullptr);
}

TEST_F(InlayWindow, APieceGoesBackIntoTheBagViewOnlyOnAnEmptyCellOrTab) {
  Carry(4, kSuit, 2);
  Carry(4, W::kLowStone);
  W& w = Open(W::kStoneStrengthen);
  testing_support::ChooseTab(*w.BagView, 3);
  EXPECT_FALSE(w.AcceptIntoBagView(1));  // the stone's cell
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kSuit));
  EXPECT_TRUE(w.AcceptIntoBagView(0));   // the suit's cell, now empty
  testing_support::ChooseTab(*w.BagView, 0);
  EXPECT_TRUE(w.AcceptIntoBagView(0));   // an empty tab
  Wait(Tqo_Button::kPressedMs + 1);  // the fourth tab takes a new press
  testing_support::ChooseTab(*w.BagView, 3);
  EXPECT_TRUE(Drag(w.EquipmentCell, w.BagView, kSuit));
  EXPECT_EQ(w.Equipment(), nullptr);
}

// --- Openers and drawing ------------------------------------------------------------------------

TEST_F(InlayWindow, AnOpenerClosesTheOpenWindowAndShowsANewOneModal) {
  W& first = Open(W::kStoneStrengthen);
  first.PipsLeft = 77;
  W& second = Open(W::kDiligence);
  EXPECT_EQ(Fal_Inlay, &second);
  EXPECT_EQ(second.Kind, W::kDiligence);
  EXPECT_EQ(second.PipsLeft, 0);
  EXPECT_TRUE(second.Visible);
  EXPECT_TRUE(MenuHandler->HasWindow(&second));
  EXPECT_EQ(MenuHandler->ModalWindow, &second);
  ASSERT_NE(second.CancelButton, nullptr);
  testing_support::ClickCentreOf(*second.CancelButton);
  EXPECT_EQ(Fal_Inlay, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(InlayWindow, PaintingKindFourWithAndWithoutEquipment) {
  Carry(4, kSuit, 2);
  W& w = Open(W::kStoneStrengthen);
  Frame();
  const int empty = LitPixels(w.Left, w.Top + 300, w.Width, 40);
  ASSERT_TRUE(Drag(w.BagView, w.EquipmentCell, kSuit));
  Frame();
  EXPECT_GT(LitPixels(w.Left, w.Top + 300, w.Width, 40), empty);
  // With the piece gone the levels are no longer drawn.
  ASSERT_TRUE(Drag(w.EquipmentCell, w.BagView, kSuit));
  Frame();
  EXPECT_EQ(w.MaxLevel, 0);
  EXPECT_EQ(LitPixels(w.Left, w.Top + 300, w.Width, 40), empty);
}

}  // namespace inlay_window_test
