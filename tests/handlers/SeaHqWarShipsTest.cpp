// The sea-headquarters war on the ship manager's own tables: the manager is
// the war's side while it exists; a tower remembers where it fired and its
// hits flash there in its own flash slot (stepped, drawn and freed with the
// sea); durability, looks and numbers reach the equipment; the camps and the
// visibility reach the ships, and the own camp handles the stored list
// again; a refused fort clears the own ship's request.
#include <gtest/gtest.h>

#include <string>

#include "core/Lifetime.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "handlers/SecondLevelRoutines.h"
#include "scene/TDru_AmmuManager.h"
#include "sea/model/SeaHqBattleSide.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TGYT_HitNumJump.h"
#include "sea/model/Tmek_SeaZoneEqu.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "support/RequestTestSupport.h"

namespace sea_hq_war_ships_test {

using request_test::SenderWorld;

std::string Word(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Int(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Word(static_cast<uint16_t>(u & 0xFFFF)) + Word(static_cast<uint16_t>(u >> 16));
}
std::string Sub(uint8_t sub) { return std::string(1, static_cast<char>(sub)); }
std::string Record(uint8_t kind, uint16_t x, uint16_t y, int32_t value) {
  return std::string(1, static_cast<char>(kind)) + Word(x) + Word(y) + Int(value);
}

constexpr int32_t kOwn = request_test::kOwnId;

class SeaHqWarShips : public ::testing::Test {
 protected:
  SeaHqWarShips() {
    CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
    // Number 1 a gate, 2 a fort, 3 a mine, 4 a cannon tower at (100, 100).
    CommandPanelState->SeaHqLayout = Word(4) + Record(20, 5344, 5584, 8000) + Record(30, 6000, 4000, 5000) +
                                     Record(50, 7000, 3000, 1) + Record(40, 100, 100, 900);
    HandleSeaZoneEquipmentList(CommandPanelState->SeaHqLayout);
  }
  TDru_BoatManager& M() { return *Dru_BoatManager; }
  Tmek_SeaZoneEqu& E(size_t i) { return *M().SeaZoneEquipment[i]; }
  SenderWorld world;
};

TEST_F(SeaHqWarShips, TheManagerIsTheWarsSideWhileItExists) {
  EXPECT_EQ(SeaHqBattle, static_cast<TSeaHqBattleSide*>(Dru_BoatManager));
  ASSERT_EQ(M().SeaZoneEquCount, 4);
  TSeaZoneEquipmentState e;
  EXPECT_FALSE(M().Equipment(4, e)) << "beyond the count";
  EXPECT_FALSE(M().Equipment(-1, e));
  ASSERT_TRUE(M().Equipment(3, e));
  EXPECT_EQ(e.Kind, 40);
  EXPECT_EQ(e.Durability, 900);
  StageLifetime().End();
  EXPECT_EQ(SeaHqBattle, nullptr);
}

TEST_F(SeaHqWarShips, ATowersMissFlashesAtItsRememberedTargetAndLeavesWhenDone) {
  OnLandAndHouse(Sub(82) + Word(4) + Word(2100) + Word(3100));
  EXPECT_EQ(E(3).TargetX, 2100);
  EXPECT_EQ(E(3).TargetY, 3100);
  OnLandAndHouse(Sub(82) + Word(2) + Word(50) + Word(60));  // a fort does not fire
  EXPECT_EQ(E(1).TargetX, 0);
  // 83 for equipment 4 at (100, 100), a miss: the flash at the target - (30, 65).
  OnLandAndHouse(Sub(83) + Word(4) + Word(100) + Word(100) + std::string(1, '\0'));
  ASSERT_NE(E(3).Flashes[1], nullptr);
  EXPECT_EQ(E(3).Flashes[1]->Kind, 15);
  EXPECT_EQ(E(3).Flashes[1]->X, 2100 - 30);
  EXPECT_EQ(E(3).Flashes[1]->Y, 3100 - 65);
  for (int i = 0; i < 500 && !E(3).Flashes[1]->Done; ++i) {
    world.Clock().Advance(20);
    M().DrawEffects(0, 0);
  }
  ASSERT_TRUE(E(3).Flashes[1]->Done) << "drawing steps it";
  M().Update();
  EXPECT_EQ(E(3).Flashes[1], nullptr);
}

TEST_F(SeaHqWarShips, AGateWornToNothingShowsItsNumberAndTheBrokenLook) {
  ASSERT_NE(E(0).HitNumber, nullptr) << "a gate has a floating number";
  EXPECT_EQ(E(0).HitNumber->DigitCount, 0) << "not started yet";
  EXPECT_EQ(E(2).HitNumber, nullptr) << "a mine has none";
  OnLandAndHouse(Sub(84) + Word(1) + Int(0));
  EXPECT_EQ(E(0).Durability, 0);
  EXPECT_EQ(E(0).Look, 41199u);
  const TGYT_HitNumJump& number = *E(0).HitNumber;
  EXPECT_FALSE(number.Finished);
  EXPECT_EQ(number.DigitCount, 1);
  EXPECT_EQ(number.Value, 0);
  EXPECT_EQ(number.Digits[4].X, 5344) << "laid out from the gate's x";
  EXPECT_EQ(number.Digits[0].X, 5344 + 60);
  EXPECT_EQ(number.Digits[0].Y, 5584);
  OnLandAndHouse(Sub(85) + Word(2));
  EXPECT_EQ(E(1).Look, 41203u);
  ASSERT_NE(E(1).Flashes[1], nullptr);
  EXPECT_EQ(E(1).Flashes[1]->Kind, 16);
  OnLandAndHouse(Sub(90) + Int(1234));
  const TGYT_HitNumJump& mark = M().SeaZoneMark->HitNumber;
  EXPECT_FALSE(mark.Finished);
  EXPECT_EQ(mark.DigitCount, 4);
  EXPECT_EQ(mark.Value, 1234);
  EXPECT_EQ(mark.Digits[0].X, 7312 + 60);
  EXPECT_EQ(mark.Digits[0].Y, 3814);
  // Drawn with the sea's effects: two seconds after the first drawing the
  // numbers are finished.
  M().DrawEffects(0, 0);
  world.Clock().Advance(2001);
  M().DrawEffects(0, 0);
  EXPECT_TRUE(M().SeaZoneMark->HitNumber.Finished);
  EXPECT_TRUE(E(0).HitNumber->Finished);
}

TEST_F(SeaHqWarShips, TheHeadquartersGunLobsAShellFromItsPlaceThatLandsOnTheTarget) {
  TDru_AmmuManager::Release();
  OnLandAndHouse(Sub(82) + Word(10000) + Word(7000) + Word(3500));
  ASSERT_NE(Dru_AmmuManager, nullptr) << "the shot makes the projectile manager";
  TDru_AmmuManager& ammo = *Dru_AmmuManager;
  const TDru_Ammunition* shell = ammo.ProjectileAt(0);
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->Id, 1u);
  EXPECT_EQ(shell->Kind, TDru_Ammunition::kLobbedShot);
  EXPECT_EQ(shell->State, TDru_Ammunition::kLob);
  EXPECT_EQ(shell->LauncherClass, TDru_Ammunition::kLobClass);
  EXPECT_EQ(shell->StartX, 7368);
  EXPECT_EQ(shell->StartY, 3912);
  EXPECT_EQ(shell->TargetX, 7000);
  EXPECT_EQ(shell->TargetY, 3500);
  EXPECT_TRUE(shell->ReportLanding);
  EXPECT_FALSE(shell->NpcShot);
  EXPECT_EQ(shell->Owner, static_cast<TAmmunitionOwner*>(&ammo));
  // The muzzle flash at the gun, free-standing, with owner id 1.
  const TDru_AmmuFire* muzzle = ammo.EffectAt(0);
  ASSERT_NE(muzzle, nullptr);
  EXPECT_EQ(muzzle->Kind, 1);
  EXPECT_EQ(muzzle->Id, 1);
  EXPECT_EQ(muzzle->X, 7368);
  EXPECT_EQ(muzzle->Y, 3912);
  EXPECT_EQ(muzzle->AttachedIndex, -1);

  // The same lob outside the manager, on the same clock steps.
  TDru_Ammunition twin;
  twin.Create(TDru_Ammunition::kLobbedShot, 45, 7368, 3912, 7000, 3500, TDru_Ammunition::kLobClass);
  twin.State = TDru_Ammunition::kLob;
  bool rose = false;
  int ticks = 0;
  while (ammo.LiveProjectiles > 0 && ticks < 1000) {
    world.Clock().Advance(20);
    ammo.UpdateProjectiles();
    twin.Step();
    if (const TDru_Ammunition* s = ammo.ProjectileAt(0)) {
      EXPECT_EQ(s->X, twin.X);
      EXPECT_EQ(s->Y, twin.Y);
      rose = rose || s->LobHeight < 0;
    }
    ++ticks;
  }
  EXPECT_TRUE(rose) << "it flies on an arc";
  ASSERT_EQ(ammo.LiveProjectiles, 0) << "the landed shell is freed";
  EXPECT_EQ(ammo.ProjectileAt(0), nullptr);
  EXPECT_EQ(twin.State, TDru_Ammunition::kEnded);
  EXPECT_EQ(twin.X, 7000);
  EXPECT_EQ(twin.Y, 3500);
  // 552 px at 250 px a second.
  EXPECT_GE(ticks * 20, 2200);
  EXPECT_LE(ticks * 20, 2240);
}

TEST_F(SeaHqWarShips, TheHeadquartersHitsAndItsOwnHitFlashThroughTheProjectileManager) {
  TDru_AmmuManager::Release();
  // 83 for the headquarters: a hit (result 1) and a miss (result 0).
  OnLandAndHouse(Sub(83) + Word(10000) + Word(500) + Word(600) + "\x01" + Word(10000) + Word(500) + Word(600) +
                 std::string(1, '\0'));
  ASSERT_NE(Dru_AmmuManager, nullptr);
  TDru_AmmuManager& ammo = *Dru_AmmuManager;
  struct Want {
    uint8_t Kind;
    int32_t X, Y;
  } const want[] = {{2, 390, 440}, {15, 445, 520}, {2, 7300, 3740}, {16, 7340, 3780}};
  // 89: the big explosion, then the wreck explosion.
  OnLandAndHouse(Sub(89) + Word(7400) + Word(3900));
  ASSERT_EQ(ammo.LiveEffects, 4);
  for (int i = 0; i < 4; ++i) {
    const TDru_AmmuFire* f = ammo.EffectAt(i);
    ASSERT_NE(f, nullptr) << i;
    EXPECT_EQ(f->Kind, want[i].Kind) << i;
    EXPECT_EQ(f->X, want[i].X) << i;
    EXPECT_EQ(f->Y, want[i].Y) << i;
    EXPECT_EQ(f->Id, 1) << i;
  }
  // They run out as the scene draws them and leave the table.
  for (int i = 0; i < 500 && ammo.LiveEffects > 0; ++i) {
    world.Clock().Advance(20);
    ammo.DrawEffects(0, 0);
  }
  EXPECT_EQ(ammo.LiveEffects, 0);
  EXPECT_EQ(ammo.EffectsPresent, 0);
}

TEST_F(SeaHqWarShips, CampsAndVisibilityReachTheShipsAndTheOwnCampHandlesTheListAgain) {
  M().OwnShipId = kOwn;
  M().AddShip(kOwn, 1, "", 5000, 5000, 100, 100);
  M().AddShip(55, 1, "", 5100, 5000, 100, 100);
  const Tmek_SeaZoneEqu* before = M().SeaZoneEquipment[0].get();
  OnLandAndHouse(Sub(86) + Int(55) + "\x02" + Int(999) + "\x01");
  EXPECT_EQ(M().BoatOfId(55)->Side, 2);
  EXPECT_EQ(M().SeaZoneEquipment[0].get(), before) << "the own camp did not change";
  OnLandAndHouse(Sub(86) + Int(kOwn) + "\x02");
  EXPECT_EQ(M().OwnShip->Side, 2);
  EXPECT_NE(M().SeaZoneEquipment[0].get(), before) << "the stored list handled again";
  EXPECT_EQ(M().SeaZoneEquCount, 4);
  OnLandAndHouse(Sub(88) + Int(55) + "\x01");
  EXPECT_TRUE(M().BoatOfId(55)->Hidden);
  OnLandAndHouse(Sub(88) + Int(55) + "\x03");
  EXPECT_TRUE(M().BoatOfId(55)->Hidden) << "another value changes nothing";
  OnLandAndHouse(Sub(88) + Int(55) + "\x02");
  EXPECT_FALSE(M().BoatOfId(55)->Hidden);
  // A refused fort clears the request; an accepted one keeps it.
  M().OwnShip->RequestedFort = 2;
  OnLandAndHouse(Sub(87) + "\x01");
  EXPECT_EQ(M().OwnShip->RequestedFort, 2);
  OnLandAndHouse(Sub(87) + "\x02");
  EXPECT_EQ(M().OwnShip->RequestedFort, 0);
}

}  // namespace sea_hq_war_ships_test
