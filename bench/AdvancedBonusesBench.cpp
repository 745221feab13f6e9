// The advanced equipment totals as an equipment change recomputes them: both
// sums over nine worn graded items with three effects each, bags full (515
// items, so every held-item test walks all of them), a worn parry and inner
// art, boost timers and base levels set. The counter "tick_share" is one
// recomputation's time as a share of the 20 ms tick: it must stay at most
// 0.005. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

void AddAdvancedBonusesItem(uint16_t id, uint8_t kind, uint8_t transferClass) {
  uint16_t index = ItemIndexOf(id);
  if (index == 0) {
    index = static_cast<uint16_t>(ItemCount + 1);
    ItemCount = index;
    ItemIdIndex[id] = index;
  }
  TItemRecord& r = ItemTable[index];
  std::memset(r.Bytes, 0, sizeof r.Bytes);
  std::memcpy(r.Bytes + TItemRecord::kId, &id, 2);
  r.Bytes[TItemRecord::kKind] = kind;
  r.Bytes[TItemRecord::kTransferClass] = transferClass;
  r.Bytes[TItemRecord::kWeight] = 1;
  const int32_t effects[6] = {2102, 30, 2601, 12, 2502, 8};
  std::memcpy(r.Bytes + TItemRecord::kEffect1Type, effects, sizeof effects);
}

struct AdvancedBonusesWorld {
  AdvancedBonusesWorld() {
    if (!ItemTable) {
      LoadItemTable(0);
      BuildItemIdIndex();
    }
    for (uint16_t i = 0; i < 50; ++i) AddAdvancedBonusesItem(static_cast<uint16_t>(62000 + i), 30, 0);
    for (uint16_t place = 1; place <= Tqo_Role::kEquipmentPlaces; ++place)
      AddAdvancedBonusesItem(static_cast<uint16_t>(62100 + place), place == 6 ? 3 : 12, 11);
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(1));
    CreateGlobal(StageLifetime(), Role, "Role");
    CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    for (int32_t n = 0; n < Tqo_Role::kMaxItems; ++n)
      Role->AddItem(static_cast<uint16_t>(62000 + n % 50), static_cast<int16_t>(n), 0, 100);
    for (int32_t place = 1; place <= Tqo_Role::kEquipmentPlaces; ++place)
      Role->Equipment[static_cast<size_t>(place)] = {static_cast<uint16_t>(62100 + place), 0xCB7C, 100, 0};
    Role->Arts[0] = {0, 150, 0, 4018};
    Role->Arts[1] = {0, 120, 0, 4023};
    Role->ArtCount = 2;
    Role->EquippedArts[13] = 4018;
    Role->EquippedArts[5] = 4023;
    mek_HighLevelSkill->BoostTimers = {1, 2, 3, 4};
    mek_HighLevelSkill->BaseBonusLevels = {1, 2, 3, 4};
  }
  ~AdvancedBonusesWorld() { EndAllLifetimes(); }
};

void BM_AdvancedBonusSumsOverNineSlots(benchmark::State& state) {
  AdvancedBonusesWorld world;
  for (auto _ : state) {
    mek_HighLevelSkill->SumEquipmentBonuses(0);
    mek_HighLevelSkill->SumSpecialBonuses();
    benchmark::DoNotOptimize(mek_HighLevelSkill->Totals.data());
    benchmark::ClobberMemory();
  }
  ReportTickShare(state);
}
BENCHMARK(BM_AdvancedBonusSumsOverNineSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
