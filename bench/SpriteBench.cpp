// The sprite compositor's frame: 300 characters of three layers (body and
// two equipment pieces) composed into the 800 x 600 work picture, beside the
// same layers drawn as unkeyed copies of 16-bit pictures of the same size
// (counter x_unkeyed_copy, measured in the same run) and as keyed ones.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>

#include "BenchSupport.h"
#include "SpriteScene.h"

namespace {

using namespace bench_scene;

// A 64 x 96 picture, a third of it the key colour 0.
Tqo_PlainPic LayerPicture() {
  Tqo_PlainPic layer(kWidth, kHeight);
  std::mt19937 rng(3);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) layer.SetPixel(x, y, (x + y) % 3 ? static_cast<uint16_t>(rng() | 1) : 0);
  layer.SetColorKeyEnabled(1);
  return layer;
}

// The same places as the characters' layers, each as a 16-bit picture.
void DrawLayerPictures(Scene& scene, const Tqo_PlainPic& layer, uint8_t keyFlag) {
  for (int i = 0; i < kCharacters; ++i)
    for (int l = 0; l < 3; ++l) scene.work.Draw(scene.xs[i] - kWidth / 2, scene.ys[i] - kHeight + 4, keyFlag, layer);
}

void BM_Compose300Characters(benchmark::State& state) {
  Scene scene;
  const Tqo_PlainPic layer = LayerPicture();
  RunWithRatio(
      state, "x_unkeyed_copy",
      [&] {
        ComposeCharacters(scene);
        benchmark::ClobberMemory();
      },
      [&] {
        DrawLayerPictures(scene, layer, 0);
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCharacters);
}
BENCHMARK(BM_Compose300Characters)->Unit(benchmark::kMicrosecond);

// The same pixels as 900 keyed copies of 16-bit pictures.
void BM_Keyed16BitBlits900(benchmark::State& state) {
  Scene scene;
  const Tqo_PlainPic layer = LayerPicture();
  for (auto _ : state) {
    DrawLayerPictures(scene, layer, 1);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCharacters);
}
BENCHMARK(BM_Keyed16BitBlits900)->Unit(benchmark::kMicrosecond);

// And as unkeyed copies.
void BM_Unkeyed16BitBlits900(benchmark::State& state) {
  Scene scene;
  const Tqo_PlainPic layer = LayerPicture();
  for (auto _ : state) {
    DrawLayerPictures(scene, layer, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCharacters);
}
BENCHMARK(BM_Unkeyed16BitBlits900)->Unit(benchmark::kMicrosecond);

}  // namespace
