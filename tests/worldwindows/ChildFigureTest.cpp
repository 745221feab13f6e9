// A child figure on the map, on the injected clock: walking, leaping,
// effects, errand routes and waypoints, the farm-plot animation, clicks
// and drawing.
#include <gtest/gtest.h>

#include "WindowWorlds.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ChildWorld.h"
#include "support/RecordingSink.h"
#include "support/ScreenInput.h"
#include "windows/family/TDru_KidsMenu.h"
#include "world/characters/FollowerClick.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

using character_test::RecordingSink;
using child_test::ChildWorld;
using child_test::kOwnChildId;

class ChildFigureTest : public window_test::ChildWindowWorld {
 protected:
  ChildFigureTest() {
    SceneCtrl->SceneBase = 1000;
    InstallFollowerClick(mapStage.Click());
  }
  // The player's click on the figure standing at (400, 300): the mouse
  // there, a press and release on the map. The figure is drawn from the
  // player sprites, which this world has none of, so the hover a drawn
  // frame would find is set by hand.
  void ClickOn(TDru_ChildMan& c) {
    c.PlaceAt(400, 300, 4);
    const TPoint at = testing_support::ScreenPointOfMap(c.X(), c.Y());
    testing_support::MoveMouseTo(at.X, at.Y);
    MenuHandler->HoverObject = &c;
    window_test::MapPressStage::ClickAt(at);
    MenuHandler->HoverObject = nullptr;
  }
  // A route record of a city: 20 points 100 px apart along x from (100, 50).
  static TChildRouteRecord RouteRecord(uint16_t city, uint16_t end) {
    TChildRouteRecord r;
    r.RouteCity = city;
    r.RouteEnd = end;
    for (int i = 0; i < TChildRouteRecord::kPoints; ++i)
      r.RoutePoints[static_cast<size_t>(i)] = {static_cast<uint16_t>(100 + 100 * i), 50};
    return r;
  }
  // Puts the route of a code (its city is code div 100 * 1000): 20 points
  // 100 px apart along x from (100, 50).
  void Route(int32_t code, uint16_t end) {
    TChild_Route::TLine& r = child_test::PutRoute(code, end);
    for (int i = 0; i < TChildRouteRecord::kPoints; ++i)
      r.Points[static_cast<size_t>(i)] = {static_cast<uint16_t>(100 + 100 * i), 50};
  }
  // Steps the figure in 20 ms frames for `ms`.
  void Run(TDru_ChildMan& c, int64_t ms) {
    for (int64_t t = 0; t < ms; t += 20) {
      Advance(20);
      c.Update();
    }
  }
  window_test::MapPressStage mapStage;
};

