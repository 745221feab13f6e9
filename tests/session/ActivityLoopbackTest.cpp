// The activity messages over the loopback: "#schedule" opens the
// tournament pop-up's schedule frame with its date and opponent, "#deletion"
// offers the deletion notice's two lines and its second one asks the
// server to cancel the deletion, and "#act SUB HEX" reaches the handler
// with any sub-code (the fixed reply of 28 comes back, 71 sets the
// in-match flag, 130 with a negative duration is dropped with a log line).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "net/RequestChecks.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "testkit/AccountScript.h"
#include "testkit/ActivityScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/contests/Trov_Pop_5.h"
#include "world/role/Tqo_Role.h"

namespace activity_loopback_test {

using Script = testkit::ActivityScript;
using ActivityLoopback = session_test::LoopbackDemo;

bool Received(const testkit::TestGameServer& server, const std::string& request) {
  for (const testkit::ClientRequest& r : server.Requests)
    if (r.request == request) return true;
  return false;
}

TEST_F(ActivityLoopback, TheScheduleShowsItsDateAndTheDeletionNoticeCancels) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role && Dru_Form; }))
      << world.ErrorLog();

  Chat("#schedule");
  ASSERT_TRUE(StepUntil([] { return Rov_Pop_5 != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Rov_Pop_5->Kind, Trov_Pop_5::kNextMatch);
  EXPECT_EQ(Rov_Pop_5->NextMatchTime, "2027/3/5 , 14:05:09");
  EXPECT_EQ(Rov_Pop_5->InfoLines, std::vector<std::string>{Script::kScheduleOpponent});
  Rov_Pop_5->Close();

  Chat("#deletion");
  ASSERT_TRUE(StepUntil([] { return Dru_Form->Shown; })) << world.ErrorLog();
  EXPECT_EQ(CommandPanelState->DeletionDate, Script::kDeletionDate);
  EXPECT_EQ(Dru_Form->Title, "您的角色将于下列时间被删除");
  EXPECT_EQ(Dru_Form->SubTitle, "2027-1-2");
  ASSERT_EQ(Dru_Form->Lines.size(), 6u);
  EXPECT_EQ(Dru_Form->Lines[2], "1.我已了解角色即将被删除");
  EXPECT_EQ(Dru_Form->Lines[3], "2.我要取消删角设定");
  const TLineBox cancel = Dru_Form->LineBoxOf(3);
  testing_support::ClickAt(cancel.Left + 2, cancel.Top + 2);
  ASSERT_TRUE(StepUntil([&] { return Received(server, std::string("\x31\xC3", 2)); })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ActivityLoopback, AnySubCodeReachesTheHandler) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  Chat("#act 28");
  const std::string teamName = "\x26" + std::string(kActivityTeamNameReply);
  ASSERT_TRUE(StepUntil([&] { return Received(server, teamName); })) << world.ErrorLog();
  Chat("#act 71 01");
  ASSERT_TRUE(StepUntil([] { return Session->InMatch == 1; })) << world.ErrorLog();
  Chat("#act 25 39 30");
  ASSERT_TRUE(StepUntil([] { return Role->BattleCarryValue == 0x3039; })) << world.ErrorLog();
  // A negative duration is refused; the connection goes on.
  Chat("#act 130 04 00000000 0500 FFFFFFFF");
  Chat("#act 71 02");
  ASSERT_TRUE(StepUntil([] { return Session->InMatch == 0; })) << world.ErrorLog();
  EXPECT_NE(world.ErrorLog().find("negative flashing duration"), std::string::npos) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(accounts.Activities.Sent.size(), 5u);
}

TEST(ActivityScriptCommands, MalformedCommandsAreFaults) {
  std::string payload;
  EXPECT_TRUE(Script::ParseAct("130 01 0203", payload));
  EXPECT_EQ(payload, std::string("\x82\x01\x02\x03", 4));
  EXPECT_TRUE(Script::ParseAct("12", payload));
  EXPECT_EQ(payload, "\x0C");
  for (const char* bad : {"", "11", "256", "-1", "30 0", "30 0G", "x 01", "30 012"})
    EXPECT_FALSE(Script::ParseAct(bad, payload)) << bad;
  EXPECT_EQ(Script::SchedulePayload().size(), 2u + 8u + std::string(Script::kScheduleOpponent).size());
  EXPECT_EQ(Script::DeletionPayload(), "\x7B" + Script::DateBytes(Script::kDeletionDate));
}

}  // namespace activity_loopback_test
