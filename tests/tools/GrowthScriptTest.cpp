// The test server's answers to the growth windows: the caps payload holds a
// record of each art (its level raised, at most 50); the eleven allocation
// sub-codes are read with their points' widths; the inner-power uses with
// and without a target; the practice choice, the unique-skill point and the
// fighting mode are recorded; a request of these shapes cut short is a
// fault, and other requests are left to the other scripts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/TPayloadReader.h"
#include "testkit/GrowthScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/RoleScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace growth_script_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Script = testkit::GrowthScript;

testkit::ClientRequest Request(const std::string& bytes) { return testkit::ReadRequestOf(bytes); }

struct GrowthScriptTest : ::testing::Test {
  bool Handle(const std::string& bytes) { return script.Handle(server, Request(bytes), role); }

  testkit::TestGameServer server;
  testkit::RoleValues role;
  Script script;
};

TEST_F(GrowthScriptTest, TheCapsHoldEveryArtAboveItsLevelAtMostFifty) {
  const std::string p = Script::CapsPayload({{1201, 30}, {1501, 15}});
  ASSERT_EQ(p.size(), 16u);
  const TPayloadReader r(p);
  EXPECT_EQ(r.Word(0), 1201);
  EXPECT_EQ(r.Word(2), 30 + Script::kCapLevelsAbove);
  EXPECT_EQ(r.Int32(4), Script::kCapProficiency);
  EXPECT_EQ(r.Word(8), 1501);
  EXPECT_EQ(r.Word(10), 15 + Script::kCapLevelsAbove);
  std::vector<std::pair<uint16_t, uint16_t>> many(60, {1001, 1});
  EXPECT_EQ(Script::CapsPayload(many).size(), 50u * 8);
  ASSERT_TRUE(Handle(Byte(0x31) + Byte(0x10)));
  EXPECT_EQ(script.CapRequests, 1);
}

TEST_F(GrowthScriptTest, AllocationsAreReadWithTheirPointsWidth) {
  ASSERT_TRUE(Handle(Byte(0x31) + Byte(0x0E) + Le16(1201) + Le16(300) + Le16(1501) + Le16(700)));
  ASSERT_TRUE(Handle(Byte(0x31) + Byte(0xC7) + Le16(1202) + Le32(2500000)));
  ASSERT_EQ(script.Allocations.size(), 2u);
  EXPECT_EQ(script.Allocations[0].SubCode, 0x0E);
  EXPECT_EQ(script.Allocations[0].Entries, (std::vector<std::pair<uint16_t, int32_t>>{{1201, 300}, {1501, 700}}));
  EXPECT_EQ(script.Allocations[1].SubCode, 0xC7);
  EXPECT_EQ(script.Allocations[1].Entries, (std::vector<std::pair<uint16_t, int32_t>>{{1202, 2500000}}));
  // Every sub-code of the eleven items is taken.
  for (const uint8_t sub : Script::kAllocationCodes) {
    const std::string points = sub == 0x0E ? Le16(1) : Le32(1);
    EXPECT_TRUE(Handle(Byte(0x31) + Byte(sub) + Le16(1001) + points)) << int{sub};
  }
  EXPECT_EQ(script.Allocations.size(), 13u);
  EXPECT_TRUE(server.Faults.empty());
  // An entry cut short, or none at all, is a fault; an unknown sub-code
  // is not this script's.
  EXPECT_TRUE(Handle(Byte(0x31) + Byte(0x5C) + Le16(1201) + Le16(3)));
  EXPECT_TRUE(Handle(Byte(0x31) + Byte(0x0E)));
  EXPECT_EQ(server.Faults.size(), 2u);
  EXPECT_FALSE(Handle(Byte(0x31) + Byte(0x85)));
  EXPECT_EQ(script.Allocations.size(), 13u);
}

TEST_F(GrowthScriptTest, InnerPowerUsesAreRecordedWithTheirTargets) {
  role.maxEssence = 120;
  ASSERT_TRUE(Handle(Byte(0x62) + Byte(2) + Le32(9) + Byte(0)));
  ASSERT_TRUE(Handle(Byte(0x62) + Byte(10) + Le32(10) + Byte(0) + Le32(10002)));
  ASSERT_EQ(script.InnerPowerUses.size(), 2u);
  EXPECT_EQ(script.InnerPowerUses[0].Code, 2);
  EXPECT_EQ(script.InnerPowerUses[0].Target, 0);
  EXPECT_EQ(script.InnerPowerUses[1].Code, 10);
  EXPECT_EQ(script.InnerPowerUses[1].Target, 10002);
  EXPECT_TRUE(Handle(Byte(0x62) + Byte(2) + Le32(9)));
  EXPECT_EQ(server.Faults.size(), 1u);
  EXPECT_EQ(script.InnerPowerUses.size(), 2u);
}

TEST_F(GrowthScriptTest, PracticeChoicePointAndModeAreRecorded) {
  ASSERT_TRUE(Handle(Byte(0x31) + Byte(0x5B) + Le16(5500) + Le16(0) + Le16(3827)));
  EXPECT_EQ(script.PracticeChoices, (std::vector<std::array<uint16_t, 3>>{{5500, 0, 3827}}));
  ASSERT_TRUE(Handle(Byte(0x31) + Byte(0x1E) + Byte(4)));
  EXPECT_EQ(script.UniqueSkillPoints, std::vector<uint8_t>{4});
  ASSERT_TRUE(Handle(Byte(0x9B) + Byte(0x3F) + Byte(1) + Byte(0)));
  EXPECT_EQ(script.FightingModes, (std::vector<std::array<uint8_t, 2>>{{1, 0}}));
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_TRUE(Handle(Byte(0x31) + Byte(0x5B) + Le16(5500)));
  EXPECT_TRUE(Handle(Byte(0x31) + Byte(0x1E)));
  EXPECT_TRUE(Handle(Byte(0x9B) + Byte(0x3F) + Byte(1)));
  EXPECT_EQ(server.Faults.size(), 3u);
  // The game master's goto [9B 39] belongs to the world script.
  EXPECT_FALSE(Handle(Byte(0x9B) + Byte(0x39) + Le16(1000) + Le16(1) + Le16(1)));
  EXPECT_EQ(script.PracticeChoices.size(), 1u);
}

}  // namespace growth_script_test
