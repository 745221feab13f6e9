// The ship manager's tables and operations: adding and removing ships with
// their slot marks, the looks and the own ship's damage, NPC ships from
// their ids, flashes that follow ships, the full flash table, the screen
// shake, the sailed distance, the alert reports and the contact report of
// the explosive ship.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatFire.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "sea/model/TDru_NpcBoat.h"
#include "support/RequestTestSupport.h"
#include "testkit/LittleEndian.h"

namespace ship_manager_test {

using request_test::SenderWorld;

// The own character of the sender world: its ship is the captained own ship.
constexpr int32_t kOwn = request_test::kOwnId;
constexpr int32_t kNpc = 100000013;  // kind 3

using testkit::Le16;
using testkit::Le32;
std::string NpcRecord(int32_t id, uint16_t durability, uint16_t x, uint16_t y, int32_t target) {
  return Le32(id) + Le16(durability) + Le16(x) + Le16(y) + Le32(target);
}

class ShipManager : public ::testing::Test {
 protected:
  ShipManager() {
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
  }
  TDru_BoatManager& M() { return *Dru_BoatManager; }
  std::vector<std::string> Sent() { return request_test::HexList(world.TakeQueued()); }
  static std::vector<std::string> Expect(const std::string& notation) {
    return request_test::HexList(SenderWorld::Expected(notation));
  }
  SenderWorld world;
};

TEST_F(ShipManager, AKnownShipKeepsItsPlaceAndNameAndOnlyTheOwnShipTakesDurability) {
  M().OwnShipId = kOwn;
  const int32_t own = M().AddShip(kOwn, 3, "Own", 1000, 2000, 0, 0);
  const int32_t other = M().AddShip(55, 1, "Other", 300, 400, 500, 1000);
  ASSERT_EQ(own, 0);
  ASSERT_EQ(other, 1);
  EXPECT_EQ(M().OwnShip, M().BoatAt(0));
  EXPECT_EQ(M().AddShip(kOwn, 5, "New", 1, 2, 700, 900), own);
  const TDru_Boat& o = *M().BoatAt(own);
  EXPECT_EQ(o.X, 1000);
  EXPECT_EQ(o.Y, 2000);
  EXPECT_EQ(o.Name, "Own");
  EXPECT_EQ(o.Kind, 3);
  EXPECT_EQ(o.Durability, 700);
  EXPECT_EQ(o.MaxDurability, 900);
  EXPECT_EQ(M().AddShip(55, 1, "Renamed", 9, 9, 10, 20), other);
  const TDru_Boat& s = *M().BoatAt(other);
  EXPECT_EQ(s.Name, "Other");
  EXPECT_EQ(s.X, 300);
  EXPECT_EQ(s.Durability, 500);
  EXPECT_EQ(s.MaxDurability, 1000);
  EXPECT_EQ(M().AddShip(56, 9, "NoKind", 0, 0, 0, 0), -1);
}

TEST_F(ShipManager, FreeingTheHighestShipLowersTheMarkAndAFreedOwnShipClearsTheReference) {
  M().OwnShipId = kOwn;
  M().AddShip(1, 1, "", 0, 0, 0, 0);
  M().AddShip(2, 1, "", 0, 0, 0, 0);
  M().AddShip(kOwn, 1, "", 0, 0, 0, 0);
  ASSERT_EQ(M().Ships.Used(), 3);
  M().RemoveShip(2);
  EXPECT_EQ(M().Ships.Used(), 3);
  M().RemoveShip(kOwn);
  EXPECT_EQ(M().Ships.Used(), 1);
  EXPECT_EQ(M().OwnShip, nullptr);
  M().RemoveShip(999);  // not present: nothing
  EXPECT_EQ(M().Ships.Used(), 1);
}

TEST_F(ShipManager, ANewOwnShipOfARefusedKindLeavesNoOwnShip) {
  M().OwnShipId = kOwn;
  M().AddShip(kOwn, 1, "", 0, 0, 0, 0);
  ASSERT_NE(M().OwnShip, nullptr);
  // Boarding another ship: the id moves first, then the ship's kind is refused.
  M().OwnShipId = kOwn + 1;
  EXPECT_EQ(M().AddShip(kOwn + 1, 0, "", 0, 0, 0, 0), -1);
  EXPECT_EQ(M().OwnShip, nullptr);
  M().AddShip(kOwn + 1, 2, "", 0, 0, 0, 0);
  ASSERT_NE(M().OwnShip, nullptr);
  EXPECT_EQ(M().OwnShip->Id, kOwn + 1);
}

TEST_F(ShipManager, AMaximumOfZeroLeavesTheDefaultLookAndTheOwnShipsDamageFollowsItsLook) {
  M().OwnShipId = kOwn;
  M().AddShip(kOwn, 3, "", 0, 0, 0, 0);
  TDru_Boat& own = *M().OwnShip;
  EXPECT_EQ(own.Look, 20603u);
  M().UpdateShipLook(own, 299, 1000);
  EXPECT_EQ(own.Look, 20608u);
  EXPECT_TRUE(M().OwnShipDamaged);
  Dru_CtrlBoat->Kind = 3;
  M().PlaceDeckFires();
  EXPECT_TRUE(M().DeckFiresPlaced);
  EXPECT_NE(M().DeckFires[27], nullptr);  // 18 + 10 fires
  M().UpdateShipLook(own, 300, 1000);
  EXPECT_EQ(own.Look, 20603u);
  EXPECT_FALSE(M().OwnShipDamaged);
  EXPECT_FALSE(M().DeckFiresPlaced);
  EXPECT_EQ(M().DeckFires[0], nullptr);
}

TEST_F(ShipManager, NpcShipsTakeKindMaximumGunsAndAreasFromTheirIds) {
  ASSERT_EQ(M().AddNpcShip(NpcRecord(kNpc, 1200, 100, 9590, 0)), 0);
  const TDru_NpcBoat& n = *M().NpcAt(0);
  EXPECT_EQ(n.Kind, 3);
  EXPECT_EQ(n.MaxDurability, 1500);
  EXPECT_EQ(n.Durability, 1200);
  EXPECT_EQ(n.GunCount, 2);
  EXPECT_EQ(n.Name, "");  // no fixed-ship table
  EXPECT_EQ(n.Action, TDru_NpcBoat::kIdle);
  EXPECT_EQ(n.AlertArea, (TSeaArea4{0, 8990, 950, 9550}));
  EXPECT_EQ(n.ChaseArea, (TSeaArea4{0, 9390, 350, 9550}));
  EXPECT_EQ(M().AddNpcShip(NpcRecord(100000017, 100, 0, 0, 0)), -1);  // kind 7: none
  ASSERT_EQ(M().AddNpcShip(NpcRecord(100000021, 100, 500, 500, kOwn)), 1);
  EXPECT_EQ(M().NpcAt(1)->Action, TDru_NpcBoat::kMoving);
  EXPECT_EQ(M().NpcAt(1)->Target, kOwn);
  // A fixed NPC ship without its record: at (0, 0), full durability, unnamed.
  ASSERT_EQ(M().AddFixedNpcShip(100000016), 2);
  const TDru_NpcBoat& f = *M().NpcAt(2);
  EXPECT_EQ(f.X, 0);
  EXPECT_EQ(f.Y, 0);
  EXPECT_EQ(f.Durability, 3000);
  EXPECT_EQ(f.Name, "");
}

TEST_F(ShipManager, AFlashFollowsAShipOnTheMapAndStandsStillOtherwise) {
  M().AddShip(55, 1, "", 500, 600, 0, 0);
  M().AddNpcShip(NpcRecord(kNpc, 1, 900, 900, 0));
  ASSERT_EQ(M().AddFlash(1, 3, 480, 560, 55), 0);
  EXPECT_TRUE(M().EffectsPresent);
  const TDru_AmmuFire& a = *M().Flashes.At(0);
  EXPECT_EQ(a.AttachedIndex, 0);
  EXPECT_EQ(a.OffsetX, 20);
  EXPECT_EQ(a.OffsetY, 40);
  EXPECT_FALSE(a.AttachedNpc);
  M().AddFlash(2, 3, 880, 890, kNpc);
  EXPECT_TRUE(M().Flashes.At(1)->AttachedNpc);
  M().AddFlash(3, 3, 10, 20, 77);  // not on the map
  const TDru_AmmuFire& c = *M().Flashes.At(2);
  EXPECT_EQ(c.AttachedIndex, -1);
  EXPECT_EQ(c.X, 10);
  EXPECT_EQ(c.Y, 20);
}

TEST_F(ShipManager, AFullFlashTableRefusesTheNextAndTheSeaStillSteps) {
  for (int32_t i = 0; i < TDru_BoatManager::kFlashCapacity; ++i) ASSERT_EQ(M().AddFlash(i, 1, 0, 0, 0), i);
  EXPECT_EQ(M().AddFlash(1000, 1, 0, 0, 0), -1);
  M().Update(5000);
  M().DrawEffects(0, 0);
  EXPECT_EQ(M().Flashes.Used(), 1000);
  M().Flashes.At(999)->Done = true;
  M().Update(5100);
  EXPECT_EQ(M().Flashes.Used(), 999);
}

TEST_F(ShipManager, ProjectilesOfAnIdAreRemovedTogether) {
  EXPECT_EQ(M().AddProjectile(7, 1, 30, 0, 0, 100, 100, true, false, 2), 0);
  EXPECT_EQ(M().AddProjectile(8, 1, 30, 0, 0, 100, 100, false, true, 2), 1);
  EXPECT_EQ(M().AddProjectile(7, 1, 30, 0, 0, 100, 100, false, false, 2), 2);
  EXPECT_EQ(M().Projectiles.At(0)->State, TDru_Ammunition::kBallistic);
  EXPECT_TRUE(M().Projectiles.At(0)->ReportLanding);
  EXPECT_TRUE(M().Projectiles.At(1)->NpcShot);
  M().RemoveProjectiles(7);
  EXPECT_EQ(M().Projectiles.Used(), 2);
  EXPECT_EQ(M().Projectiles.At(0), nullptr);
}

TEST_F(ShipManager, TheEleventhShakeStepEndsTheShake) {
  SeedProgramRandom(3);
  M().Shake.Start();
  uint32_t now = 1000;
  for (int step = 1; step <= 10; ++step) {
    now += 101;
    M().Update(now);
    EXPECT_TRUE(M().Shake.Running) << step;
  }
  M().Update(now + 50);  // within 100 ms: no step
  EXPECT_EQ(M().Shake.Steps, 10);
  M().Update(now + 101);
  EXPECT_FALSE(M().Shake.Running);
  EXPECT_EQ(M().Shake.Steps, 0);
}

TEST_F(ShipManager, ShipsNearAPointSkipTheOwnShipUnlessAllPlayerShipsAreAsked) {
  M().OwnShipId = kOwn;
  M().AddShip(kOwn, 1, "", 1000, 1000, 0, 0);
  M().AddShip(5, 1, "", 1499, 1399, 0, 0);
  M().AddShip(6, 1, "", 1500, 1000, 0, 0);  // right edge: out
  M().AddNpcShip(NpcRecord(kNpc, 1, 600, 600, 0));
  EXPECT_EQ(M().ShipIdsNear(1000, 1000), Le32(5) + Le32(kNpc));
  EXPECT_EQ(M().PlayerShipIdsNear(1000, 1000), Le32(kOwn) + Le32(5));
}

TEST_F(ShipManager, TheNpcAlertCheckReportsEnteringAndLeavingItsArea) {
  M().AddNpcShip(NpcRecord(kNpc, 1, 2500, 2300, 0));
  M().Update(5000);
  EXPECT_TRUE(Sent().empty());  // no own ship
  M().OwnShipId = kOwn;
  M().AddShip(kOwn, 1, "", 2000, 2000, 0, 0);
  M().Update(5001);
  EXPECT_EQ(Sent(), Expect("[9C 3F] + uint32 100000013 + uint8 1"));
  EXPECT_EQ(M().NpcAt(0)->Target, kOwn);
  M().OwnShip->X = 5000;
  M().Update(9001);  // within 4000 ms of the last check
  EXPECT_TRUE(Sent().empty());
  M().Update(9002);
  EXPECT_EQ(Sent(), Expect("[9C 3F] + uint32 100000013 + uint8 2"));
  EXPECT_EQ(M().NpcAt(0)->Target, 0);
  // The ghost ship alarms nobody.
  M().OwnShip->X = 2000;
  M().OwnShip->Kind = 7;
  M().Update(14000);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ShipManager, TheSailedDistanceStopsAt800AndKeepsTheLastPoint) {
  M().SailedDistance = 700;
  // Without an own captained ship nothing is steered or counted.
  M().SteerOwnShip(30, 40);
  EXPECT_EQ(M().SailedDistance, 700);
  M().OwnShipId = kOwn;
  M().AddShip(kOwn, 1, "", 0, 0, 0, 0);
  M().SteerOwnShip(30, 40);
  EXPECT_FLOAT_EQ(M().SailedDistance, 750);
  EXPECT_EQ(Dru_CtrlBoat->LastSteerX, 30);
  M().SteerOwnShip(630, 840);
  EXPECT_EQ(M().SailedDistance, 800);
  EXPECT_EQ(Dru_CtrlBoat->LastSteerX, 630);
  M().SteerOwnShip(0, 0);
  EXPECT_EQ(M().SailedDistance, 800);
  EXPECT_EQ(Dru_CtrlBoat->LastSteerX, 630);
  EXPECT_EQ(Dru_CtrlBoat->LastSteerY, 840);
}

TEST_F(ShipManager, AnExplosiveShipTouchingAnNpcShipReportsTheNpcShipsPosition) {
  M().OwnShipId = kOwn;
  M().AddShip(kOwn, 8, "", 1000, 1000, 0, 0);
  M().AddNpcShip(NpcRecord(kNpc, 1, 1050, 1045, 0));
  TDru_Boat& own = *M().OwnShip;
  own.ReportContact(1000, 1000);
  EXPECT_EQ(Sent(), Expect("[9E 45] + uint16 1050 + uint16 1045"));
  EXPECT_TRUE(own.ContactReported);
  own.ReportContact(1000, 1000);  // once per ship
  EXPECT_TRUE(Sent().empty());
  // Another kind reports nothing.
  M().AddShip(9, 3, "", 1000, 1000, 0, 0);
  M().BoatAt(1)->ReportContact(1000, 1000);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ShipManager, SinkingTakesTheWreckLookMovesTheShipDownAndReleasesItsChaser) {
  M().AddShip(55, 5, "", 1000, 1000, 100, 1000);
  M().AddNpcShip(NpcRecord(kNpc, 1, 1200, 1200, 55));
  M().SinkShip(55, 1010, 1020);
  const TDru_Boat& b = *M().BoatAt(0);
  EXPECT_EQ(b.Look, 41094u);
  EXPECT_EQ(b.X, 1010);
  EXPECT_EQ(b.Y, 1090);
  EXPECT_EQ(b.Action, TDru_Boat::kSunk);
  EXPECT_EQ(b.FrameCount, 0);
  EXPECT_EQ(M().NpcAt(0)->Target, 0);
  EXPECT_EQ(Sent(), Expect("[9C 3F] + uint32 100000013 + uint8 2"));
}

TEST_F(ShipManager, ClearingKeepsNoShipWithoutAShipLink) {
  M().AddShip(55, 1, "", 0, 0, 0, 0);
  M().AddNpcShip(NpcRecord(kNpc, 1, 0, 0, 0));
  M().SailedDistance = 300;
  M().ClearShips();
  EXPECT_EQ(M().Ships.Used(), 0);
  EXPECT_EQ(M().NpcShips.Used(), 0);
  EXPECT_EQ(M().SailedDistance, 300);  // reset only with a ship kept
}

TEST_F(ShipManager, TheSetSailAnswerSendsTheCrewListThenTheChoice) {
  Dru_CtrlBoat->CrewList = "AB";
  M().OnSetSailAnswer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Expect("[9C 0F] + text \"AB\"")[0], Expect("[9C 12] + uint8 1")[0]}));
  M().OnSetSailAnswer(false);
  EXPECT_EQ(Sent(), Expect("[9C 12] + uint8 2"));
}

TEST_F(ShipManager, RainStartsAroundTheOwnShipAndStopsWhenItLeaves) {
  M().OwnShipId = kOwn;
  M().AddShip(kOwn, 1, "", 5000, 5000, 0, 0);
  M().StartRain();
  EXPECT_TRUE(M().Raining);
  EXPECT_EQ(M().RainLeft, 4000);
  EXPECT_EQ(M().RainBottom, 6000);
  TDru_Boat& own = *M().OwnShip;
  own.Action = TDru_Boat::kMoving;
  own.OriginX = 6001;
  own.DestX = 7000;
  own.MoveTime = 0;
  M().Update(200);
  EXPECT_FALSE(M().Raining);
}

}  // namespace ship_manager_test
