// The weather and the flashing pictures of a frame, each beside the bare
// blits it is made of, in the same run: 700 snow particles moved and drawn
// against drawing the same 700 frame pictures at the same points (counter
// x_blits_alone, budget 1.5), and 300 characters wearing three flashing
// players each against the 900 additive blits alone (budget 1.3).
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "platform/Files.h"
#include "scene/TFlashPicManager.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TSingleFlashPicDraw.h"
#include "testkit/FlashPicWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"

namespace {

std::unique_ptr<Tqo_Mem8bit> Picture(int w, int h, int originX, int originY) {
  std::vector<uint16_t> px(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < px.size(); ++i) px[i] = i % 3 == 0 ? 0 : static_cast<uint16_t>(0x2104 + i % 7);
  const std::string bytes = testkit::EncodeMem8bit(w, h, originX, originY, px);
  auto pic = std::make_unique<Tqo_Mem8bit>();
  size_t used = 0;
  pic->Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used);
  return pic;
}

void BM_WeatherSnow700(benchmark::State& state) {
  if (!WorkPicture) CreateSharedPictures();
  TN_WeatherManager snow;
  snow.Start(2, 3);  // server snow: no map-weather check
  for (auto& row : snow.Frames)
    for (auto& frame : row) frame = Picture(5, 5, 0, 0);
  // The reference draws the same pictures at the particles' points.
  auto reference = [&snow] {
    for (const TN_WeatherElement& e : snow.Elements)
      WorkPicture->Draw(e.DrawX, e.DrawY, 1, *snow.Frames[e.PictureRow][e.Frame]);
    benchmark::ClobberMemory();
  };
  RunWithRatio(
      state, "x_blits_alone",
      [&snow] {
        snow.DrawFrame();
        benchmark::ClobberMemory();
      },
      reference);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * snow.Elements.size()));
}
BENCHMARK(BM_WeatherSnow700);

void BM_FlashingPlayers300x3(benchmark::State& state) {
  if (!WorkPicture) CreateSharedPictures();
  const std::string folder = "/tmp/qo_bench_flash." + std::to_string(static_cast<long>(::getpid()));
  platform::CreateDirectories(folder + "/pic");
  SetDataFolders(folder);
  testkit::MrgWriter archive;
  std::vector<uint16_t> px(static_cast<size_t>(480) * 60);
  for (size_t i = 0; i < px.size(); ++i) px[i] = i % 4 == 0 ? 0 : static_cast<uint16_t>(0x0821 + i % 5);
  archive.Add("strip", testkit::EncodeMem8bit(480, 60, 60, 60, px));
  archive.Write(folder + "/pic/strip.mrg");
  std::vector<testkit::FlashPicDefinition> list;
  for (int32_t id = 1; id <= 3; ++id) {
    testkit::FlashPicDefinition d;
    d.Id = id;
    d.Archive = "pic\\strip.mrg";
    d.PictureName = "strip";
    d.SizeSource = 0;
    list.push_back(d);
  }
  TFlashPicManager manager;
  manager.LoadDefinitions(testkit::EncodeFlashPicDefinitions(list));
  TFlashPicManager* saved = FlashPicManager;
  FlashPicManager = &manager;
  std::vector<TSingleFlashPicDraw> players(900);
  for (size_t i = 0; i < players.size(); ++i) players[i].Start(static_cast<int32_t>(i % 3 + 1), 0);
  const TSingleFlashPicMem& frames = *manager.GetFrames(1);
  auto at = [](size_t i, int32_t& x, int32_t& y) {
    x = static_cast<int32_t>(40 + (i / 3) % 20 * 37);
    y = static_cast<int32_t>(40 + (i / 3) / 20 * 36);
  };
  auto reference = [&] {
    for (size_t i = 0; i < players.size(); ++i) {
      int32_t x = 0, y = 0;
      at(i, x, y);
      const int32_t f = players[i].CurrentFrame();
      WorkPicture->DrawRectAdditive(x - 30, y - 30, 1, TRect{f * 60, 0, f * 60 + 60, 60}, *frames.Picture);
    }
    benchmark::ClobberMemory();
  };
  RunWithRatio(
      state, "x_blits_alone",
      [&] {
        for (size_t i = 0; i < players.size(); ++i) {
          int32_t x = 0, y = 0;
          at(i, x, y);
          players[i].Draw(x, y, 0, 0);
        }
        benchmark::ClobberMemory();
      },
      reference);
  FlashPicManager = saved;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * players.size()));
}
BENCHMARK(BM_FlashingPlayers300x3);

}  // namespace
