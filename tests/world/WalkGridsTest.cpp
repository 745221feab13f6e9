// The walk grid the scene map holds for walking: its 20-pixel cells.
// Every cell is blocked before a scene is read; once a grid is set, a cell
// outside it is blocked and a cell the given bytes do not reach is open.
// (The tile map's walk cells are tested with the tile map.)
#include <gtest/gtest.h>

#include <vector>

#include "core/Lifetime.h"
#include "scene/LBW_SceneHandle.h"

namespace {

// A 4 x 3 grid, row after row, with cells (1, 0) and (2, 1) blocked and the
// last row left out of the bytes.
std::vector<uint8_t> Cells() { return {0, 1, 0, 0, 0, 0, 7, 0}; }

struct Cell {
  int32_t column, row;
  bool blocked;
};

const Cell kCells[] = {
    {0, 0, false}, {1, 0, true},  {2, 1, true},  {3, 1, false},  // inside
    {0, 2, false}, {3, 2, false},                                // the row the bytes do not reach
    {-1, 0, true}, {4, 0, true},  {0, -1, true}, {0, 3, true},   // outside
};

struct WalkGrids : ::testing::Test {
  ~WalkGrids() override { EndAllLifetimes(); }
};

}  // namespace

TEST_F(WalkGrids, SceneCellsByRowAndColumn) {
  EXPECT_FALSE(SceneCellBlockedAt(20, 5));  // no renderer
  CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
  LBW_SceneHandle& scene = *SceneHandle;
  for (const Cell& c : kCells) EXPECT_TRUE(scene.IsBlocked(c.row, c.column)) << "no scene read yet";

  scene.SetBlockGrid(4, 3, Cells());
  for (const Cell& c : kCells) {
    SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
    EXPECT_EQ(scene.IsBlocked(c.row, c.column), c.blocked);
    if (c.column >= 0 && c.row >= 0) {
      EXPECT_EQ(SceneCellBlockedAt(c.column * 20 + 19, c.row * 20 + 19), c.blocked);
    }
  }
}
