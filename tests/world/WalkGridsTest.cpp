// The walk grids the scene renderers hold for walking: the tile map's
// 16-pixel cells and ship-obstacle points, the scene map's 20-pixel cells.
// Nothing is blocked on a tile map before a grid is set, everything on a
// scene map before a scene is read; once a grid is set, a cell outside it
// is blocked and a cell the given bytes do not reach is open.
#include <gtest/gtest.h>

#include <vector>

#include "core/Lifetime.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"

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

TEST_F(WalkGrids, TileCellsAndShipPoints) {
  EXPECT_FALSE(TileCellBlockedAt(20, 5));  // no renderer
  CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
  TZil_Draw& draw = *Zil_Draw;
  for (const Cell& c : kCells) EXPECT_FALSE(draw.IsCellBlocked(c.column, c.row)) << "no grid yet";
  EXPECT_FALSE(draw.IsShipBlockedAt(-5, -5));

  draw.SetWalkGrid(4, 3, Cells());
  for (const Cell& c : kCells) {
    SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
    EXPECT_EQ(draw.IsCellBlocked(c.column, c.row), c.blocked);
    if (c.column >= 0 && c.row >= 0) {
      EXPECT_EQ(TileCellBlockedAt(c.column * 16 + 15, c.row * 16), c.blocked);  // the cell of a map point
    }
  }
  // The walk grid says nothing of ships, and the ship grid nothing of walking.
  EXPECT_FALSE(draw.IsShipBlockedAt(1, 0));
  draw.SetShipGrid(4, 3, Cells());
  for (const Cell& c : kCells) {
    SCOPED_TRACE(testing::Message() << "ship " << c.column << "," << c.row);
    EXPECT_EQ(draw.IsShipBlockedAt(c.column, c.row), c.blocked);
  }
  draw.SetWalkGrid(2000, 2000, {});  // an open map
  EXPECT_FALSE(draw.IsCellBlocked(1, 0));
  EXPECT_TRUE(draw.IsCellBlocked(2000, 0));
}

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
