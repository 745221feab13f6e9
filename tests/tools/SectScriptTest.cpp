// The test server's sect: the founding answer waits its delay, the rules
// and status answers carry blocks the client's records read back, and
// other requests are left to the other scripts.
#include <gtest/gtest.h>

#include <string>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/RoleScript.h"
#include "testkit/SectScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "world/social/SectStatusRecord.h"

namespace sect_script_test {

using testkit::Byte;
using testkit::SectScript;

struct SectScriptTest : ::testing::Test {
  bool Handle(const std::string& bytes) { return sects.Handle(server, testkit::ReadRequestOf(bytes)); }
  testkit::TestGameServer server;
  SectScript sects;
};

TEST_F(SectScriptTest, TheFoundingIsAnsweredAfterItsDelay) {
  ASSERT_TRUE(Handle(Byte(0xA1) + Byte(0x1F)));
  EXPECT_EQ(sects.FoundingsAsked, 1);
  sects.Step(server, 1000);  // the delay starts
  sects.Step(server, 1000 + SectScript::kFoundingDelayMs - 1);
  EXPECT_EQ(sects.FoundingsAnswered, 0);
  sects.Step(server, 1000 + SectScript::kFoundingDelayMs);
  EXPECT_EQ(sects.FoundingsAnswered, 1);
  sects.Step(server, 10000);
  EXPECT_EQ(sects.FoundingsAnswered, 1);
  const std::string founded = SectScript::FoundedPayload(10001);
  EXPECT_EQ(founded, Byte(1) + testkit::Le32(10001) + testkit::Le16(120) + Byte(3) + "逍遥门");
}

TEST_F(SectScriptTest, TheRulesAndTheStatusAreAnsweredWithWholeBlocks) {
  EXPECT_TRUE(Handle(Byte(0xA1) + Byte(0x08)));
  EXPECT_TRUE(Handle(Byte(0xA1) + Byte(0x09)));
  EXPECT_EQ(sects.RulesRequests, 1);
  EXPECT_EQ(sects.StatusRequests, 1);
  const std::string rules = SectScript::RulesPayload();
  ASSERT_EQ(rules.size(), 1 + SectScript::kRulesBytes);
  EXPECT_EQ(rules[0], 6);
  const TPayloadReader r(rules);
  EXPECT_EQ(r.Byte(1), 12u);  // rule 1's length
  EXPECT_EQ(r.Byte(1 + 1515), 1u);
  EXPECT_EQ(r.Int32(1 + 1515 + 1), 10);
  EXPECT_EQ(r.Int32(1 + 1515 + 5), 50);

  const std::string status = SectScript::StatusPayload("demo");
  ASSERT_EQ(status.size(), 1 + 104 + 136 + 2 + 27u * SectScript::kMembers);
  EXPECT_EQ(status[0], 7);
  const SectStatusRecord record = SectStatusRecord::Decode(std::string_view(status).substr(1, 104));
  EXPECT_EQ(record.LeaderName, "demo");
  EXPECT_EQ(record.FounderName, "demo");
  EXPECT_EQ(record.SectName, "逍遥门");
  EXPECT_EQ(record.MemberCount, SectScript::kMembers);
  EXPECT_EQ(record.FreePoints, SectScript::kFreePoints);
  EXPECT_EQ(record.Features[2], 1);
  EXPECT_EQ(record.MergeState, 0);
  const TPayloadReader s(status);
  EXPECT_EQ(s.Word(1 + 240), SectScript::kMembers);
  EXPECT_EQ(s.Bytes(1 + 105, s.Byte(1 + 104)), "阿青");
  EXPECT_EQ(s.Byte(1 + 242 + 27 * 3 + 26), 0u);  // the fourth member is a probationer
}

TEST_F(SectScriptTest, TheFoundingValuesRaiseWhatIsShortAndKeepWhatIsMore) {
  testkit::RoleValues v;
  v.money = 9000000;
  SectScript::GiveFoundingValues(v);
  SectScript::GiveFoundingValues(v);
  EXPECT_EQ(v.fame, 3000u);
  EXPECT_EQ(v.worldExperience, 3000u);
  EXPECT_EQ(v.combatExperience, 8000000u);
  EXPECT_EQ(v.basicSkills[5], 80);
  EXPECT_EQ(v.basicSkills[12], 80);
  EXPECT_EQ(v.basicSkills[13], 80);
  EXPECT_EQ(v.basicSkills[0], 0);
  EXPECT_EQ(v.money, 9000000u);
  ASSERT_EQ(v.arts.size(), 1u);  // once
  EXPECT_EQ(v.arts[0].first, SectScript::kSelfMadeArt);
}

TEST_F(SectScriptTest, OtherRequestsAreLeftAlone) {
  EXPECT_FALSE(Handle(Byte(0xA1) + Byte(0x02) + Byte(1)));
  EXPECT_FALSE(Handle(Byte(0xA2) + Byte(0x08)));
  EXPECT_FALSE(Handle(Byte(0xA1)));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace sect_script_test
