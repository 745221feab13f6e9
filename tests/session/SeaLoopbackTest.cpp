// The sea voyage over the loopback test server, as the demo player meets
// it: "#sea" takes the own character aboard its kind-3 ship on sea map 9801
// among two ships that sail on; the captain's course toward the island east
// of the start is asked for ([9C 10]) and answered with the own ship's
// motion, the ship stops with its bow at the island and sails on north
// round it; "#sink" sinks one of the others; a click on the own ship under
// way opens the deck view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LoopbackDemo.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "testkit/SeaScript.h"
#include "testkit/TileMapWriter.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace sea_loopback_test {

using testkit::SeaScript;

struct SeaLoopback : session_test::LoopbackDemo {
  bool Run(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] {
      accounts.Sea.Step(world.GameClock());
      if (SceneCtrl) SceneCtrl->DrawMapView();
    });
  }
  static TDru_Boat* Ship(int32_t id) { return Dru_BoatManager ? Dru_BoatManager->BoatOfId(id) : nullptr; }
};

TEST_F(SeaLoopback, SteerTheOwnShipRoundTheIslandWatchTheOthersAndGoOnDeck) {
  std::string error;
  ASSERT_TRUE(testkit::WriteTileMapData(world.Data().Path(), error)) << error;
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(Run([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan(); })) << world.ErrorLog();

  Chat("#sea");
  ASSERT_TRUE(Run([] {
    return SceneCtrl->MapNumber == SeaScript::kSeaMap && SceneCtrl->SceneChanging == 0 && Dru_BoatManager &&
           Dru_BoatManager->OwnShip && Ship(SeaScript::kSecondOther);
  })) << world.ErrorLog();
  TDru_Boat& own = *Dru_BoatManager->OwnShip;
  EXPECT_EQ(own.Kind, SeaScript::kOwnKind);
  EXPECT_EQ(Dru_BoatManager->OwnShipId, OwnMan()->Id);

  // The others sail.
  TDru_Boat& other = *Ship(SeaScript::kFirstOther);
  const int32_t otherX = other.X;
  ASSERT_TRUE(Run([&] { return other.X > otherX + 20; }));

  // East toward the island: the ship stops with its bow on it.
  own.X = own.OriginX = SeaScript::kStartX;
  own.Y = own.OriginY = SeaScript::kStartY;
  Dru_BoatManager->SteerOwnShip(6000, SeaScript::kStartY);
  ASSERT_TRUE(Run([&] { return accounts.Sea.Steerings == 1 && own.VelocityX > 0; }))
      << world.ErrorLog() << " printed " << accounts.Sea.Printed.size() << " heading " << own.Heading << " action "
      << int(own.Action) << " faults " << server.Faults.size() << " v " << own.VelocityX << " x " << own.X;
  ASSERT_TRUE(Run([&] { return own.VelocityX == 0; }))
      << "blocked " << Zil_Draw->IsShipBlockedAt(5000, 2600) << " map " << Zil_Draw->LoadedMap << " x " << own.X
      << " y " << own.Y << " action " << int(own.Action) << " dest " << own.DestX << "," << own.DestY << " dir "
      << int(own.Direction);
  EXPECT_LT(own.X, 4992);
  EXPECT_GT(own.X, SeaScript::kStartX);
  EXPECT_EQ(OwnMan()->X(), own.X);
  EXPECT_GT(Dru_BoatManager->SailedDistance, 0);

  // North round it.
  const int32_t stoppedY = own.Y;
  Dru_BoatManager->SteerOwnShip(own.X, 1500);
  ASSERT_TRUE(Run([&] { return accounts.Sea.Steerings == 2 && own.Y < stoppedY - 50; }));

  // One of the others sinks.
  Chat("#sink");
  ASSERT_TRUE(Run([&] { return other.Action == TDru_Boat::kSunk; }));
  EXPECT_EQ(other.Look, kSmallWreckLook);

  // Under way (the control panel's voyage), a click on the own ship walks its deck.
  Dru_BoatManager->Sailing = 1;
  own.ClickDeck();
  EXPECT_TRUE(Dru_BoatManager->Inside);
  ASSERT_NE(Zil_Draw, nullptr);
  EXPECT_EQ(Zil_Draw->LoadedMap, 9902);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace sea_loopback_test
