// The side-A part of the automation step (TVH_Fight::UpdateSideA) in a full
// side A: 249 fighters walking on run arcs and the local fighter standing
// with every standing duty busy (the own character's values and 27
// statuses taken over each step, the command bar asked for, the companion
// looked at, three pill timers running), and the same with the local
// fighter arriving every step on a tally it cannot take (the carried items
// counted). The counter "tick_share" is one call as a share of the 20 ms
// tick: at most 0.01. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/role/Tqo_Role.h"

namespace local_fighter_step_bench {

struct SideABattle {
  explicit SideABattle(uint8_t warKind) {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    CreateGlobal(StageLifetime(), Role, "Role");
    for (int j = 1; j < Tqo_Role::kConditions; ++j)
      if (j != 10) Role->Conditions[static_cast<size_t>(j)] = static_cast<int16_t>(j);
    Role->Qi = 500;
    Role->InnerForce = 300;
    VH->warKind = warKind;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    for (int32_t s = 1; s < TVH_Fight::kSideSlots; ++s) {
      Human& h = f.sideA[static_cast<size_t>(s)];
      h.inUse = 1;
      h.arrived = 0;
      h.runKind = static_cast<uint8_t>(1 + s % 2);
      h.drawX = s * 3;
      h.drawY = s;
      h.screenX = 50000000 + s;
      h.screenY = 20000000;
      h.walkDistance = 60000000;
    }
    Human& own = f.sideA[0];
    own.inUse = own.arrived = 1;
    own.cellY = own.cellX = 40;
    own.actionGauge = 35;
    own.companionSlot = 5;
    f.sideB[5].inUse = 1;
    f.sideB[5].characterId = 38179;
    f.autoActive = 1;  // the companion is not nudged
    f.arrivalStage = 2;
    f.countA = TVH_Fight::kSideSlots;
    f.countB = 6;
    for (auto& timer : f.pillTimers) timer = std::make_unique<TGTime>();
  }
  ~SideABattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
};

void BM_UpdateSideAStanding(benchmark::State& state) {
  SideABattle battle(3);
  TVH_Fight& f = *VH_Fight;
  for (auto _ : state) {
    f.roleChanged = 1;
    f.sideA[0].healed = 0;
    f.sideA[0].energy = 0;
    f.UpdateSideA();
    benchmark::DoNotOptimize(f.sideA[249].drawX);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_UpdateSideAStanding)->Unit(benchmark::kMicrosecond);

void BM_UpdateSideAArrivingOnATally(benchmark::State& state) {
  SideABattle battle(5);
  TVH_Fight& f = *VH_Fight;
  f.outcomeDecided = 0;
  Tqo_Role::TBag& bag = Role->Bags[1];
  for (int32_t i = 0; i < 300; ++i) {
    bag.Slots[static_cast<size_t>(i)].ItemId = 1000;
    bag.Slots[static_cast<size_t>(i)].Count = 1;
  }
  bag.Length = bag.ItemCount = 300;
  f.CellAt(40, 40)->itemId = 40423;
  Human& own = f.sideA[0];
  for (auto _ : state) {
    own.arrived = 0;
    own.drawX = own.screenX = own.waypointX = 300;
    own.drawY = own.screenY = own.waypointY = 200;
    f.roleChanged = 1;
    f.UpdateSideA();
    benchmark::DoNotOptimize(f.sideA[249].drawX);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_UpdateSideAArrivingOnATally)->Unit(benchmark::kMicrosecond);

}  // namespace local_fighter_step_bench
