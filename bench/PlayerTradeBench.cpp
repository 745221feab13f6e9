// The trade window over four full bags.
//
// BM_PlayerTradePaint paints the window with every bag cell, both offers
// full (plain item icons), the names, amounts and the status text, the
// mouse over a bag cell;
// it should stay within 2 % of the 20 ms tick, 0.4 ms ("tick_share" below
// 0.02). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
#include "windows/trade/LBW_PlayerTradeHandle.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace player_trade_bench {

constexpr int32_t kIcons = 4;  // one for each bag's item

class TradeWorld {
 public:
  TradeWorld() {
    platform::SetClock(&clock_);
    WriteBenchFonts(dir_);
    WriteBenchIcons(dir_, kIcons);
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), testkit::StageWindowPictures());
    // One item of each bag.
    std::string items = testkit::ItemFileHeader();
    items += testkit::ItemFileRecord(12020, "布衣", 5);
    items += testkit::ItemFileRecord(18000, "木剑", 12);
    items += testkit::ItemFileRecord(58137, "书信", 20);
    items += testkit::ItemFileRecord(58264, "秘笈", 34);
    dir_.Write("Dat\\Item3.dat", items);
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable();
    BuildItemIdIndex();
    CreateBenchWindowWorld(kIcons);
    for (uint16_t id : {12020, 18000, 58137, 58264})
      for (int16_t extra = 1; extra <= 100; ++extra) Role->AddItem(id, extra, 0, 100);
    Role->Money = 123456;
    CreateGlobal(StageLifetime(), PlayerTradeHandle, "PlayerTradeHandle");
    for (int16_t extra = 1; extra <= 12; ++extra) PlayerTradeHandle->AddOwnOffer(12020, extra, 100);
    for (int16_t extra = 1; extra <= 12; ++extra) PlayerTradeHandle->AddPartnerOffer(18000, extra, 100);
    PlayerTradeHandle->OwnName = "侠客";
    PlayerTradeHandle->PartnerName = "林月如";
    PlayerTradeHandle->Status = "对方已经再度确认了";
    PlayerTradeItemForm->UpdateScrollRange();
  }
  ~TradeWorld() {
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }

  testing_support::TempDir dir_;
  testkit::FakeClock clock_;
};

void BM_PlayerTradePaint(benchmark::State& state) {
  TradeWorld world;
  LBW_PlayerTradeItemForm& form = *PlayerTradeItemForm;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), form.Left + 60, form.Top + 140, nullptr};
  RunWithShare(state, "tick_share", [&] {
    form.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["own_items"] = static_cast<double>(PlayerTradeHandle->OwnCount);
}
BENCHMARK(BM_PlayerTradePaint)->Unit(benchmark::kMicrosecond);

}  // namespace player_trade_bench
