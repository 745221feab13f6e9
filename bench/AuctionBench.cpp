// The auction hall's frame: the full-screen window with its four channels,
// each auctioning an item with five queued items, its buttons, cells and
// the query text, drawn once a frame. It should stay within 3 % of the
// 20 ms tick, 0.6 ms ("tick_share" below 0.03). Meaningful only in a
// Release build.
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
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsMainForm.h"

namespace auction_bench {

void BM_AuctionHallDraw(benchmark::State& state) {
  testing_support::TempDir dir;
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  WriteBenchFonts(dir);
  testkit::WriteUiArchive(dir.File("pic/menu.mrg"), testkit::StageWindowPictures());
  SetDataFolders(dir.Path() + "/");
  CreateBenchWindowWorld(1);
  CreateGlobal(StageLifetime(), SellsHandle, "SellsHandle");
  LBW_SellsMainForm& form = *CreateGlobalWindow(SellsMainForm, "SellsMainForm", true);
  // "长剑" and "草药" with their numbers: double-byte names as the item table gives them.
  const std::string sword = "\xB3\xA4\xBD\xA3";
  const std::string herb = "\xB2\xDD\xD2\xA9";
  for (int32_t c = 0; c < LBW_SellsHandle::kChannels; ++c) {
    TAuctionChannel& ch = SellsHandle->Channels[static_cast<size_t>(c)];
    ch.ItemId = static_cast<uint16_t>(1001 + c);
    ch.Count = 12;
    ch.Name = sword + std::to_string(c);
    ch.Bidder = "Bidder" + std::to_string(c);
    ch.State = 200;
    ch.Price = 1234567u + static_cast<uint32_t>(c);
    for (size_t i = 0; i < ch.Extras.size(); ++i) {
      ch.Extras[i].ItemId = 30001;
      ch.Extras[i].Name = herb + std::to_string(i);
    }
  }
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 150, 465, nullptr};
  RunWithShare(state, "tick_share", [&] {
    clock.Advance(20);
    form.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  EndAllLifetimes();
  SetDataFolders("");
  platform::SetClock(nullptr);
}
BENCHMARK(BM_AuctionHallDraw)->Unit(benchmark::kMicrosecond);

}  // namespace auction_bench
