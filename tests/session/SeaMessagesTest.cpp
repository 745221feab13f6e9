// The ship messages the ship manager takes: motion records, ships in view,
// leaving and stopping ships that never touch the own ship, landing shots,
// sinking, NPC ships and their chase, and the firing of a ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_AmmuFire.h"
#include "sea/model/TDru_Ammunition.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "sea/model/TDru_NpcBoat.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"



namespace sea_messages_test {

using session_test::SessionWorld;

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kOwnShip = 7001;
constexpr int32_t kOther = 501;

struct SeaMessages : ::testing::Test {
  SeaMessages() {
    world.EnterGame();
    SceneCtrl->MapNumber = 9801;
    SceneCtrl->ViewX = SceneCtrl->ViewY = 0;
    // The near box of the shots is measured from the viewport's corner.
    MapCtrl->ViewLeft = MapCtrl->ViewTop = 0;
    world.TakeQueued();
  }
  void Send(const std::string& payload) { world.Stage().DispatchMessage(186, payload); }
  static std::string Listed(int32_t id, uint8_t kind, uint16_t maximum, uint16_t durability, uint16_t x, uint16_t y) {
    return Le32(static_cast<uint32_t>(id)) + Byte(kind) + Byte(2) + "AB" + Le16(maximum) + Le16(durability) + Le16(x) +
           Le16(y);
  }
  static std::string Motion(int32_t id, int32_t vx, int32_t vy, uint16_t x, uint16_t y, uint16_t dx, uint16_t dy,
                            uint8_t direction) {
    return Byte(27) + Le32(static_cast<uint32_t>(id)) + Le16(static_cast<uint16_t>(vx + 30000)) +
           Le16(static_cast<uint16_t>(vy + 30000)) + Le16(0) + Le16(x) + Le16(y) + Le16(dx) + Le16(dy) + Byte(direction);
  }
  // Boards the own ship (kind 3) and shows another (kind 1) at (200, 300).
  void Sea() {
    Send(Byte(30) + Le32(kOwnShip) + Byte(3) + Byte(4) + "Ship" + "panel");
    Send(Byte(60) + Listed(kOther, 1, 1000, 1000, 200, 300));
  }
  TDru_BoatManager& M() { return *Dru_BoatManager; }
  TDru_Boat& Other() { return *M().BoatOfId(kOther); }
  SessionWorld world;
};

TEST_F(SeaMessages, OnlyBoardingShipsInViewAndNpcShipsMakeTheManager) {
  Send(Motion(kOther, 1, 1, 1, 1, 2, 2, 0));
  Send(Byte(62) + Le32(kOther));
  Send(Byte(101) + Le32(100000011));
  EXPECT_EQ(Dru_BoatManager, nullptr);
  Send(Byte(100) + Le32(100000011) + Le16(400) + Le16(900) + Le16(800) + Le32(0));
  ASSERT_NE(Dru_BoatManager, nullptr);
  EXPECT_EQ(M().NpcAt(0)->X, 900);
}

TEST_F(SeaMessages, AMotionRecordSetsTheCourseAndASunkShipIgnoresIt) {
  Sea();
  Send(Motion(kOther, 100, 0, 200, 300, 900, 300, 6));
  TDru_Boat& b = Other();
  EXPECT_EQ(b.VelocityX, 100);
  EXPECT_EQ(b.X, 200);
  EXPECT_EQ(b.DestX, 900);
  EXPECT_EQ(b.Action, TDru_Boat::kMoving);
  EXPECT_EQ(b.Direction, 6);
  EXPECT_EQ(b.Heading, 90);
  // A destination with a zero coordinate keeps the heading.
  Send(Motion(kOther, 0, 100, 200, 300, 0, 900, 4));
  EXPECT_EQ(b.Heading, 90);
  // Sinking: the wreck 70 px lower; a 6-byte name makes a 17-byte record.
  Send(Byte(77) + Le32(kOther) + Byte(0) + Byte(6) + "ABCDEF" + Le16(210) + Le16(310) + Byte(0));
  EXPECT_EQ(b.Action, TDru_Boat::kSunk);
  EXPECT_EQ(b.Y, 380);
  EXPECT_EQ(b.Look, 41095u);
  Send(Motion(kOther, 100, 0, 500, 500, 900, 300, 6));
  EXPECT_EQ(b.X, 210);
  EXPECT_EQ(b.Action, TDru_Boat::kSunk);
}

TEST_F(SeaMessages, LeavingAndStoppingNeverTouchTheOwnShip) {
  Sea();
  Send(Byte(75) + Le32(kOwnShip) + Byte(1));
  EXPECT_EQ(M().OwnShip->Action, TDru_Boat::kIdle);
  Send(Byte(62) + Le32(kOwnShip));
  ASSERT_NE(M().BoatOfId(kOwnShip), nullptr);
  Send(Byte(75) + Le32(kOther) + Byte(1));
  EXPECT_EQ(Other().Action, TDru_Boat::kMoving);
  Send(Byte(75) + Le32(kOther) + Byte(2));
  EXPECT_EQ(Other().Action, TDru_Boat::kIdle);
  Send(Byte(62) + Le32(kOther));
  EXPECT_EQ(M().BoatOfId(kOther), nullptr);
}

TEST_F(SeaMessages, TheShipListStoresOnlyDurabilityForTheOwnShipAndLooksForTheOthers) {
  Sea();
  const int32_t x = M().OwnShip->X;
  Send(Byte(60) + Listed(kOwnShip, 3, 1000, 200, 5, 6) + Listed(kOther, 1, 1000, 100, 900, 900));
  EXPECT_EQ(M().OwnShip->X, x);
  EXPECT_EQ(M().OwnShip->Durability, 200);
  EXPECT_EQ(M().OwnShip->MaxDurability, 1000);
  EXPECT_TRUE(M().OwnShipDamaged);
  EXPECT_EQ(Other().X, 200);  // a known ship keeps its place
  EXPECT_EQ(Other().Look, 20609u);
}

TEST_F(SeaMessages, DurabilityChangesReachTheShipAndThePanel) {
  Sea();
  Send(Byte(53) + Le32(kOwnShip) + Le16(250));
  EXPECT_EQ(M().OwnShip->Durability, 250);
  EXPECT_EQ(Dru_CtrlBoat->Durability, 250);
  EXPECT_EQ(Dru_CtrlBoat->ShownDurability, 250);
  Send(Byte(100) + Le32(100000016) + Le16(3000) + Le16(900) + Le16(800) + Le32(0));
  Send(Byte(53) + Le32(100000016) + Le16(500));
  EXPECT_EQ(M().NpcAt(0)->Durability, 500);
  EXPECT_EQ(M().NpcAt(0)->Look, 20607u);
}

TEST_F(SeaMessages, ShotsLandAsSplashesNearTheViewAndShakeTheDeckWhenTheOwnShipIsHit) {
  Sea();
  ASSERT_NE(Zil_Draw, nullptr);
  std::fill(Zil_Draw->SeaMask().begin(), Zil_Draw->SeaMask().end(), uint8_t{0xFF});
  Send(Byte(52) + Le16(1) + Le16(30400) + Le16(30300) + Le32(0) + Byte(0) + Byte(0));
  ASSERT_NE(M().Flashes.At(0), nullptr);
  EXPECT_EQ(M().Flashes.At(0)->Kind, 2);  // on an island: the large splash
  EXPECT_EQ(M().Flashes.At(0)->X, 400 - 105);
  std::fill(Zil_Draw->SeaMask().begin(), Zil_Draw->SeaMask().end(), uint8_t{0});
  Send(Byte(52) + Le16(2) + Le16(30400) + Le16(30300) + Le32(0) + Byte(0) + Byte(0));
  EXPECT_EQ(M().Flashes.At(1)->Kind, 4);
  // Far from the view: no flash, but the deck shakes under the own ship.
  M().Inside = true;
  Send(Byte(52) + Le16(3) + Le16(39000) + Le16(39000) + Le32(kOwnShip) + Byte(3) + Byte(1));
  EXPECT_EQ(M().Flashes.Used(), 2);
  EXPECT_TRUE(M().Shake.Running);
}

TEST_F(SeaMessages, AShipFiresAShotAndAMuzzleFlash) {
  Sea();
  Send(Byte(51) + Le32(kOther) + Byte(1) + Le16(44) + Le16(800) + Le16(700) + Byte(30) + Byte(2) + Byte(5));
  const TDru_Ammunition* shot = M().Projectiles.At(0);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Id, 44);
  EXPECT_EQ(shot->StartX, 200);
  EXPECT_EQ(shot->TargetX, 800);
  EXPECT_EQ(shot->Kind, 2);
  EXPECT_EQ(shot->Speed, 250);  // the lob of class 5
  EXPECT_EQ(shot->LauncherClass, 5);
  EXPECT_FALSE(shot->NpcShot);
  const TDru_AmmuFire* muzzle = M().Flashes.At(0);
  ASSERT_NE(muzzle, nullptr);
  EXPECT_EQ(muzzle->Kind, 1);
  EXPECT_EQ(muzzle->X, 200 - 32);
  EXPECT_EQ(muzzle->Y, 300 - 40);
  Send(Byte(51) + Le32(999) + Byte(1) + Le16(45) + Le16(800) + Le16(700) + Byte(30) + Byte(2) + Byte(5));
  EXPECT_EQ(M().Projectiles.Used(), 1);  // no such shooter
}

