// The growth windows' demo over the loopback: the point item "武技天书(满)"
// opens the skill-point allocation on the caps the server sends for the
// role's arts, and an allocation goes out; with the inner art placed in the
// martial-arts window the command panel's inner-power command opens the
// inner-power menu, whose "恢复精" fills the essence; a character past its
// third rebirth chooses its three practice arts, which the server records
// and the command panel keeps.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/GrowthDemo.h"
#include "testkit/GrowthScript.h"
#include "testkit/MartialArtsDemo.h"
#include "testkit/SkillTables.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/character/TDru_UseForce.h"
#include "windows/arts/TRov_ThreeTurnRoleWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/arts/Trov_DrillWugon.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace growth_demo_test {

using session_test::SessionWorld;
using Script = testkit::GrowthScript;

constexpr uint16_t kInnerArt = 1501;  // 纯阳内功
constexpr int32_t kInnerSlot = Tqo_Role::kInnerForceClass - 1;

struct GrowthDemo : ::testing::Test {
  GrowthDemo() {
    EXPECT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    world.Data().Write("Dat\\Item4.dat", testkit::GrowthDemoItemFile());
    LoadItemTable(0);
    BuildItemIdIndex();
    std::string error;
    EXPECT_TRUE(testkit::WriteSampleSkillTables(world.Data().Path(), error)) << error;
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->Create();
    accounts.Accounts["player"] = {"secret1", "侠客"};
    accounts.Role.ThirdRebirth = true;
    server.EnterX = 1100;
    server.EnterY = 1000;
  }

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  // Enters the world with the demo role's arts and the three practice arts.
  void Enter() {
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    const size_t arts = testkit::DemoRoleArts().size() + testkit::GrowthDemoRebirthArts().size();
    ASSERT_TRUE(StepUntil([&] {
      return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role && Role->ArtCount == arts;
    })) << world.ErrorLog();
  }
  const Script& Growth() const { return accounts.Growth; }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(GrowthDemo, ThePointItemAllocatesItsPoolOnTheServersCaps) {
  Enter();
  // A right press on the point item in the inventory opens the allocation,
  // which asks for the caps; the server answers for every art.
  testing_support::ClickCentreOf(*SysButtonColumn->SysButtons[2]);
  ASSERT_TRUE(StepUntil([] { return ItemForm->Visible; }));
  Tqo_ItemImage* cell = session_test::ShownInventoryCellOf(3, testkit::kDemoPointItem);
  ASSERT_NE(cell, nullptr);
  testing_support::ClickCentreOf(*cell, platform::mbRight);
  ASSERT_TRUE(StepUntil([&] {
    return rov_DrillWugon && Growth().CapRequests == 1 && rov_DrillWugon->Caps[0].SkillId != 0;
  })) << world.ErrorLog();
  Trov_DrillWugon& window = *rov_DrillWugon;
  EXPECT_EQ(window.ItemType, 0);
  EXPECT_EQ(window.Remaining, 10000);
  ASSERT_EQ(window.SkillIds.front(), 1201);
  EXPECT_EQ(window.Caps[0].Level, 30 + Script::kCapLevelsAbove);

  // 3,000 points to 华山剑法; the rest given up at the question.
  testing_support::ClickAt(window.Left + Trov_DrillWugon::kRowLeft + 20, window.Top + Trov_DrillWugon::kRowTop + 5);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(window.InputMax, 10000);
  testing_support::AnswerTextInput(*TextInputForm, true, "3000");
  EXPECT_EQ(window.Remaining, 7000);
  window.Confirm();
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要放弃剩余武技值？");
  testing_support::ClickCentreOf(*OKCancelForm->OkButton);
  ASSERT_TRUE(StepUntil([&] { return Growth().Allocations.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(Growth().Allocations[0].SubCode, 0x0E);
  EXPECT_EQ(Growth().Allocations[0].Entries, (std::vector<std::pair<uint16_t, int32_t>>{{1201, 3000}}));
  EXPECT_EQ(rov_DrillWugon, nullptr);
  EXPECT_TRUE(session_test::NoticeQueued("使用「武技天书(满)」"));
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("分配完成，共3000点"); }));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(GrowthDemo, TheInnerPowerMenuRestoresTheEssence) {
  Enter();
  // Without an inner art placed the command is refused.
  CommandForm->ExecuteCommand(3003);
  EXPECT_EQ(Dru_UseForce, nullptr);
  EXPECT_TRUE(session_test::NoticeQueued("请在武功灯笼先指定使用内功"));
  // The martial-arts window's choice of 纯阳内功 for the inner-power class.
  MsgSender->SendSelectSkill(kInnerSlot, kInnerArt);
  ASSERT_TRUE(StepUntil([] { return Role->EquippedArts[kInnerSlot] == kInnerArt; })) << world.ErrorLog();

  CommandForm->ExecuteCommand(3003);
  ASSERT_NE(Dru_UseForce, nullptr);
  ASSERT_TRUE(Dru_UseForce->Visible);
  EXPECT_EQ(Dru_UseForce->LastRow, TDru_UseForce::kFixedLastRow);
  testing_support::ClickAt(Dru_UseForce->Left + TDru_UseForce::kRowLeft + 10, Dru_UseForce->Top + TDru_UseForce::kRowTop + 5);
  ASSERT_TRUE(StepUntil([&] { return !Growth().InnerPowerUses.empty() && Dru_UseForce == nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Growth().InnerPowerUses[0].Code, TDru_UseForce::kRestoreEssence);
  EXPECT_EQ(Growth().InnerPowerUses[0].Target, 0);
  ASSERT_TRUE(StepUntil([&] { return Role->Essence == accounts.Role.Values.maxEssence; })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("精已恢复"); }));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(GrowthDemo, ACharacterPastItsThirdRebirthChoosesItsPracticeArts) {
  Enter();
  // No message carries the flag: the client sets it by its own third turn.
  Role->ThirdRebirth = 1;
  CommandForm->ExecuteCommand(3001);
  ASSERT_NE(Rov_ThreeTurnRoleWugon, nullptr);
  TRov_ThreeTurnRoleWugon& window = *Rov_ThreeTurnRoleWugon;
  const std::array<uint16_t, 3> practice = {5500, 4023, 3827};
  for (size_t c = 0; c < practice.size(); ++c) {
    ASSERT_EQ(window.Columns[c].SkillIds, std::vector<uint16_t>{practice[c]}) << c;
    testing_support::ClickAt(window.Left + TRov_ThreeTurnRoleWugon::kColumnLeft[c] + 10, window.Top + TRov_ThreeTurnRoleWugon::kRowTop + 5);
  }
  EXPECT_EQ(window.Columns[0].Names[0], "独孤九剑");
  window.Save();
  ASSERT_TRUE(StepUntil([&] { return Growth().PracticeChoices.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(Growth().PracticeChoices[0], practice);
  EXPECT_EQ(CommandForm->PracticeSkills, practice);
  EXPECT_NE(CommandForm->PracticeStartTime, 0u);
  // Leaving the settings opens the training window, the practice arts
  // among its rows.
  ASSERT_TRUE(StepUntil([] { return Rov_ThreeTurnRoleWugon == nullptr && Dru_DrillWugon != nullptr; }));
  EXPECT_EQ(Dru_DrillWugon->SkillIds.size(), Role->ArtCount);
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued(Script::kPracticeChosenText); }));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace growth_demo_test