TEST_F(ChildFigureTest, CreationDefaults) {
  TDru_ChildMan c;
  EXPECT_EQ(c.State, 0);
  EXPECT_EQ(c.FrameCount, 8);
  EXPECT_EQ(c.FrameInterval, 100);
  EXPECT_EQ(c.Speed, 260);
  EXPECT_EQ(c.FrameTimeWalking, 100);
  EXPECT_EQ(c.Shown, 1);
  EXPECT_EQ(c.WaypointList, 255);
  EXPECT_EQ(c.FrameClock, Now());
  c.SetName("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(c.GetName(), "abcdefghijklmnop");
}

TEST_F(ChildFigureTest, WalkingIsTruncatedEvenAndClampedAtTheTarget) {
  TDru_ChildMan& c = Figure(30000001);
  c.PlaceAt(0, 0, 4);
  c.WalkTo(101, 0);
  EXPECT_EQ(c.State, 1);
  EXPECT_EQ(c.Direction, 6);
  Advance(400);
  c.Update();
  EXPECT_EQ(c.X(), 52);
  EXPECT_EQ(c.Y(), 0);
  Advance(400);
  c.Update();
  EXPECT_EQ(c.X(), 101);
  EXPECT_EQ(c.State, 0);
  // Down-right: x + y odd raises x (and the clamp keeps it at the target).
  c.PlaceAt(0, 0, 4);
  c.WalkTo(31, 100);
  Advance(500);
  c.Update();
  EXPECT_EQ(c.X(), 20);  // 19 + 62 is odd
  EXPECT_EQ(c.Y(), 62);
  // A walk to where it stands ends at once.
  c.PlaceAt(10, 10, 4);
  c.WalkTo(10, 10);
  c.Update();
  EXPECT_EQ(c.State, 0);
}

TEST_F(ChildFigureTest, DeckWalksMoveTheDeckPoint) {
  TDru_ChildMan& c = Figure(30000001);
  c.PlaceAt(500, 500, 4);
  c.DeckX = 0;
  c.DeckY = 0;
  c.DeckWalkTo(101, 0);
  Advance(400);
  c.UpdateOnDeck();
  EXPECT_EQ(c.DeckX, 52);
  EXPECT_EQ(c.X(), 500);
  Advance(400);
  c.UpdateOnDeck();
  EXPECT_EQ(c.DeckX, 101);
  EXPECT_EQ(c.State, 0);
}

TEST_F(ChildFigureTest, LeapsLandOnTheTarget) {
  TDru_ChildMan& c = Figure(30000001);
  c.PlaceAt(100, 100, 4);
  c.LeapTo(100, 100, 100, 100);  // to where it stands: nothing
  EXPECT_EQ(c.State, 0);
  c.LeapTo(100, 100, 300, 200);
  EXPECT_EQ(c.State, 4);
  EXPECT_GT(c.LeapDuration, 0);
  Run(c, 5000);
  EXPECT_EQ(c.State, 0);
  EXPECT_EQ(c.X(), 300);
  EXPECT_EQ(c.Y(), 200);
  // Both ends on one ground point, the start elsewhere: placed at the target.
  c.PlaceAt(0, 0, 4);
  c.LeapTo(50, 60, 50, 60);
  EXPECT_EQ(c.X(), 50);
  EXPECT_EQ(c.Y(), 60);
  EXPECT_EQ(c.State, 0);
}

TEST_F(ChildFigureTest, TheVanishEffectRemovesTheFigureAfterTwentyFourFrames) {
  const int32_t index = M().AddChild(30000001);
  M().StartEffect(index, 3);
  TDru_ChildMan* c = M().ChildAt(index);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Fade, 0);
  for (int frame = 1; frame < 24; ++frame) {
    Advance(101);
    M().Update();
    ASSERT_NE(M().ChildAt(index), nullptr) << frame;
  }
  EXPECT_EQ(M().ChildAt(index)->Fade, 30);
  Advance(101);
  M().Update();
  EXPECT_EQ(M().IndexOfId(30000001), -1);
}

TEST_F(ChildFigureTest, LeavingEndsAtFullFadeAndTheReturnStartsFromForty) {
  Route(101, 1300);
  const int32_t index = M().AddChild(30000001);
  TDru_ChildMan& c = *M().ChildAt(index);
  c.Route = Child_Route->RouteByCode(101);
  c.Activity = 5;
  M().StartEffect(index, 1);
  for (int frame = 0; frame < 24; ++frame) {
    Advance(101);
    c.Update();
    if (c.State != 0) break;
  }
  EXPECT_EQ(c.Fade, 255);
  EXPECT_EQ(c.EffectFlags & TDru_ChildMan::kEffectBit, 0);
  // At the start of its route, walking.
  EXPECT_EQ(c.State, 1);
  EXPECT_EQ(c.RoutePoint, 0);
  EXPECT_EQ(c.MapNo, 1000);
  EXPECT_EQ(c.Leg.TargetX, 200);
  M().StartEffect(index, 2);
  EXPECT_EQ(c.Fade, 40);
  EXPECT_EQ(c.EffectKind, 2);
  c.SetState(0, 0, 100, 8);
  int32_t lowest = 40;
  for (int frame = 0; frame < 24; ++frame) {
    Advance(101);
    c.Update();
    lowest = std::min<int32_t>(lowest, c.Fade);
  }
  EXPECT_EQ(c.Fade, 0);
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(c.EffectFlags & TDru_ChildMan::kEffectBit, 0);
}

TEST_F(ChildFigureTest, TheEffectSpinsTheFigure) {
  const int32_t index = M().AddChild(30000001);
  TDru_ChildMan& c = *M().ChildAt(index);
  c.Direction = 7;
  M().StartEffect(index, 2);
  Advance(51);
  c.Update();
  EXPECT_EQ(c.Direction, 0);
}

TEST_F(ChildFigureTest, AfterWalkingToTheRouteStartTheRouteGoesOnFromPointZero) {
  TDru_ChildMan& c = Figure(30000001);
  c.Route = RouteRecord(1000, 1300);
  c.Activity = 5;
  c.PlaceAt(0, 50, 4);
  c.WalkToRouteStart(1000);
  EXPECT_EQ(c.RoutePoint, 255);
  Run(c, 1000);  // 100 px at 260 px per 2 s
  EXPECT_EQ(c.RoutePoint, 0);
  EXPECT_EQ(c.State, 1);
  EXPECT_EQ(c.Leg.StartX, 100);
  EXPECT_EQ(c.Leg.TargetX, 200);
}

