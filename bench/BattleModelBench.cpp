// A battle's start and end: TVH.EnterBattle making and resetting the
// battle model, then TVH.LeaveBattle freeing it, with the own character
// and the scene in place. The counter "tick_share" is one start and end as
// a share of the 20 ms tick: it must stay at most 0.25. The counter
// "model_mb" is the model's memory after entry with one camp counted on
// the grid, in MB: the target is below 16. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

struct BattleStage {
  BattleStage() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = 12;
    VH->battleMapId = 1203;
  }
  ~BattleStage() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

void BM_BattleEnterAndLeave(benchmark::State& state) {
  BattleStage stage;
  double modelBytes = 0;
  for (auto _ : state) {
    VH->EnterBattle();
    benchmark::DoNotOptimize(VH_Fight);
    state.PauseTiming();
    VH_Fight->AddCellPresence(1, 10, 10, 1, 0);
    modelBytes = static_cast<double>(VH_Fight->MemoryBytes());
    state.ResumeTiming();
    VH->LeaveBattle();
  }
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["model_mb"] = modelBytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_BattleEnterAndLeave)->Unit(benchmark::kMicrosecond);

}  // namespace
