// The portable stall window over 50 stall places and four full bags.
//
// BM_StallWindowRefresh rebuilds the goods rows from the 50 places (row
// texts, records, priced colours); BM_StallWindowPaint paints the window
// with the bag grid's cells, the 50 rows, the labels and the price texts,
// the mouse over a label. Each should stay within 2 % of the 20 ms tick,
// 0.4 ms ("tick_share" below 0.02). Meaningful only in a Release build.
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
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace stall_window_bench {

constexpr int32_t kIcons = 4;
constexpr uint16_t kFirstGoods = 20001;

class StallWorld {
 public:
  StallWorld() {
    platform::SetClock(&clock_);
    WriteBenchFonts(dir_);
    WriteBenchIcons(dir_, kIcons);
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), testkit::StageWindowPictures());
    std::string items = testkit::ItemFileHeader();
    items += testkit::ItemFileRecord(12020, "布衣", 5);
    items += testkit::ItemFileRecord(18000, "木剑", 12);
    items += testkit::ItemFileRecord(58137, "书信", 20);
    items += testkit::ItemFileRecord(58264, "秘笈", 34);
    // Goods names of 14 bytes: every row is cut.
    for (uint16_t i = 0; i < Tqo_Role::kStallPlaces; ++i)
      items += testkit::ItemFileRecord(static_cast<uint16_t>(kFirstGoods + i), "上好的铁木长剑", 12);
    dir_.Write("Dat\\Item3.dat", items);
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable();
    BuildItemIdIndex();
    CreateBenchWindowWorld(kIcons);
    for (uint16_t id : {12020, 18000, 58137, 58264})
      for (int16_t extra = 1; extra <= 100; ++extra) Role->AddItem(id, extra, 0, 100);
    for (uint16_t i = 0; i < Tqo_Role::kStallPlaces; ++i)
      Role->StallItems[i] = {static_cast<uint16_t>(kFirstGoods + i), i, 100, static_cast<uint16_t>(1 + i),
                             0, 0, static_cast<uint32_t>(i % 2 ? 100 * i : 0)};
    CreateGlobalWindow(ControlForm, "ControlForm", false);
    ControlForm->StallCash = 1234567;
    ControlForm->StallTermSeconds = 86400;
    TN_StallInOutItemForm::OpenInstance().ShowModal();
    TF_StallInOutItemForm::OpenInstance().ShowModal();
  }
  ~StallWorld() {
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }

  testing_support::TempDir dir_;
  testkit::FakeClock clock_;
};

void BM_StallWindowRefresh(benchmark::State& state) {
  StallWorld world;
  TStallInOutItemForm& form = *StallInOutItemForm;
  RunWithShare(state, "tick_share", [&] {
    form.Refresh();
    benchmark::DoNotOptimize(form.RowCount());
  }, kTickSeconds);
  state.counters["rows"] = static_cast<double>(form.RowCount());
}
BENCHMARK(BM_StallWindowRefresh)->Unit(benchmark::kMicrosecond);

void BM_StallWindowPaint(benchmark::State& state) {
  StallWorld world;
  TStallInOutItemForm& form = *F_StallInOutItemForm;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), form.Left + 35, form.Top + 305, nullptr};
  RunWithShare(state, "tick_share", [&] {
    form.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["rows"] = static_cast<double>(form.RowCount());
}
BENCHMARK(BM_StallWindowPaint)->Unit(benchmark::kMicrosecond);

}  // namespace stall_window_bench
