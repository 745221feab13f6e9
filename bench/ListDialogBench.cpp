// The generic list dialog's frame with a 5,000-line list in mode 2 (the
// scrolled list): Paint beside drawing the same shown rows with
// Tqo_Chinese::DrawText alone, so the dialog's own work (the shown range,
// the line boxes, the hover test) reads as the ratio of the two. A frame
// should stay within 2% of the 20 ms tick. Meaningful only in a Release
// build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "ui/TPaintContext.h"
#include "windows/dialogs/TDru_Form.h"

namespace {

class ListDialogWorld {
 public:
  ListDialogWorld() {
    testkit::BitmapFontWriter w;
    std::mt19937 rng(11);
    w.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    w.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    dialog = CreateGlobal(StageLifetime(), Dru_Form, "Dru_Form");
    dialog->SetBounds(200, 100, 400, 400);
    for (int i = 0; i < 5000; ++i) dialog->AddLine("第" + std::to_string(i) + "项 货物名称");
    dialog->ShowList(2);
  }
  ~ListDialogWorld() { EndAllLifetimes(); }

  testing_support::TempDir dir_;
  TDru_Form* dialog = nullptr;
};

void BM_ListDialogPaint(benchmark::State& state) {
  ListDialogWorld world;
  Tqo_PlainPic frame(800, 600);
  const TLineBox box = world.dialog->LineBoxOf(3);
  const TPaintContext ctx{frame.View(), box.Left + 2, box.Top + 2, nullptr};  // one line hovered
  for (auto _ : state) {
    world.dialog->Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ListDialogPaint)->Unit(benchmark::kMicrosecond);

void BM_ListDialogTextsAlone(benchmark::State& state) {
  ListDialogWorld world;
  Tqo_PlainPic frame(800, 600);
  TDru_Form& dialog = *world.dialog;
  for (auto _ : state) {
    for (int32_t i = dialog.FirstShownLine(); i < dialog.ShownLinesEnd(); ++i) {
      const TLineBox box = dialog.LineBoxOf(i);
      ChineseText->DrawText(box.Left, box.Top, 1, frame.View(), dialog.Lines[static_cast<size_t>(i)], 18, 450, 0,
                            0xFFFF, 0);
    }
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ListDialogTextsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
