// The bag queries a frame may ask many times: 100 CurrentLoad and 100
// CheckItemCount calls on full bags (515 items over the five bags and nine
// worn places). The counter "tick_share" is one round's time as a share of
// the 20 ms tick: it must stay at most 0.02. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/Lifetime.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

// Item records of every bag's kinds, appended to the built-in items.
void AddItemKind(uint16_t id, uint8_t kind) {
  const uint16_t index = static_cast<uint16_t>(ItemCount + 1);
  ItemCount = index;
  ItemIdIndex[id] = index;
  TItemRecord& r = ItemTable[index];
  std::memset(r.Bytes, 0, sizeof r.Bytes);
  std::memcpy(r.Bytes + TItemRecord::kId, &id, 2);
  r.Bytes[TItemRecord::kKind] = kind;
  r.Bytes[TItemRecord::kWeight] = 3;
  r.Bytes[TItemRecord::kMaxDurability] = 100;
}

struct FullBags {
  FullBags() {
    if (!ItemTable) {
      LoadItemTable(0);
      BuildItemIdIndex();
    }
    constexpr uint8_t kKinds[] = {5, 12, 20, 34, 40};
    for (uint16_t i = 0; i < 50; ++i)
      if (ItemIndexOf(static_cast<uint16_t>(61000 + i)) == 0) AddItemKind(static_cast<uint16_t>(61000 + i), kKinds[i % 5]);
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(1));
    CreateGlobal(StageLifetime(), Role, "Role");
    for (int32_t n = 0; n < Tqo_Role::kMaxItems; ++n)
      Role->AddItem(static_cast<uint16_t>(61000 + n % 50), static_cast<int16_t>(n), 0, 100);
    for (int32_t place = 1; place <= Tqo_Role::kEquipmentPlaces; ++place)
      Role->Equipment[place].ItemId = static_cast<uint16_t>(61000 + place);
  }
  ~FullBags() { EndAllLifetimes(); }
};

void BM_RoleBagQueriesOnFullBags(benchmark::State& state) {
  FullBags bags;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(Role->CurrentLoad());
    for (int i = 0; i < 100; ++i)
      benchmark::DoNotOptimize(Role->CheckItemCount(static_cast<uint16_t>(61000 + i % 50), 0, 3));
  }
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoleBagQueriesOnFullBags)->Unit(benchmark::kMicrosecond);

}  // namespace
