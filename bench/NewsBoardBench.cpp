// The news board's frame: the step of its running line and the drawing of
// the pieces of twenty queued double-byte news texts, once a frame (the
// game clock moving on 20 ms a frame). It should stay within 0.5 % of the
// 20 ms tick, 0.1 ms ("tick_share" below 0.005). Meaningful only in a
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
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/chat/Tqo_NoteForm2.h"

namespace news_board_bench {

constexpr size_t kQueued = 20;

void BM_NewsBoardScroll(benchmark::State& state) {
  testing_support::TempDir dir;
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  WriteBenchFonts(dir);
  testkit::WriteUiArchive(dir.File("pic/menu.mrg"), testkit::StageWindowPictures());
  SetDataFolders(dir.Path() + "/");
  CreateBenchWindowWorld(1);
  CreateGlobalWindow(NoteForm2, "NoteForm2", true);
  Tmek_ImportantMes& board = *CreateGlobalWindow(mek_ImportantMes, "mek_ImportantMes", true, 0);
  // "今日新闻：城东擂台比武开始" and its number: 26 bytes and more a line.
  const std::string news = "\xBD\xF1\xC8\xD5\xD0\xC2\xCE\xC5\xA3\xBA\xB3\xC7\xB6\xAB\xC0\xDE\xCC\xA8\xB1\xC8\xCE\xE4\xBF\xAA\xCA\xBC";
  const auto fill = [&] {
    while (board.Lines.size() < kQueued) board.AddNews(news + std::to_string(board.Lines.size()), 0);
  };
  fill();
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), -1, -1, nullptr};
  RunWithShare(state, "tick_share", [&] {
    clock.Advance(20);
    board.Scroll(&ctx);
    if (board.Lines.size() < kQueued) fill();
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["queued"] = static_cast<double>(board.Lines.size());
  EndAllLifetimes();
  SetDataFolders("");
  platform::SetClock(nullptr);
}
BENCHMARK(BM_NewsBoardScroll)->Unit(benchmark::kMicrosecond);

}  // namespace news_board_bench
