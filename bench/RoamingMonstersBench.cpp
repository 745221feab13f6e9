// The monster table's tick with all 3200 slots wandering on an open tile
// map, the own character inside the leash squares of 300 of them, on a
// clock that moves 20 ms a frame. The counter "tick_share" is one
// UpdateAll's time as a share of the 20 ms tick: it must stay at most 0.05.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/map/Tqo_FindPath.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

struct MonsterMap {
  static constexpr int32_t kNear = 300;
  static constexpr int32_t kOwnX = 1000, kOwnY = 1000;

  MonsterMap() {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    Zil_Draw->SetWalkGrid(2000, 2000, {});  // open: every wander leg is tested
    CreateGlobal(StageLifetime(), PathFinders, "PathFinders");
    CreateGlobal(StageLifetime(), Zil_Event, "Zil_Event");
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    CreateGlobal(StageLifetime(), HunterManager, "HunterManager");
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(5000));
    qo_Mans->MyRole->PlaceAt(kOwnX, kOwnY, 4);
    for (int32_t i = 0; i < Tqo_HunterManager::kSlots; ++i) {
      Tqo_Hunter& h = *HunterManager->HunterAt(HunterManager->AddHunter(static_cast<uint16_t>(i), 7, 50001));
      // The first 300 live around the own character, the others far off.
      const int32_t x = i < kNear ? kOwnX - 200 + (i % 20) * 20 : 3000 + (i % 60) * 400;
      const int32_t y = i < kNear ? kOwnY - 150 + (i / 20) * 20 : 3000 + (i / 60) * 400;
      h.X = h.HomeX = h.TargetX = h.LegStartX = x;
      h.Y = h.HomeY = h.TargetY = h.LegStartY = y;
      h.ShowFrom[3] = 255;
      h.State = Tqo_Hunter::kWandering;
    }
  }
  ~MonsterMap() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  void Frame() {
    clock.Advance(20);
    HunterManager->UpdateAll();
  }
  testkit::FakeClock clock;
};

void BM_MonstersUpdateAllFullTable(benchmark::State& state) {
  MonsterMap map;
  for (auto _ : state) map.Frame();
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MonstersUpdateAllFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace
