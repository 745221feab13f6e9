// The scripted feature lists over the loopback: every "#feature K" reaches
// the feature list with kind K and the data the test server sent (through
// the dispatcher, the family's handler and the list's hook), the seven
// true-martial values arrive in the role, and a kind's request sent back
// is answered with its notice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "net/Tqo_Commute.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "testkit/AccountScript.h"
#include "testkit/FeatureListScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "windows/Tqo_CommandForm.h"
#include "world/FeatureListHooks.h"
#include "world/Tqo_Role.h"

namespace feature_list_script_loopback_test {

using session_test::NoticeQueued;
using session_test::SessionWorld;
using Script = testkit::FeatureListScript;

struct TFill {
  int32_t Kind = 0;
  std::string Data;
};

struct FeatureListScriptLoopback : ::testing::Test {
  FeatureListScriptLoopback() { ChatAllowed = PublicChatAllowed = 1; }
  ~FeatureListScriptLoopback() override { ChatAllowed = PublicChatAllowed = 0; }

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  void Chat(const std::string& text) {
    world.Advance(1001);
    Session->SendWorldChat(ChatLinkBlock(), text);
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

// The data kind K's list gets from the script's last frame: the message
// after its sub-code, less what sub-code 151 takes off (the code byte and
// slot of code 45).
std::string ExpectedData(int kind) {
  const std::string payload = Script::Frames(kind).back().Payload;
  if (kind == 26) return std::string();  // 50/72 offers the prize: no data
  if (static_cast<uint8_t>(payload[0]) != Script::kPrizeAndFlags) return payload.substr(1);
  return kind == Script::kTrueMartialCode ? payload.substr(3) : payload.substr(1);
}

TEST_F(FeatureListScriptLoopback, EveryKindReachesTheListAndARequestIsAnswered) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  // What the list receives, in place of the list the game stage set.
  std::vector<TFill> fills;
  FeatureListHooks.Fill.Set([&fills](int32_t, int32_t kind, const std::string& data) { fills.push_back({kind, data}); });

  for (int kind : Script::Kinds()) {
    SCOPED_TRACE(kind);
    fills.clear();
    Chat("#feature " + std::to_string(kind));
    ASSERT_TRUE(StepUntil([&] { return !fills.empty(); })) << world.ErrorLog();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].Kind, kind);
    EXPECT_EQ(fills[0].Data, ExpectedData(kind));
  }
  for (size_t slot = 1; slot <= 7; ++slot)
    EXPECT_EQ(Role->TrueMartialValues[slot], Script::TrueMartialValues()[slot - 1]) << slot;

  // An exchange pick's request, answered with its notice.
  world.Advance(1001);
  Commute->Send(testkit::Byte(0x31) + testkit::Byte(0x3E) + testkit::Le16(27173));
  ASSERT_TRUE(StepUntil([] { return NoticeQueued("虚拟物品兑换已完成"); })) << world.ErrorLog();
  ASSERT_EQ(accounts.FeatureLists.Received.size(), 1u);
  EXPECT_EQ(accounts.FeatureLists.Received[0], testkit::Byte(0x31) + testkit::Byte(0x3E) + testkit::Le16(27173));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace feature_list_script_loopback_test
