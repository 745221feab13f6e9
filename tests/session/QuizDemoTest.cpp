// End to end with the loopback test server, the quiz demo: "#quiz 1" opens
// the stitching quiz, ten right answers send the ten places; "#goto 2808
// 400 800" and "#riddles" hang the riddle lanterns, a click on a lit one
// opens its riddle and the answer comes back solved; "#treasure" shows the
// treasure 150 pixels away with the dig question.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "testkit/AccountScript.h"
#include "testkit/DecorationPictures.h"
#include "testkit/QuizSamples.h"
#include "testkit/QuizScript.h"
#include "testkit/TestGameServer.h"
#include "windows/events/TDru_StitchQA.h"
#include "windows/events/TDru_Treasure.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/events/TDru_GuessLight.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace quiz_demo_test {

using session_test::SessionWorld;

TEST(QuizDemo, TheStitchingQuizTheRiddleLanternsAndTheTreasurePlayAgainstTheTestServer) {
  SessionWorld world;
  std::string error;
  ASSERT_TRUE(testkit::WriteQuizSamples(world.Data().Path(), error)) << error;
  // The lanterns' pictures, which the mouse finds them by.
  session_test::UseMenuPictures(world, testkit::LanternPictures());
  testkit::TestGameServer server;
  server.EnterX = 600;
  server.EnterY = 500;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  world.LoginAtLoopback(port);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  ASSERT_TRUE(stepUntil([] { return OwnMan() != nullptr && OwnMan()->X() == 600; })) << world.ErrorLog();
  const auto printed = [&](const std::string& head) {
    return !accounts.Quizzes.Printed.empty() && accounts.Quizzes.Printed.back().rfind(head, 0) == 0;
  };

  // The stitching quiz: each question's right place, as the server placed it.
  Session->SendWorldChat(ChatLinkBlock(), "#quiz 1");
  ASSERT_TRUE(stepUntil([] { return Dru_StitchQA != nullptr; })) << world.ErrorLog();
  for (size_t i = 0; i < 10; ++i) {
    ASSERT_NE(Dru_StitchQA, nullptr);
    world.Stage().Draw();
    Dru_StitchQA->Selected = static_cast<uint8_t>(testkit::QuizScript::kStitchPlaces[i] - 1);
    Dru_StitchQA->Confirm();
  }
  EXPECT_EQ(Dru_StitchQA, nullptr);
  ASSERT_TRUE(stepUntil([&] { return printed("[94 0E]"); }));
  EXPECT_EQ(accounts.Quizzes.Printed.back(), "[94 0E] 01 02 03 04 01 02 03 01 02 03");

  // The riddle lanterns of map 2808.
  Session->SendWorldChat(ChatLinkBlock(), "#goto 2808 400 800");
  ASSERT_TRUE(stepUntil([] { return SceneCtrl && SceneCtrl->MapNumber == 2808 && OwnMan()->X() == 400; }));
  Session->SendWorldChat(ChatLinkBlock(), "#riddles");
  ASSERT_TRUE(stepUntil([] { return Dru_GuessLightHandler && Dru_GuessLightHandler->Lantern(1)->QuestionNumber == 1; }));
  EXPECT_EQ(Dru_GuessLightHandler->Lantern(5)->Lit, 0);
  EXPECT_EQ(Dru_GuessLightHandler->Lantern(5)->QuestionText, "已被答过！");
  TDru_GuessLight& lantern = *Dru_GuessLightHandler->Lantern(3);
  EXPECT_FALSE(lantern.QuestionText.empty());
  // The player's click: the mouse on the lantern's body for a frame, then a
  // press there, well after the scene change.
  world.Advance(1000);
  const int32_t sx = lantern.X - MapCtrl->ViewLeft + 47, sy = lantern.Y - MapCtrl->ViewTop + 90;
  session_test::DrawnFrameWithMouseAt(world, sx, sy);
  ASSERT_EQ(MenuHandler->HoverObject, static_cast<const Tqo_HoverObject*>(&lantern));
  session_test::PressAndReleaseAt(sx, sy);
  ASSERT_TRUE(stepUntil([] { return Dru_StitchQA != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_StitchQA->Kind, 2);
  EXPECT_EQ(Dru_StitchQA->Questions[0].Question, lantern.QuestionText);
  Dru_StitchQA->Selected = testkit::QuizScript::kPlace - 1;
  Dru_StitchQA->Confirm();
  ASSERT_TRUE(stepUntil([&] { return !lantern.AnswerText.empty(); }));
  EXPECT_EQ(lantern.Lit, 0);
  EXPECT_EQ(Dru_GuessLightHandler->QuizOpen, 0);

  // The treasure, 150 pixels away on both axes: the dig question.
  Session->SendWorldChat(ChatLinkBlock(), "#treasure");
  ASSERT_TRUE(stepUntil([] { return Dru_Treasure != nullptr; })) << world.ErrorLog();
  EXPECT_TRUE(Dru_Treasure->Near);
  const std::string question = "，你现在要挖宝吗？";
  ASSERT_GE(Dru_Treasure->Text.size(), question.size());
  EXPECT_EQ(Dru_Treasure->Text.substr(Dru_Treasure->Text.size() - question.size()), question);
  Dru_Treasure->Confirm();
  ASSERT_TRUE(stepUntil([&] { return printed("[98 09]"); }));
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
}

}  // namespace quiz_demo_test
