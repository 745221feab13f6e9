// What an NPC ship's id and position decide: kind, maximum durability, gun
// count, and the alert and chase areas clamped to the sea.
#include <gtest/gtest.h>

#include "sea/model/NpcShipRules.h"

namespace {

TEST(NpcShipRules, KindMaximumAndGunsFromTheId) {
  struct TCase {
    int32_t Id;
    uint8_t Kind;
    uint16_t Maximum;
    uint8_t Guns;
  };
  const TCase cases[] = {{100000001, 1, 500, 1},  {100000012, 2, 1000, 1}, {100000023, 3, 1500, 2},
                         {100000034, 4, 2000, 2}, {100000045, 5, 2500, 3}, {100000056, 6, 3000, 3},
                         {100000007, 0, 0, 0},    {100000010, 0, 0, 0},    {-100000003, 0, 0, 0}};
  for (const TCase& c : cases) {
    const uint8_t kind = NpcShipKind(c.Id);
    EXPECT_EQ(kind, c.Kind) << c.Id;
    EXPECT_EQ(NpcMaxDurability(kind), c.Maximum) << c.Id;
    EXPECT_EQ(NpcGunCount(kind), c.Guns) << c.Id;
  }
  EXPECT_FALSE(IsNpcShipId(100000000));
  EXPECT_TRUE(IsNpcShipId(100000001));
}

TEST(NpcShipRules, AreasAreClampedToTheSea) {
  EXPECT_EQ(AlertAreaAround(6000, 5000), (TSeaArea4{5150, 4400, 6850, 5600}));
  EXPECT_EQ(AlertAreaAround(100, 100), (TSeaArea4{0, 0, 950, 700}));
  EXPECT_EQ(AlertAreaAround(12500, 9300), (TSeaArea4{11650, 8700, 12750, 9550}));
  EXPECT_EQ(AlertAreaAround(11949, 8999), (TSeaArea4{11099, 8399, 12799, 9599}));  // on the edge: kept
  EXPECT_EQ(ChaseAreaAround(6000, 5000), (TSeaArea4{5750, 4800, 6250, 5200}));
  EXPECT_EQ(ChaseAreaAround(12700, 50), (TSeaArea4{12450, 0, 12750, 250}));
}

}  // namespace
