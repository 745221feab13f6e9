// The bank's windows at their limits.
//
// BM_BankCellPressed: a right press on a deposit cell of bag 3 holding 515
// slots of one item with varying keys (the collection with its insertion
// rule, the lowest-key search and the store query).
// BM_BankStoredListPaint: the stored-items window with 1001 lines, the
// mouse over a line.
// Each should stay within 2 % of the 20 ms tick, 0.4 ms ("tick_share"
// below 0.02). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchPictures.h"
#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/StagePictures.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TPaintContext.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankListBox.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace bank_bench {

constexpr uint16_t kHerb = 58137;  // bag 3

class BankWorld {
 public:
  BankWorld() {
    platform::SetClock(&clock_);
    WriteBenchFonts(dir_);
    WriteBenchIcons(dir_, 4);
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), testkit::StageWindowPictures());
    dir_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kHerb, "草药", 20));
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable();
    BuildItemIdIndex();
    CreateBenchWindowWorld(4);
  }
  ~BankWorld() {
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }

  testing_support::TempDir dir_;
  testkit::FakeClock clock_;
};

void BM_BankCellPressed(benchmark::State& state) {
  BankWorld world;
  for (int32_t i = 0; i < Tqo_Role::kBagSlots; ++i) Role->AddItem(kHerb, 7, 0, static_cast<uint8_t>((i * 37) % 250));
  GetBankHandle().OpenBankItemWindow();
  LBW_BankItemForm& form = *BankItemForm;
  form.Tag = 3;
  form.TabClick();
  LBW_BankLeftPress = 0;
  RunWithShare(state, "tick_share", [&] {
    form.CellPressed(0, 0);
    benchmark::DoNotOptimize(BankHandle->QueueKeys.data());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["collected"] = static_cast<double>(BankHandle->QueueKeys.size());
}
BENCHMARK(BM_BankCellPressed)->Unit(benchmark::kMicrosecond);

void BM_BankStoredListPaint(benchmark::State& state) {
  BankWorld world;
  LBW_BankHandle& bank = GetBankHandle();
  for (size_t i = 0; i < LBW_BankHandle::kMaxEntries; ++i) {
    bank.Items.push_back({kHerb, static_cast<uint32_t>(i + 1), static_cast<uint16_t>(i), 100});
    bank.Units.push_back({kHerb, static_cast<uint16_t>(i), 100});
  }
  bank.ShowReceivedItems();
  LBW_BankReciveObjForm& form = *BankReciveObjForm;
  Tqo_PlainPic frame(800, 600);
  const TPoint at = form.List->ScreenPos();
  const TPaintContext ctx{frame.View(), at.X + 40, at.Y + 20, nullptr};
  RunWithShare(state, "tick_share", [&] {
    form.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["lines"] = static_cast<double>(form.List->LineCount());
}
BENCHMARK(BM_BankStoredListPaint)->Unit(benchmark::kMicrosecond);

}  // namespace bank_bench
