// The test server's small service windows: the lottery tickets, the zone
// store's materials and the socketing requests printed and recorded, the
// lines as printed, malformed requests faults, and the strengthening
// command's arguments.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/SmallServiceScript.h"
#include "testkit/TestGameServer.h"

namespace small_service_script_test {

using Script = testkit::SmallServiceScript;

bool Handle(Script& script, testkit::TestGameServer& server, const std::string& bytes) {
  return script.Handle(server, testkit::ReadRequestOf(bytes));
}

TEST(SmallServiceScriptTest, PrintedLinesBracketTheHead) {
  EXPECT_EQ(Script::PrintedLine(std::string("\x84\x00\x1F\x07", 4), 1), "[84] 00 1F 07");
  EXPECT_EQ(Script::PrintedLine("\x93\x0F", 2), "[93 0F]");
  EXPECT_EQ(Script::PrintedLine(std::string("\x93\x0F\x02\x10\x27\x00\x00", 7), 2), "[93 0F] 02 10 27 00 00");
  EXPECT_EQ(Script::PrintedLine("\x84", 1), "[84]");
}

TEST(SmallServiceScriptTest, TicketsMaterialsAndSocketingAreRecorded) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_TRUE(Handle(script, server, std::string("\x84\x00\x1F\x07", 4)));
  EXPECT_EQ(script.Tickets, (std::vector<std::vector<uint8_t>>{{0, 31, 7}}));
  EXPECT_TRUE(Handle(script, server, "\x93\x0F" + testkit::Byte(2) + testkit::Le32(20000) + testkit::Byte(1) +
                                         testkit::Le32(10000)));
  EXPECT_TRUE(Handle(script, server, "\x93\x0F"));
  ASSERT_EQ(script.MaterialOrders.size(), 2u);
  EXPECT_EQ(script.MaterialOrders[0], (std::vector<std::pair<uint8_t, uint32_t>>{{2, 20000}, {1, 10000}}));
  EXPECT_TRUE(script.MaterialOrders[1].empty());
  const std::string piece = testkit::Le16(61811) + testkit::Le16(2) + testkit::Byte(200);
  EXPECT_TRUE(Handle(script, server, "\x9F\x34" + piece + testkit::Le16(61901)));
  EXPECT_TRUE(Handle(script, server, "\x9F\x35" + piece + testkit::Le16(37297)));
  EXPECT_TRUE(Handle(script, server, "\x9F\x37" + piece + testkit::Le16(44119) + testkit::Le16(0) + testkit::Byte(1)));
  EXPECT_TRUE(Handle(script, server, "\x9F\x38" + piece + testkit::Le16(44119) + testkit::Le16(0) + testkit::Byte(1)));
  EXPECT_EQ(script.InlayRequests, (std::map<uint8_t, int>{{0x34, 1}, {0x35, 1}, {0x37, 1}, {0x38, 1}}));
  EXPECT_EQ(script.Printed.size(), 7u);
  EXPECT_EQ(script.Printed[0], "[84] 00 1F 07");
  EXPECT_EQ(script.Printed[2], "[93 0F]");
  EXPECT_TRUE(server.Faults.empty());
}

TEST(SmallServiceScriptTest, OtherRequestsAreNotTheScriptsAndMalformedOnesAreFaults) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_FALSE(Handle(script, server, "\x9F\x33\x01\x00\x01\x00"));
  EXPECT_FALSE(Handle(script, server, "\x9F\x36"));
  EXPECT_FALSE(Handle(script, server, "\x93\x0E"));
  EXPECT_FALSE(Handle(script, server, "\x85"));
  EXPECT_TRUE(script.Printed.empty());
  EXPECT_TRUE(Handle(script, server, "\x84\x01\x02"));
  EXPECT_TRUE(Handle(script, server, "\x93\x0F\x02\x10\x27"));
  EXPECT_TRUE(Handle(script, server, "\x9F\x34\x01"));
  EXPECT_TRUE(Handle(script, server, std::string("\x9F\x38", 2) + std::string(9, '\0')));
  EXPECT_EQ(server.Faults.size(), 4u);
  EXPECT_TRUE(script.Tickets.empty());
  EXPECT_TRUE(script.MaterialOrders.empty());
  EXPECT_TRUE(script.InlayRequests.empty());
  EXPECT_EQ(script.Printed.size(), 4u) << "malformed requests are printed too";
}

TEST(SmallServiceScriptTest, TheStrengthenCommandNeedsTwoNumbers) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_FALSE(script.Command(server, "#strengthening 1 3"));
  EXPECT_FALSE(script.Command(server, "strengthen 1 2"));
  EXPECT_TRUE(script.Command(server, "#strengthen 1 3"));
  EXPECT_TRUE(server.Faults.empty());
  for (const char* wrong : {"#strengthen", "#strengthen 1", "#strengthen 1 256", "#strengthen -1 2", "#strengthen 1 2 3",
                            "#strengthen a b"})
    EXPECT_TRUE(script.Command(server, wrong)) << wrong;
  EXPECT_EQ(server.Faults.size(), 6u);
}

}  // namespace small_service_script_test