TEST_F(SeaMessages, TheBerthsOfTheHarboursAreSkipped) {
  Sea();
  SceneCtrl->MapNumber = 9854;
  Send(Byte(60) + Listed(600, 1, 1000, 1000, 980, 1127));
  EXPECT_EQ(M().BoatOfId(600), nullptr);
}

TEST_F(SeaMessages, AnNpcShipChasesItsTargetUnlessSunk) {
  Sea();
  Send(Byte(100) + Le32(100000012) + Le16(900) + Le16(900) + Le16(800) + Le32(0));
  Send(Byte(102) + Le32(100000012) + Le32(kOther));
  EXPECT_EQ(M().NpcAt(0)->Target, kOther);
  EXPECT_EQ(M().NpcAt(0)->Action, TDru_NpcBoat::kMoving);
  Send(Byte(77) + Le32(100000012) + Byte(0) + Byte(0) + Le16(900) + Le16(800) + Byte(0));
  EXPECT_EQ(M().NpcAt(0)->Action, TDru_NpcBoat::kSunk);
  Send(Byte(102) + Le32(100000012) + Le32(0));
  EXPECT_EQ(M().NpcAt(0)->Target, kOther);
}

TEST_F(SeaMessages, AnotherSeaMapKeepsOnlyTheShipAboardAndLandFreesTheManager) {
  Sea();
  Send(Byte(100) + Le32(100000012) + Le16(900) + Le16(900) + Le16(800) + Le32(0));
  ASSERT_NE(OwnMan(), nullptr);
  OwnMan()->ShipId = kOwnShip;  // aboard, as the boarding links the crew
  M().SailedDistance = 500;
  world.Stage().DispatchMessage(8, Le16(9804) + Le16(1000) + Le16(1000) + Byte(4));
  ASSERT_NE(Dru_BoatManager, nullptr);
  EXPECT_NE(M().BoatOfId(kOwnShip), nullptr);
  EXPECT_EQ(M().OwnShip, M().BoatOfId(kOwnShip));
  EXPECT_EQ(M().BoatOfId(kOther), nullptr);
  EXPECT_EQ(M().NpcShips.Used(), 0);
  EXPECT_EQ(M().SailedDistance, 0);
  world.Stage().DispatchMessage(8, Le16(1000) + Le16(1100) + Le16(1000) + Byte(4));
  EXPECT_EQ(Dru_BoatManager, nullptr);
}

}  // namespace sea_messages_test
