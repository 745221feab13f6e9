// The server's battle corrections on full tables:
// - the state values cleared (contest and event sub-codes 196 for the
//   players, 197 for the NPCs) over the combined list of 500 and the 250
//   records of each side, every record in use with its 28 values set;
// - the hit points of 1,500 headquarters buildings (sub-code 73), every
//   other one falling (a 3 x 3 footprint opened, its headquarters item
//   destroyed), every tenth a trap that plays its strike.
// The counter "tick_share" of each must stay within a hundredth of a tick.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <string>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "handlers/contests/ContestEventMessages.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "testkit/FakeClock.h"

namespace battle_corrections_bench {

constexpr int32_t kBuildings = 1500;

std::string Le32(int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

struct EventBattle {
  EventBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    Zil_KDraw->Create();
    VH->warKind = 5;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 5;
    f.countA = f.countB = TVH_Fight::kSideSlots;
  }
  ~EventBattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  // Every record in use with its 28 state values set; the combined list
  // half players, half NPCs.
  static void FillStates(TVH_Fight& f) {
    auto fill = [](Human& h, int32_t id) {
      h.inUse = 1;
      h.fighterId = id;
      h.status.fill(7);
    };
    for (int32_t i = 0; i < TVH_Fight::kSideSlots; ++i) {
      fill(f.sideA[static_cast<size_t>(i)], 5000 + i);
      fill(f.sideB[static_cast<size_t>(i)], 100000000 + i * 100000 + 700);
    }
    for (int32_t i = 0; i < TVH_Fight::kCombinedSlots; ++i)
      fill(f.combined[static_cast<size_t>(i)], i % 2 ? 5000 + i : 100000000 + (i / 2) * 100000 + 700);
  }
  testkit::FakeClock clock;
};

void BM_StateValuesCleared(benchmark::State& state) {
  EventBattle battle;
  TVH_Fight& f = *VH_Fight;
  const std::string players(1, static_cast<char>(196)), npcs(1, static_cast<char>(197));
  for (auto _ : state) {
    state.PauseTiming();
    EventBattle::FillStates(f);
    state.ResumeTiming();
    OnContestEvent(players);
    OnContestEvent(npcs);
    benchmark::DoNotOptimize(f.combined[1].status[0]);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_StateValuesCleared)->Unit(benchmark::kMicrosecond);

void BM_1500BuildingHitPoints(benchmark::State& state) {
  EventBattle battle;
  TVH_Fight& f = *VH_Fight;
  std::string message(1, static_cast<char>(73));
  for (int32_t i = 0; i < kBuildings; ++i) {
    TZil_Item& item = Zil_KBuildingNPC->RecordRef(TZil_KBuildingNPC::kShown, i);
    item.MaterialId = static_cast<uint16_t>(i % 10 == 0 ? 46001 : 45006 + i % 2);
    item.Kind = static_cast<int16_t>(1 + i);
    message += Le32(200000000 + i * 100000 + 1 + i) + Le32(i % 2 ? 0 : 20);
  }
  f.objectCount = kBuildings;
  auto reset = [&f] {
    for (int32_t i = 0; i < kBuildings; ++i) {
      TBattleObject& o = f.objects[static_cast<size_t>(i)];
      o.inUse = 1;
      o.kind = static_cast<uint16_t>(i % 10 == 0 ? 46001 : 45006 + i % 2);
      o.subId = static_cast<uint16_t>(1 + i);
      o.objectId = 200000000 + i * 100000 + o.subId;
      o.state = 0;
      o.anchorRow = static_cast<uint16_t>(2 + i % 240);
      o.anchorCol = static_cast<uint16_t>(2 + i / 240 * 4);
      o.footRows = o.footCols = 3;
    }
    f.standingTowerCount = kBuildings;
  };
  for (auto _ : state) {
    state.PauseTiming();
    reset();
    state.ResumeTiming();
    OnContestEvent(message);
    benchmark::DoNotOptimize(f.objects[1].state);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_1500BuildingHitPoints)->Unit(benchmark::kMicrosecond);

}  // namespace battle_corrections_bench
