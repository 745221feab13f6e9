// The test server's life-skill, pill, owl and merge commands: which texts
// are its commands, the faults of a bad pill or answer, the merge answers
// counted (the frames themselves are checked over the loopback in
// tests/session/AdvancedSkillDemoTest.cpp).
#include <gtest/gtest.h>

#include <string>

#include "testkit/AdvancedSkillScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace advanced_skill_script_test {

using Script = testkit::AdvancedSkillScript;

TEST(AdvancedSkillScriptTest, CommandsAndTheMergeAnswer) {
  testkit::TestGameServer server;
  Script script;
  for (const char* text : {"#train", "#pill 2", "#owl", "#merge"}) EXPECT_TRUE(script.Command(server, text)) << text;
  EXPECT_FALSE(script.Command(server, "#news x"));
  EXPECT_FALSE(script.Command(server, "#pills 2"));
  EXPECT_TRUE(server.Faults.empty());
  for (const char* text : {"#pill", "#pill 0", "#pill 5"}) EXPECT_TRUE(script.Command(server, text)) << text;
  EXPECT_EQ(server.Faults.size(), 3u);

  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(std::string("\x9E\x3B\x01", 3))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(std::string("\x9E\x3B\x02", 3))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(std::string("\x9E\x3B", 2))));
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(std::string("\x9E\x3A\x01", 3))));
  EXPECT_EQ(script.MergeYes, 1);
  EXPECT_EQ(script.MergeNo, 1);
  EXPECT_EQ(server.Faults.size(), 4u);
}

}  // namespace advanced_skill_script_test
