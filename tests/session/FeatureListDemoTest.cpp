// End to end with the loopback server: the panel's death-notice query shows
// the kill the server's greeting reported, the server list of the sample
// "server.ini" marks the server in use and the server refuses the move to
// the other one, and the time queries are answered with notices.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "media/CharacterSet.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/AccountScript.h"
#include "testkit/SampleData.h"
#include "testkit/TestGameServer.h"
#include "text/GbBig5Order.h"
#include "ui/Tqo_Editor.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/lists/FillListWindow.h"

using session_test::NoticeQueued;
using session_test::SessionWorld;

TEST(FeatureListDemo, DeathNoticesServerListAndTimeQueries) {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  testing_support::TempDir program;
  program.Write("server.ini", testkit::kSampleServerList);
  testing_support::ScopedExecutableFolder folder(program.Path());
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm; }));
  ASSERT_TRUE(stepUntil([] { return GameSet && !GameSet->KillerNotes.empty(); }));

  // "查询死亡公告" (code 8010), then the kill notices.
  world.Advance(1001);  // past the action limiter
  CommandForm->ExecuteCommand(8010);
  ASSERT_TRUE(Dru_Form->Shown);
  Dru_Form->OnLineClick(2);
  EXPECT_EQ(Dru_Form->Title, "死亡公告查询-杀人公告");
  ASSERT_EQ(Dru_Form->Lines.size(), 1u);
  EXPECT_NE(Dru_Form->Lines[0].find("你杀死了山脚下的野狼"), std::string::npos);
  Dru_Form->Close();

  // The server move: the list marks the loopback server in use.
  FillFeatureListWindow(0, 18, "");
  ASSERT_TRUE(Dru_Form->Shown);
  const auto shown = [](const std::string& name) { return IsSimplifiedChinese(false) ? GbToBig5Text(name, true) : name; };
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{shown("测试一服") + " (※目前)", shown("测试二服")}));
  Dru_Form->OnLineClick(1);
  EXPECT_TRUE(NoticeQueued("不可「移民」至原伺服器,请重新设定"));
  Dru_Form->OnLineClick(2);
  Dru_Form->Close();  // as the line's click does
  OKCancelForm->Confirm();
  ASSERT_NE(DeleteRoleForm, nullptr);
  DeleteRoleForm->Editors[0]->SetText("secret1");
  DeleteRoleForm->Editors[1]->SetText("1234");
  DeleteRoleForm->Apply();
  ASSERT_TRUE(stepUntil([] { return NoticeQueued(testkit::QueryScript::kMoveRefusedText); }));
  EXPECT_EQ(accounts.Queries.MovesRefused, 1);

  // The time queries, each answered with its notice.
  for (int32_t line : {1, 2}) {
    world.Advance(1001);  // the requests are paced
    FillListWindow(255, 138, "");
    ASSERT_TRUE(Dru_Form->Shown);
    Dru_Form->OnLineClick(line);
    Dru_Form->Close();
    const char* answer = line == 1 ? testkit::QueryScript::kPlayTimeText : testkit::QueryScript::kStudyTimeText;
    ASSERT_TRUE(stepUntil([answer] { return NoticeQueued(answer); })) << line;
  }
  EXPECT_EQ(accounts.Queries.TimeQueries, 2);
  EXPECT_TRUE(server.Faults.empty());
}