TEST_F(ChildFigureTest, RouteAndWaypointIndexesOutsideTheListsWalkNothing) {
  TDru_ChildMan& c = Figure(30000001);
  c.Route = RouteRecord(1000, 1300);
  c.PlaceAt(5, 5, 4);
  c.WalkRouteLeg(19);
  c.WalkRouteLeg(-1);
  EXPECT_EQ(c.State, 0);
  c.WalkRouteLeg(18);
  EXPECT_EQ(c.State, 1);
  EXPECT_EQ(c.X(), 1900);
  EXPECT_EQ(c.Leg.TargetX, 2000);
  Child_Route->Waypoints[1] = {{1300, 10, 10}, {1300, 60, 10}};
  c.PlaceAt(5, 5, 4);
  c.WaypointList = 1;
  c.RoutePoint = 1;  // the last: no point n + 1
  c.WalkWaypointLeg();
  EXPECT_EQ(c.State, 0);
  c.RoutePoint = 2;
  c.WalkToWaypoint();
  EXPECT_EQ(c.State, 0);
  c.WaypointList = 7;  // no such list
  c.RoutePoint = 0;
  c.WalkWaypointLeg();
  c.WalkToWaypoint();
  EXPECT_EQ(c.State, 0);
  c.WaypointList = 1;
  c.WalkWaypointLeg();
  EXPECT_EQ(c.State, 1);
  EXPECT_EQ(c.MapNo, 1300);
  EXPECT_EQ(c.X(), 10);
  EXPECT_EQ(c.Leg.TargetX, 60);
}

TEST_F(ChildFigureTest, TheOwnChildAsksForItsNextLegsAndItsDestination) {
  Route(101, 2000);
  Route(111, 2000);
  Route(201, 1300);
  Child_Route->CityListCount = 2;
  Child_Route->Waypoints[1] = {{1300, 10, 10}, {1300, 60, 10}, {1301, 0, 0}, {1301, 50, 0}};
  TDru_ChildMan& c = Figure(kOwnChildId);
  ASSERT_EQ(M().OwnChild, &c);
  M().LegCodes = {101, 111, 201};
  M().Leg = 0;
  c.Route = Child_Route->RouteByCode(101);
  c.Activity = 6;
  c.ReportTime = Now();
  c.RoutePoint = 18;
  c.PlaceAt(1900, 50, 4);
  c.NextRoutePoint();  // 19: the end of leg 0
  EXPECT_EQ(M().Leg, 1);
  EXPECT_EQ(SentA4(), (std::vector<std::string>{std::string("\x1C\x6F\x00", 3)}));
  EXPECT_EQ(c.RoutePoint, 255);  // the same city: walks to the start
  EXPECT_EQ(c.Leg.TargetX, 100);
  c.RoutePoint = 18;
  c.NextRoutePoint();  // end of leg 1: a new city, jumps there
  EXPECT_EQ(M().Leg, 2);
  EXPECT_EQ(SentA4(), (std::vector<std::string>{std::string("\x1C\xC9\x00", 3)}));
  EXPECT_EQ(c.RoutePoint, 0);
  EXPECT_EQ(c.X(), 100);
  c.RoutePoint = 18;
  c.NextRoutePoint();  // end of leg 2: the destination's waypoints
  EXPECT_EQ(SentA4(), (std::vector<std::string>{std::string("\x1C\x14\x05", 3)}));
  EXPECT_EQ(c.WaypointList, 1);
  EXPECT_EQ(c.MapNo, 1300);
  EXPECT_EQ(c.Leg.TargetX, 60);
  c.NextRoutePoint();  // waypoint 1 lies on the figure's map: walked to
  EXPECT_EQ(c.MapNo, 1300);
  EXPECT_EQ(c.Leg.TargetX, 60);
  c.NextRoutePoint();  // waypoint 2 lies on another map: the leg from it
  EXPECT_EQ(c.MapNo, 1301);
  EXPECT_EQ(c.X(), 0);
  EXPECT_EQ(c.Leg.TargetX, 50);
  c.NextRoutePoint();  // 3 is the last: hidden at the destination
  EXPECT_EQ(c.Shown, 0);
  EXPECT_EQ(c.State, 0);
  // An end map without a list: 0 is asked for and nothing is walked.
  c.Route = RouteRecord(1000, 5555);
  c.WaypointList = 255;
  c.RoutePoint = 18;
  c.PlaceAt(7, 7, 4);
  c.NextRoutePoint();
  EXPECT_EQ(SentA4(), (std::vector<std::string>{std::string("\x1C\x00\x00", 3)}));
  EXPECT_EQ(c.State, 0);
}

