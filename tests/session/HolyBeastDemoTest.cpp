// The holy beast over the loopback: after the world entry the own guild
// holds the first headquarters with its beast at level 1, stage 1; the
// leader's command 5028 opens the feeding-unit input and the amount sent is
// answered; "#goto 9606" brings the own character into the headquarters,
// where a building's menu opens the holy-beast window and its feed value
// query fills it, and the feeding
// items window feeds two of the line's food, answered with the new total
// and its notices.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "testkit/HolyBeastDemo.h"
#include "testkit/HolyBeastScript.h"
#include "testkit/SocialLists.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/TInputEditForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/headquarters/Trov_HolyGrowItem.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "windows/headquarters/Trov_ZoneCompound_Pop.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace holy_beast_demo_test {

using session_test::NoticeQueued;
using Script = testkit::HolyBeastScript;
using HolyBeastDemo = session_test::LoopbackDemo;

constexpr int32_t kDemoBuilding = 95;  // a headquarters building's kind

TEST_F(HolyBeastDemo, TheLeaderSetsTheFeedingUnitAndFeedsTheBeast) {
  UseItemRecords(testkit::HolyBeastDemoItemFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role && OrgManager &&
           OrgManager->SiteHolders[1] == testkit::kScriptedGuildId && Session->HeadquartersRecords[1].BeastLine == 1;
  })) << world.ErrorLog();
  EXPECT_EQ(Session->HeadquartersRecords[1].Level, 1);
  EXPECT_EQ(Session->HeadquartersRecords[1].BeastLook, testkit::kFirstDemoBeastLook);

  // Command 5028: the leader of the upgraded headquarters' guild sets the
  // money of one feeding unit.
  world.Advance(1001);
  CommandForm->ExecuteCommand(5028);
  ASSERT_NE(InputEditForm, nullptr);
  EXPECT_TRUE(InputEditForm->Visible);
  InputEditForm->AmountEditor->SetText("2500");
  InputEditForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return NoticeQueued(std::string(Script::kFeedUnitText) + "2500"); }));
  EXPECT_EQ(InputEditForm, nullptr);
  EXPECT_EQ(accounts.HolyBeasts.FeedUnits, std::vector<int32_t>{2500});

  // Into the headquarters: the feed value is asked as the window opens.
  Chat("#goto 9606 100 100");
  ASSERT_TRUE(StepUntil([] { return SceneCtrl->MapNumber == 9606 && SceneCtrl->SceneChanging == 0; }))
      << world.ErrorLog();
  ASSERT_NE(OwnMan(), nullptr);
  // A building's menu, entry 4 "4. 圣兽养成": the query goes out and the
  // holy-beast window opens.
  ASSERT_TRUE(OpenHeadquartersMenu(kDemoBuilding));
  using Menu = Trov_ZoneCompound_Pop;
  const int32_t x = Menu::kLeft + Menu::kEntryX + 4, y = Menu::kTop + Menu::kEntryY + Menu::kEntryPitch * 3 + 5;
  MenuHandler->MouseMove(0, x, y);
  MenuHandler->PaintWindows();  // the menu's paint makes it the modal window
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  ASSERT_TRUE(StepUntil([] { return rov_ZoneCompound_Pop == nullptr; }));
  ASSERT_NE(rov_NewHoly, nullptr);
  EXPECT_EQ(rov_NewHoly->Headquarters, 1);
  EXPECT_EQ(rov_NewHoly->BeastLook, testkit::kFirstDemoBeastLook);
  ASSERT_TRUE(StepUntil([] { return rov_NewHoly && rov_NewHoly->FeedValue == Script::kStartFeedTotal; }));
  EXPECT_EQ(accounts.HolyBeasts.Queries, 1);
  EXPECT_EQ(Session->HeadquartersRecords[1].FeedValue, Script::kStartFeedTotal);

  // The feed button: the line's food and every line's food are listed, the
  // other line's is not; two units of the first are fed.
  rov_NewHoly->OpenFeedingItems();
  ASSERT_TRUE(StepUntil([] { return rov_NewHoly == nullptr && rov_HolyGrowItem; }));
  MenuHandler->PaintWindows();  // the window's paint lists the bag
  const std::vector<TDru_GridCell>& cells = *rov_HolyGrowItem->Grid->Tab(Trov_HolyGrowItem::kFeedTab);
  std::vector<uint16_t> listed;
  for (const TDru_GridCell& c : cells)
    if (c.Occupied) listed.push_back(c.ItemId);
  EXPECT_EQ(listed, (std::vector<uint16_t>{testkit::kDemoLineFood, testkit::kDemoLineFood, testkit::kDemoLineFood,
                                           testkit::kDemoEveryLineFood}));
  ASSERT_FALSE(cells.empty());
  rov_HolyGrowItem->PickItem(cells.front());
  ASSERT_TRUE(TextInputForm && TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  const int32_t total = Script::kStartFeedTotal + 2 * Script::kFeedPerItem;
  ASSERT_TRUE(StepUntil([total] { return NoticeQueued("圣兽累计喂养值:" + std::to_string(total)); }));
  EXPECT_TRUE(NoticeQueued("此次贡献喂养值:" + std::to_string(2 * Script::kFeedPerItem)));
  EXPECT_EQ(Session->HeadquartersRecords[1].FeedValue, total);
  EXPECT_EQ(accounts.HolyBeasts.ItemFeedings,
            (std::vector<std::pair<uint16_t, uint16_t>>{{testkit::kDemoLineFood, 2}}));
  EXPECT_EQ(rov_HolyGrowItem, nullptr);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace holy_beast_demo_test
