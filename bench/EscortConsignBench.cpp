// Collecting the equal items of a full bag for a consignment: 515 slots of
// one item with alternating key bytes walked by CollectSameItems, each
// match placed by InsertConsignEntry, then the request runs. The counter
// "tick_share" is one iteration's share of the 20 ms tick in percent (the
// aim is at most 1).
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "world/trade/EscortRoleQueries.h"
#include "world/role/Tqo_Role.h"

namespace {

struct EscortConsignWorld {
  EscortConsignWorld() {
    CreateGlobal(StageLifetime(), Role, "Role");
    Tqo_Role::TBag& bag = Role->Bags[4];
    for (int32_t i = 0; i < Tqo_Role::kBagSlots; ++i) {
      bag.Slots[static_cast<size_t>(i)] = {58264, 0, static_cast<uint8_t>(i % 3 == 0 ? 5 : 7), 1, 0, 0};
    }
    bag.Length = Tqo_Role::kBagSlots;
    bag.ItemCount = Tqo_Role::kBagSlots;
  }
  ~EscortConsignWorld() { EndAllLifetimes(); }
};

void BM_EscortCollectSameItemsOver515Slots(benchmark::State& state) {
  EscortConsignWorld world;
  TConsignPicks picks;
  for (auto _ : state) {
    picks.Clear();
    const uint8_t count = CollectSameItems(*Role, 4, 58264, 0, picks);
    benchmark::DoNotOptimize(ConsignRuns(picks, count).size());
    benchmark::ClobberMemory();
  }
  ReportTickShare(state);
}
BENCHMARK(BM_EscortCollectSameItemsOver515Slots)->Unit(benchmark::kMicrosecond);

}  // namespace
