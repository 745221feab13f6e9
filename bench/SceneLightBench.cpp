// The scene's light fill of every frame (800 x 600 values of the light
// level, plain and dizzy) beside std::fill of the same 480,000 values in the
// same run (counter x_std_fill; budget 1.2 for the plain fill and 1.5 for
// the dizzy one). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "BenchSupport.h"
#include "media/Blit16.h"

namespace {

constexpr size_t kLightValues = size_t{kFrameWidth} * kFrameHeight;

// std::fill of the light map's values, the reference of both fills.
class FillReference {
 public:
  FillReference() : values_(kLightValues) {}
  void operator()() {
    std::fill(values_.begin(), values_.end(), static_cast<uint16_t>(++level_ & 0x7F));
    benchmark::DoNotOptimize(values_.data());
    benchmark::ClobberMemory();
  }

 private:
  std::vector<uint16_t> values_;
  uint16_t level_ = 0;
};

void BM_SceneLightFill(benchmark::State& state) {
  std::vector<uint16_t> light(kLightValues);
  FillReference reference;
  uint16_t level = 22;
  RunWithRatio(
      state, "x_std_fill",
      [&] {
        FillBuffer16(light.data(), level, kFrameHeight);
        level = static_cast<uint16_t>(level == 72 ? 22 : level + 1);
        benchmark::DoNotOptimize(light.data());
        benchmark::ClobberMemory();
      },
      reference);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLightValues * 2));
}
BENCHMARK(BM_SceneLightFill);

void BM_SceneLightFillDizzy(benchmark::State& state) {
  std::vector<uint16_t> light(kLightValues);
  FillReference reference;
  RunWithRatio(
      state, "x_std_fill",
      [&] {
        FillBufferDizzy(light.data(), 48, kFrameHeight);
        benchmark::DoNotOptimize(light.data());
        benchmark::ClobberMemory();
      },
      reference);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLightValues * 2));
}
BENCHMARK(BM_SceneLightFillDizzy);

}  // namespace
