// The obstacle test of a ship's movement step against the sea map's
// obstacle mask: an island ahead or under the ship stops it, a bow beyond
// the sea's edge never does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/Lifetime.h"
#include "scene/TZil_Draw.h"
#include "sea/model/TDru_Boat.h"

namespace {

class ShipObstacles : public ::testing::Test {
 protected:
  ShipObstacles() {
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    std::fill(Zil_Draw->SeaMask().begin(), Zil_Draw->SeaMask().end(), uint8_t{0});
    ship = TDru_Boat::Create(1);
    ship->VelocityX = 100;
    ship->VelocityY = 50;
  }
  ~ShipObstacles() override { EndAllLifetimes(); }
  // Marks the 48-px sea tile holding the point as an obstacle.
  static void Island(int32_t x, int32_t y) {
    const int32_t tx = x / TZil_Draw::kTile, ty = y / TZil_Draw::kTile;
    Zil_Draw->SeaMask()[static_cast<size_t>(tx >> 3) * TZil_Draw::kMaxHeight + static_cast<size_t>(ty)] |=
        static_cast<uint8_t>(1u << (tx & 7));
  }
  void Place(int32_t x, int32_t y, uint8_t direction) {
    ship->X = x;
    ship->Y = y;
    ship->Direction = direction;
  }

  std::unique_ptr<TDru_Boat> ship;
};

TEST_F(ShipObstacles, OpenWaterKeepsTheVelocity) {
  Place(5000, 5000, 6);
  EXPECT_FALSE(ship->StopAtObstacle());
  EXPECT_EQ(ship->VelocityX, 100);
  EXPECT_EQ(ship->VelocityY, 50);
}

TEST_F(ShipObstacles, ABowOnAnIslandStopsTheShip) {
  Place(5000, 5000, 6);
  Island(5040, 5000);  // the bow of a small ship facing right
  ASSERT_EQ(Zil_Draw->IsShipBlockedAt(5040, 5000), 1);
  EXPECT_TRUE(ship->StopAtObstacle());
  EXPECT_EQ(ship->VelocityX, 0);
  EXPECT_EQ(ship->VelocityY, 0);
}

TEST_F(ShipObstacles, AnIslandUnderTheShipStopsIt) {
  Place(5000, 5000, 2);
  Island(5000, 5000);
  EXPECT_TRUE(ship->StopAtObstacle());
}

TEST_F(ShipObstacles, ABowBeyondTheSeaEdgeNeverStopsTheShip) {
  // Facing right 20 px from the right edge: the bow lies past 12799, and
  // even a blocked tile under the ship does not stop it then.
  Place(12780, 5000, 6);
  Island(12780, 5000);
  EXPECT_FALSE(ship->StopAtObstacle());
  EXPECT_EQ(ship->VelocityX, 100);
  Place(5000, 20, 0);  // the bow above the top edge
  Island(5000, 20);
  EXPECT_FALSE(ship->StopAtObstacle());
}

}  // namespace
