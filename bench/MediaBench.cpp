// Media routines beside memcpy of the same bytes (and LZSS beside zlib
// inflate); the frame routines report their ratio to a memcpy of the same
// bytes measured in the same run (counter x_memcpy). Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "media/Blit16.h"
#include "media/Lzss.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/Tqo_PlainPic.h"
#include "testkit/LzssEncoder.h"
#include "testkit/PictureEncoders.h"

namespace {

constexpr size_t kFramePixels = size_t{kFrameWidth} * kFrameHeight;

std::vector<uint16_t> NoisePixels(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint16_t> v(n);
  for (auto& p : v) p = static_cast<uint16_t>(rng());
  return v;
}

// --- the light blend of every frame: 800 x 600 ---

constexpr size_t kFrameBytes = kFramePixels * 2;

template <bool Rgb555>
void BlendLightBench(benchmark::State& state) {
  const auto work = NoisePixels(kFramePixels, 1);
  std::vector<uint16_t> light(kFramePixels), back(kFramePixels);
  for (size_t i = 0; i < light.size(); ++i) light[i] = static_cast<uint16_t>(32 + i % 96);
  MemcpyReference copy(kFrameBytes);
  RunWithRatio(
      state, "x_memcpy",
      [&] {
        if (Rgb555) BlendLightRows555(work.data(), back.data(), kFrameWidth, light.data(), 0x0841, kFrameHeight);
        else BlendLightRows565(work.data(), back.data(), kFrameWidth, light.data(), 0x0841, kFrameHeight);
        benchmark::DoNotOptimize(back.data());
        benchmark::ClobberMemory();
      },
      copy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
void BM_BlendLightRows565(benchmark::State& state) { BlendLightBench<false>(state); }
BENCHMARK(BM_BlendLightRows565);
void BM_BlendLightRows555(benchmark::State& state) { BlendLightBench<true>(state); }
BENCHMARK(BM_BlendLightRows555);
void BM_MemcpyFrame(benchmark::State& state) { MemcpyBench(state, kFrameBytes); }
BENCHMARK(BM_MemcpyFrame);

// --- a keyed 800 x 600 DrawRect ---

// A frame of noise with a quarter of it the key colour 0.
void FillKeyedNoise(Tqo_PlainPic& source, uint32_t seed) {
  const auto noise = NoisePixels(kFramePixels, seed);
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x) {
      uint16_t p = noise[static_cast<size_t>(y) * kFrameWidth + x];
      source.SetPixel(x, y, (p & 3) == 0 ? 0 : p);  // a quarter transparent
    }
  source.SetColorKeyEnabled(1);
}

void BM_DrawRectKeyedFrame(benchmark::State& state) {
  Tqo_PlainPic source(kFrameWidth, kFrameHeight), target(kFrameWidth, kFrameHeight);
  FillKeyedNoise(source, 2);
  MemcpyReference copy(kFrameBytes);
  RunWithRatio(
      state, "x_memcpy",
      [&] {
        target.DrawRect(0, 0, 1, WholeRect(source), source);
        benchmark::DoNotOptimize(target.Pixels());
        benchmark::ClobberMemory();
      },
      copy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_DrawRectKeyedFrame);

// Every blit operation over a whole frame, keyed (argument 1) or not.
void BM_FrameBlit(benchmark::State& state) {
  const auto op = static_cast<BlitOp>(state.range(0));
  const bool keyed = state.range(1) != 0;
  Tqo_PlainPic source(kFrameWidth, kFrameHeight), target(kFrameWidth, kFrameHeight);
  FillKeyedNoise(source, 6);
  const auto back = NoisePixels(kFramePixels, 7);
  std::copy(back.begin(), back.end(), target.Pixels());
  const int32_t params[] = {0, 0, 0x2104, 100, 80, 0, 0, 0};
  const BlitMode mode{op, keyed, 0, params[state.range(0)]};
  MemcpyReference copy(kFrameBytes);
  RunWithRatio(
      state, "x_memcpy",
      [&] {
        BlitRect(target.View(), 0, 0, source.View(), WholeRect(source), mode);
        benchmark::DoNotOptimize(target.Pixels());
        benchmark::ClobberMemory();
      },
      copy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
  static const char* const kNames[] = {"copy", "add", "tint", "blend", "scale", "max", "max2", "checker"};
  state.SetLabel(std::string(kNames[state.range(0)]) + (keyed ? " keyed" : ""));
}
BENCHMARK(BM_FrameBlit)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}});

// --- saturating add of a 128 x 128 effect sheet ---

void BM_DrawRectAdditive128(benchmark::State& state) {
  Tqo_PlainPic sheet(128, 128), target(kFrameWidth, kFrameHeight);
  const auto noise = NoisePixels(128 * 128, 3);
  for (int i = 0; i < 128 * 128; ++i) sheet.SetPixel(i % 128, i / 128, noise[i]);
  sheet.SetColorKeyEnabled(1);
  MemcpyReference copy(128 * 128 * 2);
  RunWithRatio(
      state, "x_memcpy",
      [&] {
        target.DrawRectAdditive(333, 222, 1, WholeRect(sheet), sheet);
        benchmark::DoNotOptimize(target.Pixels());
        benchmark::ClobberMemory();
      },
      copy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 128 * 128 * 2));
}
BENCHMARK(BM_DrawRectAdditive128);
void BM_Memcpy128Sheet(benchmark::State& state) { MemcpyBench(state, 128 * 128 * 2); }
BENCHMARK(BM_Memcpy128Sheet);

