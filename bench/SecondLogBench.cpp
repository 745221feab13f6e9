// The second message log's frame: Paint of a full store (100 lines, the
// last rows shown) with 20 queued notices filling the notice line, beside
// drawing the same row and notice texts with Tqo_Chinese::DrawText alone,
// so the log's own work reads as the ratio of the two. A frame should stay
// within 2% of the 20 ms tick. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "ui/TPaintContext.h"
#include "windows/chat/Tqo_NoteForm2.h"

namespace {

class SecondLogWorld {
 public:
  SecondLogWorld() {
    testkit::BitmapFontWriter w;
    std::mt19937 rng(7);
    w.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    w.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    log = CreateGlobal(StageLifetime(), NoteForm2, "NoteForm2");
    log->Visible = true;
    for (int i = 0; i < 100; ++i) log->AddLine("第" + std::to_string(i) + "行 kill notice", static_cast<uint8_t>(i % 29));
    for (int i = 0; i < 20; ++i) log->AddNotice("通知" + std::to_string(i), static_cast<uint8_t>(i % 3));
    log->NoticePos = log->Notices.front().Lead;
  }
  ~SecondLogWorld() { EndAllLifetimes(); }

  testing_support::TempDir dir_;
  Tqo_NoteForm2* log = nullptr;
};

void BM_SecondLogPaint(benchmark::State& state) {
  SecondLogWorld world;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), -1, -1, nullptr};
  for (auto _ : state) {
    world.log->LastStepTime = static_cast<uint32_t>(GameTickMs());  // the marquee stays
    world.log->Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SecondLogPaint)->Unit(benchmark::kMicrosecond);

void BM_SecondLogTextsAlone(benchmark::State& state) {
  SecondLogWorld world;
  Tqo_PlainPic frame(800, 600);
  Tqo_NoteForm2& log = *world.log;
  for (auto _ : state) {
    for (int32_t row = 0; row < log.Rows; ++row)
      ChineseText->DrawText(log.Left + 20, log.Top + 32 + row * 16, 1, frame.View(),
                            log.LineTexts[static_cast<size_t>(log.TopLine + row)], 16, log.Width, 0, 0xFFE0, 0);
    ChineseText->DrawText(log.Left + 20, log.Top + 10, 1, frame.View(), log.Notices.front().Text, 15, log.Width, 0,
                          0xFFFF, 0);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SecondLogTextsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
