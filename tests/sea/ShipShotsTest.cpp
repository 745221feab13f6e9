// The ship manager's shots and flashes: a shot fired through the manager
// flies on the game clock, reports its landing with the ships around and
// leaves the table by itself; the big ships fire from their shifted muzzle;
// the flashes step as they are drawn, follow their ship, burst into
// splashes and leave the table when done; a hit shows the flashes of the
// ship's kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "sea/model/SeaGeometry.h"
#include "sea/model/SeaShotEffects.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "sea/model/TDru_NpcBoat.h"
#include "support/RequestTestSupport.h"
#include "testkit/LittleEndian.h"

namespace ship_shots_test {

using request_test::SenderWorld;

constexpr int32_t kOwn = request_test::kOwnId;
constexpr int32_t kSmallNpc = 100000011;  // kind 1: no muzzle shift

using testkit::Le16;
using testkit::Le32;
std::string NpcRecord(int32_t id, uint16_t x, uint16_t y, int32_t target) {
  return Le32(id) + Le16(500) + Le16(x) + Le16(y) + Le32(target);
}

class ShipShots : public ::testing::Test {
 protected:
  ShipShots() {
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  }
  TDru_BoatManager& M() { return *Dru_BoatManager; }
  std::vector<std::string> Sent() { return request_test::HexList(world.TakeQueued()); }
  static std::vector<std::string> Expect(const std::string& notation) {
    return request_test::HexList(SenderWorld::Expected(notation));
  }
  // Draws the effects every 20 ms until the flash of slot 0 is done (at
  // most `limit` frames); the frames drawn.
  int DrawUntilDone(int limit = 500) {
    int frames = 0;
    while (M().Flashes.At(0) && !M().Flashes.At(0)->Done && frames < limit) {
      world.Clock().Advance(20);
      M().DrawEffects(0, 0);
      ++frames;
    }
    return frames;
  }
  SenderWorld world;
};

TEST_F(ShipShots, AnNpcShotAtTheOwnCharacterReportsItsLandingAndLeavesTheTable) {
  M().AddShip(kOwn, 1, "", 1600, 1000, 100, 100);
  M().AddShip(55, 1, "", 1650, 1050, 100, 100);
  ASSERT_EQ(M().AddNpcShip(NpcRecord(kSmallNpc, 1000, 1000, kOwn)), 0);
  // The NPC ship neither steers nor fires on its own during the flight.
  TDru_NpcBoat& npc = *M().NpcAt(0);
  npc.Action = TDru_NpcBoat::kIdle;
  npc.LastTargetScan = GameClockMs();
  npc.VolleyDone = true;
  M().FireShot(kSmallNpc, 1600, 1000, 321, 1, 30, false, 1);
  TDru_Ammunition* shot = M().Projectiles.At(0);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Owner, static_cast<TAmmunitionOwner*>(&M()));
  EXPECT_TRUE(shot->ReportLanding);  // the NPC chases the own character
  EXPECT_TRUE(shot->NpcShot);
  // The same flight outside the manager tells where the shot lands.
  TDru_Ammunition twin;
  twin.Create(1, 30, 1000, 1000, 1600, 1000, 1, false);
  twin.State = TDru_Ammunition::kBallistic;
  int steps = 0;
  while (M().Projectiles.Used() > 0 && steps < 2000) {
    world.Clock().Advance(20);
    M().Update();
    twin.Step();
    ++steps;
  }
  ASSERT_EQ(M().Projectiles.Used(), 0);
  ASSERT_EQ(twin.State, TDru_Ammunition::kEnded);
  const uint8_t check = TDru_Ammunition::LandingCheck(321, twin.X, twin.Y);
  // An NPC's shot names the player ships around, the own one among them.
  EXPECT_EQ(Sent(), Expect("[9C 40] + uint16 321 + uint16 " + std::to_string(twin.X + check) + " + uint16 " +
                           std::to_string(twin.Y + check) + " + uint8 " + std::to_string(check) + " + uint32 " +
                           std::to_string(kOwn) + " + uint32 55"));
}

TEST_F(ShipShots, AShotOfOneIdEndsEveryShotOfThatIdWithoutTouchingOthers) {
  M().AddShip(55, 1, "", 1000, 1000, 100, 100);
  M().FireShot(55, 1600, 1000, 7, 1, 30, false, 1);
  M().FireShot(55, 3000, 3000, 8, 1, 40, false, 1);  // a long flight
  ASSERT_EQ(M().Projectiles.Used(), 2);
  for (int i = 0; i < 2000 && M().Projectiles.At(0); ++i) {
    world.Clock().Advance(20);
    M().Update();
  }
  EXPECT_EQ(M().Projectiles.At(0), nullptr);
  ASSERT_NE(M().Projectiles.At(1), nullptr);
  EXPECT_EQ(M().Projectiles.At(1)->Id, 8u);
  EXPECT_TRUE(Sent().empty());  // neither shot was to report
}

