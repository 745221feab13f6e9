// End to end with the loopback test server: the demo character hands its
// escort agency over, founds an organisation of its own, answers the war
// declaration that follows and recruits the scripted character.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/OrgScript.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::SessionWorld;

using session_test::NoticeQueued;

TEST(OrgEndToEnd, TheDemoFoundsAnOrganisationAnswersTheWarAndRecruits) {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto tickUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(tickUntil([] { return Role && OrgManager && OrgManager->OwnRankTitle() == 1 && CommandForm; }))
      << world.ErrorLog();
  // No recommendation before "#recommend", which brings all thirty.
  world.TickAfter(1000);
  EXPECT_EQ(Role->RecommendValue, 0);
  EXPECT_TRUE(accounts.Organisations.Command(server, "#recommend"));
  ASSERT_TRUE(tickUntil([] { return Role->RecommendValue == testkit::OrgScript::kRecommendations; }))
      << world.ErrorLog();
  EXPECT_EQ(Role->Fame, 200u);

  // The leader of the escort agency founds nothing before handing it over.
  world.TickAfter(1000);
  CommandForm->ExecuteCommand(5001);
  EXPECT_TRUE(NoticeQueued("你已经创立过"));
  world.TickAfter(1000);
  CommandForm->ExecuteCommand(5003);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "林月如");
  ASSERT_TRUE(tickUntil([] { return OrgManager->OwnRankTitle() == -1; }));

  world.TickAfter(1000);
  CommandForm->ExecuteCommand(5001);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Question, "请输入组织的名称");
  testing_support::AnswerTextInput(*TextInputForm, true, "新帮");
  ASSERT_TRUE(tickUntil([] { return OKCancelForm->Visible; }));
  EXPECT_EQ(Role->OrgId(), testkit::OrgScript::kFoundedId);
  EXPECT_EQ(OrgManager->OwnRankTitle(), 1);
  EXPECT_EQ(GuildName(testkit::OrgScript::kFoundedId), "新帮");
  EXPECT_EQ(OKCancelForm->Prompt, std::string(testkit::OrgScript::kWarName) + "向我方宣战，是否接受？");
  OKCancelForm->Confirm();
  const std::string outcome = std::string("我方接受") + testkit::OrgScript::kWarName + "宣战";
  ASSERT_TRUE(tickUntil([&] { return NoticeQueued(outcome); }));
  EXPECT_EQ(accounts.Organisations.DiplomacyAnswers,
            std::vector<std::string>{std::string("1 1 ") + testkit::OrgScript::kWarName});

  world.TickAfter(1000);
  CommandForm->ExecuteCommand(5013);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "赵灵儿");
  ASSERT_TRUE(tickUntil([] { return NoticeQueued("赵灵儿同意加入组织"); }));
  EXPECT_EQ(PlayerManager->PlayerOfId(testkit::OrgScript::kRecruit)->OrgId, testkit::OrgScript::kFoundedId);
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace
