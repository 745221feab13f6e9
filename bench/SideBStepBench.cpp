// Side B's step on the thinker: 250 standing NPCs of one camp facing 249
// players, each NPC chasing (its facing looks over the whole list) and the
// random gate letting about 40 of them think per step; their gauges are
// empty, so the AI step ends at once (the decisions themselves are
// BattleAIBench's). The counter "tick_share" is one step as a share of the
// 20 ms tick: at most 0.05. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>

#include "BenchSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"

namespace side_b_step_bench {

struct StandingBattle {
  StandingBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    Commute->OnGameConnect();
    Commute->Connected = true;
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = 2;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.isThinker = 1;
    f.gmMark = 0;
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
      Stand(f.sideA[static_cast<size_t>(s)], s, 1);
      Stand(f.sideB[static_cast<size_t>(s)], s, 2);
      f.sideB[static_cast<size_t>(s)].aiMode = 1;
    }
    f.countA = f.countB = TVH_Fight::kSideSlots;
    f.BuildCombinedList();
    clock.Advance(5000);  // the talk stopwatch is past its 1.5 s
    SeedProgramRandom(7);
  }
  ~StandingBattle() {
    SetProgramRandomHook(nullptr);
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  static void Stand(Human& h, int32_t s, uint8_t camp) {
    h.inUse = h.arrived = 1;
    h.camp = camp;
    h.characterId = camp == 2 ? 700 : 1000 + s;
    h.fighterId = camp * 1000 + s;
    h.targetIndex = -1;
    h.cellX = static_cast<uint8_t>(s % 50);
    h.cellY = static_cast<uint8_t>(camp * 20 + s / 50);
  }
  testkit::FakeClock clock;
};

void BM_UpdateSideB250StandingNpcs(benchmark::State& state) {
  StandingBattle battle;
  TVH_Fight& f = *VH_Fight;
  for (auto _ : state) {
    f.UpdateSideB();
    benchmark::DoNotOptimize(f.sideB[249].facing);
  }
  ReportTickShare(state);
  // How many NPCs the gate let think on one more step (about 40): its draws
  // are the ones over the side-B count.
  std::mt19937 draws(7);
  int32_t thinkers = 0;
  SetProgramRandomHook([&](int32_t range) {
    const int32_t v = range > 0 ? static_cast<int32_t>(draws() % static_cast<uint32_t>(range)) : 0;
    if (range == f.countB && v < 40) ++thinkers;
    return v;
  });
  f.UpdateSideB();
  SetProgramRandomHook(nullptr);
  state.counters["thinkers"] = thinkers;
}
BENCHMARK(BM_UpdateSideB250StandingNpcs)->Unit(benchmark::kMicrosecond);

}  // namespace side_b_step_bench
