// The test server's wedding: the calendar "#calendar" sends from the world
// clock's day, the commands it takes, and the proposal answers and
// bookings recorded (a request of a wrong length is a fault).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WeddingScript.h"

namespace wedding_script_test {

using Script = testkit::WeddingScript;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

std::string Marriage(uint8_t sub, const std::string& rest) { return std::string{'\x8A', static_cast<char>(sub)} + rest; }

TEST(WeddingScriptTest, TheCalendarStartsAtTheWorldClocksDayWithTheHostsBookingInSlotNine) {
  testkit::TestGameServer server;
  server.WorldClock = 36000 + 50;
  EXPECT_EQ(Script::CalendarBase(server), 36000u);
  server.WorldClock = -5;
  EXPECT_EQ(Script::CalendarBase(server), 0u);
  const std::string name = "李逍遥";
  const std::string expected = Byte(1) + Le32(36000) + Byte(9) + Le32(36000 + 2 * 96) + Byte(6) + name +
                               std::string(10, '\0') + Le16(40387) + Le16(1) + Byte(0) + Le16(40388) + Le16(1) +
                               Byte(0) + Le16(40389) + Le16(1) + Byte(0);
  EXPECT_EQ(Script::CalendarPayload(36000), expected);
  EXPECT_EQ(expected.size(), 1u + 4 + 37);
  Script script;
  EXPECT_TRUE(script.Command(server, "#calendar"));
  EXPECT_TRUE(script.Command(server, "#propose"));
  EXPECT_FALSE(script.Command(server, "#propose 1"));
  EXPECT_EQ(script.CalendarsSent, 1);
  EXPECT_EQ(script.ProposalsSent, 1);
}

TEST(WeddingScriptTest, AnswersAndBookingsAreRecordedAndWrongLengthsAreFaults) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Marriage(Script::kAnswer, Le32(10003) + Byte(1)))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Marriage(Script::kBooking, Le32(36336)))));
  EXPECT_EQ(script.Answers, (std::vector<std::pair<int32_t, uint8_t>>{{10003, 1}}));
  EXPECT_EQ(script.Bookings, (std::vector<uint32_t>{36336}));
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Marriage(Script::kAnswer, Le32(10003)))));
  EXPECT_TRUE(script.Handle(server, testkit::ReadRequestOf(Marriage(Script::kBooking, Le16(7)))));
  EXPECT_EQ(server.Faults.size(), 2u);
  EXPECT_EQ(script.Answers.size(), 1u);
  EXPECT_EQ(script.Bookings.size(), 1u);
  // The other marriage requests are left to the other scripts.
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(Marriage(0x03, std::string(15, '\0')))));
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(Marriage(0x06, Le32(10003)))));
  EXPECT_FALSE(script.Handle(server, testkit::ReadRequestOf(std::string{'\x8B', '\x02'})));
}

}  // namespace wedding_script_test
