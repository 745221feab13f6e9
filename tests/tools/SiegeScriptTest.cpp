// The test server's sieges: the guard query, the booking, the bidding list
// and bids answered and recorded; the chat commands and their numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/ServerWire.h"
#include "testkit/SiegeScript.h"
#include "testkit/TestGameServer.h"

namespace siege_script_test {

using Script = testkit::SiegeScript;

bool Handle(Script& script, testkit::TestGameServer& server, const std::string& bytes) {
  return script.Handle(server, testkit::ReadRequestOf(bytes));
}

TEST(SiegeScriptTest, RequestsAreAnsweredAndRecorded) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_TRUE(Handle(script, server, "\x94\x08"));
  EXPECT_TRUE(Handle(script, server, "\x94\x0A\x03"));
  EXPECT_TRUE(Handle(script, server, "\x94\x0A\x0B"));  // answered with result 2
  EXPECT_TRUE(Handle(script, server, std::string("\x92\x01\x02", 3)));
  std::string bid("\x92\x02\x02", 3);
  for (int i = 0; i < 8; ++i) bid += static_cast<char>(i == 0 ? 0x50 : i == 1 ? 0xC3 : 0);  // 50000
  EXPECT_TRUE(Handle(script, server, bid));
  EXPECT_FALSE(Handle(script, server, "\x94\x11"));
  EXPECT_FALSE(Handle(script, server, "\x93\x02"));
  EXPECT_EQ(script.Requests.size(), 5u);
  EXPECT_EQ(script.Booked, std::vector<uint8_t>{3});
  // 50000 does not beat the highest bid: the list is unchanged.
  EXPECT_EQ(script.Bids.size(), 2u);
  EXPECT_TRUE(server.Faults.empty());
  // Cut requests are faults.
  EXPECT_TRUE(Handle(script, server, "\x94\x0A"));
  EXPECT_TRUE(Handle(script, server, std::string("\x92\x02\x01\x05", 4)));
  EXPECT_EQ(server.Faults.size(), 2u);
}

TEST(SiegeScriptTest, PayloadsHoldTheirRecords) {
  EXPECT_EQ(Script::SiegeDaysPayload().size(), 1u + 8 * 9);
  EXPECT_EQ(Script::BookingPayload().size(), 1u + 2 + 4);
  EXPECT_EQ(Script::RankingPayload().size(), 1u + 3 * 8);
  EXPECT_EQ(Script::NewsPayload().size(), 1u + 703);
  Script script;
  EXPECT_EQ(script.BidListPayload(4).substr(0, 2), "\x01\x04");
}

TEST(SiegeScriptTest, ChatCommandsAndTheirNumbers) {
  testkit::TestGameServer server;
  Script script;
  for (const char* c : {"#siegeday", "#ranking", "#news", "#donate", "#encounter 3 2", "#story 1 17"})
    EXPECT_TRUE(script.Command(server, c)) << c;
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_FALSE(script.Command(server, "#sieges"));
  EXPECT_FALSE(script.Command(server, "#encountering 1 2"));
  for (const char* c : {"#encounter", "#encounter 1", "#story 1 2 3", "#story 256 1", "#encounter x y"})
    EXPECT_TRUE(script.Command(server, c)) << c;
  EXPECT_EQ(server.Faults.size(), 5u);
}

}  // namespace siege_script_test
