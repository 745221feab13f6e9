// The test server's coach line: "#coach" lists the docked cart, its
// departure and arrival follow on the server's steps, "#board" seats the
// own character, and the get-off request is answered with the arrival
// unloading it; malformed get-offs are faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/CoachScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace coach_script_test {

using Script = testkit::CoachScript;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

struct CoachScriptTest : ::testing::Test {
  CoachScriptTest() { server.InWorld = true; }
  testkit::TestGameServer server;
  Script script;
};

TEST_F(CoachScriptTest, TheCoachDocksDepartsAndArrives) {
  EXPECT_FALSE(script.Command(server, "#coaches"));
  EXPECT_FALSE(script.Command(server, "coach"));
  EXPECT_TRUE(script.Command(server, "#coach"));
  ASSERT_EQ(script.Sent.size(), 2u);
  EXPECT_EQ(script.Sent[0], Byte(1) + Le16(101) + Byte(1) + Byte(0));
  EXPECT_EQ(script.Sent[1], Byte(2) + Le16(101) + Byte(1));
  EXPECT_EQ(script.Phase, 1);
  script.Step(server, 1000);  // the countdown starts here
  script.Step(server, 1000 + Script::kDepartureMs - 1);
  EXPECT_EQ(script.Sent.size(), 2u);
  script.Step(server, 1000 + Script::kDepartureMs);
  ASSERT_EQ(script.Sent.size(), 3u);
  EXPECT_EQ(script.Sent[2], Byte(3) + Le16(101) + Byte(1));
  EXPECT_EQ(script.Phase, 2);
  // A second "#coach" while it runs starts nothing.
  EXPECT_TRUE(script.Command(server, "#coach"));
  EXPECT_EQ(script.Sent.size(), 3u);
  script.Step(server, 1000 + Script::kDepartureMs + Script::kRunMs);
  ASSERT_EQ(script.Sent.size(), 4u);
  EXPECT_EQ(script.Sent[3], Byte(2) + Le16(101) + Byte(10));
  EXPECT_EQ(script.Phase, 3);
  script.Step(server, 1000000);
  EXPECT_EQ(script.Sent.size(), 4u);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(CoachScriptTest, NothingRunsOutsideTheWorld) {
  server.InWorld = false;
  script.Command(server, "#coach");
  script.Step(server, 0);
  script.Step(server, 100000);
  EXPECT_EQ(script.Sent.size(), 2u);
}

TEST_F(CoachScriptTest, BoardingAndGettingOff) {
  // No coach at a station: "#board" is not the script's.
  EXPECT_FALSE(script.Command(server, "#board"));
  script.Command(server, "#coach");
  script.Sent.clear();
  EXPECT_TRUE(script.Command(server, "#board"));
  ASSERT_EQ(script.Sent.size(), 1u);
  EXPECT_EQ(script.Sent[0], Byte(4) + Le16(101) + Byte(0) + Le32(server.CharacterId) + Byte(1));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(std::string("\x99\x02", 2) + Le16(101) + Byte(10) + Byte(1))));
  EXPECT_EQ(script.GetOffs, 1);
  ASSERT_EQ(script.Sent.size(), 2u);
  EXPECT_EQ(script.Sent[1], Byte(2) + Le16(101) + Byte(10) + Le32(server.CharacterId) + Byte(1));
  EXPECT_EQ(script.Printed, std::vector<std::string>{"[99 02] 65 00 0A 01"});
}

TEST_F(CoachScriptTest, OtherRequestsAreNotTheScriptsAndMalformedGetOffsAreFaults) {
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf("\x99\x01")));
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf("\x98\x02")));
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf("\x99")));
  EXPECT_TRUE(script.Printed.empty());
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(std::string("\x99\x02\x65\x00", 4))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(std::string("\x99\x02\x65\x00\x0A\x01\x00", 7))));
  EXPECT_EQ(server.Faults.size(), 2u);
  EXPECT_EQ(script.GetOffs, 0);
  EXPECT_TRUE(script.Sent.empty());
  EXPECT_EQ(script.Printed.size(), 2u) << "malformed requests are printed too";
}

}  // namespace coach_script_test
