// The boarding rules of a docked cart: the current stop of a cart's
// station, the later stops it offers, the ticket cost and the ticket (or
// pass) chosen from the bag for a trip, alone and with a team.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/travel/CartBoarding.h"
#include "world/travel/CartTickets.h"
#include "world/role/Tqo_Role.h"

namespace cart_boarding_test {

TBagSlot Ticket(int32_t line, int32_t from, int32_t kind, int32_t to, uint8_t key = 200) {
  return {CartTicketItem(line), static_cast<int16_t>(PackTicketValue(from, kind, to)), key, 1, 0, 0};
}
TBagSlot Item(uint16_t id, int16_t extra = 0, uint8_t key = 200) { return {id, extra, key, 1, 0, 0}; }

TEST(CartBoarding, CurrentStopOfTheCartsStation) {
  struct Case {
    int32_t Line, Station, Previous, Stop;
  };
  const Case cases[] = {
      {1, 10, 0, 2}, {1, 1, 0, 1}, {2, 10, 0, 9}, {3, 9, 0, 11}, {6, 14, 0, 1}, {5, 16, 0, 2},
      // Off the line: line 1 takes the station number, the others keep
      // what they had.
      {1, 12, 0, 12}, {1, 6, 4, 6}, {2, 6, 0, 0}, {3, 2, 5, 5}, {5, 15, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CurrentStopOfCart(c.Line, c.Station, c.Previous), c.Stop) << c.Line << " " << c.Station;
}

TEST(CartBoarding, LaterStops) {
  EXPECT_EQ(LaterStops(1, 2), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(LaterStops(3, 11), (std::vector<int32_t>{12}));
  EXPECT_EQ(LaterStops(6, 1), (std::vector<int32_t>{2, 3}));
  EXPECT_TRUE(LaterStops(1, 10).empty());
  EXPECT_TRUE(LaterStops(1, 12).empty());
  EXPECT_TRUE(LaterStops(2, 0).empty());
  EXPECT_TRUE(LaterStops(0, 1).empty());
  EXPECT_TRUE(LaterStops(7, 1).empty());
}

TEST(CartBoarding, TicketCost) {
  EXPECT_EQ(CartTicketCost(2, 4, 1), 4000);
  EXPECT_EQ(CartTicketCost(1, 5, 1), 8000);
  EXPECT_EQ(CartTicketCost(1, 5, 7), 56000);
  EXPECT_EQ(CartTicketCost(1, 12, 3), 66000);
  for (int32_t kind : {0, 8, -1}) EXPECT_EQ(CartTicketCost(1, 5, kind), 1000000) << kind;
}

struct FindCase {
  const char* Name;
  std::vector<TBagSlot> Bag;
  int32_t Line, Current, Destination, Party;
  bool InTeam;
  bool Found;
  size_t Chosen;  // the bag entry used
  uint8_t PassDestination;
};

TEST(CartBoarding, FindsTheTicketOfATrip) {
  const FindCase cases[] = {
      {"the cheaper of two fitting tickets", {Ticket(1, 1, 1, 5), Ticket(1, 2, 1, 4)}, 1, 2, 4, 1, false, true, 1, 0},
      {"the earlier on equal cost", {Ticket(1, 1, 1, 5, 9), Ticket(1, 1, 1, 5, 8)}, 1, 2, 4, 1, false, true, 0, 0},
      {"from a later stop does not fit", {Ticket(1, 3, 1, 9)}, 1, 2, 4, 1, false, false, 0, 0},
      {"to an earlier stop does not fit", {Ticket(1, 1, 1, 3)}, 1, 2, 4, 1, false, false, 0, 0},
      {"another line's ticket does not fit", {Ticket(2, 1, 1, 9)}, 1, 2, 4, 1, false, false, 0, 0},
      {"alone a group ticket does not fit", {Ticket(1, 1, 7, 9)}, 1, 2, 4, 1, false, false, 0, 0},
      {"alone with a group ticket and a pass the pass is used",
       {Ticket(1, 1, 7, 9), Item(38102, 5, 3)}, 1, 2, 4, 1, false, true, 1, 4},
      {"a team member alone may use any kind", {Ticket(1, 1, 7, 9)}, 1, 2, 4, 1, true, true, 0, 0},
      {"a leader of four fits a group ticket", {Ticket(1, 1, 1, 9), Ticket(1, 1, 7, 9)}, 1, 2, 4, 4, true, true, 1, 0},
      {"a leader of four does not fit individual tickets", {Ticket(1, 1, 1, 9)}, 1, 2, 4, 4, true, false, 0, 0},
      {"the highest pass held", {Item(38104), Item(38101), Item(38103)}, 3, 1, 5, 1, false, true, 0, 5},
      {"the first entry of the highest pass", {Item(38105, 1), Item(38105, 2)}, 5, 1, 2, 1, false, true, 0, 2},
      {"a line ticket before a pass", {Item(38105), Ticket(6, 1, 1, 2)}, 6, 1, 2, 1, false, true, 1, 0},
      {"nothing held", {Item(38001), Item(38106), Item(38100)}, 2, 1, 2, 1, false, false, 0, 0},
      {"an empty bag", {}, 1, 1, 2, 1, false, false, 0, 0},
  };
  for (const FindCase& c : cases) {
    TBoardingTicket out{1, 2, 3, 4};
    const bool found = FindCartTicket(c.Bag.data(), c.Bag.size(), c.Line, c.Current, c.Destination, c.Party,
                                      c.InTeam, out);
    EXPECT_EQ(found, c.Found) << c.Name;
    if (!found) {
      EXPECT_EQ(out.Item, 1) << c.Name;  // untouched
      continue;
    }
    const TBagSlot& used = c.Bag[c.Chosen];
    EXPECT_EQ(out.Item, used.ItemId) << c.Name;
    EXPECT_EQ(out.Value, static_cast<uint16_t>(used.Extra)) << c.Name;
    EXPECT_EQ(out.Key, used.Key) << c.Name;
    EXPECT_EQ(out.PassDestination, c.PassDestination) << c.Name;
  }
}

}  // namespace cart_boarding_test
