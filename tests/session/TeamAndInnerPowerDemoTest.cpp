// End to end with the loopback server: the own team is dissolved and a new
// one founded from the command panel, and the inner-power share is set in
// its window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/character/Tqo_InpowerForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

TEST(TeamAndInnerPowerDemo, FormATeamAndSetTheInnerPower) {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm; }));
  // The script's party: the own character leads it.
  ASSERT_TRUE(stepUntil([] { return GroupManager && GroupManager->OwnGroup != nullptr; }));
  const Tqo_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(own->GroupLeader, 0);

  // "脱离队伍" by its leader dissolves the party.
  CommandForm->ExecuteCommand(2011);
  ASSERT_TRUE(stepUntil([] { return GroupManager->OwnGroup == nullptr; }));
  EXPECT_EQ(accounts.Teams.Dissolved, 1);

  // "组织队伍" asks the name and the server founds the team.
  world.Advance(1001);  // past the action limiter
  CommandForm->ExecuteCommand(2008);
  ASSERT_EQ(TextInputForm->Prompt, "请输入队伍名称");
  testing_support::AnswerTextInput(*TextInputForm, true, "侠客队");
  ASSERT_TRUE(stepUntil([] { return GroupManager->OwnGroup != nullptr; }));
  EXPECT_EQ(GroupManager->OwnGroup->Name, "侠客队");
  EXPECT_EQ(accounts.Teams.TeamName, "侠客队");

  // "设定内力成数": eight tenths.
  world.Advance(1001);
  CommandForm->ExecuteCommand(3002);
  ASSERT_TRUE(stepUntil([] { return InpowerForm && InpowerForm->Visible; }));
  testing_support::ClickIn(*InpowerForm, 20 + 110 + 5, 45 + 3 * 20 + 5);  // cell 8
  InpowerForm->Apply();
  ASSERT_TRUE(stepUntil([&] { return accounts.Teams.InnerPowerShare == 80; }));
  EXPECT_EQ(Role->InnerForceSetting, 80);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "设定内力为八成功力");
  EXPECT_TRUE(server.Faults.empty());
}
