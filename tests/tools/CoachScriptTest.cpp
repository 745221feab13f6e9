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
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf("\x99\x09")));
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

// The boarding requests seat the characters they list on the request's
// cart; requests of a wrong length are faults.
TEST_F(CoachScriptTest, BoardingRequestsSeatTheirCharacters) {
  const std::string ticket = Le16(101) + Byte(1) + Le16(38001) + Le16(0x1208) + Byte(200);
  const std::string head = Byte(4) + Le16(101) + Byte(0);
  struct Case {
    const char* Name;
    std::string Request;
    std::string Answer;
  };
  const Case cases[] = {
      {"alone", std::string("\x99\x01", 2) + ticket, head + Le32(server.CharacterId) + Byte(1)},
      {"alone with a pass", std::string("\x99\x01", 2) + ticket + Byte(3), head + Le32(server.CharacterId) + Byte(1)},
      {"with the team", std::string("\x99\x03", 2) + ticket + Le32(7001) + Le32(7002) + Le32(7003),
       head + Le32(7001) + Byte(1) + Le32(7002) + Byte(2) + Le32(7003) + Byte(3)},
      {"with the team and a pass", std::string("\x99\x03", 2) + ticket + Byte(3) + Le32(7001) + Le32(7002),
       head + Le32(7001) + Byte(1) + Le32(7002) + Byte(2)},
  };
  for (const Case& c : cases) {
    script.Sent.clear();
    EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(c.Request))) << c.Name;
    EXPECT_EQ(script.Sent, std::vector<std::string>{c.Answer}) << c.Name;
  }
  EXPECT_EQ(script.Boardings, 4);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(script.Printed.front(), "[99 01] 65 00 01 71 94 08 12 C8");
  script.Sent.clear();
  const std::string malformed[] = {
      std::string("\x99\x01", 2) + Le16(101),
      std::string("\x99\x01", 2) + ticket + Byte(3) + Byte(4),
      std::string("\x99\x03", 2) + ticket,
      std::string("\x99\x03", 2) + ticket + Le16(7),
  };
  for (const std::string& r : malformed) EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(r)));
  EXPECT_EQ(server.Faults.size(), 4u);
  EXPECT_EQ(script.Boardings, 4);
  EXPECT_TRUE(script.Sent.empty());
}

}  // namespace coach_script_test
