// The attack and skill ranges at the rate the range marking asks for them:
// IsInAttackRange and IsInSkillRange for every cell of the 27 x 27 window
// around the local fighter, once for each of the 13 shapes (0..12), with a
// special attack of range 6 and area 2 aimed at a cell 3 rows and 2 columns
// away. That is one marking pass's worth and more (a pass walks one shape);
// the counter "tick_share" is it as a share of the 20 ms tick and must stay
// at most 0.01. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include "battle/model/BattleRanges.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"

namespace battle_ranges_bench {

constexpr int32_t kRow = 120, kCol = 80;  // the fighter's cell
constexpr int32_t kAimRow = kRow + 3, kAimCol = kCol - 2;
constexpr int32_t kWindow = 13;  // cells each way: the window's side is 27
constexpr int32_t kSpecialAttack = 3;

struct RangesStage {
  RangesStage() {
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    Human& local = VH_Fight->sideA[0];
    local.inUse = 1;
    local.cellY = kRow, local.cellX = kCol;
    local.attackRange = 6;
    local.areaRange = 2;
  }
  ~RangesStage() { EndAllLifetimes(); }
};

void BM_BattleRangesMarkingPass(benchmark::State& state) {
  RangesStage stage;
  Human& local = VH_Fight->sideA[0];
  for (auto _ : state) {
    int32_t reached = 0;
    for (int32_t shape = 0; shape <= 12; ++shape) {
      local.actionLevel = shape;
      for (int32_t y = kRow - kWindow; y <= kRow + kWindow; ++y)
        for (int32_t x = kCol - kWindow; x <= kCol + kWindow; ++x) {
          reached += IsInAttackRange(y, x, kRow, kCol, kSpecialAttack, 1, 0);
          reached += IsInSkillRange(y, x, kRow, kCol, kAimRow, kAimCol, kSpecialAttack, 1, 0);
        }
    }
    benchmark::DoNotOptimize(reached);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_BattleRangesMarkingPass)->Unit(benchmark::kMicrosecond);

}  // namespace battle_ranges_bench
