// The door points, the style group of a plot and the "home07" cell of a
// style, beside the plot and style tables.
#include <gtest/gtest.h>

#include "text/HomeTables.h"

namespace {

TEST(HomeTables, DoorPointsByStreetKind) {
  struct Case {
    int32_t street, door;
    bool known;
    int32_t x, y;
  } cases[] = {
      {21000, 1, true, 3058, 311},  {21009, 23, true, 496, 1325}, {22000, 1, true, 2274, 385},
      {22006, 22, true, 2456, 2069}, {22006, 23, false, 0, 0},    {21000, 24, false, 0, 0},
      {21000, 0, false, 0, 0},       {0, 1, true, 2274, 385},     {23000, 23, true, 496, 1325},
  };
  for (const Case& c : cases) {
    const PlotPoint* p = HouseDoorPoint(c.street, c.door);
    ASSERT_EQ(p != nullptr, c.known) << c.street << "/" << c.door;
    if (p) {
      EXPECT_EQ(p->x, c.x) << c.street << "/" << c.door;
      EXPECT_EQ(p->y, c.y) << c.street << "/" << c.door;
    }
  }
}

TEST(HomeTables, Home07CellsOfStyles) {
  struct Case {
    int32_t style, left, top;
  } cases[] = {{1, 0, 0}, {7, 1020, 0}, {8, 0, 113}, {14, 1020, 113}, {15, 0, 226}, {20, 850, 226}};
  for (const Case& c : cases) {
    const PlotRect r = HomeStyleCell(c.style);
    EXPECT_EQ(r.left, c.left) << c.style;
    EXPECT_EQ(r.top, c.top) << c.style;
    EXPECT_EQ(r.right - r.left, 170) << c.style;
    EXPECT_EQ(r.bottom - r.top, 113) << c.style;
  }
}

TEST(HomeTables, BuiltInPlotLookUp) {
  const Rmek_EmptySpace* p = FindBuiltInPlot(22006, 22);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->plotName, "莞香镇22号");
  EXPECT_EQ(p->landTax, 1600000);
  EXPECT_EQ(FindBuiltInPlot(22006, 23), nullptr);
  EXPECT_EQ(FindBuiltInPlot(21000, 0), nullptr);
}

}  // namespace
