// The children's frame update with a full table: 2800 child figures walking
// legs back and forth on a clock that moves 20 ms a frame; beside it the
// same frame with the figures standing, so the ratio of the walk can be
// read. The counter "tick_share" is one update's time as a share of the
// 20 ms tick: it must stay at most 0.05. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/children/TDru_KidManager.h"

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
  // One frame of followers: 20 ms on, then the update; a figure that
  // arrived follows its owner's next walk back to where it came from, to a
  // free point near that target as every other player's child does.
  void FollowFrame() {
    clock.Advance(20);
    Dru_ChildManager->Update();
    for (int32_t i = 0; i < Dru_ChildManager->Top; ++i) {
      TDru_ChildMan& c = *Dru_ChildManager->ChildAt(i);
      if (c.State == TDru_ChildMan::kStanding) Dru_ChildManager->FollowWalk(c.Id, c.Leg.StartX, 4, c.Leg.StartY);
    }
  }
  testkit::FakeClock clock;
};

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

// 2800 children following their owners' walks together with 2800
// travelling children's records: the frame's update with its expiry scan
// (records re-stamped outside the timing before they could expire) and a
// follow walk, with its free-point search, for every figure that arrived.
// "tick_share" must stay at most 0.05.
void BM_ChildrenFollowingWithTravellers(benchmark::State& state) {
  FullChildren children(true);
  CreateGlobal(StageLifetime(), Dru_KidManager, "Dru_KidManager");
  std::string record(TDru_KidManager::kTravelRecordSize, '\0');
  record[29] = 5;  // on an errand
  auto stamp = [&record] {
    for (int32_t i = 0; i < TDru_KidManager::kCapacity; ++i) {
      const uint32_t id = 50000000u + static_cast<uint32_t>(i);
      for (size_t b = 0; b < 4; ++b) record[b] = static_cast<char>((id >> (8 * b)) & 0xFF);
      Dru_KidManager->SetTravelRecord(record);
    }
  };
  stamp();
  int32_t frames = 0;
  for (auto _ : state) {
    children.FollowFrame();
    if (++frames % 5000 == 0) {
      state.PauseTiming();
      stamp();
      state.ResumeTiming();
    }
  }
  ReportTickShare(state);
}
BENCHMARK(BM_ChildrenFollowingWithTravellers)->Unit(benchmark::kMicrosecond);

}  // namespace
