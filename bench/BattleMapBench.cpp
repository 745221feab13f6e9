// The battle-map set-up of the largest battle: a scene battle area of
// 251 x 251 cells copied into the grid with war kind 1's terrain rules
// (the kind that runs the most of them), the cell anchors and the start
// placement of 250 + 250 fighters. The counter "tick_share" is one set-up
// as a share of the 20 ms tick: it must stay within one tick (below 1).
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "battle/model/BattleMapLoading.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"

namespace battle_map_bench {

constexpr int32_t kSide = 251;

struct LargestBattle {
  LargestBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    if (!SceneHandle) CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
    // The scene the battle asks for is this one: nothing is read.
    SceneHandle->SceneName = "1101";
    SceneHandle->Areas.assign(1, TBattleArea{});
    SceneHandle->AreaCount = 1;
    TBattleArea& a = SceneHandle->Areas[0];
    a.PointX = 8000;
    a.PointY = 4100;  // 4,200 pixels high: 262 rows, held to 251
    a.CellsPerSide = kSide;
    for (int32_t c = 0; c < kSide; ++c)
      for (int32_t r = 0; r < kSide; ++r) {
        const uint8_t zone = c < 20 ? 1 : c > 230 ? 2 : 0;
        const uint8_t exit = (r * 7 + c * 3) % 97 == 0 ? 1 : 0;
        a.Cells[c][r] = {1, zone, exit, static_cast<uint8_t>((r + c) % 50 == 0 ? 99 : 1)};
      }
    VH->warKind = 1;
    VH->battleMapId = 110100;
    VH->EnterBattle();
  }
  ~LargestBattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  // Every fighter back in the battle, not yet placed.
  static void Refill(TVH_Fight& f) {
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s) {
      Human& a = f.sideA[static_cast<size_t>(s)];
      a.inUse = 1, a.camp = 1, a.placed = 0, a.order = static_cast<uint8_t>(s % 8), a.fighterId = 1000 + s;
      a.characterId = 1000 + s;
      Human& b = f.sideB[static_cast<size_t>(s)];
      b.inUse = 1, b.camp = 2, b.placed = 0, b.order = static_cast<uint8_t>(s % 8);
      b.fighterId = 100000000 + s * 100000 + 700, b.characterId = 700;
    }
    f.countA = f.countB = TVH_Fight::kSideSlots;
    f.sideBExpected = TVH_Fight::kSideSlots;
  }
  testkit::FakeClock clock;
};

void BM_SetUpBattleMapLargestArea(benchmark::State& state) {
  LargestBattle battle;
  TVH_Fight& f = *VH_Fight;
  battle_map::CommandSink = [](uint8_t, uint8_t, int32_t) {};
  for (auto _ : state) {
    LargestBattle::Refill(f);
    VH->sceneReady = VH->rosterReady = 1;
    VH->SetUpBattleMap();
    benchmark::DoNotOptimize(f.areaSizeMinus1);
    benchmark::DoNotOptimize(f.sideB[249].cellX);
  }
  state.counters["area_rows"] = f.areaSizeMinus1 + 1;
  ReportTickShare(state);
}
BENCHMARK(BM_SetUpBattleMapLargestArea)->Unit(benchmark::kMillisecond);

// The scene part alone: the copy, the screen points and the rules.
void BM_LoadBattleSceneLargestArea(benchmark::State& state) {
  LargestBattle battle;
  TVH_Fight& f = *VH_Fight;
  for (auto _ : state) {
    VH->LoadBattleScene(110100);
    benchmark::DoNotOptimize(f.terrain.data());
  }
  ReportTickShare(state);
}
BENCHMARK(BM_LoadBattleSceneLargestArea)->Unit(benchmark::kMillisecond);

}  // namespace battle_map_bench
