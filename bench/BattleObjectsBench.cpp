// The battle objects of a full headquarters war: 1,500 headquarters items
// of the staged tower kinds (every tenth a guardian altar with side B's
// 250 fighters to search for its beast), each with a 3 x 3 footprint.
// - One set-up (240) with 1,500 entries, alternating durabilities of 0 and
//   12, so that half the objects are destroyed and the other half staged:
//   the counter "tick_share" must stay at most 0.10.
// - The local fighter's action against them (242 sub-code 0), every
//   object of the other camp picked, every fifth a priority target: at
//   most 0.01.
// - The thinker's towers choosing their shots in one automation step: 20
//   towers of the other camp among 500 fighters of the combined list, a
//   third of them within the towers' reach; once with the program's random
//   source, once with every tower taking its turn and nobody in reach (each
//   tower walks the whole list): each at most 0.01.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

#include <string>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "testkit/FakeClock.h"

namespace battle_objects_bench {

constexpr int32_t kObjects = 1500;
constexpr uint8_t kOwnCamp = 1, kObjectCamp = 2;

struct HeadquartersBattle {
  HeadquartersBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    Zil_KDraw->Create();  // the placed-item store holds the battle's items
    VH->warKind = 5;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 5;
    f.battleMapId = 9706;  // the current item list, no zone slot
    for (int32_t i = 0; i < kObjects; ++i) {
      TZil_Item& item = Zil_KBuildingNPC->RecordRef(TZil_KBuildingNPC::kShown, i);
      item.MaterialId = static_cast<uint16_t>(i % 10 == 0 ? 44005 : 45023 + i % 5);
      item.Kind = static_cast<int16_t>(1 + i % 30000);
      TBattleObject& o = f.objects[static_cast<size_t>(i)];
      o.anchorRow = static_cast<uint16_t>(2 + i % 240);
      o.anchorCol = static_cast<uint16_t>(2 + i / 240 * 4);
      o.footRows = o.footCols = 3;
      setUp += Int32ToBytes(200000000 + i * 100000 + static_cast<uint16_t>(item.Kind)) + std::string(1, i % 2 ? '\x0c' : '\x00');
    }
    for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
      Human& b = f.sideB[static_cast<size_t>(slot)];
      b.inUse = 1;
      b.characterId = slot == TVH_Fight::kSideSlots - 1 ? 44010 : 700;
      b.fighterId = 100000000 + slot * 100000 + b.characterId;
    }
    f.countB = TVH_Fight::kSideSlots;
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.fighterId = local.characterId = 5000;
    local.camp = kOwnCamp;
    local.actionState = 3;
  }
  ~HeadquartersBattle() {
    EndAllLifetimes();
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }
  testkit::FakeClock clock;
  std::string setUp = std::string(1, static_cast<char>(kObjectCamp));
};

void BM_Received1500ObjectSetUp(benchmark::State& state) {
  HeadquartersBattle battle;
  TVH_Fight& f = *VH_Fight;
  for (auto _ : state) {
    HandleBattleMessage(240, battle.setUp);
    benchmark::DoNotOptimize(f.objects[1].durability);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_Received1500ObjectSetUp)->Unit(benchmark::kMicrosecond);

void BM_LocalActionAgainst1500Objects(benchmark::State& state) {
  HeadquartersBattle battle;
  TVH_Fight& f = *VH_Fight;
  f.objectCount = kObjects;
  for (int32_t i = 0; i < kObjects; ++i) {
    TBattleObject& o = f.objects[static_cast<size_t>(i)];
    o.inUse = o.targetable = 1;
    o.ownerCamp = kObjectCamp;
    o.kind = static_cast<uint16_t>(i % 5 == 0 ? 44005 : 45023);
    o.subId = static_cast<uint16_t>(1 + i);
    o.objectId = 200000000 + i * 100000 + o.subId;
  }
  for (auto _ : state) {
    SendBattleCommand(242, 0, 0);
    // Emptied now and then: pausing the timer would cost more than the build.
    if (Commute->NormalQueue.size() >= 256) Commute->NormalQueue.clear();
  }
  ReportTickShare(state);
}
BENCHMARK(BM_LocalActionAgainst1500Objects)->Unit(benchmark::kMicrosecond);

// 20 towers of camp 2 side by side on row 60 and the 500 fighters of camp
// 1 in rows 0..99: those of rows 50..69 near the towers stand within reach.
void SetUpTowers(TVH_Fight& f) {
  constexpr int32_t kTowers = 20;
  f.isThinker = 1;
  f.objectCount = kTowers;
  f.standingTowerCount = kTowers;
  for (int32_t i = 0; i < kTowers; ++i) {
    TBattleObject& o = f.objects[static_cast<size_t>(i)];
    o = TBattleObject{};
    o.inUse = 1;
    o.kind = static_cast<uint16_t>(i % 2 ? 45006 : 45023 + i % 5);
    o.subId = static_cast<uint16_t>(1 + i);
    o.objectId = 200000000 + i * 100000 + o.subId;
    o.ownerCamp = kObjectCamp;
    o.anchorRow = 60;
    o.anchorCol = static_cast<uint16_t>(10 + i * 10);
  }
  f.countA = TVH_Fight::kSideSlots;
  f.countB = TVH_Fight::kSideSlots;
  for (int32_t i = 0; i < TVH_Fight::kCombinedSlots; ++i) {
    Human& h = f.combined[static_cast<size_t>(i)];
    h.inUse = 1;
    h.camp = kOwnCamp;
    h.cellY = static_cast<uint8_t>(i % 100);
    h.cellX = static_cast<uint8_t>(i % 211);
  }
}

void BM_TowersChooseShots(benchmark::State& state) {
  HeadquartersBattle battle;
  TVH_Fight& f = *VH_Fight;
  SetUpTowers(f);
  SeedProgramRandom(7);
  for (auto _ : state) {
    for (int32_t i = 0; i < f.objectCount; ++i) f.objects[static_cast<size_t>(i)].animState = 0;
    TowersChooseShots();
    benchmark::DoNotOptimize(f.lastTowerTarget);
    if (Commute->NormalQueue.size() >= 256) Commute->NormalQueue.clear();
  }
  ReportTickShare(state);
}
BENCHMARK(BM_TowersChooseShots)->Unit(benchmark::kMicrosecond);

void BM_TowersChooseShotsNobodyInReach(benchmark::State& state) {
  HeadquartersBattle battle;
  TVH_Fight& f = *VH_Fight;
  SetUpTowers(f);
  for (int32_t i = 0; i < TVH_Fight::kCombinedSlots; ++i) f.combined[static_cast<size_t>(i)].cellY = 0;
  SetProgramRandomHook([](int32_t) { return 0; });
  for (auto _ : state) {
    TowersChooseShots();
    benchmark::DoNotOptimize(f.lastTowerTarget);
  }
  SetProgramRandomHook(nullptr);
  ReportTickShare(state);
}
BENCHMARK(BM_TowersChooseShotsNobodyInReach)->Unit(benchmark::kMicrosecond);

}  // namespace battle_objects_bench
