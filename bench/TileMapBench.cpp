// The tile map's ground: a steady frame from the warm tile cache beside
// copying the visible 18 x 13 tiles with the blit (x_tile_copy); a frame
// scrolled by one tile and a maze frame (every tile painted again) beside
// the steady frame (x_steady); loading a record beside the LZSS decode of
// its entry (x_lzss); the walk test of every cell of a full map beside
// reading each cell's bitmap byte in the same order (x_bytes). Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Lzss.h"
#include "media/Tqo_PlainPic.h"
#include "scene/TZil_Draw.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/TileMapWriter.h"
#include "world/map/TMapDrawSink.h"

namespace {

// The sample tile data with a maze map beside map 1000, written once.
struct TileWorld {
  TileWorld() {
    SetDataFolders(dir.Path());
    std::string error;
    if (!testkit::WriteTileMapData(dir.Path(), error)) std::abort();
    // A maze: scrolling ground everywhere, its paths laid as road pieces
    // every fourth row and column.
    testkit::TileMapRecord maze(60, 60);
    for (int x = 0; x < 60; ++x)
      for (int y = 0; y < 60; ++y) {
        maze.Cell(x, y, 0) = 2;
        if (x % 4 == 0 || y % 4 == 0) maze.Cell(x, y, 3) = static_cast<uint8_t>(1 + (x + y) % 12);
      }
    testkit::MrgWriter maps;
    maps.Add("9130", maze.Pack());
    if (!maps.Write(dir.File("pic\\MapMrg14.mrg"))) std::abort();
    draw = std::make_unique<TZil_Draw>();
    ProductionDrawSink().SetTarget(&screen);
  }
  ~TileWorld() { ProductionDrawSink().SetTarget(nullptr); }

  testing_support::TempDir dir;
  Tqo_PlainPic screen{800, 600};
  std::unique_ptr<TZil_Draw> draw;
};

TileWorld& TileMapWorld() {
  static TileWorld world;
  return world;
}

// 18 x 13 tiles of 48 x 48 copied with the plain blit.
struct TileCopyReference {
  TileCopyReference() {
    for (int i = 0; i < 48 * 48; ++i) tile.SetPixel(i % 48, i / 48, static_cast<uint16_t>(i * 7));
  }
  void operator()() {
    for (int r = 0; r < 13; ++r)
      for (int c = 0; c < 18; ++c) screen.Draw(c * 48 - 10, r * 48 - 20, 1, tile);
    benchmark::DoNotOptimize(screen.Pixels());
    benchmark::ClobberMemory();
  }
  Tqo_PlainPic tile{48, 48}, screen{800, 600};
};

// A grass view far from the lake: nothing to paint once warm.
constexpr int32_t kSteadyX = 6000, kSteadyY = 5000;

struct SteadyReference {
  void operator()() {
    TileMapWorld().draw->DrawGround(kSteadyX, kSteadyY);
    benchmark::ClobberMemory();
  }
};

void BM_TileGroundSteady(benchmark::State& state) {
  TZil_Draw& d = *TileMapWorld().draw;
  d.LoadTileMap("1000");
  TileCopyReference copy;
  RunWithRatio(state, "x_tile_copy", [&] { SteadyReference()(); }, copy);
}
BENCHMARK(BM_TileGroundSteady);

void BM_TileGroundScroll(benchmark::State& state) {
  TZil_Draw& d = *TileMapWorld().draw;
  d.LoadTileMap("1000");
  int32_t x = kSteadyX - 2400;
  RunWithRatio(
      state, "x_steady",
      [&] {
        x += 48;
        if (x > kSteadyX + 2400) x = kSteadyX - 2400;
        d.DrawGround(x, kSteadyY);
        benchmark::ClobberMemory();
      },
      SteadyReference());
}
BENCHMARK(BM_TileGroundScroll);

void BM_TileGroundMaze(benchmark::State& state) {
  TZil_Draw& d = *TileMapWorld().draw;
  d.LoadTileMap("1000");
  const double steady = SecondsPerCall(SteadyReference());
  d.LoadTileMap("9130");
  const double start = NowSeconds();
  for (auto _ : state) {
    d.DrawGround(480, 480);
    benchmark::ClobberMemory();
  }
  if (state.iterations() > 0)
    state.counters["x_steady"] = (NowSeconds() - start) / static_cast<double>(state.iterations()) / steady;
}
BENCHMARK(BM_TileGroundMaze);

void BM_TileRecordLoad(benchmark::State& state) {
  TZil_Draw& d = *TileMapWorld().draw;
  const std::string packed = testkit::SampleMap1000().Pack();
  std::string out;
  RunWithRatio(
      state, "x_lzss", [&] { benchmark::DoNotOptimize(d.LoadMapRecord("1000")); },
      [&] {
        LzssDecodeEntry(packed, out);
        benchmark::DoNotOptimize(out.data());
      });
}
BENCHMARK(BM_TileRecordLoad);

void BM_IsCellBlockedFullMap(benchmark::State& state) {
  TZil_Draw& d = *TileMapWorld().draw;
  d.SetWalkGrid(1920, 1440, {});
  for (int i = 0; i < 1920 * 1440; i += 7) d.SetWalkCell((i % 1920) * 16, (i / 1920) * 16, true);
  const std::vector<uint8_t>& bits = d.WalkBitmap();
  RunWithRatio(
      state, "x_bytes",
      [&] {
        int32_t blocked = 0;
        for (int32_t cx = 0; cx < 1920; ++cx)
          for (int32_t cy = 0; cy < 1440; ++cy) blocked += d.IsCellBlocked(cx, cy);
        benchmark::DoNotOptimize(blocked);
      },
      [&] {
        // Each cell's byte, in the same order, without the bounds and bit.
        uint32_t sum = 0;
        for (size_t bx = 0; bx < 1920; ++bx)
          for (size_t cy = 0; cy < 1440; ++cy) sum += bits[(bx >> 3) * 1441 + cy];
        benchmark::DoNotOptimize(sum);
      });
}
BENCHMARK(BM_IsCellBlockedFullMap);

}  // namespace
