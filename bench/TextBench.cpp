// Bitmap-font text, as every window draws it every frame: 40 lines of 30
// mixed characters (20 double-byte, 10 single-byte) onto the 800 x 600 work
// picture, beside memcpy of the bytes the characters' cells cover (counter
// x_memcpy, measured in the same run).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/MachineClass.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"

namespace {

constexpr int kTextLines = 40;
constexpr int kWide = 20;
constexpr int kNarrow = 10;
// Bytes of the cells one frame's text covers: each line 20 x 16 + 10 x 8
// pixels wide and 15 high.
constexpr size_t kCellBytes = size_t{kTextLines} * (kWide * 16 + kNarrow * 8) * 15 * 2;

// Fonts whose glyphs are about 40% dots, loaded once.
void LoadDenseFonts() {
  static bool loaded = false;
  if (loaded) return;
  testkit::BitmapFontWriter w;
  std::mt19937 rng(7);
  w.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
  testing_support::TempDir dir;
  w.Write(dir.File("s.fnt"), dir.File("l.fnt"));
  LoadChineseFonts(dir.File("s.fnt"), dir.File("l.fnt"));
  loaded = true;
}

// Lines of GB2312 characters from a pool of 300 with ASCII between them.
std::vector<std::string> Lines() {
  std::mt19937 rng(11);
  std::vector<std::string> lines;
  for (int l = 0; l < kTextLines; ++l) {
    std::string line;
    for (int i = 0; i < kWide; ++i) {
      const int c = static_cast<int>(rng() % 300);
      line += static_cast<char>(0xB0 + c / 94);
      line += static_cast<char>(0xA1 + c % 94);
      if (i % 2 == 1) line += static_cast<char>('a' + rng() % 26);
    }
    lines.push_back(line);
  }
  return lines;
}

void DrawFrameOfText(benchmark::State& state, int style) {
  LoadDenseFonts();
  const std::vector<std::string> lines = Lines();
  const uint16_t* capacity = VideoSettingsOf(2).glyphCacheEntries;
  Tqo_Chinese text(capacity[0], capacity[1], capacity[2], capacity[3]);
  Tqo_PlainPic work(800, 600);
  MemcpyReference copy(kCellBytes);
  RunWithRatio(
      state, "x_memcpy",
      [&] {
        int y = 0;
        for (const std::string& line : lines) y = text.DrawTextToPic(4, y, 1, work, line, 15, 792, 0, 0xFFFF, style);
        benchmark::DoNotOptimize(work.Pixels());
        benchmark::ClobberMemory();
      },
      copy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCellBytes));
}

void BM_TextFramePlain(benchmark::State& state) { DrawFrameOfText(state, 0); }
BENCHMARK(BM_TextFramePlain)->Unit(benchmark::kMicrosecond);
void BM_TextFrameOutlined(benchmark::State& state) { DrawFrameOfText(state, 1); }
BENCHMARK(BM_TextFrameOutlined)->Unit(benchmark::kMicrosecond);

void BM_MemcpyTextCells(benchmark::State& state) { MemcpyBench(state, kCellBytes); }
BENCHMARK(BM_MemcpyTextCells)->Unit(benchmark::kMicrosecond);

}  // namespace
