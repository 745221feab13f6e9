// The queries on the loaded scene map: blocked cells, the nearest free
// position with its bounded search, the nearest battle area, the NPC block
// shape and the headquarters reach test.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SceneWorld.h"

using scene_test::Scene;

namespace {

struct SceneQueries : scene_test::SceneWorld {
  // A 1600 x 1200 scene (80 x 60 cells) with the given cells blocked.
  LBW_SceneHandle& Load(const std::vector<std::pair<int, int>>& blocked, bool all = false) {
    testkit::SceneMapEntry m = Scene(80, 60);
    m.Blocked.assign(80 * 60, all ? 1 : 0);
    for (auto [row, col] : blocked) m.Blocked[static_cast<size_t>(row * 80 + col)] = 1;
    LBW_SceneHandle& s = SceneHandle ? *SceneHandle : Create();
    s.LoadSceneEntry("q", testkit::EncodeSceneMap(m));
    return s;
  }
};

}  // namespace

TEST_F(SceneQueries, CellsOutsideTheGridAndEveryCellBeforeALoadAreBlocked) {
  LBW_SceneHandle& s = Create();
  for (auto [r, c] : {std::pair{0, 0}, {5, 5}, {349, 342}}) EXPECT_TRUE(s.IsBlocked(r, c)) << r << "," << c;
  EXPECT_TRUE(SceneCellBlockedAt(20, 20));
  Load({{2, 3}});
  const struct {
    int row, col;
    bool blocked;
  } cases[] = {{-1, 0, true}, {60, 0, true}, {0, 80, true}, {0, -1, true}, {59, 79, false}, {2, 3, true}, {3, 2, false}};
  for (const auto& c : cases) EXPECT_EQ(s.IsBlocked(c.row, c.col), c.blocked) << c.row << "," << c.col;
  EXPECT_TRUE(SceneCellBlockedAt(79, 59));  // row 2, column 3
}

TEST_F(SceneQueries, NearestFreePosProbesRingByRing) {
  const struct {
    const char* what;
    std::initializer_list<std::pair<int, int>> blocked;
    int x, y, wantX, wantY;
  } cases[] = {
      {"a free cell stays", {}, 210, 210, 210, 210},
      {"the cell to the left", {{10, 10}}, 210, 210, 190, 210},
      {"then up and left", {{10, 10}, {10, 9}}, 210, 210, 190, 190},
      {"then up and right", {{10, 10}, {10, 9}, {9, 9}}, 210, 210, 230, 190},
      {"off the scene starts from 200", {}, 5000, 30, 200, 30},
      {"negative starts from 200", {{10, 10}}, -5, 210, 180, 210},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LBW_SceneHandle& s = Load(c.blocked);
    int32_t x = c.x, y = c.y;
    s.NearestFreePos(x, y);
    EXPECT_EQ(x, c.wantX);
    EXPECT_EQ(y, c.wantY);
  }
}

TEST_F(SceneQueries, NearestFreePosWalksEachRingInItsEightSteps) {
  // The positions probed from (410, 410) through the first two rings, in
  // order; the tenth lies in the eighth's cell.
  const std::pair<int, int> probes[] = {{410, 410}, {390, 410}, {390, 390}, {430, 390}, {450, 390}, {450, 430},
                                        {450, 450}, {390, 450}, {370, 450}, {390, 450}, {390, 350}, {470, 350},
                                        {490, 350}, {490, 470}, {490, 490}, {350, 490}, {330, 490}, {390, 490}};
  auto cell = [](std::pair<int, int> p) { return std::pair{p.second / 20, p.first / 20}; };
  for (size_t k = 1; k < std::size(probes); ++k) {
    // Every position probed before the k-th is blocked: the first later one
    // in a free cell is the answer.
    std::vector<std::pair<int, int>> blocked;
    for (size_t i = 0; i < k; ++i) blocked.push_back(cell(probes[i]));
    size_t want = k;
    while (std::find(blocked.begin(), blocked.end(), cell(probes[want])) != blocked.end()) ++want;
    SCOPED_TRACE(k);
    LBW_SceneHandle& s = Load(blocked);
    int32_t x = 410, y = 410;
    s.NearestFreePos(x, y);
    EXPECT_EQ(x, probes[want].first);
    EXPECT_EQ(y, probes[want].second);
  }
}

