// The ticket rules the coach windows share: where each station lies on each
// line, the kinds and their codes, the ticket and pass items, the packed
// ticket value, the lines an office sells and the fare.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "world/travel/CartLines.h"
#include "world/travel/CartTickets.h"

namespace cart_tickets_test {

struct LineStations {
  int32_t line;
  std::vector<int32_t> stations;  // stop s at [s - 1]; the last stop (the first station again) left out
};

TEST(CartTickets, EveryStationHasItsStopOnItsLinesAndNoneElsewhere) {
  const LineStations lines[] = {
      {1, {1, 10, 2, 3, 18, 4, 19, 5, 17}},
      {2, {1, 17, 5, 19, 4, 18, 3, 2, 10}},
      {3, {4, 6, 7, 3, 8, 11, 12, 10, 1, 13, 9}},
      {4, {4, 9, 13, 1, 10, 12, 11, 8, 3, 7, 6}},
      {5, {14, 16}},
      {6, {14, 15}},
  };
  for (const LineStations& l : lines) {
    // The stop names follow the same order: the table and the names agree
    // on the stop count (the last stop is the first station again).
    EXPECT_EQ(LineStopNameCount(l.line), static_cast<int32_t>(l.stations.size()) + 1) << l.line;
    for (int32_t station = -1; station <= 21; ++station) {
      int32_t expected = 0;
      for (size_t s = 0; s < l.stations.size(); ++s)
        if (l.stations[s] == station) expected = static_cast<int32_t>(s) + 1;
      EXPECT_EQ(StopOfStation(l.line, station), expected) << "line " << l.line << " station " << station;
    }
  }
  for (int32_t line : {-1, 0, 7, 100}) EXPECT_EQ(StopOfStation(line, 1), 0) << line;
}

TEST(CartTickets, KindsTheirNamesAndCodes) {
  EXPECT_STREQ(TicketKindNames(0), "个人票");
  EXPECT_STREQ(TicketKindNames(1), "七人团体票");
  for (int32_t i : {-1, 2, 7}) {
    EXPECT_STREQ(TicketKindNames(i), "") << i;
    EXPECT_EQ(TicketKindCode(i), 0) << i;
  }
  EXPECT_EQ(TicketKindCode(0), 1);
  EXPECT_EQ(TicketKindCode(1), 7);
}

TEST(CartTickets, TicketItems) {
  for (int32_t line = 1; line <= 6; ++line) EXPECT_EQ(CartTicketItem(line), 38000 + line);
  for (int32_t line : {-1, 0, 7}) EXPECT_EQ(CartTicketItem(line), 0) << line;
}

struct ValueCase {
  int32_t from, kind, to;
  uint16_t value;
};

TEST(CartTickets, TheValuePacksFromKindAndToInTheirBits) {
  const ValueCase cases[] = {
      {1, 1, 2, 0x1108},   // from 1 << 3, kind 1 << 8, to 2 << 11
      {2, 7, 4, 0x2710},
      {31, 7, 31, 0xFFF8},
      {0, 0, 0, 0},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(PackTicketValue(c.from, c.kind, c.to), c.value) << c.from << " " << c.kind << " " << c.to;
    EXPECT_EQ(TicketValueFromStop(c.value), c.from);
    EXPECT_EQ(TicketValueKind(c.value), c.kind);
    EXPECT_EQ(TicketValueToStop(c.value), c.to);
  }
  // A part too large for its bits does not spill into its neighbours, and
  // bits 0-2 carry nothing.
  EXPECT_EQ(PackTicketValue(33, 9, 1), PackTicketValue(1, 1, 1));
  EXPECT_EQ(TicketValueFromStop(0x0007), 0);
  EXPECT_EQ(TicketValueKind(0x0007), 0);
}

TEST(CartTickets, TheLinesAnOfficeSells) {
  const std::vector<int32_t> coach = {1, 2, 3, 4};
  for (int32_t station = -1; station <= 20; ++station) {
    std::vector<int32_t> expected = coach;
    if (station == 2 || station == 5) expected = {1, 2};
    if (station == 14) expected = {5, 6};
    if (station == 15) expected = {6};
    if (station == 16) expected = {5};
    EXPECT_EQ(TicketLinesOfStation(station), expected) << station;
    EXPECT_EQ(IsBoatTicketStation(station), station >= 14 && station <= 16) << station;
    EXPECT_EQ(StationRefusesLines1And2(station), (station >= 6 && station <= 9) || (station >= 11 && station <= 13))
        << station;
  }
}

TEST(CartTickets, TheFareIsSixtyFourBits) {
  EXPECT_EQ(TicketFare(100, 3, 0), 300);
  EXPECT_EQ(TicketFare(100, 3, 1), 2100);
  EXPECT_EQ(TicketFare(2147483647, 11, 1), int64_t{2147483647} * 77);
  EXPECT_EQ(TicketFare(-5, 2, 0), -10);
  // A line outside 1..6 has no ticket, so no price.
  EXPECT_EQ(TicketPricePerStop(0), 0);
  EXPECT_EQ(TicketPricePerStop(7), 0);
}

}  // namespace cart_tickets_test
