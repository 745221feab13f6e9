// Scene-map frames beside their references in the same run: a steady
// background frame beside copying its 14 x 10 tiles (x_tile_copy), a frame
// that uncovers a column beside a steady frame plus decoding those tiles
// alone (x_steady_plus_decode), the three layer passes with 800 elements in
// view beside the same rectangles drawn with DrawRect and the same
// background (x_drawrect), and the free-position search on a fully blocked
// 350 x 350 grid beside one scan of the grid (x_grid_scan). Meaningful only
// in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "scene/TGroundHandle.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SceneMapWriter.h"

namespace {

constexpr int kTile = TGroundHandle::kTile;

// A data folder with the sample background as "bench" for the object's
// lifetime.
class BackgroundFolder {
 public:
  BackgroundFolder() : jpeg_(testkit::SampleSceneBackground()) {
    testkit::MrgWriter w;
    w.Add("bench", jpeg_);
    w.Write(dir_.File("Pic/SceneBG.mrg"));
    SetDataFolders(dir_.Path() + "/");
  }
  ~BackgroundFolder() { SetDataFolders(""); }
  const std::string& Jpeg() const { return jpeg_; }

 private:
  testing_support::TempDir dir_;
  std::string jpeg_;
};

// Copies 14 x 10 tiles of 64 x 64 without a key, as a steady frame draws.
class TileCopies {
 public:
  TileCopies() : target_(800, 600) {
    for (auto& t : tiles_) t.SetSize(kTile, kTile);
  }
  void operator()() {
    for (int i = 0; i < 14; ++i)
      for (int j = 0; j < 10; ++j) target_.Draw(i * kTile - 10, j * kTile - 10, 0, tiles_[static_cast<size_t>(i * 10 + j)]);
    benchmark::ClobberMemory();
  }

