// The test server's ticket office: the purchase [99 05] is answered with
// the result and the ticket in the bag, its value packing the trip; a line
// outside 1..6 fails, a purchase of another length is a fault.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testkit/CoachScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "world/travel/CartTickets.h"

namespace coach_ticket_script_test {

using testkit::Byte;

struct CoachTicketScript : ::testing::Test {
  CoachTicketScript() { server.InWorld = true; }
  bool Buy(const std::string& bytes) { return script.Handle(server, testkit::ReadRequestOf(bytes)); }
  testkit::TestGameServer server;
  testkit::CoachScript script;
};

struct PurchaseCase {
  std::string request;
  uint16_t item;
  int32_t from, kind, to;
};

TEST_F(CoachTicketScript, APurchaseIsAnsweredAndTheTicketPacksTheTrip) {
  const PurchaseCase cases[] = {
      {std::string("\x99\x05\x06\x01\x02\x01", 6), 38006, 1, 1, 2},
      {std::string("\x99\x05\x01\x02\x04\x07", 6), 38001, 2, 7, 4},
      {std::string("\x99\x05\x04\x01\x0C\x07", 6), 38004, 1, 7, 12},
  };
  for (const PurchaseCase& c : cases) {
    script.Sent.clear();
    script.TicketsSold.clear();
    EXPECT_TRUE(Buy(c.request));
    EXPECT_EQ(script.Sent, std::vector<std::string>{Byte(11) + Byte(1)});
    ASSERT_EQ(script.TicketsSold.size(), 1u);
    EXPECT_EQ(script.TicketsSold[0].first, c.item);
    const uint16_t value = script.TicketsSold[0].second;
    EXPECT_EQ(TicketValueFromStop(value), c.from);
    EXPECT_EQ(TicketValueKind(value), c.kind);
    EXPECT_EQ(TicketValueToStop(value), c.to);
  }
  EXPECT_EQ(script.Printed.back(), "[99 05] 04 01 0C 07");
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(CoachTicketScript, ALineOutsideTheSixFailsAndAWrongLengthIsAFault) {
  EXPECT_TRUE(Buy(std::string("\x99\x05\x07\x01\x02\x01", 6)));
  EXPECT_TRUE(Buy(std::string("\x99\x05\x00\x01\x02\x01", 6)));
  EXPECT_EQ(script.Sent, (std::vector<std::string>{Byte(11) + Byte(2), Byte(11) + Byte(2)}));
  EXPECT_TRUE(script.TicketsSold.empty());
  EXPECT_TRUE(server.Faults.empty());
  script.Sent.clear();
  EXPECT_TRUE(Buy(std::string("\x99\x05\x01\x01\x02", 5)));
  EXPECT_TRUE(Buy(std::string("\x99\x05\x01\x01\x02\x01\x00", 7)));
  EXPECT_EQ(server.Faults.size(), 2u);
  EXPECT_TRUE(script.Sent.empty());
  EXPECT_EQ(script.Printed.size(), 4u) << "every purchase is printed";
}

}  // namespace coach_ticket_script_test
