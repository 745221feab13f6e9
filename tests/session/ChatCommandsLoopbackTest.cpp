// The demo's small chat commands over the loopback test server, each typed
// on the near channel (the chat bar's default) as the player types it:
// "#whisper" brings the staff character's whisper and near line,
// "#status 5" the status notice "没有新信件", "#weather 2 1" the server's
// strong rain, "#invite" 赵灵儿's team invitation, whose yes puts the own
// character into her party, and "#hqbusy" the notice that someone edits
// the headquarters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/TN_WeatherManager.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/TeamScript.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace chat_commands_loopback_test {

struct ChatCommandsLoopback : session_test::LoopbackDemo {
  // The command on the near channel, to the characters in view.
  void Say(const std::string& text) {
    world.Advance(1001);
    Session->SendNearChatWithItems({10002}, ChatLinkBlock(), text);
  }
  void Enter() {
    ASSERT_TRUE(LogInAtSampleArrival());
    ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan(); }))
        << world.ErrorLog();
  }
  static bool ChatFrom(int32_t sender, const std::string& text) {
    if (!NoteLog) return false;
    for (const TChatLine& line : NoteLog->ChatLines)
      if (line.Sender == sender && line.Text.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ChatCommandsLoopback, TheStaffWhispersAndSpeaksNearby) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  Say("#whisper");
  ASSERT_TRUE(StepUntil([] { return ChatFrom(200, "今晚城东老槐树下见"); })) << world.ErrorLog();
  EXPECT_TRUE(StepUntil([] { return ChatFrom(200, "大家好，我在这里"); }));
  EXPECT_TRUE(accounts.WorldChat.empty());
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ChatCommandsLoopback, AStatusCodeShowsItsNotice) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  Say("#status 5");
  EXPECT_TRUE(StepUntil([] { return session_test::NoticeQueued("没有新信件"); })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ChatCommandsLoopback, TheServersWeatherIsKept) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  // Code 2 is rain (particle kind 3); intensity code 1 the strongest (3).
  Say("#weather 2 1");
  ASSERT_TRUE(StepUntil([] { return ServerWeather.Kind == 3; })) << world.ErrorLog();
  EXPECT_EQ(ServerWeather.Intensity, 3);
  Say("#weather 0 0");
  EXPECT_TRUE(StepUntil([] { return ServerWeather.Kind == 0; })) << "code 0 clears it";
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ChatCommandsLoopback, AnAcceptedTeamInvitationPutsTheOwnCharacterIntoHerParty) {
  // An invitation from out of reach is refused unasked: the own character
  // enters beside 赵灵儿, as the player walks up to her first.
  constexpr int32_t kInviter = static_cast<int32_t>(testkit::TeamScript::kRecruit);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.EnterX = static_cast<uint16_t>(accounts.Teams.RecruitX - 20);
  server.EnterY = accounts.Teams.RecruitY;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan(); }))
      << world.ErrorLog();
  ASSERT_TRUE(StepUntil([] { return qo_Mans && qo_Mans->IndexOfId(kInviter) >= 0; })) << world.ErrorLog();
  Say("#invite");
  ASSERT_TRUE(StepUntil([] { return OKCancelForm && OKCancelForm->Visible; })) << world.ErrorLog();
  EXPECT_NE(OKCancelForm->Prompt.find("想邀你加入队伍"), std::string::npos) << OKCancelForm->Prompt;
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([this] { return !accounts.Teams.TeamAnswers.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Teams.TeamAnswers[0][1], 1) << "yes";
  // The server's join puts the own character into her party.
  const Tqo_Man* inviter = qo_Mans->ManAt(qo_Mans->IndexOfId(kInviter));
  ASSERT_NE(inviter, nullptr);
  EXPECT_TRUE(StepUntil([inviter] { return OwnMan()->Group != nullptr && OwnMan()->Group == inviter->Group; }))
      << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ChatCommandsLoopback, SomeoneEditingTheHeadquartersIsTold) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  Say("#hqbusy");
  EXPECT_TRUE(StepUntil([] { return session_test::NoticeQueued("侠客正在布置总坛"); })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace chat_commands_loopback_test
