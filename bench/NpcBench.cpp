// The map NPCs' tick with a full table: 3200 NPCs wandering around their
// home points on a scene map (each new leg looks for a free cell near its
// target), on a clock that moves 20 ms a frame. The counter "tick_share"
// is one update's time as a share of the 20 ms tick: it must stay at most
// 0.05. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPCManager.h"

namespace {

struct WanderingMap {
  WanderingMap() {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->SceneMode = 1;
    SceneCtrl->MapNumber = 1001;
    CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
    SceneHandle->SetBlockGrid(400, 400, {});
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(1));
    qo_Mans->MyRole->MapNo = 1001;
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->SetMapSize(8000, 8000);
    CreateGlobal(StageLifetime(), NPCManager, "NPCManager");
    for (int32_t i = 0; i < Tqo_NPCManager::kCapacity; ++i) {
      Tqo_NPC& npc = *NPCManager->NpcAt(NPCManager->AddNpc(static_cast<uint16_t>(i), 500, ""));
      npc.X = npc.HomeX = npc.LegStartX = npc.TargetX = 400 + (i % 64) * 100;
      npc.Y = npc.HomeY = npc.LegStartY = npc.TargetY = 400 + (i / 64) * 100;
      npc.WanderMode = static_cast<uint8_t>(2 + i % 4);
      npc.Visible = 1;
      npc.StopTime = GameClockMs() - static_cast<uint32_t>(i % 2600);  // legs start spread out
    }
  }
  ~WanderingMap() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

void BM_NpcUpdateFullTableWandering(benchmark::State& state) {
  WanderingMap map;
  for (auto _ : state) {
    map.clock.Advance(20);
    NPCManager->UpdateAll();
  }
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NpcUpdateFullTableWandering)->Unit(benchmark::kMicrosecond);

}  // namespace
