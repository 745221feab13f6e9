// The test server's jail: the list and the paid rescue answered and
// recorded, the freed prisoner leaving the list, a cut rescue a fault.
#include <gtest/gtest.h>

#include <string>

#include "testkit/JailScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace jail_script_test {

using Script = testkit::JailScript;

bool Handle(Script& script, testkit::TestGameServer& server, const std::string& bytes) {
  return script.Handle(server, testkit::ReadRequestOf(bytes));
}

TEST(JailScriptTest, TheListHoldsElevenPrisonersWithTheOwnCharacter) {
  Script script;
  const std::string list = script.ListPayload(10001);
  ASSERT_EQ(list.size(), 1u + 2 + 11 * 8);
  EXPECT_EQ(list[0], Script::kList);
  EXPECT_EQ(list.substr(3 + 3 * 8, 4), testkit::Le32(10001));
  EXPECT_EQ(list.substr(3, 4), testkit::Le32(Script::kFirstStranger));
  EXPECT_EQ(Script::RescuePayload(7, 1), std::string("\x02\x00\x00\x07\x00\x00\x00\x01", 8));
}

TEST(JailScriptTest, RequestsAreAnsweredAndRecorded) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_TRUE(Handle(script, server, std::string("\x8B\x01\x8E\x09", 4)));
  EXPECT_TRUE(Handle(script, server, std::string("\x8B\x02\x8E\x09", 4) + testkit::Le32(Script::kFirstStranger + 2)));
  EXPECT_EQ(script.Prisoners.size(), 10u);
  // The own character freed: the server's id names the own entry.
  EXPECT_TRUE(Handle(script, server, std::string("\x8B\x02\x8E\x09", 4) + testkit::Le32(server.CharacterId)));
  EXPECT_EQ(script.Prisoners.size(), 9u);
  EXPECT_FALSE(Handle(script, server, "\x8B\x03"));
  EXPECT_FALSE(Handle(script, server, "\x8C\x01"));
  EXPECT_EQ(script.Requests.size(), 3u);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_TRUE(Handle(script, server, std::string("\x8B\x02\x8E\x09\x01", 5)));
  EXPECT_EQ(server.Faults.size(), 1u);
}

}  // namespace jail_script_test