TEST_F(ChildFigureTest, AnotherChildAtItsRouteEnd) {
  TDru_ChildMan& stays = Figure(30000001);
  stays.Route = RouteRecord(1000, 5555);
  stays.RoutePoint = 18;
  stays.NextRoutePoint();
  EXPECT_EQ(stays.RoutePoint, 20);
  EXPECT_EQ(stays.State, 0);
  TDru_ChildMan& goes = Figure(30000002);
  goes.Route = RouteRecord(1000, 1300);
  goes.RoutePoint = 18;
  goes.NextRoutePoint();
  EXPECT_EQ(M().IndexOfId(30000002), -1);
  EXPECT_TRUE(SentA4().empty());
}

TEST_F(ChildFigureTest, TheOwnChildReportsItsErrandEveryFiveMinutes) {
  TDru_ChildMan& c = Figure(kOwnChildId);
  c.Activity = 5;
  c.ReportTime = Now();
  c.Route = RouteRecord(1000, 1300);
  c.PlaceAt(0, 0, 4);
  c.WalkTo(100000, 0);
  Advance(300000);
  c.Update();
  EXPECT_TRUE(SentA4().empty());
  EXPECT_EQ(c.State, 1);
  Advance(1);
  const int32_t x = c.X();
  c.Update();
  EXPECT_EQ(SentA4(), (std::vector<std::string>{std::string("\x1D", 1)}));
  EXPECT_EQ(c.State, 0);
  EXPECT_EQ(c.X(), x);  // nothing more in that frame
  EXPECT_EQ(c.ReportTime, Now());
}

TEST_F(ChildFigureTest, TheWorkAnimationTendsTheFarmPlot) {
  TDru_ChildMan& c = Figure(30000001);
  c.WorkSpot = 4;
  c.WorkItem = 44203;
  c.StartWork();
  const TFarmPlot* plot = Zil_Work->Plot(4);
  EXPECT_EQ(plot->Seed, 44203);
  EXPECT_EQ(plot->Owner, 30000001);
  EXPECT_EQ(plot->Stage, 1);
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  Advance(3200);
  c.DrawFigure(0, 0);
  EXPECT_EQ(c.WorkTicks, 0);  // not more than 3200 ms
  Advance(1);
  c.DrawFigure(0, 0);
  EXPECT_EQ(c.WorkTicks, 1);
  EXPECT_EQ(plot->GrowthMs, 1u);  // ripe
  Advance(3201);
  c.DrawFigure(0, 0);
  EXPECT_EQ(plot->Stage, 2);
  for (int i = 0; i < 4; ++i) {
    Advance(3201);
    c.DrawFigure(0, 0);
  }
  EXPECT_EQ(c.WorkTicks, 6);
  EXPECT_EQ(plot->Stage, 0);
  Advance(3201);
  c.DrawFigure(0, 0);  // past 6: sown again
  EXPECT_EQ(c.WorkTicks, 0);
  EXPECT_EQ(plot->Seed, 44203);
  EXPECT_EQ(plot->Stage, 1);
  c.StopWork();
  EXPECT_EQ(c.Working, 0);
  EXPECT_EQ(plot->Stage, 0);
}

TEST_F(ChildFigureTest, OnlyTheOwnChildOpensItsMenu) {
  InstallKidsMenuHooks();
  TDru_ChildMan& other = Figure(30000001);
  ClickOn(other);
  EXPECT_EQ(Dru_KidsMenu, nullptr);
  TDru_ChildMan& own = Figure(kOwnChildId);
  MenuHandler->ModalOn = true;
  ClickOn(own);
  EXPECT_EQ(Dru_KidsMenu, nullptr);
  MenuHandler->ModalOn = false;
  own.Activity = 7;
  ClickOn(own);
  EXPECT_NE(Dru_KidsMenu, nullptr);
  EXPECT_EQ(LastNotice(), "请先停止小孩做技能状态");
}

// --- Drawing --------------------------------------------------------------------------------------

