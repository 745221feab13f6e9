// 500 relayed steps through the battle protocol's receivers: 250 steps of
// side-A players (211) and 250 of side-B fighters (212) in a full battle,
// each fighter stepping to the next cell and back. The counter
// "tick_share" is the 500 steps as a share of the 20 ms tick: it must stay
// at most 0.10. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <string>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"

namespace movement_bench {

constexpr int32_t kFirstPlayer = 20000, kKind = 700;

struct StepBattle {
  StepBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    VH->warKind = 2;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    for (int32_t row = 0; row <= 250; ++row)
      for (int32_t col = 0; col <= 250; ++col) {
        f.TerrainAt(row, col)->inPlay = 1;
        f.CellAt(row, col)->anchorX = 20000 + (col - row) * 48;
        f.CellAt(row, col)->anchorY = (col + row) * 16;
      }
    for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
      Put(f, f.sideA[static_cast<size_t>(slot)], kFirstPlayer + slot, 1, slot % 200, 20);
      Put(f, f.sideB[static_cast<size_t>(slot)], 100000000 + slot * 100000 + kKind, 2, slot % 200, 60);
    }
    f.RecountFighters();
    for (int32_t slot = 1; slot < TVH_Fight::kSideSlots; ++slot) {
      forth.push_back({211, Step(kFirstPlayer + slot, slot % 200, 21)});
      back.push_back({211, Step(kFirstPlayer + slot, slot % 200, 20)});
    }
    // The 250th side-A step names the local fighter, which moves nothing.
    forth.push_back({211, Step(kFirstPlayer, 0, 21)});
    back.push_back({211, Step(kFirstPlayer, 0, 20)});
    for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
      const int32_t id = 100000000 + slot * 100000 + kKind;
      forth.push_back({212, Step(id, slot % 200, 61) + std::string(1, '\x01')});
      back.push_back({212, Step(id, slot % 200, 60)});
    }
  }
  ~StepBattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  static void Put(TVH_Fight& f, Human& h, int32_t id, uint8_t camp, int32_t row, int32_t col) {
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.camp = camp;
    h.cellY = static_cast<uint8_t>(row);
    h.cellX = static_cast<uint8_t>(col);
    h.curHp = 100;
    h.moveRange = 4;
    f.AddCellPresence(1, row, col, camp, 0);
  }
  static std::string Step(int32_t id, int32_t row, int32_t col) {
    return Int32ToBytes(id) + std::string{static_cast<char>(row), static_cast<char>(col)};
  }
  struct TMessage {
    uint8_t opcode;
    std::string payload;
  };
  testkit::FakeClock clock;
  std::vector<TMessage> forth, back;
};

void BM_Received500Steps(benchmark::State& state) {
  StepBattle battle;
  bool there = false;
  for (auto _ : state) {
    for (const auto& m : there ? battle.back : battle.forth) HandleBattleMessage(m.opcode, m.payload);
    there = !there;
    state.PauseTiming();
    AiServiceCalls().clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(VH_Fight->sideBMoved);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_Received500Steps)->Unit(benchmark::kMicrosecond);

}  // namespace movement_bench
