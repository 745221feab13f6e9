// A move's search on a full battle: ComputeReachArea with radius 13 around
// a fighter, then FindMoveStep to a cell 12 steps away, on a 251 x 251 area
// with 500 fighters (250 a side) whose presence is on the grid, some of
// them inside the reach square. The counter "tick_share" is one search as a
// share of the 20 ms tick: it must stay at most 0.01. A second case puts a
// wall across the straight line, so the search runs the line test, a
// second reach area and the downhill walk. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "battle/model/BattleMovement.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"

namespace battle_movement_bench {

constexpr int32_t kRow = 120, kCol = 120, kToCol = 132;
constexpr uint8_t kPresenceAlways = 1;

struct MovementStage {
  explicit MovementStage(bool wall) {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = 1;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 1;
    f.mapPixelWidth = f.mapPixelHeight = 250 * 16;
    f.SetUpCellAnchors();
    for (int32_t r = 0; r <= 250; ++r)
      for (int32_t c = 0; c <= 250; ++c) {
        TTerrainCell& t = *f.TerrainAt(r, c);
        t.inPlay = 1;
        t.obstacle = 1;
      }
    if (wall)
      for (int32_t r = kRow - 4; r <= kRow + 4; ++r) f.TerrainAt(r, kCol + 6)->obstacle = 99;
    f.highestCamp = 2;
    // Both sides on a lattice over the middle of the field, 7 cells apart,
    // side B 3 cells off side A; the mover's row is left free.
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s)
      for (int32_t side = 0; side < 2; ++side) {
        Human& h = (side == 0 ? f.sideA : f.sideB)[static_cast<size_t>(s)];
        h.inUse = 1;
        h.camp = static_cast<uint8_t>(side + 1);
        h.moveRange = 6;
        h.cellY = static_cast<uint8_t>(66 + 7 * (s / 16) + 3 * side);
        h.cellX = static_cast<uint8_t>(66 + 7 * (s % 16) + 3 * side);
        if (h.cellY == kRow) h.cellY = static_cast<uint8_t>(kRow + 1);
        f.AddCellPresence(kPresenceAlways, h.cellY, h.cellX, h.camp, 0);
      }
    Human& mover = f.sideA[0];
    mover.cellY = kRow;
    mover.cellX = kCol;
    f.countA = f.countB = TVH_Fight::kSideSlots;
  }
  ~MovementStage() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

void Search(benchmark::State& state, bool wall) {
  MovementStage stage(wall);
  const Human& mover = VH_Fight->sideA[0];
  for (auto _ : state) {
    ComputeReachArea(kRow, kCol, mover.camp, 13, 0);
    FindMoveStep(0, kRow, kToCol, kRow, kCol, 1, 0);
    benchmark::DoNotOptimize(VH_Fight->sideA[0].pathCount);
  }
  ReportTickShare(state);
}

void BM_BattleMoveSearch(benchmark::State& state) { Search(state, false); }
BENCHMARK(BM_BattleMoveSearch)->Unit(benchmark::kMicrosecond);

void BM_BattleMoveSearchAroundAWall(benchmark::State& state) { Search(state, true); }
BENCHMARK(BM_BattleMoveSearchAroundAWall)->Unit(benchmark::kMicrosecond);

}  // namespace battle_movement_bench