TEST_F(ChildFigureTest, TheWorkIconShowsForWorkingActivitiesOnly) {
  TDru_ChildMan& c = Figure(30000001);
  c.PlaceAt(400, 300, 4);
  for (int32_t i = 0; i < 14; ++i) qo_Mans->StatusPictures[static_cast<size_t>(i)] = 100 + i;
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  for (uint8_t activity = 0; activity <= 7; ++activity) {
    sink.calls.clear();
    c.Activity = activity;
    c.DrawWorkIcon(100, 50);
    if (activity < 1 || activity > 4) {
      EXPECT_TRUE(sink.calls.empty()) << int(activity);
      continue;
    }
    ASSERT_EQ(sink.calls.size(), 1u) << int(activity);
    EXPECT_EQ(sink.calls[0].Picture, 102 + activity);
    EXPECT_EQ(sink.calls[0].Dest, (TRect{284, 130, 316, 162}));
  }
  c.Activity = 3;
  SceneCtrl->SceneMode = 1;
  sink.calls.clear();
  c.DrawWorkIcon(100, 50);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Dest, (TRect{276, 100, 324, 148}));
  SceneCtrl->SceneMode = 2;
  sink.calls.clear();
  c.DrawWorkIcon(100, 50);
  EXPECT_TRUE(sink.calls.empty());
}

TEST_F(ChildFigureTest, TheFigureAndItsTitle) {
  TDru_ChildMan& c = Figure(30000001);
  c.PlaceAt(400, 300, 4);
  c.SetName("lily");
  c.BodyKind = 3;
  c.Pieces[1].ItemId = 27068;
  SceneCtrl->Shichen = 2;
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  c.Draw(100, 50);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Routine, "layers");
  EXPECT_EQ(sink.calls[0].X, 300);
  EXPECT_EQ(sink.calls[0].Y, 250);
  EXPECT_EQ(sink.calls[0].Pose, 7);
  EXPECT_EQ(sink.calls[0].Look, 3);
  EXPECT_EQ(sink.calls[0].Style.Brightness, 10);  // the night piece
  // Following an owner on a ship: not drawn on tile maps.
  sink.calls.clear();
  c.ShipId = 3;
  c.Draw(100, 50);
  EXPECT_TRUE(sink.calls.empty());
  c.Activity = 2;
  c.ShipId = 0;
  c.Transformed = 1;
  c.TransformLook = 20581;
  c.Draw(100, 50);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Routine, "mapped");
  EXPECT_EQ(sink.calls[0].Pose, 2);
  sink.calls.clear();
  DrawChildTitle(c, 100, 50);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Text, "lily");
  EXPECT_EQ(sink.calls[0].X, 260);
  EXPECT_EQ(sink.calls[0].Y, 160);
  EXPECT_EQ(sink.calls[0].Colour, 0xFFE0);
}

TEST_F(ChildFigureTest, OnADeckOnlyTheNightPieceDarkensTheFigure) {
  TDru_ChildMan& c = Figure(30000001);
  c.DeckX = 150;
  c.DeckY = 120;
  c.Pieces[1].ItemId = 27068;
  c.EffectFlags = TDru_ChildMan::kEffectBit;
  c.Fade = 30;
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  const struct {
    uint8_t timeOfDay;
    int32_t brightness;
  } cases[] = {{2, 10}, {3, 0}};
  for (const auto& t : cases) {
    SceneCtrl->Shichen = t.timeOfDay;
    sink.calls.clear();
    c.DrawOnDeck(100, 50);
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].X, 50);
    EXPECT_EQ(sink.calls[0].Y, 70);
    EXPECT_EQ(sink.calls[0].Style.Brightness, t.brightness) << int(t.timeOfDay);
  }
}

TEST_F(ChildFigureTest, TheDrawListTakesShownChildrenOfTheMapInsideTheView) {
  CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  TDru_ChildMan& in = Figure(30000001);
  in.PlaceAt(400, 300, 4);
  in.MapNo = 1000;
  TDru_ChildMan& hidden = Figure(30000002);
  hidden.PlaceAt(400, 300, 4);
  hidden.MapNo = 1000;
  hidden.Shown = 0;
  TDru_ChildMan& elsewhere = Figure(30000003);
  elsewhere.PlaceAt(400, 300, 4);
  elsewhere.MapNo = 2000;
  TDru_ChildMan& right = Figure(30000004);
  right.PlaceAt(845, 300, 4);
  right.MapNo = 1000;
  MapCtrl->ClearDrawList();
  M().AddToDrawList(*MapCtrl, 0, 0);
  ASSERT_EQ(MapCtrl->DrawCount, 1);
  EXPECT_EQ(MapCtrl->Entry(0).Object, &in);
  SceneCtrl->SceneMode = 2;
  MapCtrl->ClearDrawList();
  M().AddToDrawList(*MapCtrl, 0, 0);
  EXPECT_EQ(MapCtrl->DrawCount, 0);
}

}  // namespace
