// The escort agency's keeper 镖局老板 of the sample map 1000 over the
// loopback test server: his talk offers three choices, and each runs its
// NPC service: "托镖" opens the consigning (the escort session in the
// consign mode, nothing asked of the server), "领取托镖物品" asks for the
// consignments waiting for the player [3E] (the session in the collect
// mode), "押镖打工" opens the job menu (the session in the job mode).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace escort_agent_talk_test {

constexpr int32_t kTalkChoices = 3;
constexpr uint8_t kAskReceivable = 0x3E;

struct EscortAgentTalk : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void LogIn() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    LoadItemTable(0);
    BuildItemIdIndex();
    accounts.Accounts["player"] = {"secret1", "侠客"};
    server.MapNumber = 1000;
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(world.StepUntil(
        [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
  }
  bool Step(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  // The keeper's talk opened, its choices checked, and `choice` pressed.
  void Choose(int32_t choice) {
    ASSERT_TRUE(session_test::ClickNpcTalk(world, testkit::kEscortAgentNumber, kTalkChoices));
    EXPECT_EQ(TalkForm->ChoiceTexts[0], "托镖");
    EXPECT_EQ(TalkForm->ChoiceTexts[1], "领取托镖物品");
    EXPECT_EQ(TalkForm->ChoiceTexts[2], "押镖打工");
    session_test::PressTalkChoice(choice);
  }
  size_t AsksForConsignments() const {
    return static_cast<size_t>(std::count_if(server.Requests.begin(), server.Requests.end(),
                                             [](const testkit::ClientRequest& r) { return r.Opcode() == kAskReceivable; }));
  }
  // The choice's service made the escort session in `mode`.
  void ExpectSessionIn(uint8_t mode) {
    ASSERT_TRUE(Step([mode] { return BodyGaurdHandle && BodyGaurdHandle->Mode == mode; }));
    EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
  }
};

TEST_F(EscortAgentTalk, ConsigningOpensTheSessionInItsModeAndAsksNothing) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(Choose(0));
  ASSERT_NO_FATAL_FAILURE(ExpectSessionIn(LBW_BodyGaurdHandle::kConsign));
  world.LoopbackStep(100);
  EXPECT_EQ(AsksForConsignments(), 0u);
}

TEST_F(EscortAgentTalk, CollectingAsksTheServerForTheConsignmentsWaiting) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_EQ(AsksForConsignments(), 0u);
  ASSERT_NO_FATAL_FAILURE(Choose(1));
  ASSERT_NO_FATAL_FAILURE(ExpectSessionIn(LBW_BodyGaurdHandle::kReceive));
  ASSERT_TRUE(Step([this] { return AsksForConsignments() == 1; }));
}

TEST_F(EscortAgentTalk, TheJobChoiceOpensTheJobMenuSession) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(Choose(2));
  ASSERT_NO_FATAL_FAILURE(ExpectSessionIn(LBW_BodyGaurdHandle::kJobs));
  world.LoopbackStep(100);
  EXPECT_EQ(AsksForConsignments(), 0u);
}

}  // namespace escort_agent_talk_test
