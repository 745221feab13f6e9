// The self-made art wizard over the loopback: "#create" opens its first
// step on a character that meets the first set, the accepted self-challenge
// [96 0D] is passed at once (182/7) and the solo wizard goes on to step 3;
// the scripted partner accepts an invitation (182/6), another player is
// refused (182/14 code 1).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/ArtWizardScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/role/Tqo_Role.h"

namespace art_wizard_loopback_test {

using session_test::SessionWorld;
using Script = testkit::ArtWizardScript;

struct ArtWizardLoopback : ::testing::Test {
  ArtWizardLoopback() { ChatAllowed = PublicChatAllowed = 1; }
  ~ArtWizardLoopback() override { ChatAllowed = PublicChatAllowed = 0; }

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100, [] {}); }
  bool Noticed(const std::string& text) const {
    for (const auto& m : NoteLog->SystemMessages)
      if (m.Text == text) return true;
    return false;
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(ArtWizardLoopback, CreateOpensTheWizardAndTheScriptAnswersItsRequests) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  Role->CombatExp = 5000000;
  Role->BasicSkills[5].Level = 60;
  Role->Fame = 2000;
  Role->Worldliness = 2000;
  Role->Comprehension = 45;
  Role->LearningPoints = 65200;

  world.Advance(1001);
  Session->SendWorldChat(ChatLinkBlock(), "#create");
  ASSERT_TRUE(StepUntil([] { return Dru_MainWugon != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_MainWugon->Step, 1);
  EXPECT_EQ(CommandForm->CreationSet, 1);

  // The solo kind step's accepted challenge: passed at once, step 3 opens.
  TDru_MainWugon::OpenStep(2, TDru_MainWugon::kSolo);
  Dru_MainWugon->Choice = 2;
  CommandForm->OnSelfChallengeAnswer(true, 2);
  ASSERT_TRUE(StepUntil([] { return Dru_MainWugon && Dru_MainWugon->Step == 3; }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.ArtWizard.ChallengeFights, 1);
  EXPECT_EQ(Dru_MainWugon->Step3Kind, 2);
  ASSERT_FALSE(accounts.ArtWizard.Requests.empty());
  EXPECT_EQ(accounts.ArtWizard.Requests.front(), std::string("\x0D\x02", 2));

  // Closing the unfinished step 3 calls the creation off.
  Dru_MainWugon->Close();
  ASSERT_TRUE(StepUntil([&] { return accounts.ArtWizard.Requests.back() == std::string(1, Script::kCallOff); }))
      << world.ErrorLog();

  // The scripted partner accepts; another player is refused.
  MsgSender->SendComboInvite(static_cast<int32_t>(Script::kPartnerId), 2);
  ASSERT_TRUE(StepUntil([] { return CommandForm->ComboPartnerId == static_cast<int32_t>(Script::kPartnerId); }))
      << world.ErrorLog();
  MsgSender->SendComboInvite(777, 2);
  ASSERT_TRUE(StepUntil([this] { return Noticed("被邀请人条件不符"); })) << world.ErrorLog();
  EXPECT_EQ(accounts.ArtWizard.Requests.back(), std::string("\x05", 1) + testkit::Le32(777) + std::string(1, '\x02'));
}

}  // namespace art_wizard_loopback_test
