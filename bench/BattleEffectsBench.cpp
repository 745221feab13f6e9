// The battle effects tick over a full battle whose 250 + 250 fighters have
// no effect playing, with the picture layers loaded so the counters move
// their frames. The counter "tick_share" is one tick as a share of the
// 20 ms main tick: at most 0.01. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/arts/LBW_KFManager.h"

namespace battle_effects_bench {

struct QuietBattle {
  QuietBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    VH->warKind = 19;  // the war kind with the most counters
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 19;
    f.effectAnimationOn = 1;
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
      for (Human* h : {&f.sideA[static_cast<size_t>(s)], &f.sideB[static_cast<size_t>(s)]}) {
        h->inUse = 1;
        h->actionPhase = 1;  // acting, but not in its effect
        h->fighterId = 1000 + s;
      }
    }
    f.countA = f.countB = TVH_Fight::kSideSlots;
    f.objectCount = 200;
    for (int32_t i = 0; i < f.objectCount; ++i) f.objects[static_cast<size_t>(i)].inUse = 1;
    LoadBattlePictures();
  }
  ~QuietBattle() {
    FreeBattlePictures();
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

void BM_UpdateBattleEffects500WithoutEffects(benchmark::State& state) {
  QuietBattle battle;
  for (auto _ : state) {
    battle.clock.Advance(20);  // a main tick: the 80 and 201 ms counters move now and then
    VH->UpdateBattleEffects();
    benchmark::DoNotOptimize(VH->counter80a);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_UpdateBattleEffects500WithoutEffects)->Unit(benchmark::kMicrosecond);

}  // namespace battle_effects_bench
