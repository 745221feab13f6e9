// The test server's skill removal, offline study and expelling: what is
// printed (never the password or the PIN), the life-skill levels the
// removal lowers, and which requests are left to the other scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TeachScript.h"
#include "testkit/TestGameServer.h"

namespace skill_removal_script_test {

using Script = testkit::TeachScript;

bool Handle(Script& script, testkit::TestGameServer& server, const std::string& bytes) {
  return script.HandleRemoval(server, testkit::ReadRequestOf(bytes));
}

// str8 password + str8 PIN.
const std::string kCredentials = std::string("\x06SECRET\x04PIN9", 12);

TEST(SkillRemovalScriptTest, TheRemovalIsPrintedWithoutTheCredentialsAndLowersTheLevels) {
  testkit::TestGameServer server;
  Script script;
  script.LifeSkillLevels[5] = 60;
  script.LifeSkillLevels[9] = 10;
  const std::string text = testkit::Le16(5) + "\x14" + testkit::Le16(9) + "\x64" + testkit::Le16(11) + "\x01";
  EXPECT_TRUE(Handle(script, server, "\x6A\x03" + kCredentials + text));
  EXPECT_EQ(script.LifeSkillLevels[5], 40);
  EXPECT_EQ(script.LifeSkillLevels[9], 0) << "held at 0";
  EXPECT_TRUE(Handle(script, server, "\x6A\x02" + kCredentials + testkit::Le16(1201)));
  EXPECT_TRUE(Handle(script, server, std::string("\xA0\x05", 2) + kCredentials + "\x02\x06"));
  EXPECT_EQ(script.AdvancedRemovals, std::vector<std::string>{"\x02\x06"});
  EXPECT_EQ(script.Printed, (std::vector<std::string>{"[6A] 03 05 00 14 09 00 64 0B 00 01", "[6A] 02 B1 04",
                                                      "[A0 05] 02 06"}));
  for (const std::string& line : script.Printed) {
    EXPECT_EQ(line.find("53 45 43"), std::string::npos) << line;  // "SEC"
    EXPECT_EQ(line.find("50 49 4E"), std::string::npos) << line;  // "PIN"
  }
  EXPECT_TRUE(server.Faults.empty());
}

TEST(SkillRemovalScriptTest, CutRemovalsArePrintedAsSuchAndTakeNoEntry) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_TRUE(Handle(script, server, std::string("\x6A\x03\x09SEC", 5)));
  EXPECT_TRUE(Handle(script, server, std::string("\xA0\x05", 2) + kCredentials + "\x02"));
  EXPECT_EQ(script.Printed, (std::vector<std::string>{"[6A] cut short", "[A0 05] malformed"}));
  EXPECT_TRUE(script.AdvancedRemovals.empty());
  // The other [A0] requests stay the stall script's.
  EXPECT_FALSE(Handle(script, server, std::string("\xA0\x01\x00", 3)));
}

TEST(SkillRemovalScriptTest, OfflineStudyExpellingAndTheMemberListArePrinted) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_TRUE(Handle(script, server, std::string("\x31\xA8", 2) + testkit::Le16(1201)));
  EXPECT_EQ(script.OfflineStudies, std::vector<uint16_t>{1201});
  EXPECT_TRUE(Handle(script, server, "\x50" + testkit::Le32(0) + "Nobody"));
  // The member list is printed and left to the organisation script.
  EXPECT_FALSE(Handle(script, server, std::string("\x4F\x07", 2)));
  EXPECT_FALSE(Handle(script, server, std::string("\x4F\x04", 2) + "x"));
  EXPECT_FALSE(Handle(script, server, std::string("\x31\xA9\x01", 3)));
  EXPECT_EQ(script.Printed, (std::vector<std::string>{"[31 A8] B1 04", "[50] 00 00 00 00 4E 6F 62 6F 64 79", "[4F 07]"}));
}

}  // namespace skill_removal_script_test
