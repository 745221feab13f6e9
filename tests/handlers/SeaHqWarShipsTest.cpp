// The sea-headquarters war on the ship manager's own tables: the manager is
// the war's side while it exists; a tower remembers where it fired and its
// hits flash there in its own flash slot (stepped, drawn and freed with the
// sea); durability, looks and numbers reach the equipment; the camps and the
// visibility reach the ships, and the own camp handles the stored list
// again; a refused fort clears the own ship's request.
#include <gtest/gtest.h>

#include <string>

#include "core/Lifetime.h"
#include "handlers/LandAndHouseMessages.h"
#include "handlers/SecondLevelRoutines.h"
#include "sea/model/SeaHqBattleSide.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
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
  OnLandAndHouse(Sub(84) + Word(1) + Int(0));
  EXPECT_EQ(E(0).Durability, 0);
  EXPECT_EQ(E(0).Look, 41199u);
  EXPECT_TRUE(E(0).NumberStarted);
  EXPECT_EQ(E(0).NumberValue, 0);
  EXPECT_EQ(E(0).NumberX, 5344);
  OnLandAndHouse(Sub(85) + Word(2));
  EXPECT_EQ(E(1).Look, 41203u);
  ASSERT_NE(E(1).Flashes[1], nullptr);
  EXPECT_EQ(E(1).Flashes[1]->Kind, 16);
  OnLandAndHouse(Sub(90) + Int(1234));
  EXPECT_TRUE(M().SeaZoneMark->NumberStarted);
  EXPECT_EQ(M().SeaZoneMark->NumberValue, 1234);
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
