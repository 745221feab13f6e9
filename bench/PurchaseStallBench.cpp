// The purchase stall's catalogue built from a full item table of 30,000
// records (every one transfer class 1; every third in the wantable ranges,
// so the catalogue fills its 2500 entries and the rest are dropped), with
// twelve offers merged: "tick_share", its share of the 20 ms tick, at most
// 1.0. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "windows/housing/Tmek_RegraterForm.h"
#include "world/items/ItemTable.h"

namespace purchase_stall_bench {

struct FullTable {
  FullTable() : records(kMaxItemRecords + 1) {
    for (size_t n = 1; n < records.size(); ++n) {
      TItemRecord& r = records[n];
      std::memset(r.Bytes, 0, sizeof r.Bytes);
      const std::string name = "(甲)物品" + std::to_string(n);
      r.Bytes[0] = static_cast<uint8_t>(name.size());
      std::memcpy(r.Bytes + 1, name.data(), name.size());
      // Every third record a kind of 30001..34006 (wantable), the others 50000+.
      const uint16_t id = n % 3 == 0 ? static_cast<uint16_t>(30001 + (n / 3) % 4006) : static_cast<uint16_t>(50000 + n % 5000);
      r.Bytes[TItemRecord::kId] = static_cast<uint8_t>(id & 0xFF);
      r.Bytes[TItemRecord::kId + 1] = static_cast<uint8_t>(id >> 8);
      r.Bytes[TItemRecord::kTransferClass] = 1;
    }
    savedTable = ItemTable;
    savedCount = ItemCount;
    ItemTable = records.data();
    ItemCount = static_cast<uint16_t>(kMaxItemRecords);
  }
  ~FullTable() {
    ItemTable = savedTable;
    ItemCount = savedCount;
  }
  std::vector<TItemRecord> records;
  TItemRecord* savedTable = nullptr;
  uint16_t savedCount = 0;
};

void BM_PurchaseStallBuildsItsCatalogue(benchmark::State& state) {
  FullTable table;
  auto stall = std::make_unique<Tmek_RegraterForm>();
  for (int i = 0; i < 12; ++i) stall->AppendOffer(static_cast<uint8_t>(i + 1), static_cast<uint16_t>(30001 + 100 * i), 1, 1);
  for (auto _ : state) {
    stall->BuildCatalogue();
    benchmark::DoNotOptimize(stall->Count);
    if (stall->Count != static_cast<int32_t>(Tmek_RegraterForm::kMaxEntries)) {
      state.SkipWithError("the catalogue is not full");
      break;
    }
  }
  ReportTickShare(state);
  stall.reset();
  EndAllLifetimes();
}

BENCHMARK(BM_PurchaseStallBuildsItsCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace purchase_stall_bench
