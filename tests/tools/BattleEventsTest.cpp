// The test server's running-battle events: the flight request is granted
// on an exit cell of the sample battle area and refused elsewhere, the own
// fighter's cell following its placement and steps; the event commands are
// taken and other texts are not.
#include <gtest/gtest.h>

#include <string>

#include "testkit/BattleEvents.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace battle_events_test {

using testkit::Byte;
using testkit::Le32;

TEST(BattleEvents, AFlightIsGrantedOnAnExitCellOnly) {
  testkit::TestGameServer server;
  testkit::BattleEvents events;
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  events.Start(12, 10);
  EXPECT_TRUE(events.Take(server, Byte(249), ownId));
  EXPECT_EQ(events.FlightsRefused, 1);
  // A step onto the exit cell (10, 1) of the sample area: noted, not taken.
  EXPECT_FALSE(events.Take(server, Byte(211) + Byte(10) + Byte(1) + Byte(0) + Le32(0), ownId));
  EXPECT_TRUE(events.Take(server, Byte(249), ownId));
  EXPECT_EQ(events.FlightsGranted, 1);
  // Another fighter's placement leaves the own cell; the own one moves it.
  const auto placement = [](int32_t id, int row, int col) { return Byte(227) + Le32(id) + Byte(row) + Byte(col) + Byte(2) + Byte(0); };
  EXPECT_FALSE(events.Take(server, placement(ownId + 1, 12, 10), ownId));
  EXPECT_EQ(events.OwnRow, 10);
  EXPECT_FALSE(events.Take(server, placement(ownId, 11, 19), ownId));
  EXPECT_EQ(events.OwnRow, 11);
  EXPECT_EQ(events.OwnColumn, 19);
  EXPECT_TRUE(events.Take(server, Byte(249), ownId));
  EXPECT_EQ(events.FlightsGranted, 2);
  EXPECT_FALSE(events.Take(server, Byte(226), ownId));
}

TEST(BattleEvents, TheEventCommandsAreTakenAndOthersAreNot) {
  testkit::TestGameServer server;
  testkit::BattleEvents events;
  for (const char* text : {"#npc", "#thinker 0", "#thinker 1", "#closing 1", "#closing 5"})
    EXPECT_TRUE(events.Command(server, text)) << text;
  for (const char* text : {"#closing 6", "#closing", "#thinker 2", "#npcs"}) EXPECT_FALSE(events.Command(server, text)) << text;
  EXPECT_EQ(testkit::BattleEvents::JoiningNpcId(), 100000000 + 2 * 100000 + 50031);
}

}  // namespace battle_events_test
