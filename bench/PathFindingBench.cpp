// The path finders and the free-cell search against the 20 ms tick: a
// worst-case square search (a 51 x 39 serpentine maze whose wave runs to
// its limit) with the grid fill and the turn list, a worst-case diamond
// search (a target walled off, so every node of the 28 x 28 grid is
// expanded over the linked open list), and 100 free-cell searches with
// 2800 characters on the map. The counter "tick%" is the share of one tick
// an iteration takes; the budgets are 1%, 5% and 10%. Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/map/Tqo_FindPath.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

// Every odd column is a wall with a gap at the bottom or the top in turn.
bool MazeWall(int32_t column, int32_t row, int32_t height) {
  if (column % 2 == 0) return false;
  const bool gapAtBottom = (column / 2) % 2 == 0;
  return gapAtBottom ? row != height - 1 : row != 0;
}

void BM_SquareSearchWorstMaze(benchmark::State& state) {
  Tqo_FindPath f;
  f.SetGridSize(TPathFinders::kTileWidth, TPathFinders::kTileHeight);
  f.SetMaxSteps(TPathFinders::kTileSteps);
  for (auto _ : state) {
    for (int32_t r = 0; r < f.Height; ++r)
      for (int32_t c = 0; c < f.Width; ++c) f.SetCell(c, r, MazeWall(c, r, f.Height) ? -1 : 0);
    const bool found = f.FindPath({0, 0}, {f.Width - 1, f.Height - 1});
    f.FindTurns();
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(f.TurnCount);
  }
  state.counters["tick%"] = TickShare(state);
}
BENCHMARK(BM_SquareSearchWorstMaze)->Unit(benchmark::kMicrosecond);

void BM_DiamondSearchWalledOffTarget(benchmark::State& state) {
  Tqo_FindDiamondPath f;
  f.SetGridSize(TPathFinders::kDiamondSide, TPathFinders::kDiamondSide);
  f.SetMaxSteps(TPathFinders::kDiamondSteps);
  // The target's 3 x 3 corner is closed by a ring of walls.
  for (int32_t r = 0; r < f.Height; ++r)
    for (int32_t c = 0; c < f.Width; ++c) {
      const bool ring = (r == f.Height - 3 && c >= f.Width - 3) || (c == f.Width - 3 && r >= f.Height - 3);
      f.SetCell(r, c, ring ? 1 : 0);
    }
  for (auto _ : state) {
    f.Clear();
    const bool found = f.FindPath({0, 0}, {f.Height - 1, f.Width - 1});
    benchmark::DoNotOptimize(found);
  }
  state.counters["tick%"] = TickShare(state);
}
BENCHMARK(BM_DiamondSearchWalledOffTarget)->Unit(benchmark::kMicrosecond);

void BM_HundredFreeCellSearchesWith2800Characters(benchmark::State& state) {
  testing_support::TempDir dir;
  SetDataFolders(dir.Path());
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
  CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  // A blocked cell in every fifth column of a 300 x 225 cell map.
  std::vector<uint8_t> grid(300 * 225, 0);
  for (size_t i = 0; i < grid.size(); i += 5) grid[i] = 1;
  Zil_Draw->SetWalkGrid(300, 225, grid);
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(1));
  for (int32_t i = 1; i < Tqo_ManManager::kCapacity; ++i) {
    Tqo_Man& man = *qo_Mans->ManAt(qo_Mans->AddMan(100000 + i));
    man.PlaceAt(800 + (i * 37) % 1600, 800 + (i * 53) % 1200, 4);
  }
  for (auto _ : state) {
    for (int32_t k = 0; k < 100; ++k) {
      uint16_t x = static_cast<uint16_t>(1000 + 16 * k), y = 1000;
      benchmark::DoNotOptimize(MapCtrl->FindFreeCellNear(x, y, 50));
    }
  }
  state.counters["tick%"] = TickShare(state);
  EndAllLifetimes();
  SetDataFolders("");
}
BENCHMARK(BM_HundredFreeCellSearchesWith2800Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
