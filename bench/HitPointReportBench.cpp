// One received hit-point report (216) of 500 records in a full battle: a
// record for each of the 250 players and the 250 NPCs, every player with its
// four effect flags set, every fighter carrying the effect that lasts two
// reports (so every second report looks its copy up in the combined list),
// hits and heals alternating so that nobody falls; the money notice and the
// end judgement's request run after the list. The counter "tick_share" is
// one report as a share of the 20 ms tick: it must stay at most 0.05.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <string>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/role/Tqo_Role.h"

namespace hit_point_bench {

constexpr int32_t kFirstPlayer = 20000, kKind = 700;
constexpr int32_t kFullHp = 1000;

struct ReportBattle {
  ReportBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), Role, "Role");
    Role->Money = 5000;
    VH->warKind = 2;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
      Human& player = f.sideA[static_cast<size_t>(slot)];
      Put(player, kFirstPlayer + slot, 1);
      player.effectFlag = {1, 1, 1, 1};
      Put(f.sideB[static_cast<size_t>(slot)], 100000000 + slot * 100000 + kKind, 2);
    }
    f.sideA[0].moneyMark = 4000;
    f.RecountFighters();
    f.BuildCombinedList();
    for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
      hit += Record(kFirstPlayer + slot, kFullHp - 100);
      heal += Record(kFirstPlayer + slot, kFullHp);
    }
    for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
      const int32_t id = 100000000 + slot * 100000 + kKind;
      hit += Record(id, kFullHp - 100);
      heal += Record(id, kFullHp);
    }
  }
  ~ReportBattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  static void Put(Human& h, int32_t id, uint8_t camp) {
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.camp = camp;
    h.curHp = h.maxHp = kFullHp;
    h.effectCode = 20;
    h.targetIndex = -1;
  }
  static std::string Record(int32_t id, int32_t hp) { return Int32ToBytes(id) + Int32ToBytes(hp); }
  testkit::FakeClock clock;
  std::string hit = std::string(1, '\x00'), heal = std::string(1, '\x00');
};

void BM_Received500HitPointRecords(benchmark::State& state) {
  ReportBattle battle;
  TVH_Fight& f = *VH_Fight;
  bool hit = true;
  for (auto _ : state) {
    HandleBattleMessage(216, hit ? battle.hit : battle.heal);
    hit = !hit;
    state.PauseTiming();
    AiServiceCalls().clear();
    // The two-report effect comes back, as message 239 would start it anew.
    for (Human& h : f.sideA) h.effectCode = 20;
    for (Human& h : f.sideB) h.effectCode = 20;
    state.ResumeTiming();
    benchmark::DoNotOptimize(f.endJudgeDue);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_Received500HitPointRecords)->Unit(benchmark::kMicrosecond);

}  // namespace hit_point_bench
