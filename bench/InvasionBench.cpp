// The city invasion's fourth wave in a haunted scene: contest sub-code 100
// gives every one of 3200 map NPCs and 3200 roaming monsters a ghost look.
// The counter "tick_share" is one message's time as a share of the 20 ms
// tick: it must stay at most 0.02. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "handlers/contests/ContestEventMessages.h"
#include "session/TControlBarState.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPCManager.h"

namespace invasion_bench {

void BM_InvasionWave4HauntedScene(benchmark::State& state) {
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(1));
  qo_Mans->MyRole->MapNo = 3302;
  CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  CreateGlobal(StageLifetime(), NPCManager, "NPCManager");
  for (int32_t i = 0; i < Tqo_NPCManager::kCapacity; ++i)
    NPCManager->AddNpc(static_cast<uint16_t>(i), static_cast<uint16_t>(50000 + i % 8000), "");
  CreateGlobal(StageLifetime(), HunterManager, "HunterManager");
  for (int32_t i = 0; i < Tqo_HunterManager::kSlots; ++i)
    HunterManager->AddHunter(static_cast<uint16_t>(i), 0, static_cast<uint16_t>(1 + i % 50));
  const std::string message = std::string("\x64\x01\x01\x04", 4);
  RunWithShare(state, "tick_share", [&] { OnContestEvent(message); }, kTickSeconds);
  state.counters["npcs"] = NPCManager->Count;
  EndAllLifetimes();
}
BENCHMARK(BM_InvasionWave4HauntedScene)->Unit(benchmark::kMicrosecond);

}  // namespace invasion_bench
