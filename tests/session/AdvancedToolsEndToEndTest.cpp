// The advanced tools over the loopback test server: a lumbering record at
// level 10 prospects three names; the name clicked in the list goes out
// with the tool and its resource code, and the server answers with a radar
// reading. The repair tool's pick on the own character invites it, and the
// server counts the invitation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "testkit/AdvancedToolScript.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace advanced_tools_end_to_end_test {

using AdvancedToolsEndToEnd = session_test::LoopbackDemo;
using Script = testkit::AdvancedToolScript;

constexpr uint16_t kLumberingProspector = 45206;  // resource codes from 59300
constexpr uint16_t kRepairTool = 45233;

TEST_F(AdvancedToolsEndToEnd, AProspectedNameIsAnsweredAndTheRepairPickIsCounted) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && mek_HighLevelSkill && Dru_Form && CommandPanelState &&
           OwnMan();
  })) << world.ErrorLog();

  // The prospecting tool as the bag leaves it: the command panel holds it.
  Role->SecondTierSkills[0] = {.Grade = 1, .Kind = 1, .Level = 10};  // lumbering, grade 1, level 10: tier 3
  CommandPanelState->UsedItemNumber = kLumberingProspector;
  CommandPanelState->UsedItemValue = 4;
  CommandPanelState->UsedItemQuality = 9;
  mek_HighLevelSkill->Prospect(1, 1);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"日杨木", "垂日木", "埠日木"}));
  // The player presses the second name.
  const TLineBox box = Dru_Form->LineBoxOf(1);
  testing_support::ClickAt(box.Left + 4, box.Top + 8);
  EXPECT_FALSE(Dru_Form->Shown);
  ASSERT_TRUE(StepUntil([this] { return !accounts.AdvancedTools.Prospects.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.AdvancedTools.Prospects, std::vector<uint16_t>{59302});
  EXPECT_TRUE(server.Faults.empty());

  // The repair tool's pick on the own character.
  CommandPanelState->UsedItemNumber = kRepairTool;
  CommandPanelState->UsedItemValue = 2;
  CommandPanelState->UsedItemQuality = 100;
  MenuHandler->HoverObject = OwnMan();
  mek_HighLevelSkill->PickRepairTarget();
  MenuHandler->HoverObject = nullptr;
  EXPECT_EQ(mek_HighLevelSkill->IsRepairer, 1);
  EXPECT_EQ(mek_HighLevelSkill->RepairsOwnItem, 1);
  ASSERT_TRUE(StepUntil([this] { return accounts.AdvancedTools.RepairInvitations == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.AdvancedTools.RepairTargets, std::vector<int32_t>{OwnMan()->Id});
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace advanced_tools_end_to_end_test
