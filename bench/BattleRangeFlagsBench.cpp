// The range flags of a large battle: TVH_Fight.UpdateRangeFlags over 250
// side-B fighters of 2 x 2 footprints in war kind 11 (the aim rule on),
// with a marked action area around a third of them and the cursor on one.
// The counter "tick_share" is one update as a share of the 20 ms tick: it
// must stay at most 0.02. The same battle serves the screen's mouse move,
// TVH_Fight.MouseMoveAt with the hovered cell changed on every call (the
// label anchor, the attack cells' re-mark, the range flags, the object and
// structure hover), also at most 0.02 of the tick. Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "battle/model/BattleAiServices.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"

namespace battle_range_flags_bench {

struct RangeFlagsStage {
  RangeFlagsStage() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = 11;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 11;
    f.areaSizeMinus1 = 250;
    f.commandUi.pendingCommand = 2;
    f.sideA[0].inUse = f.sideA[0].arrived = 1;
    f.sideA[0].camp = 1;
    f.countA = 1;
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
      Human& h = f.sideB[static_cast<size_t>(s)];
      h.inUse = 1;
      h.camp = 2;
      h.footRows = h.footCols = 1;
      h.ownerSlot = -1;
      h.cellY = static_cast<uint8_t>(10 + (s / 25) * 20);
      h.cellX = static_cast<uint8_t>(10 + (s % 25) * 9);
      if (s % 3 == 0)
        for (int32_t r = -2; r <= 2; ++r)
          for (int32_t c = -2; c <= 2; ++c)
            if (TBattleCell* cell = f.CellAt(h.cellY + r, h.cellX + c)) cell->areaMark = cell->aimMark = 1;
    }
    f.countB = TVH_Fight::kSideSlots;
    f.clickedCellY = f.sideB[100].cellY;
    f.clickedCellX = f.sideB[100].cellX;
  }
  ~RangeFlagsStage() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

void BM_BattleUpdateRangeFlags(benchmark::State& state) {
  RangeFlagsStage stage;
  for (auto _ : state) {
    VH_Fight->UpdateRangeFlags();
    benchmark::DoNotOptimize(VH_Fight->sideB[0].inActionArea);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_BattleUpdateRangeFlags)->Unit(benchmark::kMicrosecond);

void BM_BattleMouseMoveNewCell(benchmark::State& state) {
  RangeFlagsStage stage;
  TVH_Fight& f = *VH_Fight;
  bool flip = false;
  for (auto _ : state) {
    // The range marking's cell refresh is not the model's yet: the cell
    // under the mouse changes here, between two fighters' cells.
    const Human& hovered = f.sideB[flip ? 100 : 101];
    f.clickedCellY = hovered.cellY;
    f.clickedCellX = hovered.cellX;
    f.MouseMoveAt(flip ? 100 : 400, flip ? 100 : 300);
    flip = !flip;
    benchmark::DoNotOptimize(f.sideB[100].underCursor);
    AiServiceCalls().clear();
  }
  ReportTickShare(state);
}
BENCHMARK(BM_BattleMouseMoveNewCell)->Unit(benchmark::kMicrosecond);

}  // namespace battle_range_flags_bench
