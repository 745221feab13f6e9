// Timetable placement of carts under way: the run offsets, the reference
// and placement tables, the distance from the game minute, the point that
// far from a path's end, and the cart put on it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/CartLineSamples.h"
#include "world/travel/CartLines.h"
#include "world/travel/CartTimetable.h"
#include "world/travel/TDru_Cart.h"
#include "world/travel/TDru_CartManager.h"

namespace cart_timetable_test {

using testkit::CartCountedFile;
using testkit::CartLineFileRecord;
using testkit::CartPathFileRecord;
using testkit::CartSamplePoints;
using testkit::CartSampleStop;

// A straight path of n points 100 pixels apart along x.
CartPathList Straight(int32_t n) {
  CartPathList path;
  for (int32_t i = 0; i < n; ++i) path.push_back({static_cast<uint16_t>(1000 + 100 * i), 500});
  return path;
}

CartSamplePoints Points(const CartPathList& path) {
  CartSamplePoints points;
  for (const CartPathPoint& p : path) points.push_back({p.X, p.Y});
  return points;
}

struct CartTimetable : ::testing::Test {
  // Line 1 as the sample has it (stop 2 arrives at minute 50), line 3 with
  // its stop 2 at the same minute, line 5 with stops at 100, 200 and 300;
  // the paths of line 1's segment 5-6 (slot 3), line 3's 1-2 (slot 1) and
  // line 5's 14-15 (slot 8): five points 100 pixels apart.
  CartTimetable() {
    const std::vector<CartSampleStop> boat = {{14, 100, 100}, {16, 200, 200}, {14, 300, 300}};
    tables.ParseLines(CartCountedFile(5, testkit::CartSampleLineFile().substr(4) + CartLineFileRecord({}, {}) +
                                             testkit::CartSampleLineFile().substr(4) + CartLineFileRecord({}, {}) +
                                             CartLineFileRecord(boat, {})));
    tables.ParsePaths(CartCountedFile(3, CartPathFileRecord(1, 3, Points(Straight(5))) +
                                             CartPathFileRecord(3, 1, Points(Straight(5))) +
                                             CartPathFileRecord(5, 8, Points(Straight(5)))));
    cart.Line = 1;
    cart.RunNumber = 0;
    cart.Speed = 700;
  }

  // The cart placed by the timetable at that game minute.
  void PlaceAt(int32_t line, int32_t code, int32_t map, int32_t minute) {
    CartPlacementMoment at;
    at.MapNumber = map;
    at.GameMinute = minute;
    at.Now = 777;
    PlaceByTimetable(cart, line, code, tables, at, sum);
  }

