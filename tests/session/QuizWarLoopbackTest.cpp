// The quiz event and the famous-sect war over the loopback: "#quiz" asks
// three questions, each answer is judged and the summary shows the counts
// and the rate; the score window gets its values; "#war" opens the lobby,
// opening a war seats the scripted player who arrives in camp 2, the
// opener switches the battlefield and starts, and the slot closes; with the
// spoils of "#spoils" a famous fighter is hired and a war item bought.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/EventScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/contests/Trov_FamousFight.h"
#include "windows/contests/Trov_FamousSelNpc.h"
#include "windows/contests/Trov_Famous_BuyItem.h"
#include "windows/events/Trov_Inquire_QA.h"
#include "windows/contests/Trov_SelFamousFight_Num.h"
#include "windows/events/Trov_StitchQA.h"
#include "world/role/Tqo_Role.h"

namespace quiz_war_loopback_test {

using Script = testkit::EventScript;
using QuizWarLoopback = session_test::LoopbackDemo;

bool Received(const testkit::TestGameServer& server, const std::string& request) {
  for (const testkit::ClientRequest& r : server.Requests)
    if (r.request == request) return true;
  return false;
}

TEST_F(QuizWarLoopback, ThreeQuestionsAreAnsweredAndTheSummaryShows) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  Chat("#quiz");
  ASSERT_TRUE(StepUntil([] { return Rov_StitchQA && Rov_StitchQA->Visible; })) << world.ErrorLog();
  EXPECT_EQ(Rov_StitchQA->Question, "武当派的开山祖师是谁？");
  EXPECT_EQ(Rov_StitchQA->Answers[1], "张三丰");
  const std::string questions[] = {"少林寺位于哪座山？", "华山派的镇派剑法是？"};
  // Right, wrong, right.
  const int8_t choices[] = {1, 0, 1};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Rov_StitchQA->SelectedAnswer = choices[i];
    Rov_StitchQA->Confirm();
    if (i < 2) {
      const std::string next = questions[i];
      ASSERT_TRUE(StepUntil([&] { return Rov_StitchQA && Rov_StitchQA->Visible && Rov_StitchQA->Question == next; }))
          << world.ErrorLog();
    }
  }
  ASSERT_TRUE(StepUntil([] { return Rov_StitchQA && Rov_StitchQA->Finished == 1; })) << world.ErrorLog();
  EXPECT_EQ(Rov_StitchQA->Question, "「智力大挑战活动结束」");
  EXPECT_EQ(Rov_StitchQA->Answers[1], "本次活动一共答对2题");
  EXPECT_EQ(Rov_StitchQA->Answers[2], "本次活动一共答错1题");
  EXPECT_EQ(Rov_StitchQA->Answers[3], "本次活动答对率66_");
  EXPECT_EQ(accounts.Events.Answers, (std::vector<uint8_t>{2, 1, 2}));

  OpenInquireQA();
  ASSERT_TRUE(StepUntil([] { return Inquire_QA && Inquire_QA->Points == Script::kQuizPoints; })) << world.ErrorLog();
  EXPECT_EQ(Inquire_QA->RightAnswers, Script::kQuizAnswered);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(QuizWarLoopback, AWarIsOpenedAMemberArrivesTheBattlefieldSwitchesAndTheBattleStarts) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  Chat("#war");
  ASSERT_TRUE(StepUntil([] { return Rov_SelFamousFight_Num != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Rov_SelFamousFight_Num->Slot(1).OpenerId, Script::kWarOpener);
  EXPECT_EQ(Rov_SelFamousFight_Num->Slot(1).HeadCount, 3);
  EXPECT_EQ(Rov_SelFamousFight_Num->Slot(2).State, 1);
  Rov_SelFamousFight_Num->PressRow(1);
  ASSERT_TRUE(StepUntil([] { return Rov_FamousFight && Rov_FamousFight->Members[1][0].Id == Script::kWarJoiner; }))
      << world.ErrorLog();
  EXPECT_EQ(Rov_SelFamousFight_Num, nullptr);
  EXPECT_TRUE(Rov_FamousFight->IsOpener());
  EXPECT_EQ(Rov_FamousFight->Slot, Script::kWarSlot);
  EXPECT_EQ(Rov_FamousFight->Members[1][0].Name, "赵灵儿");

  Rov_FamousFight->ChooseBattlefield(2);
  ASSERT_TRUE(StepUntil([] { return Rov_FamousFight && Rov_FamousFight->Battlefield == 2; })) << world.ErrorLog();
  EXPECT_TRUE(Received(server, std::string("\x31\x1A\x03\xD7\x06", 5)));

  Rov_FamousFight->Start();
  ASSERT_TRUE(StepUntil([&] { return Received(server, std::string("\x31\x1B\x03\x02", 4)); })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([] { return Rov_FamousFight == nullptr; })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([&] { return accounts.Events.Sent.size() == 5u; })) << world.ErrorLog();

  Chat("#spoils");
  ASSERT_TRUE(StepUntil([] { return Role->FamousWarSpoils == Script::kWarSpoils; })) << world.ErrorLog();

  // The war's scene effects open the hiring window and the shop.
  OpenFamousSelNpc();
  ASSERT_NE(FamousSelNpc, nullptr);
  FamousSelNpc->SelectedRow = 2;
  FamousSelNpc->Hire();
  ASSERT_TRUE(StepUntil([&] { return accounts.Events.Hires.size() == 1u; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Events.Hires[0], Trov_FamousSelNpc::kHireBase + 2);
  EXPECT_EQ(FamousSelNpc, nullptr);
  OpenFamousBuyItem();
  ASSERT_NE(Famous_BuyItem, nullptr);
  Famous_BuyItem->Selected = 1;
  Famous_BuyItem->Buy();
  ASSERT_TRUE(StepUntil([&] { return accounts.Events.Purchases.size() == 1u; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Events.Purchases[0], 28055);
  EXPECT_TRUE(server.Faults.empty());
}

TEST(EventScriptCommands, TheQuestionsAndTheSlotListHaveTheirLayout) {
  for (int n = 1; n <= Script::kQuizQuestions; ++n) {
    const std::string p = Script::QuestionPayload(n);
    ASSERT_EQ(p[0], '\x0C');
    // Five ltext fields fill the rest exactly.
    size_t at = 1;
    for (int f = 0; f < 5; ++f) at += 1 + static_cast<uint8_t>(p[at]);
    EXPECT_EQ(at, p.size()) << n;
  }
  // Two entries: slot byte, long opener, three counts, state.
  EXPECT_EQ(Script::SlotListPayload().size(), 1u + 2 * 9u);
}

}  // namespace quiz_war_loopback_test
