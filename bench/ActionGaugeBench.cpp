// The action gauges and frames of a full model (250 + 250 fighters in use,
// every one of them in the middle of an action): one gauge fill and one
// action-frame step with a phase step for every fighter, as the automation
// runs them in one frame. The counter "tick_share" is one run as a share of
// the 20 ms tick: it must stay at most 0.02. Side B uses skills, so no hit
// report is asked for it; the local fighter asks one per stroke (built, then
// refused for want of a message sender to stamp it). Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/arts/LBW_KFManager.h"

namespace action_gauge_bench {

struct BusyBattle {
  BusyBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    Commute->OnGameConnect();
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = 13;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.isThinker = 1;
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
      Human& a = f.sideA[static_cast<size_t>(s)];
      a.inUse = 1, a.camp = 1, a.curHp = 100, a.fighterId = 1000 + s;
      a.gaugeInterval = 50, a.actionState = 3, a.moveCode = 120101;
      a.status[static_cast<size_t>(s % 28)] = 1;
      Human& b = f.sideB[static_cast<size_t>(s)];
      b.inUse = 1, b.camp = 2, b.curHp = 100, b.fighterId = 100000000 + s * 100000 + 700;
      b.characterId = s % 3 == 0 ? 38179 : 700, b.ownerSlot = s % 5 == 0 ? -1 : s;
      b.gaugeInterval = 50, b.actionState = 4, b.moveCode = 385901;
      b.status[static_cast<size_t>(s % 28)] = 1;
    }
    f.RecountFighters();
    clock.Advance(6000);
  }
  ~BusyBattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

void BM_FillGaugesAndAdvanceFrames500Fighters(benchmark::State& state) {
  BusyBattle battle;
  TVH_Fight& f = *VH_Fight;
  for (auto _ : state) {
    state.PauseTiming();
    // Every fighter is one phase step before an effect or an end.
    for (Human* side : {f.sideA.data(), f.sideB.data()})
      for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
        Human& h = side[s];
        if (h.actionPhase == 0) h.actionState = side == f.sideA.data() ? 3 : 4, h.actionPhase = 1;
        if (h.actionPhase == 2) h.actionPhase = 3;
        h.skillLabelFrame = 0;
        h.actionGauge = 0;
      }
    battle.clock.Advance(601);
    state.ResumeTiming();
    f.FillGauges();
    f.AdvanceActionFrames(false);
    benchmark::DoNotOptimize(f.animCounter);
  }
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FillGaugesAndAdvanceFrames500Fighters)->Unit(benchmark::kMicrosecond);

}  // namespace action_gauge_bench
