// The contest and event messages over the loopback test server: "#signup"
// tells the sign-up result, "#sparring" asks the sparring question of the
// scripted player, whose accepting answer [9B 15] the server meets with the
// outcome "开战", "#race" lines the horses up and starts the race, "#ring"
// offers a couple ring whose accepting answer [9B 34] carries the ring, and
// "#reward" tells the money, the bank money and the items.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "core/NetCommon.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/ContestScript.h"
#include "testkit/ServiceScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace contest_loopback_test {

using Script = testkit::ContestScript;

bool Noticed(const std::string& text) {
  for (const auto& m : NoteLog->SystemMessages)
    if (m.Text == text) return true;
  return false;
}

struct ContestLoopback : session_test::LoopbackDemo {
  void Enter() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    LoadItemTable(0);
    BuildItemIdIndex();
    ASSERT_TRUE(LogInAtSampleArrival());
    ASSERT_TRUE(StepUntil([] {
      return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && NoteLog && PlayerManager &&
             PlayerManager->IndexOfId(Script::kInviter) >= 0 && Dru_OKCancelForm && OKCancelForm;
    })) << world.ErrorLog();
  }
};

TEST_F(ContestLoopback, SignUpSparRaceRingAndReward) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  const std::string inviter = PlayerName(*PlayerManager->PlayerOfId(Script::kInviter));

  Chat("#signup");
  ASSERT_TRUE(StepUntil([] { return Noticed("报名成功"); })) << world.ErrorLog();

  Chat("#sparring");
  ASSERT_TRUE(StepUntil([] { return Dru_OKCancelForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(Dru_OKCancelForm->Prompt, inviter + "邀请你单人切磋");
  Dru_OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return Noticed("开战"); })) << world.ErrorLog();
  ASSERT_EQ(accounts.Contests.SparAnswers.size(), 1u);
  EXPECT_EQ(accounts.Contests.SparAnswers[0], std::string("\x9B\x15", 2) + Int32ToBytes(Script::kInviter) + "\x01");

  Chat("#race");
  ASSERT_TRUE(StepUntil([] { return Role->RaceNumber == 1; })) << world.ErrorLog();
  EXPECT_EQ(Role->RouteFigures[1].RacerId, 100020708);
  EXPECT_EQ(Role->RouteFigures[5].RacerId, 100020708);
  EXPECT_EQ(Role->RouteFigures[6].RacerId, 100020709);
  EXPECT_TRUE(Role->Map6457FlagB);
  EXPECT_TRUE(Role->RacersShown);

  Chat("#ring");
  ASSERT_TRUE(StepUntil([] { return OKCancelForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(OKCancelForm->Prompt, "『" + inviter + "』询问你是否愿意接受他的对戒");
  EXPECT_EQ(Cursor->RingItemNumber, Script::kRing);
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([this] { return !accounts.Contests.RingAnswers.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Contests.RingAnswers[0],
            std::string("\x9B\x34", 2) + Int32ToBytes(Script::kInviter) + "\x01" + Int16ToBytes(Script::kRing));

  Chat("#reward");
  ASSERT_TRUE(StepUntil([] { return Noticed("钱庄获得奖励金: 2000"); })) << world.ErrorLog();
  EXPECT_TRUE(Noticed("获得奖励金: 500"));
  EXPECT_TRUE(Noticed("获得: " + ItemNameOf(testkit::ServiceScript::kDemoGem) + "X2个"));
  EXPECT_TRUE(Noticed("获得: " + ItemNameOf(testkit::ServiceScript::kStoredGem) + "X1个"));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace contest_loopback_test