TEST_F(SceneQueries, AFullyBlockedSceneKeepsThePositionAndTheSearchEnds) {
  LBW_SceneHandle& s = Load({}, true);
  int32_t x = 210, y = 330;
  s.NearestFreePos(x, y);
  EXPECT_EQ(x, 210);
  EXPECT_EQ(y, 330);
  // A free cell far out of the first rings is found.
  testkit::SceneMapEntry m = Scene(300, 300);
  m.Blocked.assign(300 * 300, 1);
  m.Blocked[static_cast<size_t>(299 * 300 + 0)] = 0;
  s.LoadSceneEntry("far", testkit::EncodeSceneMap(m));
  x = 30;
  y = 30;
  s.NearestFreePos(x, y);
  EXPECT_FALSE(s.IsBlocked(y / 20, x / 20));
}

TEST_F(SceneQueries, TheNearestBattleAreaWinsTiesForTheLaterOne) {
  testkit::SceneMapEntry m = Scene();
  for (int16_t x : {int16_t{100}, int16_t{300}}) {
    testkit::SceneBattleAreaRecord a;
    a.AnchorX = x;
    a.AnchorY = 100;
    m.Areas.push_back(a);
  }
  LBW_SceneHandle& s = Create();
  EXPECT_EQ(s.NearestBattleArea(200, 100), 0);  // none
  s.LoadSceneEntry("areas", testkit::EncodeSceneMap(m));
  EXPECT_EQ(s.NearestBattleArea(200, 100), 1);
  EXPECT_EQ(s.NearestBattleArea(150, 100), 0);
  EXPECT_EQ(s.NearestBattleArea(101000, 100), 0);  // farther than 100000: never chosen
}

// The grid's rows are made by the first write: a new scene reads every cell
// 0 without rows of its own, an empty grid makes none, a load or a mark
// does, and another scene stays as made.
TEST_F(SceneQueries, TheBlockingGridIsMadeWhenFirstWritten) {
  LBW_SceneHandle& s = Create();
  EXPECT_FALSE(s.BlockGrid.Owned());
  EXPECT_EQ(s.BlockGrid[349][342], 0);
  s.SetBlockGrid(0, 10, {1});
  EXPECT_FALSE(s.BlockGrid.Owned());
  s.MarkBlockShape(41378, 400, 400);
  EXPECT_TRUE(s.BlockGrid.Owned());
  EXPECT_EQ(s.BlockGrid[24][12], 1);
  s.SetBlockGrid(2, 2, {0, 1, 0, 0});  // the grid is cleared first
  EXPECT_EQ(s.BlockGrid[24][12], 0);
  EXPECT_EQ(s.BlockGrid[0][1], 1);
  EXPECT_TRUE(s.IsBlocked(0, 1));
  EXPECT_FALSE(s.IsBlocked(1, 1));
  LBW_SceneHandle other;
  EXPECT_FALSE(other.BlockGrid.Owned());
  Load({{2, 3}});
  EXPECT_TRUE(s.IsBlocked(2, 3));
  EXPECT_FALSE(s.IsBlocked(0, 1));
  EXPECT_FALSE(other.BlockGrid.Owned());
}

TEST_F(SceneQueries, TheBlockShapeMarksItsRowsAroundTheNpcAndStaysInsideTheGrid) {
  LBW_SceneHandle& s = Load({});
  s.MarkBlockShape(41391, 400, 400);
  for (int r = 0; r < 60; ++r)
    for (int c = 0; c < 80; ++c) ASSERT_FALSE(s.IsBlocked(r, c));
  s.MarkBlockShape(41378, 400, 400);
  for (int c = 0; c < 80; ++c) {
    EXPECT_EQ(s.IsBlocked(20, c), c >= 14 && c <= 25) << c;
    EXPECT_EQ(s.IsBlocked(24, c), c >= 12 && c <= 27) << c;
    EXPECT_EQ(s.IsBlocked(27, c), c >= 19 && c <= 20) << c;
    EXPECT_FALSE(s.IsBlocked(28, c));
  }
  // At the grid's edges the cells outside are left out.
  s.MarkBlockShape(41390, 0, 6990);
  s.MarkBlockShape(41380, 6990, 0);
  EXPECT_EQ(s.BlockGrid[349][0], 1);
  EXPECT_EQ(s.BlockGrid[0][349], 1);
}

TEST(SceneReach, TheHeadquartersReachNeedsAnAnchorAndBothDistancesWithinReach) {
  EXPECT_TRUE(LBW_SceneHandle::IsWithinReach(5, 12, 20, 10, 16));
  EXPECT_FALSE(LBW_SceneHandle::IsWithinReach(5, 16, 20, 10, 16));  // p - pLow = 6
  EXPECT_FALSE(LBW_SceneHandle::IsWithinReach(5, 9, 20, 10, 16));   // below pLow
  EXPECT_FALSE(LBW_SceneHandle::IsWithinReach(5, 0, 0, 0, 0));      // no anchor
  EXPECT_TRUE(LBW_SceneHandle::IsWithinReach(5, 5, 1, 0, 0));
}
