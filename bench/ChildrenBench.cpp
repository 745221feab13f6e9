// The children's frame update with a full table: 2800 child figures walking
// legs back and forth on a clock that moves 20 ms a frame; beside it the
// same frame with the figures standing, so the ratio of the walk can be
// read. The counter "tick_share" is one update's time as a share of the
// 20 ms tick: it must stay at most 0.05. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/TDru_ChildMan.h"
#include "world/TDru_ChildManager.h"

namespace {

struct FullChildren {
  explicit FullChildren(bool walking) {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
    for (int32_t i = 0; i < TDru_ChildManager::kCapacity; ++i) {
      TDru_ChildMan& c = *Dru_ChildManager->ChildAt(Dru_ChildManager->AddChild(40000000 + i));
      c.PlaceAt(1000 + (i % 50) * 40, 1000 + (i / 50) * 40, 4);
      if (walking) c.WalkTo(c.X() + 600, c.Y() + 300);
    }
  }
  ~FullChildren() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  // One frame: 20 ms on, then the update; figures that arrived turn back.
  void Frame(bool walking) {
    clock.Advance(20);
    Dru_ChildManager->Update();
    if (!walking) return;
    for (int32_t i = 0; i < Dru_ChildManager->Top; ++i) {
      TDru_ChildMan& c = *Dru_ChildManager->ChildAt(i);
      if (c.State == TDru_ChildMan::kStanding) c.WalkTo(c.Leg.StartX, c.Leg.StartY);
    }
  }
  platform::FakeClock clock;
};

void ReportTickShare(benchmark::State& state) {
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ChildrenUpdateFullTableWalking(benchmark::State& state) {
  FullChildren children(true);
  for (auto _ : state) children.Frame(true);
  ReportTickShare(state);
}
BENCHMARK(BM_ChildrenUpdateFullTableWalking)->Unit(benchmark::kMicrosecond);

void BM_ChildrenUpdateFullTableStanding(benchmark::State& state) {
  FullChildren children(false);
  for (auto _ : state) children.Frame(false);
  ReportTickShare(state);
}
BENCHMARK(BM_ChildrenUpdateFullTableStanding)->Unit(benchmark::kMicrosecond);

}  // namespace
