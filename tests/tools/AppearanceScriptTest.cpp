// The test server's appearance NPC: the [91] choice is recorded with its
// figure, portrait, sequence, check and kind byte, a request of another
// length is a fault, other requests are left to the other scripts; the
// NPC's event runs NPC service 35.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/AppearanceScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace appearance_script_test {

using testkit::Byte;
using testkit::Le32;

struct AppearanceScriptTest : ::testing::Test {
  bool Handle(const std::string& bytes) { return script.Handle(server, testkit::ReadRequestOf(bytes)); }

  testkit::TestGameServer server;
  testkit::AppearanceScript script;
};

TEST_F(AppearanceScriptTest, TheChoiceIsRecordedWithOrWithoutItsKind) {
  ASSERT_TRUE(Handle(Byte(0x91) + Byte(21) + Byte(3) + Le32(0x01020304) + Byte(0x6A)));
  ASSERT_TRUE(Handle(Byte(0x91) + Byte(130) + Byte(129) + Le32(7) + Byte(1) + Byte(1)));
  ASSERT_EQ(script.Choices.size(), 2u);
  EXPECT_EQ(script.Choices[0].figure, 21);
  EXPECT_EQ(script.Choices[0].portrait, 3);
  EXPECT_EQ(script.Choices[0].sequence, 0x01020304u);
  EXPECT_EQ(script.Choices[0].check, 0x6A);
  EXPECT_EQ(script.Choices[0].kind, -1);
  EXPECT_EQ(script.Choices[1].figure, 130);
  EXPECT_EQ(script.Choices[1].kind, 1);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(AppearanceScriptTest, ACutOrLongRequestIsAFaultAndOtherRequestsPass) {
  EXPECT_TRUE(Handle(Byte(0x91) + Byte(1) + Byte(1)));
  EXPECT_TRUE(Handle(Byte(0x91) + Byte(1) + Byte(1) + Le32(1) + Byte(0) + Byte(1) + Byte(1)));
  EXPECT_EQ(server.Faults.size(), 2u);
  EXPECT_TRUE(script.Choices.empty());
  EXPECT_FALSE(Handle(Byte(0x92) + Byte(1) + Byte(1)));
}

TEST_F(AppearanceScriptTest, TheNpcsEventRunsServiceThirtyFive) {
  std::vector<TZil_Event> events(3);
  std::vector<TZil_Effect> effects(3);
  testkit::AddAppearanceNpcEvent(events, effects);
  ASSERT_GT(events.size(), static_cast<size_t>(testkit::kAppearanceNpcEvent));
  const TZil_Event& event = events[static_cast<size_t>(testkit::kAppearanceNpcEvent)];
  ASSERT_EQ(event.EffectIds.size(), 1u);
  const TZil_Effect& effect = effects[static_cast<size_t>(event.EffectIds[0])];
  EXPECT_EQ(effect.EffType, 19);
  EXPECT_EQ(effect.CodeArg, 35);
}

}  // namespace appearance_script_test
