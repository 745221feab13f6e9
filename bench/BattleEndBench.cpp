// The end of a battle on a full model (250 + 250 fighters in use): one
// judgement with its living count and a recount, and 1,000 received
// fighter-leaving messages (230) naming fighters that are already gone.
// The counter "tick_share" is one run as a share of the 20 ms tick: the
// judgement must stay at most 0.01, the 1,000 messages at most 0.10.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"

namespace battle_end_bench {

struct FullBattle {
  FullBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = 2;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
      Human& a = f.sideA[static_cast<size_t>(s)];
      a.inUse = 1, a.camp = 1, a.curHp = 100, a.fighterId = 1000 + s;
      Human& b = f.sideB[static_cast<size_t>(s)];
      b.inUse = 1, b.camp = 2, b.curHp = 100, b.fighterId = 100000000 + s * 100000 + 700, b.characterId = 700;
      b.fallen = s % 2;
    }
    f.endRules[1].killKind = 701;
    f.endRules[1].weakKind = 702;
    f.RecountFighters();
    f.BuildCombinedList();
    f.CountCamps();
    clock.Advance(6000);
  }
  ~FullBattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

void TickShare(benchmark::State& state) {
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_JudgeBattleEndFullModel(benchmark::State& state) {
  FullBattle battle;
  TVH_Fight& f = *VH_Fight;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.RecountFighters());
    f.endJudgeForced = 1;
    f.JudgeBattleEnd();
    benchmark::DoNotOptimize(f.endCode);
  }
  TickShare(state);
}
BENCHMARK(BM_JudgeBattleEndFullModel)->Unit(benchmark::kMicrosecond);

void BM_Receive1000FighterLeavingMessages(benchmark::State& state) {
  FullBattle battle;
  const std::string gone = Int32ToBytes(4711);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) HandleBattleMessage(230, gone);
    benchmark::DoNotOptimize(VH_Fight->countA);
  }
  TickShare(state);
}
BENCHMARK(BM_Receive1000FighterLeavingMessages)->Unit(benchmark::kMicrosecond);

}  // namespace battle_end_bench
