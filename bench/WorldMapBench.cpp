// The world map.
//
// BM_WorldMapPaint paints the map on the page of city map 1000 with its
// background tiles, all 76 labels (every string table filled), the four
// headquarters pictures, three marks and the located player, on a frame
// whose markers are drawn; it should stay within 10 % of the 20 ms tick
// ("tick_share" below 0.10).
//
// BM_WorldMapPointLookUps looks up 100,000 random map numbers in the point
// table (the bisection of the markers); the batch should stay within 10 ms
// ("share_of_10ms" below 1).
//
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "scene/WorldMapTables.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "testkit/StagePictures.h"
#include "testkit/WorldMapPictures.h"
#include "text/StringTables.h"
#include "ui/TPaintContext.h"
#include "windows/travel/TZil_MapForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace world_map_bench {

class WorldMapWorld {
 public:
  WorldMapWorld() {
    platform::SetClock(&clock_);
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(11);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    std::vector<testkit::UiPicture> pictures = testkit::WorldMapPictures();
    for (const char* name : {"inf005", "inf006"}) {
      testkit::UiPicture marker(name, 24, 12, 0);
      marker.Fill(13, 1, 10, 10, testkit::Rgb565(250, 40, 40));
      pictures.push_back(std::move(marker));
    }
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), pictures);
    SetDataFolders(dir_.Path() + "/");
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
    StringTables->RegionNames.assign(kRegionNameCount, "地区名称");
    StringTables->SceneNames.assign(kSceneNameCount, "场景名称");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    SceneCtrl->SceneMode = 0;
    Tqo_Man& own = *OwnMan();
    own.SetMapNo(1000);
    own.PlaceAt(1000, 2000, 4);
    clock_.Advance(1000);
    SceneCtrl->Tracking = {GameClockMs(), 2000, 1000, 2000};
    map_ = std::make_unique<TZil_MapForm>();  // after the pictures: it looks them up
    map_->SetVisible(true);
    map_->Marks[0] = {1000, 1000, 2000};
    map_->Marks[1] = {9601, 0, 0};
    map_->Marks[2] = {30001, 0, 0};
    map_->MarkCount = 3;
  }
  ~WorldMapWorld() {
    map_.reset();
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }

  testing_support::TempDir dir_;
  testkit::FakeClock clock_;
  std::unique_ptr<TZil_MapForm> map_;
};

void BM_WorldMapPaint(benchmark::State& state) {
  WorldMapWorld world;
  TZil_MapForm& map = *world.map_;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 400, 150, nullptr};
  RunWithShare(state, "tick_share", [&] {
    map.BlinkPhase = 0;  // a frame with the markers
    map.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["labels"] = static_cast<double>(world_map::Labels().size());
  // The page was drawn: the share of lit pixels of the frame.
  int64_t lit = 0;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) lit += frame.Pixel(x, y) != 0;
  state.counters["lit_share"] = static_cast<double>(lit) / (800.0 * 600.0);
}
BENCHMARK(BM_WorldMapPaint)->Unit(benchmark::kMicrosecond);

void BM_WorldMapPointLookUps(benchmark::State& state) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int32_t> maps(0, 25000);
  std::vector<int32_t> numbers(100000);
  for (int32_t& n : numbers) n = maps(rng);
  RunWithShare(state, "share_of_10ms", [&] {
    int32_t found = 0;
    for (int32_t n : numbers) found += world_map::FindPoint(world_map::Points(), n) != nullptr;
    benchmark::DoNotOptimize(found);
  }, 0.010);
}
BENCHMARK(BM_WorldMapPointLookUps)->Unit(benchmark::kMicrosecond);

}  // namespace world_map_bench