TEST_F(ShipShots, ABigShipFiresFromItsShiftedMuzzleWithTheMuzzleFlashBeside) {
  ASSERT_EQ(M().AddShip(55, 4, "", 2000, 2000, 100, 100), 0);
  M().BoatAt(0)->Direction = 7;
  // Firing straight down from direction 7: the gun 25 px to the right.
  const int32_t tx = 2000, ty = 2600, mx = 2025, my = 2000;
  M().FireShot(55, tx, ty, 9, 2, 30, false, 2);
  const TDru_Ammunition* shot = M().Projectiles.At(0);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->StartX, mx);
  EXPECT_EQ(shot->StartY, my);
  EXPECT_FALSE(shot->NpcShot);
  const TDru_AmmuFire* muzzle = M().Flashes.At(0);
  ASSERT_NE(muzzle, nullptr);
  EXPECT_EQ(muzzle->Kind, 1);
  EXPECT_EQ(muzzle->X, mx - 32);
  EXPECT_EQ(muzzle->Y, my - 40);
  EXPECT_EQ(muzzle->Owner, static_cast<TAmmuFireOwner*>(&M()));
}

TEST_F(ShipShots, AFlashStepsOnlyAsItIsDrawnAndLeavesWhenDone) {
  ASSERT_EQ(M().AddFlash(1, 1, 100, 100, 0), 0);
  world.Clock().Advance(1000);
  M().Update();
  EXPECT_EQ(M().Flashes.At(0)->Frame, 0);  // not drawn: no step
  const int frames = DrawUntilDone();
  ASSERT_TRUE(M().Flashes.At(0)->Done);
  EXPECT_GE(frames * 20, 8 * 100);  // frames 0..8 at one per 100 ms at most
  M().Update();
  EXPECT_EQ(M().Flashes.Used(), 0);
  EXPECT_TRUE(M().EffectsPresent);
  M().DrawEffects(0, 0);
  EXPECT_FALSE(M().EffectsPresent);  // none left
}

TEST_F(ShipShots, AWoodBurstLeavesEightSplashesInTheManagersTable) {
  ASSERT_EQ(M().AddFlash(1, 7, 500, 500, 0), 0);
  DrawUntilDone();
  ASSERT_TRUE(M().Flashes.At(0)->Done);
  int splashes = 0;
  M().Flashes.ForEach([&](int32_t, const TDru_AmmuFire& f) {
    if (f.Kind == 6 && f.Id == 0 && f.Owner == &M()) ++splashes;
  });
  EXPECT_EQ(splashes, 8);
}

TEST_F(ShipShots, AFlashFollowsItsShipAsItIsDrawnAndStaysWhenTheShipIsGone) {
  M().AddShip(55, 1, "", 500, 600, 100, 100);
  ASSERT_EQ(M().AddFlash(1, 3, 480, 560, 55), 0);
  M().BoatAt(0)->X = 700;
  M().BoatAt(0)->Y = 650;
  world.Clock().Advance(20);
  M().DrawEffects(0, 0);
  EXPECT_EQ(M().Flashes.At(0)->X, 680);
  EXPECT_EQ(M().Flashes.At(0)->Y, 610);
  M().RemoveShip(55);
  world.Clock().Advance(20);
  M().DrawEffects(0, 0);
  EXPECT_EQ(M().Flashes.At(0)->X, 680);
}

TEST_F(ShipShots, AHitOnABigShipShowsItsSplintersAndTheWoodBurst) {
  M().AddShip(55, 3, "", 1000, 1000, 100, 100);
  M().ShowShotImpact(4, 3, 1000, 1000, 55, 0);
  ASSERT_EQ(M().Flashes.Used(), 2);
  EXPECT_EQ(M().Flashes.At(0)->Kind, 3);
  EXPECT_EQ(M().Flashes.At(0)->AttachedIndex, 0);
  EXPECT_EQ(M().Flashes.At(1)->Kind, 7);
  EXPECT_EQ(M().Flashes.At(1)->X, 1000 - 135);
  EXPECT_EQ(M().Flashes.At(1)->Y, 1000 - 170);
}

}  // namespace ship_shots_test
