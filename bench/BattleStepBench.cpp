// One automation step of a full battle: 250 + 250 fighters in use, every
// one walking on a run arc toward a far cell, with its hit trail, effect
// frames, counter, skill and floating labels running. The counter
// "tick_share" is one step as a share of the 20 ms tick: at most 0.10.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"

namespace battle_step_bench {

struct WalkingBattle {
  WalkingBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = 2;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
      Start(f.sideA[static_cast<size_t>(s)], s, 1);
      Start(f.sideB[static_cast<size_t>(s)], s, 2);
    }
    f.countA = f.countB = TVH_Fight::kSideSlots;
    f.BuildCombinedList();
  }
  ~WalkingBattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  static void Start(Human& h, int32_t s, uint8_t camp) {
    h.inUse = 1;
    h.camp = camp;
    h.fighterId = camp * 1000 + s;
    h.name = "fighter name of 20 b";
    h.arrived = 0;
    h.runKind = static_cast<uint8_t>(1 + s % 2);
    h.drawX = s * 3;
    h.drawY = s;
    h.screenX = 50000000 + s;
    h.screenY = 20000000;
    h.walkDistance = 60000000;
    h.tallyLabelCode = 1;  // runs for as long as code and value are set
    h.tallyLabelValue = 5;
    Restart(h);
  }
  // The counters that end after their limit begin again.
  static void Restart(Human& h) {
    h.hpChanged = 1;
    h.hpLoss = 3;
    h.effectFrame1 = h.effectFrame2 = h.effectFrame3 = h.effectFrame4 = 1;
    h.gainLabelFrame = 1;
    h.skillLabelFrame = 1;
    h.skillLabel = "skill label";
    h.label1Frame = h.label2Frame = h.label3Frame = h.label4Frame = h.label5Frame = 1;
    h.label1Text = h.label2Text = h.label3Text = h.label4Text = h.label5Text = "-123";
    h.effect4Cycle = 1;
  }
  testkit::FakeClock clock;
};

void BM_StepUpdateWalking250Plus250(benchmark::State& state) {
  WalkingBattle battle;
  TVH_Fight& f = *VH_Fight;
  int32_t step = 0;
  for (auto _ : state) {
    if (++step % 30 == 0) {
      for (Human& h : f.sideA) WalkingBattle::Restart(h);
      for (Human& h : f.sideB) WalkingBattle::Restart(h);
    }
    f.StepUpdate();
    benchmark::DoNotOptimize(f.combined[499].drawX);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_StepUpdateWalking250Plus250)->Unit(benchmark::kMicrosecond);

}  // namespace battle_step_bench
