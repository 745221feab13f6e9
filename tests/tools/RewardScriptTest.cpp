// The test server's slot machine: the prize choice kept and replaced, the
// named prize held to the nine chosen, collects and leaves counted, and
// cut or unknown requests faults of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/RewardScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace reward_script_test {

using Script = testkit::RewardScript;

bool Handle(Script& script, testkit::TestGameServer& server, const std::string& bytes) {
  return script.Handle(server, testkit::ReadRequestOf(bytes));
}

std::string Choice(uint16_t first) {
  std::string r("\x31\x3F", 2);
  for (uint16_t i = 0; i < Script::kPrizeCount; ++i) r += testkit::Le16(first + i);
  return r;
}

TEST(RewardScriptTest, ChoicesSpinsDoublesCollectAndLeaveAreRecorded) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_EQ(script.NamedPrize(), 0) << "no choice yet: the server names no prize";
  EXPECT_TRUE(Handle(script, server, Choice(100)));
  EXPECT_TRUE(Handle(script, server, Choice(200)));
  EXPECT_EQ(script.Prizes, (std::vector<uint16_t>{200, 201, 202, 203, 204, 205, 206, 207, 208}));
  EXPECT_EQ(script.NamedPrize(), 200);
  script.NamedIndex = 4;
  EXPECT_EQ(script.NamedPrize(), 204);
  script.NamedIndex = 40;
  EXPECT_EQ(script.NamedPrize(), 208) << "held to the last chosen prize";
  EXPECT_TRUE(Handle(script, server, "\x31\x40"));
  EXPECT_TRUE(Handle(script, server, "\x31\x41\x02"));
  EXPECT_TRUE(Handle(script, server, "\x31\x41\x01"));
  EXPECT_TRUE(Handle(script, server, "\x31\x41\x03"));
  EXPECT_TRUE(Handle(script, server, "\x31\x42"));
  EXPECT_EQ(script.Spins, 1);
  EXPECT_EQ(script.Doubles, (std::vector<uint8_t>{2, 1}));
  EXPECT_EQ(script.Collects, 1);
  EXPECT_EQ(script.Leaves, 1);
  EXPECT_EQ(script.Requests.size(), 7u);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_FALSE(Handle(script, server, "\x31\x43"));
  EXPECT_FALSE(Handle(script, server, "\x31\x10"));
  EXPECT_FALSE(Handle(script, server, "\x32\x40"));
  EXPECT_EQ(script.Requests.size(), 7u);
}

TEST(RewardScriptTest, CutLongAndUnknownRequestsAreFaults) {
  const std::vector<std::string> bad{Choice(100).substr(0, 19), Choice(100) + "\x01", std::string("\x31\x40\x00", 3),
                                     "\x31\x41", std::string("\x31\x41\x00", 3), "\x31\x41\x04",
                                     "\x31\x41\x01\x01", std::string("\x31\x42\x00", 3)};
  for (const std::string& bytes : bad) {
    testkit::TestGameServer server;
    Script script;
    EXPECT_TRUE(Handle(script, server, bytes)) << bytes.size();
    EXPECT_EQ(server.Faults.size(), 1u) << bytes.size();
    EXPECT_TRUE(script.Requests.empty());
    EXPECT_TRUE(script.Prizes.empty());
    EXPECT_EQ(script.Spins + script.Collects + script.Leaves, 0);
    EXPECT_TRUE(script.Doubles.empty());
  }
}

}  // namespace reward_script_test
