// The advanced equipment repair and the greeting card as the player meets
// them over the loopback test server: the repair tool on the own character
// opens the repair window through the scripted repairer's open reply; the
// damaged sword dragged into the item cell is placed by the server's echo,
// which also copies its recipe (the hint names the crystal); the crystals
// dragged in and one dragged back follow the echoes; Repair agrees and the
// server's end reply tells it. The card item opens a card, is used up, and
// a click on the card closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagClickDemo.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/GridDrags.h"
#include "testkit/AdvancedWorkScript.h"
#include "testkit/RepairScript.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/events/TRov_ReadBeatifyCard.h"
#include "windows/lifeskills/Tmek_HighLevelSkillRepair.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace advanced_repair_demo_test {

using session_test::NoticeQueued;
using Repairs = testkit::RepairScript;
using W = Tmek_HighLevelSkillRepair;

constexpr uint8_t kSwordCasting = 8, kSunGrade = 1;
constexpr int32_t kLeaveTeamCommand = 2011;  // "脱离队伍"
constexpr uint8_t kCardBag = 3;

struct AdvancedRepairDemo : session_test::BagClickDemo {
  AdvancedRepairDemo() {
    UseItemRecords(testkit::AdvancedWorkDemoItemFile() + testkit::RepairDemoItemFile());
    world.Data().Write("Dat\\Cmpnent.Dat", testkit::RepairDemoRecipeFile());
    FreeGlobal(&CraftRecipeTable);  // read again, with the sword's recipe
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }

  void EnterWorld() {
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(StepUntil([] {
      return SceneCtrl && SceneCtrl->SceneChanging == 0 && mek_HighLevelSkill && ItemForm && CommandForm &&
             Cursor && OwnMan() && GroupManager && GroupManager->OwnGroup &&
             Tmek_HighLevelSkill::FindAdvancedRecord(kSwordCasting, kSunGrade) != nullptr &&
             Role->SlotCountOfItem(testkit::kRepairDemoSword) == 1 &&
             Role->SlotCountOfItem(testkit::kRepairDemoCard) == 1;
    })) << world.ErrorLog();
  }

  // The item's first cell in the window's inventory (its tab and cell).
  static bool FindInInventory(uint16_t item, int32_t& tab, int32_t& cell) {
    for (tab = 0; tab < mek_HighLevelSkillRepair->Inventory->TabCount(); ++tab) {
      const std::vector<TDru_GridCell>& cells = mek_HighLevelSkillRepair->Inventory->Tabs[static_cast<size_t>(tab)];
      for (cell = 0; cell < static_cast<int32_t>(cells.size()); ++cell)
        if (cells[static_cast<size_t>(cell)].Occupied && cells[static_cast<size_t>(cell)].ItemId == item) return true;
    }
    return false;
  }
  // The item dragged by the mouse from the window's inventory (its tab
  // clicked first) and released beside the grid's filled cells (over its
  // first empty cell or the place of a new one).
  static bool DragIn(uint16_t item, TDru_Grid& target) {
    int32_t tab = 0, cell = 0;
    if (!FindInInventory(item, tab, cell)) return false;
    return testing_support::DragCell(*mek_HighLevelSkillRepair->Inventory, tab, cell, target);
  }
  static std::vector<uint16_t> Items(const TDru_Grid& grid) {
    std::vector<uint16_t> out;
    for (const TDru_GridCell& c : grid.Tabs[0])
      if (c.Occupied) out.push_back(c.ItemId);
    return out;
  }
};

