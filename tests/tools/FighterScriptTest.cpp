// The test server's kite reports and fighter marks: "#kite" sends a new
// kite, "#kite 0" the broken kite's one zero byte, "#fightmode ID MODE" one
// mode mark; a "#fightmode" whose numbers do not read is a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/FighterScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace fighter_script_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

struct FighterScriptTest : ::testing::Test {
  FighterScriptTest() { server.InWorld = true; }
  testkit::TestGameServer server;
  testkit::FighterScript script;
};

TEST_F(FighterScriptTest, EachCommandSendsItsReport) {
  for (const char* other : {"#kites", "kite", "#kite 1", "#fightmode", "#fight 1 2"})
    EXPECT_FALSE(script.Command(server, other)) << other;
  EXPECT_TRUE(script.Command(server, "#kite"));
  EXPECT_TRUE(script.Command(server, "#kite 0"));
  EXPECT_TRUE(script.Command(server, "#fightmode 10002 1"));
  const std::vector<std::string> want = {
      Byte(190) + Byte(23) + Le16(45307) + Le16(0) + Byte(200),
      Byte(190) + Byte(23) + Byte(0),
      Byte(185) + Byte(29) + Le32(10002) + Byte(3) + Byte(1),
  };
  EXPECT_EQ(script.Sent, want);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(FighterScriptTest, AModeCommandWhoseNumbersDoNotReadIsAFault) {
  for (const char* bad : {"#fightmode 10002", "#fightmode x 1", "#fightmode 10002 256", "#fightmode -1 1",
                          "#fightmode 10002 1 2", "#fightmode 2147483648 1"}) {
    server.Faults.clear();
    EXPECT_TRUE(script.Command(server, bad)) << bad;
    EXPECT_EQ(server.Faults.size(), 1u) << bad;
  }
  EXPECT_TRUE(script.Sent.empty());
}

}  // namespace fighter_script_test
