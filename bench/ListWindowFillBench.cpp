// The child's shopping list filled into the shared list window (kind
// 255/111) over a full item table of 30,000 records: the options' child
// shop items are the shop catalogue's numbers found among every record of
// the table, each row the item's name from its record and its line key
// from the record's number and extra-flags byte. Every record is
// tradeable, so all 243 catalogue numbers become rows ("rows").
//
// One iteration closes the window and fills it again, as a player opening
// the list does. The counter "tick_share" is one fill as a share of the
// 20 ms tick: it must stay at most 0.25. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/WorldTableWriters.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/children/ShopCatalogue.h"

namespace list_window_fill_bench {

// The file's records: with the three built-in items the table is full.
constexpr int32_t kFileRecords = kMaxItemRecords - 3;
constexpr int32_t kChildShopping = 111;

class ChildShoppingWorld {
 public:
  ChildShoppingWorld() {
    // Every catalogue number, and numbers from 1 up that no catalogue
    // range holds, in ascending order.
    std::vector<uint16_t> numbers;
    int32_t catalogue = 0;
    for (uint32_t n = 1; n < 65536; ++n)
      if (IsShopCatalogueNumber(static_cast<uint16_t>(n))) ++catalogue;
    const int32_t others = kFileRecords - catalogue;
    int32_t taken = 0;
    for (uint32_t n = 1; n < 65536 && static_cast<int32_t>(numbers.size()) < kFileRecords; ++n) {
      const auto number = static_cast<uint16_t>(n);
      if (IsShopCatalogueNumber(number)) numbers.push_back(number);
      else if (taken < others) numbers.push_back(number), ++taken;
    }
    std::string items = testkit::ItemFileHeader();
    items.reserve(items.size() + numbers.size() * kItemRecordSize);
    for (const uint16_t n : numbers) items += testkit::ItemFileRecord(n, "物品" + std::to_string(n), 20, 100, 0, 0, 1);
    dir_.Write("Dat\\Item3.dat", items);
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable(0);
    BuildItemIdIndex();
    for (int32_t i = 1; i <= ItemCount; ++i) ItemTable[i].Bytes[TItemRecord::kTransferClass] = 1;
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    CreateGlobal(StageLifetime(), Dru_Form, "Dru_Form");
  }
  ~ChildShoppingWorld() {
    EndAllLifetimes();
    SetDataFolders("");
  }

  testing_support::TempDir dir_;
};

void BM_ChildShoppingFill(benchmark::State& state) {
  ChildShoppingWorld world;
  if (ItemCount != kMaxItemRecords) state.SkipWithError("the item table is not full");
  TDru_Form& dialog = *Dru_Form;
  RunWithShare(state, "tick_share", [&] {
    dialog.Close();
    FillListWindow(255, kChildShopping, std::string());
    benchmark::DoNotOptimize(dialog.Lines.data());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["rows"] = static_cast<double>(dialog.Lines.size());
  if (!dialog.Shown || dialog.Lines.size() != dialog.Tags1.size() || dialog.Lines.size() != dialog.LineData.size())
    state.SkipWithError("the list is not shown with a value and a key per row");
}
BENCHMARK(BM_ChildShoppingFill)->Unit(benchmark::kMicrosecond);

}  // namespace list_window_fill_bench
