// The sea's plain routines: the direction of a target, the heading in
// degrees, the view projection's round trip, the harbour rectangles, the
// sea-area names and their numerals, the sine table.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/Lifetime.h"
#include "core/MapGeometry.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/SeaGeometry.h"

namespace {

struct TOctantCase {
  int64_t X, Y, Tx, Ty;
  uint8_t Expected;
};

TEST(SeaGeometry, DirectionOctantFollowsTheSectorsOfTheTarget) {
  const TOctantCase cases[] = {
      {0, 0, 100, -100, 7}, {0, 0, -100, 0, 2}, {0, 0, 0, 0, 4},     {0, 0, 0, -100, 0},  {0, 0, -100, -100, 1},
      {0, 0, -100, 100, 3}, {0, 0, 0, 100, 4},  {0, 0, 100, 100, 5}, {0, 0, 100, 0, 6},   {0, 0, 100, -30, 6},
      {0, 0, 100, -60, 7},  {50, 50, 50, 10, 0}};
  for (const TOctantCase& c : cases)
    EXPECT_EQ(DirectionOctant(c.X, c.Y, c.Tx, c.Ty), c.Expected) << c.X << "," << c.Y << " -> " << c.Tx << "," << c.Ty;
}

struct THeadingCase {
  uint8_t Direction;
  int64_t X, Y, Tx, Ty;
  uint16_t Expected;
};

TEST(SeaGeometry, HeadingDegreesPicksTheQuadrantByTheDirection) {
  const THeadingCase cases[] = {
      {4, 0, 0, 0, 100, 0},        // straight below: 0, not 180
      {0, 0, 0, 0, -100, 0},       // straight above
      {6, 0, 0, 100, 0, 90},       // straight right
      {2, 0, 0, -100, 0, 270},     // straight left
      {7, 0, 0, 100, -100, 45},    // up-right
      {5, 0, 0, 100, 100, 135},    // down-right
      {3, 0, 0, -100, 100, 225},   // down-left
      {1, 0, 0, -100, -100, 315},  // up-left
      {0, 0, 0, 1, -100, 1},       // just right of up: the first whole degree
      {0, 0, 0, -1, -100, 359},
      {6, 0, 0, 500, 1, 90},       // ratio beyond T[89]: 90 degrees
      {6, 0, 0, 100000, 1, 0},     // ratio beyond T[90]: no angle
      {9, 0, 0, 100, -100, 0},     // no such direction
  };
  for (const THeadingCase& c : cases)
    EXPECT_EQ(HeadingDegrees(c.Direction, c.X, c.Y, c.Tx, c.Ty), c.Expected)
        << int(c.Direction) << ": " << c.Tx << "," << c.Ty;
}

TEST(SeaGeometry, UnprojectUndoesTheProjectionOnTheGround) {
  for (float x : {0.0f, 123.0f, -640.0f, 12800.0f})
    for (float y : {0.0f, 77.0f, -300.0f, 9600.0f}) {
      const TPoint3f v = Project3D({x, y, 0});
      const TPoint3f g = Unproject2D(v.X, v.Y);
      EXPECT_FLOAT_EQ(g.X, x);
      EXPECT_FLOAT_EQ(g.Y, y);
      EXPECT_EQ(g.Z, 0.0f);
    }
}

TEST(SeaGeometry, HarbourRectanglesExcludeTheirRightAndBottomEdges) {
  EXPECT_TRUE(IsInHarbourRect(9801, 10320, 1776));
  EXPECT_TRUE(IsInHarbourRect(9801, 10511, 2015));
  EXPECT_FALSE(IsInHarbourRect(9801, 10512, 1800));
  EXPECT_FALSE(IsInHarbourRect(9801, 10400, 2016));
  EXPECT_FALSE(IsInHarbourRect(9801, 10319, 1800));
  EXPECT_TRUE(IsInHarbourRect(9804, 1486, 5071));
  EXPECT_TRUE(IsInHarbourRect(9812, 11000, 9000));
  EXPECT_TRUE(IsInHarbourRect(9813, 10000, 800));
  EXPECT_TRUE(IsInHarbourRect(9823, 11700, 4900));
  EXPECT_FALSE(IsInHarbourRect(9802, 10400, 1800));
  EXPECT_FALSE(IsInHarbourRect(1000, 10400, 1800));
}

TEST(SeaGeometry, HarbourRectangleOfTheCurrentMap) {
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->MapNumber = 9801;
  EXPECT_TRUE(IsInHarbourRect(10400, 1800));
  SceneCtrl->MapNumber = 9802;
  EXPECT_FALSE(IsInHarbourRect(10400, 1800));
  EndAllLifetimes();
  EXPECT_FALSE(IsInHarbourRect(10400, 1800));
}

TEST(SeaGeometry, SeaAreaNamesOfTheSeaMapsAndHarbours) {
  const std::pair<uint16_t, std::string> cases[] = {
      {9801, "第一海域"},   {9803, "第三海域"},   {9810, "第十海域"},   {9811, "第一一海域"},
      {9815, "第一五海域"}, {9820, "第二十海域"}, {9830, "第三十海域"}, {9831, ""},
      {9800, ""},           {9853, "艋舯港"},     {9854, "赤嵌港"},     {9855, ""},
      {1000, ""},           {0, ""}};
  for (const auto& [map, name] : cases) EXPECT_EQ(SeaAreaName(map), name) << map;
}

TEST(SeaGeometry, SeaAreaNameOfTheCurrentMap) {
  EXPECT_EQ(SeaAreaName(), "");
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->MapNumber = 9815;
  EXPECT_EQ(SeaAreaName(), "第一五海域");
  EndAllLifetimes();
}

TEST(SeaGeometry, NumeralsGiveTheirIndex) {
  EXPECT_EQ(SeaAreaIndexOfName("一"), 1);
  EXPECT_EQ(SeaAreaIndexOfName("五"), 5);
  EXPECT_EQ(SeaAreaIndexOfName("十"), 10);
  EXPECT_EQ(SeaAreaIndexOfName(""), 0);
  EXPECT_EQ(SeaAreaIndexOfName("一一"), 0);
  EXPECT_EQ(SeaAreaIndexOfName("1"), 0);
}

TEST(SeaGeometry, SineTableHoldsTheNegatedSines) {
  BuildSineTable();
  EXPECT_EQ(SeaSineTable[0], -0.0);
  EXPECT_DOUBLE_EQ(SeaSineTable[90], -1.0);
  EXPECT_DOUBLE_EQ(SeaSineTable[30], -0.5);
  EXPECT_DOUBLE_EQ(SeaSineTable[270], 1.0);
  EXPECT_NEAR(SeaSineTable[360], 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(SeaSineTable[45], -std::sin(std::numbers::pi / 4));
}

}  // namespace
