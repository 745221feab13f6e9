// The horse race's route markers and starting horses: loading the marker
// pictures, the marker of the current route point with its frame steps and
// view test, and the starting horses before and at the race's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "media/Tqo_Mem8bit.h"
#include "support/MapDrawWorld.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/RoutePictures.h"
#include "world/events/RouteTable.h"

namespace character_test {
namespace {

class RouteMarkersTest : public MapDrawWorld {
 protected:
  RouteMarkersTest() { dir.Write("pic\\Aspect.mrg", testkit::RouteMarkerArchive()); }

  // Loads the markers and puts the own character on route `region`.
  void StartRoute(uint8_t region) {
    Role->LoadRouteMarkers();
    Role->RouteRegion = region;
  }
  std::vector<TDrawCall> MarkerAt(int32_t viewLeft, int32_t viewTop) {
    sink.Clear();
    Role->DrawRouteMarker(viewLeft, viewTop);
    return sink.Of("keyed");
  }
};

TEST_F(RouteMarkersTest, LoadingTakesTheThirteenPicturesOnceAndRestartsAtTheFirstPoint) {
  Role->AspectFrame = 3;
  Role->AspectFrame2 = 1;
  Role->RoutePoint = 9;
  Advance(500);
  Role->LoadRouteMarkers();
  EXPECT_EQ(Role->AspectFrame, 0);
  EXPECT_EQ(Role->AspectFrame2, 0);
  EXPECT_EQ(Role->RoutePoint, 1);
  EXPECT_EQ(Role->AspectTime, Now());
  ASSERT_TRUE(Role->AspectPictures[0]);
  EXPECT_EQ(Role->AspectPictures[0]->Width(), 2 * 162);
  EXPECT_EQ(Role->AspectPictures[0]->Height(), 95);
  for (size_t kind = 1; kind <= 12; ++kind) {
    ASSERT_TRUE(Role->AspectPictures[kind]) << kind;
    EXPECT_EQ(Role->AspectPictures[kind]->Width(), 4 * 102) << kind;
    EXPECT_EQ(Role->AspectPictures[kind]->Height(), 68) << kind;
  }
  // Loaded pictures are kept: a later scene change does not read the
  // archive again.
  const Tqo_Mem8bit* first = Role->AspectPictures[5].get();
  dir.Write("pic\\Aspect.mrg", testkit::MrgWriter().Build());
  Role->LoadRouteMarkers();
  EXPECT_EQ(Role->AspectPictures[5].get(), first);
  EXPECT_FALSE(Role->AspectPictures[5]->Empty());
}

TEST_F(RouteMarkersTest, AnEntryMissingFromTheArchiveLeavesItsPictureEmptyAndDrawsNothing) {
  testkit::MrgWriter partial;
  partial.Add("Aspect_1", testkit::EncodeMem8bit(408, 68, 0, 0, std::vector<uint16_t>(408 * 68, 0x1234)));
  dir.Write("pic\\Aspect.mrg", partial.Build());
  StartRoute(1);
  ASSERT_TRUE(Role->AspectPictures[3]);
  EXPECT_TRUE(Role->AspectPictures[3]->Empty());
  EXPECT_FALSE(Role->AspectPictures[1]->Empty());
  // Route 1 starts with a marker of kind 3: there is none to draw.
  EXPECT_TRUE(MarkerAt(7000, 2000).empty());
  Role->RoutePoint = 3;  // kind 1
  EXPECT_EQ(MarkerAt(8000, 1500).size(), 1u);
}

TEST_F(RouteMarkersTest, TheMarkerOfTheCurrentPointIsDrawnWhereItLiesInTheView) {
  StartRoute(1);
  const TRoutePoint& first = *RoutePointAt(1, 1);
  struct Case {
    const char* what;
    uint8_t region, point;
    int32_t left, top;
    bool drawn;
  } cases[] = {
      {"inside", 1, 1, first.X - 392, first.Y - 352, true},
      {"on the left edge", 1, 1, first.X, first.Y - 10, true},
      {"on the right edge", 1, 1, first.X - 800, first.Y - 10, true},
      {"on the bottom edge", 1, 1, first.X - 10, first.Y - 540, true},
      {"right of the view", 1, 1, first.X - 801, first.Y - 10, false},
      {"left of the view", 1, 1, first.X + 1, first.Y - 10, false},
      {"below the view", 1, 1, first.X - 10, first.Y - 541, false},
      {"above the view", 1, 1, first.X - 10, first.Y + 1, false},
      {"no route", 0, 1, first.X - 392, first.Y - 352, false},
      {"route 5", 5, 1, first.X - 392, first.Y - 352, false},
      {"point 0", 1, 0, first.X - 392, first.Y - 352, false},
      {"point 76", 1, 76, first.X - 392, first.Y - 352, false},
  };
  for (const Case& c : cases) {
    Role->RouteRegion = c.region;
    Role->RoutePoint = c.point;
    const auto drawn = MarkerAt(c.left, c.top);
    ASSERT_EQ(drawn.size(), c.drawn ? 1u : 0u) << c.what;
    if (!c.drawn) continue;
    EXPECT_EQ(drawn[0].X, first.X - c.left) << c.what;
    EXPECT_EQ(drawn[0].Y, first.Y - c.top) << c.what;
    EXPECT_EQ(drawn[0].Sheet, Role->AspectPictures[first.Kind].get()) << c.what;
  }
  // A point beyond the route's last is zero: (0, 0) lies outside this view.
  Role->RouteRegion = 2;
  Role->RoutePoint = 29;
  EXPECT_TRUE(MarkerAt(100, 100).empty());
}

TEST_F(RouteMarkersTest, TheFramesStepAfterMoreThan100MsAndWrapByKind) {
  StartRoute(1);
  const TRoutePoint& first = *RoutePointAt(1, 1);
  const TRoutePoint& last = *RoutePointAt(1, 75);
  ASSERT_EQ(last.Kind, 0);
  const int32_t left = first.X - 100, top = first.Y - 100;
  auto sourceLeft = [&] {
    const auto drawn = MarkerAt(left, top);
    return drawn.size() == 1 ? drawn[0].Source.Left : -1;
  };
  EXPECT_EQ(sourceLeft(), 0);
  Advance(100);
  EXPECT_EQ(sourceLeft(), 0) << "exactly 100 ms is not yet a step";
  Advance(1);
  EXPECT_EQ(sourceLeft(), 102);
  for (int32_t expected : {204, 306, 0}) {
    Advance(101);
    EXPECT_EQ(sourceLeft(), expected);
  }
  const auto checkpoint = MarkerAt(left, top);
  EXPECT_EQ(checkpoint[0].Source.Width(), 102);
  EXPECT_EQ(checkpoint[0].Source.Height(), 68);
  // The finish marker: 162 x 95 frames, two of them; its counter ran with
  // the other (four steps: back to 0).
  Role->RoutePoint = 75;
  const int32_t endLeft = last.X - 100, endTop = last.Y - 100;
  auto end = [&] { return MarkerAt(endLeft, endTop); };
  auto drawn = end();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Source.Left, 0);
  EXPECT_EQ(drawn[0].Source.Width(), 162);
  EXPECT_EQ(drawn[0].Source.Height(), 95);
  EXPECT_EQ(drawn[0].Sheet, Role->AspectPictures[0].get());
  Advance(101);
  EXPECT_EQ(end()[0].Source.Left, 162);
  Advance(101);
  EXPECT_EQ(end()[0].Source.Left, 0);
  // The frames step while nothing is drawn, too.
  Role->RouteRegion = 0;
  Advance(101);
  MarkerAt(endLeft, endTop);
  Role->RouteRegion = 1;
  Role->AspectTime = Now();
  EXPECT_EQ(end()[0].Source.Left, 162);
}

TEST_F(RouteMarkersTest, TheRiderlessHorsesStandStillBeforeTheStartAndSpreadOutAfterIt) {
  StartRoute(1);
  Role->RouteFigures[1].RacerId = 100000007;
  Role->RouteFigures[2].RacerId = 100000003;
  Role->RouteFigures[3].RacerId = kOwnId;  // a rider: drawn as a character
  Role->RouteFigures[4].RacerId = 100000000;
  Role->RouteFigures[5].RacerId = 100000012;
  const int32_t left = 6800, top = 2000;
  auto figures = [&] {
    sink.Clear();
    Role->DrawRouteFigures(left, top);
    return sink.Of("mapped");
  };
  // Nothing before a race has been started.
  EXPECT_TRUE(figures().empty());
  Role->Map6457FlagA = 1;
  auto still = figures();
  ASSERT_EQ(still.size(), 3u);
  struct Expected {
    int32_t look, x, y;
  } places[] = {{7, 7104 - left, 2208 - top}, {3, 7104 - left, 2256 - top}, {12, 7104 - left, 2400 - top}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(still[i].Look, places[i].look) << i;
    EXPECT_EQ(still[i].X, places[i].x) << i;
    EXPECT_EQ(still[i].Y, places[i].y) << i;
    EXPECT_EQ(still[i].Direction, 5) << i;
    EXPECT_FALSE(still[i].Style.HitTest) << i;
  }
  EXPECT_EQ(Role->RouteFigureOffset, 0) << "standing horses do not spread";
  // The race under way: odd figures to the right, even ones to the left,
  // 20 pixels further at each drawing while the spread is at most 230.
  Role->Map6457FlagB = true;
  for (int32_t offset = 0; offset <= 220; offset += 20) {
    const auto moving = figures();
    ASSERT_EQ(moving.size(), 3u) << offset;
    EXPECT_EQ(moving[0].X, places[0].x + offset);
    EXPECT_EQ(moving[0].Direction, 6);
    EXPECT_EQ(moving[1].X, places[1].x - offset);
    EXPECT_EQ(moving[1].Direction, 2);
    EXPECT_EQ(moving[2].X, places[2].x + offset);
    EXPECT_EQ(moving[2].Y, places[2].y);
  }
  EXPECT_EQ(Role->RouteFigureOffset, 240);
  EXPECT_TRUE(figures().empty());
  EXPECT_EQ(Role->RouteFigureOffset, 240);
  // Past the first point nothing is drawn.
  Role->RouteFigureOffset = 0;
  Role->RoutePoint = 2;
  EXPECT_TRUE(figures().empty());
}

TEST_F(RouteMarkersTest, TheOwnBodyPassOnTheRaceMapDrawsTheMarksUnderTheOwnFigure) {
  Own().MapNo = 6457;
  const TRoutePoint& first = *RoutePointAt(2, 1);
  MapCtrl->SetMapSize(9600, 4800);
  MapCtrl->CenterOn(first.X, first.Y);
  Own().SetX(first.X);
  Own().SetY(first.Y);
  StartRoute(2);
  Role->RouteFigures[1].RacerId = 100000004;
  auto pass = [&] {
    sink.Clear();
    DrawBody(Own());
    std::vector<std::string> routines;
    for (const TDrawCall& c : sink.calls)
      if (c.Routine == "keyed" || c.Routine == "mapped" || c.Routine == "figure" || c.Routine == "layers")
        routines.push_back(c.Routine);
    return routines;
  };
  // Before any race: no marks.
  const auto before = pass();
  EXPECT_EQ(std::count(before.begin(), before.end(), "keyed"), 0);
  EXPECT_EQ(std::count(before.begin(), before.end(), "mapped"), 0);
  // Started, not yet under way: the marker and the standing horse.
  Role->Map6457FlagA = 1;
  auto started = pass();
  ASSERT_GE(started.size(), 2u);
  EXPECT_EQ(started[0], "keyed");
  EXPECT_EQ(started[1], "mapped");
  // Under way: the marks, then the horse and its rider.
  Role->Map6457FlagB = true;
  const std::vector<std::string> racing = pass();
  EXPECT_EQ(racing, (std::vector<std::string>{"keyed", "mapped", "figure", "layers"}));
  // Another map: nothing of the race.
  Own().MapNo = 1001;
  Role->Map6457FlagB = false;
  const auto elsewhere = pass();
  EXPECT_EQ(std::count(elsewhere.begin(), elsewhere.end(), "keyed"), 0);
}

}  // namespace
}  // namespace character_test
