// The figure of a ship for its durability: the wrecks, the healthy and the
// damaged figures by kind, the 30 % border in single floats, a maximum of
// 0 and the ghost ship that keeps its look.
#include <gtest/gtest.h>

#include "sea/model/ShipLooks.h"
#include "sea/model/TDru_Boat.h"

namespace {

TEST(ShipLooks, LookByKindAndCondition) {
  struct TCase {
    uint8_t Kind;
    int16_t Durability;
    uint16_t Maximum;
    uint32_t Look;
    TShipCondition Condition;
    uint32_t Expected;
  };
  using C = TShipCondition;
  const TCase cases[] = {
      {1, 300, 1000, 1, C::Healthy, 20601},   // 0.3f lies just above 0.3
      {1, 299, 1000, 1, C::Damaged, 20609},
      {8, 900, 1000, 1, C::Healthy, 20601},   {8, 100, 1000, 1, C::Damaged, 20609},
      {2, 900, 1000, 1, C::Healthy, 20602},   {2, 100, 1000, 1, C::Damaged, 20609},
      {4, 900, 1000, 1, C::Healthy, 20604},   {3, 100, 1000, 1, C::Damaged, 20608},
      {6, 900, 1000, 1, C::Healthy, 20606},   {5, 100, 1000, 1, C::Damaged, 20607},
      {7, 900, 1000, 20602, C::Healthy, 20602}, {7, 100, 1000, 20602, C::Damaged, 20602},
      {5, -1, 1000, 20605, C::Sunk, 41094},   {6, -1, 1000, 20606, C::Sunk, 41094},
      {3, -1, 1000, 20603, C::Sunk, 41095},   {8, -1, 1000, 20601, C::Sunk, 41095},
      {7, -1, 1000, 20602, C::Sunk, 20602},
      {1, 0, 0, 20601, C::Unchanged, 20601},  // a maximum of 0 leaves the look
      {1, -1, 0, 20601, C::Unchanged, 20601},
      {3, 900, 1000, 41095, C::Unchanged, 41095},  // a wreck stays a wreck
      {5, 900, 1000, 41094, C::Unchanged, 41094},
  };
  for (const TCase& c : cases) {
    const TShipLook l = ShipLookFor(c.Kind, c.Durability, c.Maximum, c.Look);
    EXPECT_EQ(l.Condition, c.Condition) << int(c.Kind) << " " << c.Durability << "/" << c.Maximum;
    EXPECT_EQ(l.Look, c.Expected) << int(c.Kind) << " " << c.Durability << "/" << c.Maximum;
  }
}

TEST(ShipLooks, ASunkShipFacesUpWithNoFrames) {
  auto b = TDru_Boat::Create(4);
  b->Direction = 5;
  b->Frame = 2;
  EXPECT_EQ(b->UpdateLook(-1, 2000), TShipCondition::Sunk);
  EXPECT_EQ(b->Look, kSmallWreckLook);
  EXPECT_EQ(b->Direction, 0);
  EXPECT_EQ(b->Frame, 0);
  EXPECT_EQ(b->FrameCount, 0);
  EXPECT_EQ(b->UpdateLook(2000, 2000), TShipCondition::Unchanged);
  EXPECT_EQ(b->Look, kSmallWreckLook);
}

TEST(ShipLooks, TheDefaultLookStaysWithoutAMaximum) {
  auto b = TDru_Boat::Create(3);
  EXPECT_EQ(b->UpdateLook(0, 0), TShipCondition::Unchanged);
  EXPECT_EQ(b->Look, 20603u);
  EXPECT_EQ(b->FrameCount, 4);
}

}  // namespace