void BM_FillBufferDizzy(benchmark::State& state) {
  std::vector<uint16_t> light(kFramePixels);
  MemcpyReference copy(kFrameBytes);
  RunWithRatio(
      state, "x_memcpy",
      [&] {
        FillBufferDizzy(light.data(), 48, kFrameHeight);
        benchmark::DoNotOptimize(light.data());
        benchmark::ClobberMemory();
      },
      copy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_FillBufferDizzy);

void BM_FillBuffer16(benchmark::State& state) {
  std::vector<uint16_t> frame(kFramePixels);
  MemcpyReference copy(kFrameBytes);
  RunWithRatio(
      state, "x_memcpy",
      [&] {
        FillBuffer16(frame.data(), 0x1234, kFrameHeight);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
      },
      copy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
}
BENCHMARK(BM_FillBuffer16);

// --- LZSS decode of a map-record-like stream, beside zlib inflate ---

std::string MapRecordLike() {
  // Cells that repeat in patches, lists of small integers, a sparse bitmap.
  std::mt19937 rng(4);
  std::string data;
  for (int i = 0; i < 200000; ++i) {
    int patch = (i / 37) % 9;
    data.push_back(static_cast<char>(patch * 4));
    data.push_back(static_cast<char>(rng() % 3));
    data.push_back(0);
    data.push_back(static_cast<char>(rng() % 40 == 0 ? rng() % 46 : 0));
    data.push_back(0);
  }
  data.append(347281, '\0');
  for (int i = 0; i < 20000; ++i) data[1000000 + rng() % 347281] = static_cast<char>(1 << (rng() % 8));
  return data;
}

const std::string& Plain() {
  static const std::string data = MapRecordLike();
  return data;
}

void BM_LzssDecode(benchmark::State& state) {
  const std::string packed = testkit::LzssEncode(Plain());
  std::string out(Plain().size(), '\0');
  for (auto _ : state) {
    int32_t n = LzssDecode(static_cast<int32_t>(packed.size()), packed.data(), out.data(),
                           static_cast<int32_t>(out.size()));
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Plain().size()));
  state.counters["ratio"] = static_cast<double>(Plain().size()) / static_cast<double>(packed.size());
}
BENCHMARK(BM_LzssDecode);

void BM_ZlibInflate(benchmark::State& state) {
  uLongf packedSize = compressBound(Plain().size());
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(Plain().data()),
            Plain().size(), 6);
  packed.resize(packedSize);
  std::string out(Plain().size(), '\0');
  for (auto _ : state) {
    uLongf n = out.size();
    uncompress(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Plain().size()));
  state.counters["ratio"] = static_cast<double>(Plain().size()) / static_cast<double>(packed.size());
}
BENCHMARK(BM_ZlibInflate);

// --- 64 x 64 tiles of a 1000 x 700 scene background ---

const std::string& Background() {
  static const std::string jpeg = [] {
    const int w = 1000, h = 700;
    std::mt19937 rng(5);
    std::vector<uint8_t> bgr(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c)
          bgr[(static_cast<size_t>(y) * w + x) * 3 + c] =
              static_cast<uint8_t>((x * (c + 1) + y * (3 - c)) / 8 + rng() % 24);
    return testkit::EncodeJpeg(w, h, bgr, 85);
  }();
  return jpeg;
}

constexpr size_t kTileBytes = 64 * 64 * 3;

// Opens the background afresh (not timed), then decodes the tiles.
void DecodeFresh(benchmark::State& state, const std::vector<TRect>& tiles) {
  TIJL_JpgToBmp jpg;
  std::vector<uint8_t> buf(kTileBytes + 10);
  for (auto _ : state) {
    state.PauseTiming();
    jpg.OpenData(Background());
    state.ResumeTiming();
    for (const TRect& t : tiles) jpg.DecodeRect(buf.data(), buf.size(), t);
    benchmark::DoNotOptimize(buf.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * tiles.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tiles.size() * kTileBytes));
}

TRect Tile(int column, int row) { return Rect(column * 64, row * 64, column * 64 + 64, row * 64 + 64); }

// The worst single tile: a fresh picture and the bottom-right tile.
void BM_JpegTileFreshBottomRight(benchmark::State& state) { DecodeFresh(state, {Tile(14, 10)}); }
BENCHMARK(BM_JpegTileFreshBottomRight)->Unit(benchmark::kMicrosecond);

// The first frame after a background is loaded: every tile of the 14 x 10
// view, column by column as the background draws them; time per tile.
void BM_JpegTilesFirstFrame(benchmark::State& state) {
  std::vector<TRect> tiles;
  for (int c = 0; c < 14; ++c)
    for (int r = 0; r < 10; ++r) tiles.push_back(Tile(c, r));
  DecodeFresh(state, tiles);
}
BENCHMARK(BM_JpegTilesFirstFrame)->Unit(benchmark::kMicrosecond);

// A scroll by one tile column: ten new tiles of bands already decoded.
void BM_JpegTilesScrolledColumn(benchmark::State& state) {
  TIJL_JpgToBmp jpg;
  jpg.OpenData(Background());
  std::vector<uint8_t> buf(kTileBytes + 10);
  for (int r = 0; r < 10; ++r) jpg.DecodeRect(buf.data(), buf.size(), Tile(0, r));
  int c = 1;
  for (auto _ : state) {
    for (int r = 0; r < 10; ++r) jpg.DecodeRect(buf.data(), buf.size(), Tile(c, r));
    c = c % 14 + 1;
    benchmark::DoNotOptimize(buf.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 10));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 10 * kTileBytes));
}
BENCHMARK(BM_JpegTilesScrolledColumn);
void BM_MemcpyTile(benchmark::State& state) { MemcpyBench(state, kTileBytes); }
BENCHMARK(BM_MemcpyTile);

}  // namespace
