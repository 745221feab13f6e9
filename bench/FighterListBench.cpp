// The fighter snapshot (220) of a full battle through the battle protocol's
// receiver: 250 players (the own fighter and 249 others on the map) and 250
// NPCs into an empty model. The counter "tick_share" is one message as a
// share of the 20 ms tick: it must stay at most 0.10. Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/BattleFighterList.h"
#include "testkit/FakeClock.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace fighter_list_bench {

constexpr int32_t kOwnId = 7, kFirstPlayer = 20000, kKind = 700;

struct SnapshotBattle {
  SnapshotBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    dir.Write("Dat\\Npc3.Dat", testkit::NpcFileHeader() + testkit::NpcFileRecord(kKind, "木人", 10600, 0, 0, 500));
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    SetDataFolders(dir.Path() + "/");
    LoadNpcTable(0);
    BuildNpcIdIndex();
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
    std::vector<testkit::SnapshotFighter> fighters;
    fighters.push_back({kOwnId, 1, 10, 10, 2, 300});
    for (int32_t i = 1; i < TVH_Fight::kSideSlots; ++i) {
      qo_Mans->AddMan(kFirstPlayer + i);
      fighters.push_back({kFirstPlayer + i, 1, static_cast<uint8_t>(i % 200), 20, 2, 400, 0, 0x0280});
    }
    for (int32_t s = 0; s < TVH_Fight::kSideSlots; ++s)
      fighters.push_back({testkit::DemoBattleFighters::NpcFighterId(s, kKind), 2, static_cast<uint8_t>(s % 200), 60, 6, 500});
    payload = testkit::FighterSnapshotPayload(fighters);
    VH->warKind = 2;
    VH->EnterBattle();
  }
  ~SnapshotBattle() {
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  // The sides emptied again, and their presence with them.
  void Empty() {
    TVH_Fight& f = *VH_Fight;
    // The own fighter (slot 0) holds no presence from the snapshot.
    for (size_t slot = 1; slot < f.sideA.size(); ++slot) {
      const Human& h = f.sideA[slot];
      if (h.inUse && !h.fallen && h.curHp > 0) f.RemoveCellPresence(1, h.cellY, h.cellX, h.camp, 0);
    }
    for (Human& h : f.sideB)
      if (h.inUse && !h.fallen && h.curHp > 0) f.RemoveCellPresence(1, h.cellY, h.cellX, h.camp, h.sizeCode);
    for (Human& h : f.sideA) h.inUse = 0;
    for (Human& h : f.sideB) h.inUse = 0;
  }
  testkit::FakeClock clock;
  testing_support::TempDir dir;
  std::string payload;
};

void BM_FighterSnapshot250Players250Npcs(benchmark::State& state) {
  SnapshotBattle battle;
  for (auto _ : state) {
    state.PauseTiming();
    battle.Empty();
    state.ResumeTiming();
    HandleBattleMessage(220, battle.payload);
    benchmark::DoNotOptimize(VH_Fight->countB);
  }
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FighterSnapshot250Players250Npcs)->Unit(benchmark::kMicrosecond);

}  // namespace fighter_list_bench