  testing_support::ScopedFakeClock clock;
  TCartLineTables tables;
  TDru_Cart cart;
  float sum = -1.0f;
};

TEST(CartTimetableTables, RunOffsetsByLine) {
  struct Case {
    int32_t line, run, offset;
  };
  const Case cases[] = {{1, 0, 0},   {2, 3, 360},  {3, 0, 30}, {4, 2, 270}, {5, 0, 60},
                        {6, 3, 240}, {5, 99, 6000}, {0, 1, 0}, {7, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(RunOffsetMinutes(c.line, c.run), c.offset) << c.line << " " << c.run;
  // Line 3 runs half an hour after line 1 runs of the same number; boats
  // leave every hour.
  for (int32_t run = 0; run < 12; ++run) {
    EXPECT_EQ(RunOffsetMinutes(3, run) - RunOffsetMinutes(1, run), 30);
    EXPECT_EQ(RunOffsetMinutes(5, run + 1) - RunOffsetMinutes(5, run), 60);
  }
}

TEST(CartTimetableTables, PlacementSegmentsIncludingTheLineFourPairing) {
  struct Case {
    int32_t line, code, map;
    bool found;
    int32_t from, to;
  };
  const Case cases[] = {
      {1, 2, 8000, true, 5, 6},   {1, 18, 9350, true, 41, 42}, {2, 8, 9352, true, 20, 21},
      {3, 22, 6000, true, 35, 36}, {4, 4, 5000, true, 8, 9},   {4, 6, 5000, true, 9, 10},
      {4, 8, 5000, true, 10, 11}, {4, 12, 7000, true, 18, 19}, {4, 14, 7000, true, 19, 20},
      {4, 16, 7000, false, 0, 0}, {4, 10, 5000, false, 0, 0},  {5, 4, 9804, true, 14, 15},
      {6, 2, 9854, true, 7, 8},   {5, 2, 9854, false, 0, 0},   {1, 3, 8000, false, 0, 0},
      {1, 2, 1000, false, 0, 0},  {7, 2, 8000, false, 0, 0},
  };
  for (const Case& c : cases) {
    uint8_t from = 0, to = 0;
    ASSERT_EQ(TimetableSegment(c.line, c.code, c.map, from, to), c.found) << c.line << " " << c.code << " " << c.map;
    EXPECT_EQ(from, c.from) << c.line << " " << c.code << " " << c.map;
    EXPECT_EQ(to, c.to) << c.line << " " << c.code << " " << c.map;
  }
}

TEST_F(CartTimetable, BaseMinutesComeFromTheLineRecord) {
  struct Case {
    int32_t line, code, map, minute;
  };
  const Case cases[] = {
      {1, 2, 8000, 50},  // stop 2's arrival
      {1, 2, 5000, 20},  // leg 1's start
      {1, 18, 9151, 440}, {1, 18, 5000, 450},
      {5, 4, 9804, 300},  // the home port, stop 3
      {5, 2, 9853, 200}, {1, 2, 1000, 0}, {1, 3, 8000, 0},
      {2, 2, 5000, 0},  // a record of zeros
      {6, 2, 9854, 0},  // no record
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimetableBaseMinute(tables, c.line, c.code, c.map), c.minute) << c.line << " " << c.code << " " << c.map;
}

TEST(CartTimetableTables, DistanceIsSpeedTimesMinutesTimesFiveOverTwoPointThree) {
  EXPECT_FLOAT_EQ(TimetableDistance(700, 10, 0), static_cast<float>(700 * 50 / 2.3));
  EXPECT_FLOAT_EQ(TimetableDistance(850, 3, 5), static_cast<float>(-850 * 10 / 2.3));
  EXPECT_EQ(TimetableDistance(600, 7, 7), 0.0f);
  // A damaged file's minute does not overflow the products.
  const float far = TimetableDistance(850, std::numeric_limits<int32_t>::max(), -1440);
  EXPECT_TRUE(std::isfinite(far));
  EXPECT_GT(far, 0.0f);
  EXPECT_LT(TimetableDistance(850, std::numeric_limits<int32_t>::min(), 1440), 0.0f);
}

TEST(CartTimetableTables, ThePointThatFarFromThePathsEnd) {
  struct Case {
    const char* what;
    int32_t points;
    float distance;
    int32_t index;
  };
  const Case cases[] = {
      {"one point", 1, 500.0f, 0},       {"one point, on time", 1, 0.0f, 0},
      {"no points", 0, 10.0f, 0},        {"on time: the last", 5, 0.0f, 4},
      {"late: the last", 5, -300.0f, 4}, {"inside the last leg", 5, 99.5f, 4},
      {"a leg and a half", 5, 150.0f, 3}, {"exactly two legs", 5, 200.0f, 3},
      {"longer than the path: the middle", 5, 401.0f, 2},
      {"longer than the path, even count", 4, 1e9f, 1},
  };
  for (const Case& c : cases) {
    float sum = 0.0f;
    EXPECT_EQ(PathPointAtDistanceFromEnd(Straight(c.points), c.distance, sum), c.index) << c.what;
  }
  float sum = 0.0f;
  PathPointAtDistanceFromEnd(Straight(5), 250.0f, sum);
  EXPECT_FLOAT_EQ(sum, 300.0f);  // the sum runs until the point is found
}

TEST_F(CartTimetable, PutOnAPointTheCartRunsOnFromIt) {
  const CartPathList path = Straight(3);
  PutCartOnPathPoint(cart, path, 1, 6, 5, 1234);
  EXPECT_EQ(cart.X, 1100);
  EXPECT_EQ(cart.Y, 500);
  EXPECT_EQ(cart.TargetX, 1100);
  EXPECT_EQ(cart.SourceY, 500);
  EXPECT_EQ(cart.Moving, 1);
  EXPECT_EQ(cart.FromNode, 5);
  EXPECT_EQ(cart.ToNode, 6);
  EXPECT_EQ(cart.PointCounter, 2);
  EXPECT_EQ(cart.LegStartTime, 1234u);
  // An index outside the path leaves the cart as it is.
  PutCartOnPathPoint(cart, path, 3, 9, 8, 99);
  PutCartOnPathPoint(cart, path, -1, 9, 8, 99);
  PutCartOnPathPoint(cart, CartPathList(), 0, 9, 8, 99);
  EXPECT_EQ(cart.X, 1100);
  EXPECT_EQ(cart.FromNode, 5);
  EXPECT_EQ(cart.LegStartTime, 1234u);
}

TEST_F(CartTimetable, OnTheArrivalMinuteTheCartStandsOnTheSegmentsLastPoint) {
  PlaceAt(1, 2, 8000, 50);
  EXPECT_EQ(sum, 100.0f);  // cleared, then one leg summed
  EXPECT_EQ(cart.X, 1400);
  EXPECT_EQ(cart.Moving, 1);
  EXPECT_EQ(cart.FromNode, 5);
  EXPECT_EQ(cart.ToNode, 6);
  EXPECT_EQ(cart.PointCounter, 5);
  EXPECT_EQ(cart.LegStartTime, 777u);
  // A minute before: 700 * 5 / 2.3 = 1521.7 pixels, longer than the path.
  PlaceAt(1, 2, 8000, 49);
  EXPECT_EQ(cart.X, 1200);
  // Run 1 passes two hours later.
  cart.RunNumber = 1;
  PlaceAt(1, 2, 8000, 170);
  EXPECT_EQ(cart.X, 1400);
}

TEST_F(CartTimetable, LineThreeRunsHalfAnHourAfterLineOneAndBoatsHourly) {
  cart.Line = 3;
  cart.Speed = 850;
  PlaceAt(3, 2, 6000, 80);  // stop 2 at minute 50, 30 minutes later
  EXPECT_EQ(cart.X, 1400);
  PlaceAt(3, 2, 6000, 79);
  EXPECT_EQ(cart.X, 1200);

  cart.Line = 5;
  cart.Speed = 600;
  cart.RunNumber = 1;  // two hours after the base time
  PlaceAt(5, 4, 9804, 420);
  EXPECT_EQ(cart.X, 1400);
  EXPECT_EQ(cart.FromNode, 14);
  EXPECT_EQ(cart.ToNode, 15);
  cart.RunNumber = 2;
  PlaceAt(5, 4, 9804, 420);  // an hour early: the middle of the path
  EXPECT_EQ(cart.X, 1200);
}

TEST_F(CartTimetable, WithoutAnEntryOrAPathTheCartStaysWhereItIs) {
  cart.X = 11;
  cart.Y = 13;
  cart.Moving = 0;
  PlaceAt(1, 2, 1000, 50);  // no entry for the map
  PlaceAt(1, 4, 8000, 50);  // segment 6-7: no points
  PlaceAt(2, 2, 5000, 0);   // line 2's segment 1-2: no points
  cart.Line = 7;
  PlaceAt(7, 2, 8000, 50);
  EXPECT_EQ(cart.X, 11);
  EXPECT_EQ(cart.Y, 13);
  EXPECT_EQ(cart.Moving, 0);
  EXPECT_EQ(sum, 0.0f);
}

TEST_F(CartTimetable, ACartListedBetweenStopsIsPlacedByTheManagerAtTheScenesMinute) {
  testing_support::TempDir folder;
  SetDataFolders(folder.Path());
  folder.Write("dat/CartSta.dat", testkit::CartSampleStationFile());
  folder.Write("dat/CartRoot.dat", testkit::CartSampleLineFile());
  folder.Write("dat/CartPath.dat", CartCountedFile(1, CartPathFileRecord(1, 3, Points(Straight(5)))));
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->MapNumber = 8000;
  ClockSteps = 0;
  SceneCtrl->ClockBaseTime = GameClockMs() - 50 * 5000;  // game minute 50: stop 2's arrival
  ASSERT_EQ(SceneCtrl->GameMinuteOfDay(), 50);
  {
    TDru_CartManager manager;
    // Carts 100 (code 2: between stops 1 and 2) and 101 (code 1: at stop 1).
    manager.HandleMessage(std::string("\x01\x64\x00\x02\x00\x65\x00\x01\x00", 9));
    ASSERT_EQ(manager.CartCount(), 2);
    const TDru_Cart& between = *manager.CartAt(manager.IndexOfCart(100));
    EXPECT_EQ(between.X, 1400);  // on time: the last point of segment 5-6
    EXPECT_EQ(between.Moving, 1);
    EXPECT_EQ(between.FromNode, 5);
    EXPECT_EQ(between.ToNode, 6);
    EXPECT_EQ(between.Docked, 0);
    const TDru_Cart& docked = *manager.CartAt(manager.IndexOfCart(101));
    EXPECT_EQ(docked.X, testkit::kCartSampleDockX);
    EXPECT_EQ(docked.Y, testkit::kCartSampleDockY);
    EXPECT_EQ(docked.Moving, 0);
    // Ten minutes earlier the same cart stands at the path's middle.
    SceneCtrl->ClockBaseTime = GameClockMs() - 40 * 5000;
    manager.HandleMessage(std::string("\x01\x64\x00\x02\x00", 5));
    EXPECT_EQ(manager.CartAt(manager.IndexOfCart(100))->X, 1200);
  }
  EndAllLifetimes();
}

}  // namespace cart_timetable_test
