// An NPC ship decided on the chased player's client: the wander from cell
// 12 and its steering report, nobody steering a ship without a target, and
// the volleys of a three-gun ship at three targets, one gun a second.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "sea/model/TDru_NpcBoat.h"
#include "support/RequestTestSupport.h"

namespace npc_ship_test {

using request_test::SenderWorld;

constexpr int32_t kOwn = request_test::kOwnId;

std::string U16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string I32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return U16(static_cast<uint16_t>(u & 0xFFFF)) + U16(static_cast<uint16_t>(u >> 16));
}
std::string NpcRecord(int32_t id, uint16_t x, uint16_t y, int32_t target) {
  return I32(id) + U16(500) + U16(x) + U16(y) + I32(target);
}

class NpcShip : public ::testing::Test {
 protected:
  NpcShip() {
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
    SeedProgramRandom(7);
    world.Clock().Advance(10000);
  }
  TDru_BoatManager& M() { return *Dru_BoatManager; }
  TDru_NpcBoat& N() { return *M().NpcAt(0); }
  SenderWorld world;
};

TEST_F(NpcShip, AWanderFromCellTwelveGoesToCellOneTwoThreeFiveOrSeven) {
  for (int run = 0; run < 20; ++run) {
    M().NpcShips.Clear();
    ASSERT_EQ(M().AddNpcShip(NpcRecord(100000013, 3000, 3000, kOwn)), 0);
    ASSERT_EQ(N().CurrentCell, 12);
    world.TakeQueued();
    world.Clock().Advance(4100);
    M().Update();
    const uint8_t cell = N().CurrentCell;
    EXPECT_TRUE(cell == 1 || cell == 2 || cell == 3 || cell == 5 || cell == 7) << int{cell};
    const TSeaArea4& c = N().PatrolCells[cell - 1];
    EXPECT_GT(N().DestX, c.Left);
    EXPECT_LT(N().DestX, c.Right);
    EXPECT_GT(N().DestY, c.Top);
    EXPECT_LT(N().DestY, c.Bottom);
    // One steering report: [9C 3C] with the id, heading, destination and octant.
    const std::vector<std::string> sent = world.TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
  }
}

TEST_F(NpcShip, WithoutATargetOrWithAnotherTargetNoClientSteersOrFires) {
  for (int32_t target : {0, 777}) {
    M().NpcShips.Clear();
    ASSERT_EQ(M().AddNpcShip(NpcRecord(100000015, 3000, 3000, target)), 0);
    M().AddShip(777, 1, "", 3100, 3100, 100, 100);
    world.TakeQueued();
    for (int i = 0; i < 10; ++i) {
      world.Clock().Advance(1100);
      M().Update();
    }
    EXPECT_TRUE(world.TakeQueued().empty()) << target;
    EXPECT_EQ(N().CurrentCell, 12);
  }
}

TEST_F(NpcShip, AKindFiveShipAtThreeTargetsFiresNineShotsThreeASecond) {
  // An idle NPC ship chasing the own ship: no steering, only its guns.
  ASSERT_EQ(M().AddNpcShip(NpcRecord(100000015, 3000, 3000, kOwn)), 0);
  N().Action = TDru_NpcBoat::kIdle;
  ASSERT_EQ(N().GunCount, 3);
  const int32_t points[3][2] = {{3000, 3250}, {3030, 3250}, {2970, 3250}};
  for (const auto& p : points) ASSERT_NE(N().AimAngle(p[0], p[1]), -1);
  M().AddShip(kOwn, 1, "", points[0][0], points[0][1], 100, 100);
  M().AddShip(60, 1, "", points[1][0], points[1][1], 100, 100);
  M().AddShip(61, 1, "", points[2][0], points[2][1], 100, 100);
  M().AddShip(62, 1, "", 9000, 9000, 100, 100);  // outside the alert area
  world.TakeQueued();
  std::vector<size_t> perSecond;
  for (int i = 0; i < 4; ++i) {
    M().Update();
    perSecond.push_back(world.TakeQueued().size());
    world.Clock().Advance(1001);
  }
  EXPECT_EQ(perSecond, (std::vector<size_t>{3, 3, 3, 0}));
  EXPECT_TRUE(N().VolleyDone);
  // The next scan 8 s after the first starts a new volley.
  world.Clock().Advance(5000);
  M().Update();
  EXPECT_EQ(world.TakeQueued().size(), 3u);
}

}  // namespace npc_ship_test
