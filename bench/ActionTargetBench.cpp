// The target collection of the local fighter's strike (command 216) in a
// full battle: 250 + 250 fighters in use, the combined list at its limit
// (the 250 entries the candidates come from are side A's, half of them of
// the other camp on the attack-marked aimed cell), war kind 13 so that
// every enemy also takes the safe-zone test. Side B (one-cell fighters on
// the aimed cell and large bodies by their flag) is met when side A is
// smaller; the second run has 100 + 250 fighters. The counter "tick_share"
// is one collection as a share of the 20 ms tick: it must stay at most
// 0.01. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "battle/model/ActionTargetCommand.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/arts/LBW_KFManager.h"

namespace action_target_bench {

constexpr uint8_t kAimRow = 20, kAimCol = 20;

struct CrowdedBattle {
  explicit CrowdedBattle(int32_t sideACount) {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    VH->warKind = 13;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.areaSizeMinus1 = 60;
    f.CellAt(kAimRow, kAimCol)->aimMark = 1;
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
      // Every other player stands for the other camp on the aimed cell.
      Human& a = f.sideA[static_cast<size_t>(s)];
      a.inUse = s < sideACount, a.camp = static_cast<uint8_t>(1 + s % 2), a.fighterId = a.characterId = 1000 + s;
      a.cellY = s % 2 ? kAimRow : static_cast<uint8_t>(s % 50), a.cellX = s % 2 ? kAimCol : static_cast<uint8_t>(s / 50);
      Human& b = f.sideB[static_cast<size_t>(s)];
      b.inUse = 1, b.camp = 2;
      b.characterId = s % 7 == 0 ? 38179 : 700 + s % 3;
      b.fighterId = 100000000 + s * 100000 + b.characterId;
      b.ownerId = 2000 + s;
      b.cellY = kAimRow, b.cellX = kAimCol;
      if (s % 2 == 1) b.sizeCode = 2, b.inActionArea = static_cast<uint8_t>(s % 4 == 1);
    }
    Human& local = f.sideA[0];
    local.actionState = 3;
    local.targetY = kAimRow, local.targetX = kAimCol;
    f.RecountFighters();
    f.BuildCombinedList();
  }
  ~CrowdedBattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

void BM_StrikeTargetsOf500Fighters(benchmark::State& state) {
  CrowdedBattle battle(static_cast<int32_t>(state.range(0)));
  TVH_Fight& f = *VH_Fight;
  TActionTargetList list;
  for (auto _ : state) {
    CollectActionTargets(f, -1, list);
    benchmark::DoNotOptimize(list.count);
    benchmark::ClobberMemory();
  }
  state.counters["targets"] = list.count;
  ReportTickShare(state);
}
// The side-A count: 250 (all 500 in use), 100 (350 in use).
BENCHMARK(BM_StrikeTargetsOf500Fighters)->Arg(250)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace action_target_bench
