// End to end with the loopback test server: the command panel's tips
// command lists the sample tips file's three tips and a chosen tip opens
// its note; the file is read once for the session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/PanelListPictures.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/commands/Tqo_CommandForm.h"

namespace panel_info_lists_demo_test {

constexpr int32_t kTipsCommand = 8018;  // "贴心提醒"

TEST(PanelInfoListsDemo, TheTipsListShowsTheSampleTipsAndAChosenTipOpensItsNote) {
  session_test::SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  world.Data().Write("dat\\tip.dat", testkit::EncodeTipsFile(testkit::SampleTips()));
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  world.LoginAtLoopback(port);
  ASSERT_TRUE(world.StepUntil([] { return CommandForm && Dru_Form; }, 100)) << world.ErrorLog();

  world.Advance(1001);  // past the panel's action limiter
  CommandForm->ExecuteCommand(kTipsCommand);
  ASSERT_TRUE(Dru_Form->Shown);
  const std::vector<testkit::TipSpec>& tips = testkit::SampleTips();
  ASSERT_EQ(Dru_Form->Lines.size(), tips.size());
  for (size_t i = 0; i < tips.size(); ++i) EXPECT_EQ(Dru_Form->Lines[i].rfind(tips[i].number + "." + tips[i].title, 0), 0u);
  ASSERT_TRUE(Dru_Form->OnLineClick);
  Dru_Form->OnLineClick(2);
  world.TickAfter(20);
  ASSERT_NE(Fal_NormalForm, nullptr);
  EXPECT_EQ(Fal_NormalForm->NoteText, tips[1].text);

  // A changed file is not read again while the session holds the tips.
  world.Data().Write("dat\\tip.dat", testkit::EncodeTipsFile({}));
  world.Advance(1001);
  CommandForm->ExecuteCommand(kTipsCommand);
  EXPECT_EQ(Dru_Form->Lines.size(), tips.size());
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace panel_info_lists_demo_test