 private:
  Tqo_PlainPic target_;
  std::vector<Tqo_PlainPic> tiles_ = std::vector<Tqo_PlainPic>(140);
};

void BM_SceneBackgroundSteadyFrame(benchmark::State& state) {
  BackgroundFolder folder;
  TGroundHandle ground;
  ground.LoadScene("bench");
  Tqo_PlainPic frame(800, 600);
  ground.Draw(frame, 10, 10);
  TileCopies copies;
  RunWithRatio(
      state, "x_tile_copy",
      [&] {
        ground.Draw(frame, 10, 10);
        benchmark::ClobberMemory();
      },
      copies);
}
BENCHMARK(BM_SceneBackgroundSteadyFrame);

void BM_SceneBackgroundUncoveringFrame(benchmark::State& state) {
  BackgroundFolder folder;
  TGroundHandle ground;
  ground.LoadScene("bench");
  Tqo_PlainPic frame(800, 600);
  // Every frame moves a column right or back: ten tiles to decode.
  ground.Draw(frame, 0, 0);
  ground.Draw(frame, kTile, 0);
  bool right = false;
  // The reference: the steady frame plus decoding and converting ten tiles
  // of one column from a decoder whose bands are kept.
  TIJL_JpgToBmp decoder;
  decoder.OpenData(folder.Jpeg());
  std::vector<uint8_t> buffer(TGroundHandle::kTileBufferBytes);
  Tqo_PlainPic tile(kTile, kTile);
  int column = 0;
  auto reference = [&] {
    ground.Draw(frame, 0, 0);
    column = column == 0 ? 14 : 0;
    for (int r = 0; r < 10; ++r) {
      decoder.DecodeRect(buffer.data(), buffer.size(),
                         TRect{column * kTile, r * kTile, column * kTile + kTile, r * kTile + kTile});
      tile.LoadFromBGR24(buffer.data(), buffer.size());
    }
    benchmark::ClobberMemory();
  };
  RunWithRatio(
      state, "x_steady_plus_decode",
      [&] {
        ground.Draw(frame, right ? kTile : 0, 0);
        right = !right;
        benchmark::ClobberMemory();
      },
      reference);
}
BENCHMARK(BM_SceneBackgroundUncoveringFrame);

// 200 still elements of 40 x 40 in each layer, all in view.
testkit::SceneMapEntry CrowdedScene() {
  testkit::SceneMapEntry m;
  m.GroundName = "bench";
  m.WidthPx = 1600;
  m.HeightPx = 1200;
  m.Rows = 60;
  m.Cols = 80;
  for (size_t layer = 0; layer < 4; ++layer)
    for (int i = 0; i < 200; ++i) {
      testkit::SceneElementRecord e;
      e.PicName = "elm";
      e.FrameWidth = e.FrameHeight = 40;
      e.X = static_cast<uint16_t>(20 + (i * 37 + static_cast<int>(layer) * 11) % 740);
      e.Y = static_cast<uint16_t>(20 + (i * 53 + static_cast<int>(layer) * 7) % 540);
      e.BaseRow = static_cast<uint16_t>(e.Y / 20 + 2);
      m.Layers[layer].push_back(e);
    }
  return m;
}

std::string ElementPicture() {
  std::vector<uint16_t> px(40 * 40);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint16_t>(i % 5 == 0 ? 0 : 0x2000 + (i % 97) * 3);
  return testkit::EncodeMem8bit(40, 40, 0, 0, px);
}

void BM_SceneLayerPasses800Elements(benchmark::State& state) {
  BackgroundFolder folder;
  auto scene = std::make_unique<LBW_SceneHandle>();
  scene->LoadSceneEntry("bench", testkit::EncodeSceneMap(CrowdedScene()));
  const std::string picture = ElementPicture();
  for (int layer = 2; layer <= 5; ++layer)
    for (int slot = 0; slot < 200; ++slot) {
      size_t used = 0;
      scene->Element(layer, slot)->Picture.Decode(reinterpret_cast<const uint8_t*>(picture.data()), picture.size(), used);
    }
  Tqo_PlainPic frame(800, 600);
  scene->Target = &frame;
  std::vector<TSceneElement> list;
  int32_t count = 0;
  auto passes = [&] {
    scene->DrawLowerLayers(0, 0, list, count);
    for (int32_t i = 0; i < count; ++i) scene->DrawMiddleElement(0, 0, 0, 0, list[static_cast<size_t>(i)].Index);
    scene->DrawUpperLayers(0, 0);
    benchmark::ClobberMemory();
  };
  passes();
  // The reference: the same background frame, then the same 800 keyed
  // rectangles drawn with DrawRect.
  Tqo_Mem8bit source;
  size_t used = 0;
  source.Decode(reinterpret_cast<const uint8_t*>(picture.data()), picture.size(), used);
  source.SetColorKeyEnabled(1);
  std::vector<std::pair<int, int>> places;
  for (int layer = 2; layer <= 5; ++layer)
    for (int slot = 0; slot < 200; ++slot) places.push_back({scene->Element(layer, slot)->X, scene->Element(layer, slot)->Y});
  auto reference = [&] {
    scene->Ground->Draw(frame, 0, 0);
    for (auto [x, y] : places) frame.DrawRect(x, y, 1, TRect{0, 0, 40, 40}, source);
    benchmark::ClobberMemory();
  };
  RunWithRatio(state, "x_drawrect", passes, reference);
}
BENCHMARK(BM_SceneLayerPasses800Elements);

void BM_SceneNearestFreePosFullyBlocked(benchmark::State& state) {
  BackgroundFolder folder;
  auto scene = std::make_unique<LBW_SceneHandle>();
  scene->SetBlockGrid(350, 350, std::vector<uint8_t>(350 * 350, 1));
  auto scan = [&] {
    int32_t blocked = 0;
    for (const auto& row : scene->BlockGrid)
      for (uint8_t cell : row) blocked += cell;
    benchmark::DoNotOptimize(blocked);
  };
  RunWithRatio(
      state, "x_grid_scan",
      [&] {
        int32_t x = 3500, y = 3500;
        scene->NearestFreePos(x, y);
        benchmark::DoNotOptimize(x);
      },
      scan);
}
BENCHMARK(BM_SceneNearestFreePosFullyBlocked);

}  // namespace
