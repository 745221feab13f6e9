// The test server's item next to the own fighter: the client's placement
// 227 of the own fighter (its check byte right) brings an item on the next
// cell; a pickup 228 is answered and logged.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/RequestChecks.h"
#include "testkit/BattleGroundItems.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace battle_ground_items_test {

using std::string_literals::operator""s;
using Cells = std::vector<std::pair<uint8_t, uint8_t>>;

constexpr int32_t kSeed = 4;

std::string Placement(int32_t id, uint8_t row, uint8_t col, int32_t ownId, bool breakCheck = false) {
  const std::string head = "\xE3"s + testkit::Le32(static_cast<uint32_t>(id)) + testkit::Byte(row) +
                           testkit::Byte(col) + testkit::Byte(2);
  uint8_t check = BattleCommandCheck(std::string_view(head), ownId, kSeed);
  if (breakCheck) check = static_cast<uint8_t>(check + 1);
  return head + testkit::Byte(check);
}

TEST(BattleGroundItems, TheOwnPlacementBringsAnItemToTheNextCell) {
  testkit::TestGameServer server;
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  struct Case {
    const char* what;
    std::string request;
    Cells items;
    int refused;
  } cases[] = {
      {"the own fighter", Placement(ownId, 6, 2, ownId), {{6, 3}}, 0},
      {"on the last column the item lies to the left", Placement(ownId, 6, 250, ownId), {{6, 249}}, 0},
      {"another fighter", Placement(ownId + 1, 6, 2, ownId), {}, 0},
      {"a wrong check byte", Placement(ownId, 6, 2, ownId, true), {}, 1},
      {"cut", Placement(ownId, 6, 2, ownId).substr(0, 8), {}, 1},
  };
  for (const Case& c : cases) {
    testkit::BattleGroundItems items;
    EXPECT_TRUE(items.Handle(server, c.request, kSeed)) << c.what;
    EXPECT_EQ(items.Items, c.items) << c.what;
    EXPECT_EQ(items.PlacementsRefused, c.refused) << c.what;
  }
}

TEST(BattleGroundItems, APickupIsAnsweredAndOtherRequestsAreLeft) {
  testkit::TestGameServer server;
  testkit::BattleGroundItems items;
  EXPECT_TRUE(items.Handle(server, "\xE4\x06\x03"s, kSeed));
  EXPECT_TRUE(items.Handle(server, "\xE4\x06"s, kSeed));  // cut: taken, not answered
  EXPECT_EQ(items.Pickups, (Cells{{6, 3}}));
  EXPECT_FALSE(items.Handle(server, "\xE5\x00"s, kSeed));
  EXPECT_FALSE(items.Handle(server, ""s, kSeed));
}

}  // namespace battle_ground_items_test
