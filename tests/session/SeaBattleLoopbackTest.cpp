// The sea battle over the loopback test server, as the demo player meets
// it: aboard the own ship on sea map 9801 "#pirates" brings a kind-3 pirate
// chasing it; the chased client steers it and fires its guns ([9C 3E]),
// the server answers each shot ([186] 51) and the shot flies, its landing
// report ([9C 40]) comes back as the landing and the durability ([186] 52,
// 53): splinters, then fire once the ship is low; "#sinkpirate" sinks the
// pirate, which fires no more. On the sea headquarters' map 9857 "#seahq"
// gives the ship manager the tower and the gate and "#hqfire" shows the
// tower's hit on the own ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "LoopbackDemo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/ShipLooks.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_NpcBoat.h"
#include "sea/model/Tmek_SeaZoneEqu.h"
#include "testkit/SeaScript.h"
#include "testkit/TileMapWriter.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace sea_battle_loopback_test {

using testkit::SeaScript;

struct SeaBattleLoopback : session_test::LoopbackDemo {
  bool Run(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] {
      accounts.Sea.Step(world.GameClock());
      if (SceneCtrl) SceneCtrl->DrawMapView();
    });
  }
  static TDru_NpcBoat* Pirate(int32_t id) {
    return Dru_BoatManager ? Dru_BoatManager->NpcShips.At(Dru_BoatManager->IndexOfNpcId(id)) : nullptr;
  }
  static bool HasFlash(uint8_t kind) {
    for (int32_t i = 0; Dru_BoatManager && i < Dru_BoatManager->Flashes.Used(); ++i)
      if (const TDru_AmmuFire* f = Dru_BoatManager->Flashes.At(i); f && f->Kind == kind) return true;
    return false;
  }
  static const TDru_Ammunition* PirateShot() {
    for (int32_t i = 0; Dru_BoatManager && i < Dru_BoatManager->Projectiles.Used(); ++i)
      if (const TDru_Ammunition* p = Dru_BoatManager->Projectiles.At(i); p && p->NpcShot) return p;
    return nullptr;
  }
};

