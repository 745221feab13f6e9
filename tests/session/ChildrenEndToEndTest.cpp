// End to end with the loopback test server on the sample tile map 1000: the
// scripted own child stands beside the own character after the login, the
// other player's child beside its owner; a work click with the child-work
// cursor sends the work request, and the server's answer sets the own
// child working. The scripted traveller walks its route through the city
// and leaves it on its arrival; the own child follows the own character's
// clicks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/AccountScript.h"
#include "testkit/ChildScript.h"
#include "testkit/GroundScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/TileMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/children/TDru_KidManager.h"
#include "world/map/TMapClick.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

using session_test::SessionWorld;

TEST(ChildrenEndToEnd, TheOwnChildStandsBesideTheOwnCharacterAndGoesToWork) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  world.Data().Write("Dat\\Item4.dat", testkit::GroundDemoItemFile() + testkit::ChildDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  std::string error;
  ASSERT_TRUE(testkit::WriteTileMapData(world.Data().Path(), error)) << error;
  testkit::TestGameServer server;
  server.MapNumber = 1000;
  server.EnterX = 5500;
  server.EnterY = 2000;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 1000); };
  world.LoginAtLoopback(port);
  const int32_t otherChild = static_cast<int32_t>(testkit::ChildScript::kOtherOwner + 30000000);
  ASSERT_TRUE(stepUntil([&] {
    return Dru_ChildManager && Dru_ChildManager->OwnChild && Dru_ChildManager->IndexOfId(otherChild) >= 0 &&
           MapCtrl;
  })) << world.ErrorLog();
  TDru_ChildMan& own = *Dru_ChildManager->OwnChild;
  const Tqo_Man& me = *OwnMan();
  EXPECT_EQ(own.Id, static_cast<int32_t>(server.CharacterId + 30000000));
  EXPECT_EQ(own.GetName(), "小宝");
  EXPECT_EQ(own.MapNo, me.MapNo);
  EXPECT_LE(std::abs(own.X() - me.X()), 120);
  EXPECT_LE(std::abs(own.Y() - me.Y()), 120);
  EXPECT_EQ(me.HasChildren, 1);
  // Drawn with the map: the figure joins the draw list.
  world.Stage().Draw();
  bool listed = false;
  for (int32_t i = 0; i < MapCtrl->DrawCount; ++i) listed = listed || MapCtrl->Entry(i).Object == &own;
  EXPECT_TRUE(listed);

  // The child-work cursor on a farm plot under the child.
  Dru_ChildManager->WorkMode = 4;
  Zil_Draw->ChildWork = true;
  Zil_Draw->ChildTargetChosen = true;
  Zil_Draw->HoveredListEntry = 5;
  MenuHandler->MouseX = own.X() - MapCtrl->ViewLeft;
  MenuHandler->MouseY = own.Y() - MapCtrl->ViewTop;
  ASSERT_EQ(Dru_ChildManager->CountItem(1, testkit::ChildScript::kHoe, 0, 0), 1);
  ASSERT_EQ(Dru_ChildManager->ToolForWorkMode(), testkit::ChildScript::kSeed);
  Dru_ChildManager->StartWorkAtClick();
  ASSERT_EQ(Dru_ChildManager->WorkMode, 4);
  ASSERT_TRUE(stepUntil([&] { return accounts.Children.WorkRequests == 1 && own.Activity == 4; }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Children.LastWorkRequest, std::string("\x04\x05\xD6\xAF\xAB\xAC", 6));
  EXPECT_EQ(own.Working, 1);
  EXPECT_EQ(own.WorkSpot, 5);
  EXPECT_EQ(own.WorkItem, testkit::ChildScript::kSeed);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace

namespace {

TEST(ChildrenEndToEnd, TheTravellerWalksItsRouteAndTheOwnChildFollowsTheClicks) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  world.Data().Write("dat\\ChildLine.dat", testkit::ChildScript::RouteFile());
  world.Data().Write("dat\\CityChild.dat", testkit::ChildScript::CityWalkFile());
  std::string error;
  ASSERT_TRUE(testkit::WriteTileMapData(world.Data().Path(), error)) << error;
  testkit::TestGameServer server;
  server.MapNumber = 1000;
  server.EnterX = testkit::kSampleStartX;
  server.EnterY = testkit::kSampleStartY;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 1000); };
  world.LoginAtLoopback(port);
  const int32_t traveller = static_cast<int32_t>(testkit::ChildScript::kTravellerOwner + 30000000);
  ASSERT_TRUE(stepUntil([&] {
    return Dru_ChildManager && Dru_ChildManager->OwnChild && Dru_ChildManager->IndexOfId(traveller) >= 0 && MapClick;
  })) << world.ErrorLog();

  // Three seconds along route 101: the first leg is 600 pixels long, so the
  // traveller walks the second one, from the route's point 1.
  const TDru_ChildMan& t = *Dru_ChildManager->ChildOfId(traveller);
  const auto points = testkit::ChildScript::DemoRoutePoints();
  EXPECT_EQ(t.MapNo, 1000);
  EXPECT_EQ(t.Activity, 5);
  EXPECT_EQ(t.RoutePoint, 1);
  EXPECT_EQ(t.Leg.StartX, points[1].first);
  EXPECT_EQ(t.Leg.TargetY, points[2].second);
  EXPECT_NE(Dru_KidManager->RecordOfId(traveller), nullptr);

  // Two clicks: the own character walks, its child follows to a point
  // near each target.
  TDru_ChildMan& own = *Dru_ChildManager->OwnChild;
  const Tqo_Man& me = *OwnMan();
  for (const int32_t dx : {-200, 160}) {
    const int32_t x = me.X() + dx, y = me.Y();
    ASSERT_TRUE(testing_support::ClickMapPoint(x, y));
    ASSERT_EQ(me.TargetX, x);
    EXPECT_TRUE(own.State == TDru_ChildMan::kWalking || Dru_ChildManager->PathStep > 0);
    ASSERT_TRUE(stepUntil([&] {
      return me.State == Tqo_Man::kStanding && own.State == TDru_ChildMan::kStanding &&
             Dru_ChildManager->PathStep <= 0;
    })) << world.ErrorLog();
    EXPECT_LE(std::abs(own.X() - x) + std::abs(own.Y() - y), 2 * 60 + 4) << "the child stands beside the target";
  }
  // The third walk brings the traveller's arrival at its destination: it
  // leaves the city, its record stays.
  ASSERT_TRUE(testing_support::ClickMapPoint(me.X(), me.Y() + 48));
  ASSERT_TRUE(stepUntil([&] { return Dru_ChildManager->IndexOfId(traveller) < 0; })) << world.ErrorLog();
  ASSERT_NE(Dru_KidManager->RecordOfId(traveller), nullptr);
  EXPECT_EQ(Dru_KidManager->RecordOfId(traveller)->RouteCode, testkit::ChildScript::kDemoDestination);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
}

}  // namespace
