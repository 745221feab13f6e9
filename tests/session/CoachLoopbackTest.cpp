// The coach line over the loopback test server, as the demo player meets it
// on map 1000: "#coach" brings a line-1 coach docked at the first station
// south of the arrival point, its hover label counting down to departure;
// "#board" seats the own character; the coach departs after its 30 seconds
// and runs along its path with the rider's view; the rider's click on his
// coach opens the inside view with the two cart buttons, the coach reaches
// the next station, and the get-off button's question answered with OK
// sends [99 02], which the server answers by unloading the rider at the
// station's alighting point.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/RecordingSink.h"
#include "testkit/CartLineSamples.h"
#include "testkit/CoachScript.h"
#include "testkit/TileMapWriter.h"
#include "windows/travel/TDru_CartButton.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace coach_loopback_test {

using testkit::CoachScript;

struct CoachLoopback : session_test::LoopbackDemo {
  // Loopback rounds of 100 ms, the coach script stepping with the clock
  // and the map drawn (the headless host draws no frame by itself).
  bool Run(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] {
      accounts.Coaches.Step(server, world.GameClock());
      if (SceneCtrl) SceneCtrl->DrawMapView();
    });
  }
  TDru_Cart* Coach() const {
    return Dru_CartManager ? Dru_CartManager->CartAt(Dru_CartManager->IndexOfCart(CoachScript::kDemoCart)) : nullptr;
  }
  // The hover label's lines at the current view.
  std::vector<std::string> Label() {
    character_test::RecordingSink sink;
    TScopedDrawSink installed(sink);
    DrawCartLabel(*Coach(), MapCtrl->ViewLeft, MapCtrl->ViewTop);
    return sink.Texts();
  }
};

TEST_F(CoachLoopback, RideTheCoachToTheNextStationAndGetOff) {
  world.Data().Write("dat\\CartSta.dat", testkit::CartSampleStationFile());
  world.Data().Write("dat\\CartRoot.dat", testkit::CartSampleLineFile());
  world.Data().Write("dat\\CartPath.dat", testkit::CartSamplePathFile());
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(Run([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && Dru_CartManager; }))
      << world.ErrorLog();

  // The coach waits at the first station with its countdown.
  Chat("#coach");
  ASSERT_TRUE(Run([this] { return Coach() != nullptr && Coach()->DepartureCountdown == 30; })) << world.ErrorLog();
  TDru_Cart* coach = Coach();
  EXPECT_EQ(coach->X, testkit::kCartSampleDockX);
  EXPECT_EQ(coach->Y, testkit::kCartSampleDockY);
  EXPECT_EQ(coach->Docked, 1);
  std::vector<std::string> label = Label();
  ASSERT_EQ(label.size(), 4u);
  EXPECT_EQ(label[0], std::string(LineNames(1)) + "  第 1 班");
  EXPECT_EQ(label[1], std::string("下一站：") + LineStopNames(1, 2));
  EXPECT_EQ(label[3], "约 30 秒过后出发");
  // The countdown runs while the coach is drawn.
  const uint32_t docked = world.GameClock();
  ASSERT_TRUE(Run([&] { return world.GameClock() - docked > 3000; }));
  EXPECT_LT(coach->DepartureCountdown, 30);
  EXPECT_EQ(Label()[3], "约 " + std::to_string(coach->DepartureCountdown) + " 秒过后出发");

  // Seated: the riding id and the interior scene's flag.
  Chat("#board");
  ASSERT_TRUE(Run([] { return Role->CoachId == CoachScript::kDemoCart; })) << world.ErrorLog();
  EXPECT_EQ(coach->Seats[0], server.CharacterId);
  EXPECT_EQ(Dru_CartManager->BoardingPending, 0);

  // It departs and runs; the view follows it.
  ASSERT_TRUE(Run([coach] { return coach->Moving == 1; })) << world.ErrorLog();
  ASSERT_TRUE(Run([coach] { return coach->X > testkit::kCartSampleDockX + 300; })) << world.ErrorLog();
  EXPECT_EQ(coach->Docked, 0);
  EXPECT_EQ(qo_Mans->MyRole->X(), coach->X);

  // The rider's click on his moving coach opens the inside view.
  OnCartClick(*coach);
  EXPECT_EQ(Dru_CartManager->InsideView, 1);
  Tqo_StageCtrl& stage = world.Stage();
  EXPECT_EQ(stage.CartButtons[1]->Caption, "下车");
  ASSERT_TRUE(Run([&stage] { return stage.CartButtons[0]->Visible && stage.CartButtons[1]->Visible; }));

  // At the next station the get-off button asks; OK sends the request.
  ASSERT_TRUE(Run([coach] { return coach->Docked == 1; })) << world.ErrorLog();
  EXPECT_EQ(coach->StationNumber, testkit::kCartSampleSecondStation);
  EXPECT_EQ(coach->X, testkit::kCartSampleNextDockX);
  stage.OnGetOffClicked();
  ASSERT_TRUE(Run([] { return OKCancelForm && OKCancelForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(OKCancelForm->Prompt, "确定要在此站下车？");
  OKCancelForm->Confirm();
  ASSERT_TRUE(Run([this] { return accounts.Coaches.GetOffs == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Coaches.Printed, std::vector<std::string>{"[99 02] 65 00 0A 01"});

  // The server's answer unloads the rider at the alighting point.
  ASSERT_TRUE(Run([] { return Role->CoachId == 0; })) << world.ErrorLog();
  EXPECT_EQ(qo_Mans->MyRole->X(), testkit::kCartSampleNextAlightX);
  EXPECT_EQ(qo_Mans->MyRole->Y(), testkit::kCartSampleNextAlightY);
  EXPECT_EQ(qo_Mans->MyRole->CartLink, 0);
  EXPECT_EQ(coach->Seats[0], 0);
  EXPECT_EQ(Dru_CartManager->InsideView, 0);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace coach_loopback_test
