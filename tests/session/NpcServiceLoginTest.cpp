// An NPC service end to end: after the login on the sample tile map 1000
// the guard's talk offers his five services; choosing one sends its request,
// which reaches the loopback server.
#include <gtest/gtest.h>

#include <string>

#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "support/ScreenInput.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/rewards/TRov_Laba_Select2.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"

using session_test::SessionWorld;

namespace {

struct NpcServiceLogin : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  // A click on the talk window's choice line `n`.
  static void Choose(int32_t n) {
    const auto& r = TalkForm->ChoiceRects[static_cast<size_t>(n)];
    testing_support::ClickAt(r.Left + 1, r.Top + 1);
  }
  static bool Noticed(const std::string& text) {
    for (const TNoteNotice& n : NoteLog->Notices)
      if (n.Text == text) return true;
    return false;
  }
  bool ServerGot(const std::string& request) const {
    for (const testkit::ClientRequest& r : server.Requests)
      if (r.request == request) return true;
    return false;
  }
};

}  // namespace

TEST_F(NpcServiceLogin, TheGuardsServiceChoicesReachTheServer) {
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(world.StepUntil(
      [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
  Tqo_NPC* guard = NPCManager->NpcOfNumber(2);
  ASSERT_NE(guard, nullptr);
  ASSERT_TRUE(session_test::PressNpc(world, *guard));
  // The question runs from the effect queue with its six choices.
  ASSERT_TRUE(world.StepUntil([] { return TalkForm && TalkForm->Visible && TalkForm->ChoiceCount == 6; }, 50));
  EXPECT_EQ(TalkForm->ChoiceTexts[0], "开启钱庄");
  // "开启钱庄": the open-bank request [23].
  Choose(0);
  ASSERT_TRUE(world.StepUntil([&] { return ServerGot(std::string(1, '\x23')); }, 100));
  // "治疗Q宝" without a pet: its notice, nothing sent.
  ASSERT_TRUE(world.StepUntil([] { return SceneCtrl->EffectCount == 0; }, 50));
  ASSERT_TRUE(session_test::PressNpc(world, *guard));
  ASSERT_TRUE(world.StepUntil([] { return TalkForm && TalkForm->Visible && TalkForm->ChoiceCount == 6; }, 50));
  const size_t before = server.Requests.size();
  Choose(2);
  ASSERT_TRUE(world.StepUntil(
      [] {
        for (const TNoteNotice& n : NoteLog->Notices)
          if (n.Text == "目前无Q宝跟随,无法使用此指令") return true;
        return false;
      },
      50));
  for (size_t i = before; i < server.Requests.size(); ++i) EXPECT_NE(server.Requests[i].Opcode(), 0x97);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(NpcServiceLogin, TheAmusementHostsTalkOpensTheSlotMachinesPrizeGroupsAfter25OnlineHours) {
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(world.StepUntil(
      [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
  Tqo_NPC* host = NPCManager->NpcOfNumber(testkit::kAmusementHostNumber);
  ASSERT_NE(host, nullptr);
  const auto talk = [&] {
    return session_test::PressNpc(world, *host) &&
           world.StepUntil([] { return TalkForm && TalkForm->Visible && TalkForm->ChoiceCount == 2; }, 50);
  };
  // The sample role has no online hours: the service refuses.
  ASSERT_TRUE(talk());
  EXPECT_EQ(TalkForm->SpeakerName, "游乐场老板");
  EXPECT_EQ(TalkForm->ChoiceTexts[0], "挑选拉霸奖品");
  EXPECT_EQ(TalkForm->ChoiceTexts[1], "玩欢喜拉霸") << "the three-reel machine 1";
  Choose(0);
  ASSERT_TRUE(world.StepUntil([] { return Noticed("上线时数,需大于25小时才能开启此战役"); }, 50));
  EXPECT_EQ(Laba_Select2, nullptr);
  // With 25 hours (1,200 units of 75 s) the groups open.
  ASSERT_TRUE(world.StepUntil([] { return SceneCtrl->EffectCount == 0; }, 50));
  Session->OnlineCounter = 1200;
  ASSERT_TRUE(talk());
  Choose(0);
  ASSERT_TRUE(world.StepUntil([] { return Laba_Select2 != nullptr && Laba_Select2->Visible; }, 50));
  Laba_Select2->Close();
  ASSERT_TRUE(world.StepUntil([] { return Laba_Select2 == nullptr; }, 20));
  EXPECT_TRUE(server.Faults.empty());
}