TEST_F(AdvancedRepairDemo, TheRepairToolRepairsTheOwnDamagedSwordWithTheScriptedRepairer) {
  EnterWorld();
  CommandForm->ExecuteCommand(kLeaveTeamCommand);
  ASSERT_TRUE(StepUntil([] { return GroupManager->OwnGroup == nullptr; })) << world.ErrorLog();

  // The repair tool arms the work click; a click on the own figure invites
  // the own character, and the scripted repairer opens the window.
  UseBagItem(3, testkit::kAdvancedDemoRepairTool);
  Round(100);
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  ClickAt(OwnMan(), 400, 300);
  EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 1);
  EXPECT_EQ(mek_HighLevelSkill->RepairsOwnItem, 1);
  ASSERT_TRUE(StepUntil([] { return mek_HighLevelSkillRepair != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Repairs.Opened, 1);
  W& w = *mek_HighLevelSkillRepair;
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_FALSE(NoticeQueued("要修复你的物品")) << "the own character repairs";
  EXPECT_FALSE(w.MoneyButton->Enabled) << "the repairer offers no money";

  // The damaged sword into the item cell: the server's echo places it and
  // its recipe names the crystal.
  ASSERT_TRUE(DragIn(testkit::kRepairDemoSword, *w.ItemCell));
  ASSERT_TRUE(StepUntil([&] { return accounts.Repairs.Requests.size() == 1; })) << world.ErrorLog();
  Round(100);
  EXPECT_EQ(w.Recipe.Product(), testkit::kRepairDemoSword);
  EXPECT_EQ(Items(*w.ItemCell), std::vector<uint16_t>{testkit::kRepairDemoSword});
  EXPECT_EQ(w.CrystalHintText(), "每一颗修复晶能修复1成 修复此物品需日系1级修复晶");
  EXPECT_EQ(Arrived("\xA0\x0C"), Requests("[A0 0C] + uint16 34101 + uint16 0 + uint8 40 + uint16 1"));

  // Both crystals in, one back out.
  ASSERT_TRUE(DragIn(testkit::kRepairDemoCrystal, *w.CrystalGrid));
  ASSERT_TRUE(DragIn(testkit::kRepairDemoCrystal, *w.CrystalGrid));
  ASSERT_TRUE(StepUntil([&] { return accounts.Repairs.Requests.size() == 3; })) << world.ErrorLog();
  Round(100);
  EXPECT_EQ(Items(*w.CrystalGrid), (std::vector<uint16_t>{testkit::kRepairDemoCrystal, testkit::kRepairDemoCrystal}));
  const std::vector<TDru_GridCell>& crystals = w.CrystalGrid->Tabs[0];
  ASSERT_TRUE(testing_support::DragCell(*w.CrystalGrid, 0, 1, *w.Inventory));
  EXPECT_FALSE(crystals[1].Occupied);
  ASSERT_TRUE(StepUntil([&] { return accounts.Repairs.Requests.size() == 4; })) << world.ErrorLog();
  Round(100);
  EXPECT_EQ(Items(*w.CrystalGrid), std::vector<uint16_t>{testkit::kRepairDemoCrystal});

  // Repair: the agreement, the window closed, the server's end reply.
  ClickOn(*w.RepairButton);
  EXPECT_EQ(mek_HighLevelSkillRepair, nullptr);
  ASSERT_TRUE(StepUntil([] { return NoticeQueued("对方已同意要你修复"); })) << world.ErrorLog();
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(Arrived("\xA0\x11"), Requests("[A0 11] + uint8 1"));
  const std::vector<std::string> subs = [&] {
    std::vector<std::string> out;
    for (const std::string& r : accounts.Repairs.Requests) out.push_back(std::to_string(static_cast<uint8_t>(r[0])));
    return out;
  }();
  EXPECT_EQ(subs, (std::vector<std::string>{"12", "13", "13", "14", "17"}));
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

TEST_F(AdvancedRepairDemo, TheCardIsReadUsedUpAndClosedByAClick) {
  EnterWorld();
  UseBagItem(kCardBag, testkit::kRepairDemoCard);
  ASSERT_NE(ReadBeatifyCard, nullptr);
  TRov_ReadBeatifyCard& card = *ReadBeatifyCard;
  EXPECT_TRUE(card.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &card);
  EXPECT_GE(card.Card, 1);
  EXPECT_LE(card.Card, TRov_ReadBeatifyCard::kCards);
  ASSERT_TRUE(StepUntil([] { return Role->SlotCountOfItem(testkit::kRepairDemoCard) == 0; })) << world.ErrorLog();
  ClickOn(card);
  EXPECT_EQ(ReadBeatifyCard, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Round(100);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace advanced_repair_demo_test
