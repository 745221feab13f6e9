// The NPC ship's course: its patrol cells, the wander from cell to cell,
// the point beside a chased ship and the launch angle by distance.
#include <gtest/gtest.h>

#include <set>

#include "core/ProgramRandom.h"
#include "sea/model/NpcShipCourse.h"

namespace {

class RandomDraws {
 public:
  explicit RandomDraws(int32_t value) { SetProgramRandomHook([value](int32_t) { return value; }); }
  ~RandomDraws() { SetProgramRandomHook(nullptr); }
};

TEST(NpcShipCourse, PatrolCellsOfAFiveHundredByFourHundredArea) {
  const TPatrolCells cells = BuildPatrolCells({1000, 2000, 1500, 2400});
  EXPECT_EQ(cells[0], (TSeaArea4{1000, 2000, 1125, 2100}));
  EXPECT_EQ(cells[5], (TSeaArea4{1375, 2100, 1500, 2200}));   // cell 6
  EXPECT_EQ(cells[6], (TSeaArea4{1000, 2200, 1125, 2300}));   // cell 7
  EXPECT_EQ(cells[11], (TSeaArea4{1375, 2300, 1500, 2400}));  // cell 12
}

TEST(NpcShipCourse, CellsAreClampedToTheSea) {
  const TPatrolCells cells = BuildPatrolCells({-100, -80, 12900, 9700});
  EXPECT_EQ(cells[0].Left, 0);
  EXPECT_EQ(cells[0].Top, 0);
  EXPECT_EQ(cells[11].Right, 12750);
  EXPECT_EQ(cells[11].Bottom, 9550);
}

TEST(NpcShipCourse, AWanderFromCellTwelve) {
  const TPatrolCells cells = BuildPatrolCells({1000, 2000, 1500, 2400});
  std::set<int> reached;
  for (int32_t draw = 0; draw < 5; ++draw) {
    RandomDraws random(draw);
    uint8_t current = 12;
    int32_t x = 0, y = 0;
    ASSERT_TRUE(ChoosePatrolPoint(cells, current, x, y));
    reached.insert(current);
    const TSeaArea4& cell = cells[current - 1u];
    EXPECT_GT(x, cell.Left);
    EXPECT_LT(x, cell.Right);
    EXPECT_GT(y, cell.Top);
    EXPECT_LT(y, cell.Bottom);
  }
  EXPECT_EQ(reached, (std::set<int>{1, 2, 3, 5, 7}));
  uint8_t bad = 0;
  int32_t x = 0, y = 0;
  EXPECT_FALSE(ChoosePatrolPoint(cells, bad, x, y));
  EXPECT_EQ(NextPatrolCell(13, 1), 0);
  EXPECT_EQ(NextPatrolCell(1, 6), 0);
}

TEST(NpcShipCourse, ATinyCellGivesZero) {
  RandomDraws random(0);
  TPatrolCells cells = BuildPatrolCells({0, 0, 4, 4});  // 1 x 1 cells
  uint8_t current = 12;
  int32_t x = 5, y = 5;
  ASSERT_TRUE(ChoosePatrolPoint(cells, current, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(NpcShipCourse, ChaseDestinations) {
  int32_t dx = 0, dy = 0;
  ChaseDestination(1000, 1000, 1080, 1050, dx, dy);
  EXPECT_EQ(dx, 1180);
  EXPECT_EQ(dy, 1150);
  ChaseDestination(1000, 1000, 950, 950, dx, dy);
  EXPECT_EQ(dx, 850);
  EXPECT_EQ(dy, 850);
  ChaseDestination(1000, 1000, 1100, 1050, dx, dy);
  EXPECT_EQ(dx, 1100);
  EXPECT_EQ(dy, 1050);
}

TEST(NpcShipCourse, AimAngleByDistanceOctantAndSpread) {
  {
    RandomDraws random(0);  // '1': no spread
    // Straight down (octant 4), distance 100: the bands of 22 (90..99),
    // 23 (100..96, empty) and 24 (97..93, empty) do not hold it, 25 (94..103)
    // does.
    EXPECT_EQ(AimAngle(1000, 1000, 1000, 1100), 25);
    EXPECT_EQ(AimAngle(1000, 1000, 1000, 1010), -1);  // nearer than every band
    EXPECT_EQ(AimAngle(1000, 1000, 1000, 1400), -1);  // beyond the last
    // Right (octant 6), 304: the first band.
    EXPECT_EQ(AimAngle(1000, 1000, 1304, 1000), 15);
  }
  {
    RandomDraws random(2);  // '3': ten degrees higher
    EXPECT_EQ(AimAngle(1000, 1000, 1000, 1100), 35);
  }
  {
    RandomDraws random(6);  // '2': ten degrees lower, not below 15
    EXPECT_EQ(AimAngle(1000, 1000, 1000, 1100), 15);
    EXPECT_EQ(AimAngle(1000, 1000, 1304, 1000), 15);
  }
}

}  // namespace