TEST_F(SeaBattleLoopback, APirateChasesAndFiresTheShipBurnsThePirateSinksAndTheTowerFires) {
  std::string error;
  ASSERT_TRUE(testkit::WriteTileMapData(world.Data().Path(), error)) << error;
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(Run([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan(); })) << world.ErrorLog();

  Chat("#sea");
  ASSERT_TRUE(Run([] {
    return SceneCtrl->MapNumber == SeaScript::kSeaMap && SceneCtrl->SceneChanging == 0 && Dru_BoatManager &&
           Dru_BoatManager->OwnShip && Dru_BoatManager->BoatOfId(SeaScript::kSecondOther);
  })) << world.ErrorLog();
  TDru_Boat& own = *Dru_BoatManager->OwnShip;
  own.X = own.OriginX = SeaScript::kStartX;
  own.Y = own.OriginY = SeaScript::kStartY;

  // The pirate appears west of the own ship, chasing it.
  Chat("#pirates");
  ASSERT_TRUE(Run([] { return Pirate(SeaScript::kFirstPirate) != nullptr; })) << world.ErrorLog();
  TDru_NpcBoat& pirate = *Pirate(SeaScript::kFirstPirate);
  EXPECT_EQ(pirate.Kind, 3);
  EXPECT_EQ(pirate.Target, OwnMan()->Id);
  EXPECT_EQ(pirate.X, SeaScript::kStartX + SeaScript::kPirateOffsetX);
  EXPECT_EQ(pirate.MaxDurability, 1500);

  // It fires: the server answers the shot and it flies, with the muzzle
  // flash, reporting where it lands.
  ASSERT_TRUE(Run([] { return PirateShot() != nullptr; })) << world.ErrorLog();
  EXPECT_GE(accounts.Sea.PirateShots, 1);
  EXPECT_TRUE(PirateShot()->ReportLanding);
  EXPECT_TRUE(HasFlash(1));

  // The landing report comes back as a hit on the own ship: splinters and
  // the kind-3 ship's wood burst, and a lower durability.
  ASSERT_TRUE(Run([&] { return accounts.Sea.Landings >= 1 && (HasFlash(3) || HasFlash(7)); }))
      << world.ErrorLog();
  ASSERT_FALSE(accounts.Sea.LandingShips.empty());
  EXPECT_NE(std::find(accounts.Sea.LandingShips.front().begin(), accounts.Sea.LandingShips.front().end(), own.Id),
            accounts.Sea.LandingShips.front().end());
  EXPECT_LT(own.Durability, SeaScript::kMaximum);
  EXPECT_EQ(own.Durability, accounts.Sea.Durability[own.Id]);
  EXPECT_EQ(own.Look, own.Durability * 10 > SeaScript::kMaximum * 3 ? 20603u : 20608u);

  // This client is the chased one: it steers the pirate, and the server's
  // motion record moves it toward the own ship.
  ASSERT_TRUE(Run([&] { return accounts.Sea.PirateSteerings >= 1 && (pirate.VelocityX != 0 || pirate.VelocityY != 0); }))
      << world.ErrorLog();
  const int32_t pirateX = pirate.X, pirateY = pirate.Y;
  ASSERT_TRUE(Run([&] { return std::abs(pirate.X - pirateX) + std::abs(pirate.Y - pirateY) > 5; }));
  EXPECT_EQ(pirate.Target, OwnMan()->Id);

  // More volleys: below three tenths the ship burns where it is hit.
  ASSERT_TRUE(Run([&] { return own.Durability <= SeaScript::kMaximum * 3 / 10 && HasFlash(10); }))
      << world.ErrorLog() << " durability " << own.Durability << " shots " << accounts.Sea.PirateShots;
  EXPECT_EQ(own.Look, 20608u);
  EXPECT_EQ(own.Durability, accounts.Sea.Durability[own.Id]);

  // Sunk, the pirate fires no more.
  Chat("#sinkpirate");
  ASSERT_TRUE(Run([&] { return pirate.Action == TDru_NpcBoat::kSunk; })) << world.ErrorLog();
  EXPECT_EQ(pirate.Look, kSmallWreckLook);
  const int shots = accounts.Sea.PirateShots;
  const uint32_t sunkAt = world.GameClock();
  Run([&] { return world.GameClock() > sunkAt + 9000; });
  EXPECT_EQ(accounts.Sea.PirateShots, shots);

  // The sea headquarters: the tower beside the own ship, and the gate.
  Chat("#seahq");
  ASSERT_TRUE(Run([] {
    return SceneCtrl->MapNumber == SeaScript::kHeadquartersMap && SceneCtrl->SceneChanging == 0 && Dru_BoatManager &&
           Dru_BoatManager->OwnShip && Dru_BoatManager->SeaZoneEquCount == 2;
  })) << world.ErrorLog();
  TDru_BoatManager& m = *Dru_BoatManager;
  EXPECT_TRUE(m.SeaZoneListReceived);
  const Tmek_SeaZoneEqu& tower = *m.SeaZoneEquipment[0];
  EXPECT_EQ(tower.Kind, 40);
  EXPECT_EQ(tower.X, SeaScript::kTowerX);
  EXPECT_EQ(tower.Number, 1);
  EXPECT_EQ(m.SeaZoneEquipment[1]->Kind, 20);
  EXPECT_EQ(m.SeaZoneEquipment[1]->GateShape, 1);
  ASSERT_TRUE(Run([] { return Dru_BoatManager->OwnShip->X == SeaScript::kHeadquartersX; }));

  // The tower fires at the own ship and hits it: the hit shows at the
  // point the tower aimed at.
  Chat("#hqfire");
  ASSERT_TRUE(Run([] { return Dru_BoatManager->SeaZoneEquipment[0]->Flashes[1] != nullptr; })) << world.ErrorLog();
  const Tmek_SeaZoneEqu& fired = *Dru_BoatManager->SeaZoneEquipment[0];
  EXPECT_EQ(fired.TargetX, SeaScript::kHeadquartersX);
  EXPECT_EQ(fired.TargetY, SeaScript::kHeadquartersY);
  EXPECT_EQ(fired.Flashes[1]->Kind, 2);
  EXPECT_EQ(fired.Flashes[1]->X, SeaScript::kHeadquartersX - 130);
  EXPECT_EQ(fired.Flashes[1]->Y, SeaScript::kHeadquartersY - 155);
  EXPECT_TRUE(server.Faults.empty()) << (server.Faults.empty() ? std::string() : server.Faults.front());
}

}  // namespace sea_battle_loopback_test
