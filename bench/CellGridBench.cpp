// The home's cell grid at its limits.
//
// BM_CellGridRebuild: the walk-mask rebuild of a home with 120 standing
// furnishings of 3 x 3 cells over a 100 x 100 open area.
// BM_CellGridOverlay: the layout editor's overlay over an all-blocked grid
// (every mark that meets the screen given to a sink).
// BM_CellGridClicks: 800 conversions of screen points to cells.
// Each should stay within 10 % of the 20 ms tick ("tick_share" below 0.10).
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "scene/TKCellGrid.h"

namespace cell_grid_bench {

class FurnishedHome : public TKCellGrid {
 public:
  FurnishedHome() : TKCellGrid(TConfig::Home) {
    SetHomeSpan(4800, 3200);
    MapNumber = 24003;
    SizeClass = 5;
    DoorState = 1;
    OpenArea = {10, 10, 110, 110};
    for (int32_t i = 0; i < static_cast<int32_t>(kHomeListSize); ++i)
      items_.push_back({1 + i, 12 + (i % 12) * 8, 12 + (i / 12) * 8, 1, 3, 3});
  }

 protected:
  void StoredLayout(std::vector<TCellFootprint>& out) const override { out = items_; }

 private:
  std::vector<TCellFootprint> items_;
};

class CountingSink : public TWalkMarkSink {
 public:
  void Mark(int32_t x, int32_t y) override { sum += x + y + 1; }
  int64_t sum = 0;
};

void BM_CellGridRebuild(benchmark::State& state) {
  FurnishedHome home;
  RunWithShare(state, "tick_share", [&] {
    home.RebuildWalkMask();
    benchmark::ClobberMemory();
  }, kTickSeconds);
}
BENCHMARK(BM_CellGridRebuild)->Unit(benchmark::kMicrosecond);

void BM_CellGridOverlay(benchmark::State& state) {
  FurnishedHome home;
  home.BlockAll();
  CountingSink sink;
  const TPathPoint at = home.CellToPoint(60, 60);
  RunWithShare(state, "tick_share", [&] {
    home.DrawWalkMask(at.X - 400, at.Y - 300, sink);
    benchmark::DoNotOptimize(sink.sum);
  }, kTickSeconds);
}
BENCHMARK(BM_CellGridOverlay)->Unit(benchmark::kMicrosecond);

void BM_CellGridClicks(benchmark::State& state) {
  FurnishedHome home;
  home.ViewX = 1000;
  home.ViewY = 200;
  RunWithShare(state, "tick_share", [&] {
    int64_t sum = 0;
    for (int32_t x = 0; x < 800; ++x) {
      const TDiamondCell c = home.ScreenToCell(x, (x * 7) % 600);
      sum += c.Row + c.Column;
    }
    benchmark::DoNotOptimize(sum);
  }, kTickSeconds);
}
BENCHMARK(BM_CellGridClicks)->Unit(benchmark::kMicrosecond);

}  // namespace cell_grid_bench
