// The sea headquarters' defence editor at its limits.
//
// BM_SeaZoneGhostTest: the add-mode overlay's placement test of a water
// gate's 36 x 33 mask (CanPlace) every frame with 1000 facilities listed;
// within 2 % of the 20 ms tick ("tick_share" below 0.02).
// BM_SeaZoneLoadLayout: a new editor loading a stored layout of 1000
// records; within one tick ("tick_share" below 1).
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "scene/TZil_Draw.h"

namespace sea_zone_edit_bench {

std::string ThousandRecords() {
  std::string text{static_cast<char>(1000 & 0xFF), static_cast<char>(1000 >> 8)};
  for (int32_t i = 0; i < 1000; ++i) {
    // Below the tested gate's place, so its whole mask is tested.
    const auto x = static_cast<uint16_t>(400 + (i % 40) * 300), y = static_cast<uint16_t>(6000 + (i / 40) * 120);
    const char rec[9] = {50, static_cast<char>(x & 0xFF), static_cast<char>(x >> 8), static_cast<char>(y & 0xFF),
                         static_cast<char>(y >> 8), 100, 0, 0, 0};
    text.append(rec, 9);
  }
  return text;
}

// A water map: every walk cell blocked, ships free.
void MakeSea() {
  if (!Zil_Draw) CreateGlobal(ProgramLifetime(), Zil_Draw, "Zil_Draw");
  Zil_Draw->SetWalkGrid(TGYT_SeaZoneEdit::kGridColumns, TGYT_SeaZoneEdit::kGridRows,
                        std::vector<uint8_t>(static_cast<size_t>(TGYT_SeaZoneEdit::kGridColumns) * TGYT_SeaZoneEdit::kGridRows, 1));
}

void BM_SeaZoneGhostTest(benchmark::State& state) {
  MakeSea();
  TGYT_SeaZoneEdit editor;
  editor.LoadLayout(ThousandRecords());
  editor.SelectedType = 6;
  int32_t x = 2000;  // at y 2000: open water
  RunWithShare(state, "tick_share", [&] {
    benchmark::DoNotOptimize(editor.CanPlace(x, 2000));
    x = x == 2000 ? 2016 : 2000;
  }, kTickSeconds);
}
BENCHMARK(BM_SeaZoneGhostTest)->Unit(benchmark::kMicrosecond);

void BM_SeaZoneLoadLayout(benchmark::State& state) {
  MakeSea();
  const std::string text = ThousandRecords();
  RunWithShare(state, "tick_share", [&] {
    TGYT_SeaZoneEdit editor;
    editor.LoadLayout(text);
    benchmark::DoNotOptimize(editor.Count);
  }, kTickSeconds);
}
BENCHMARK(BM_SeaZoneLoadLayout)->Unit(benchmark::kMicrosecond);

}  // namespace sea_zone_edit_bench
