// The small area map.
//
// BM_SmallMapPaint paints the small area map of area 1 (the 1374 x 600
// picture "SMap002") at a view in its middle: the 800 x 600 section, the
// frame "SMap001" over it (keyed, a border around a clear middle), the own
// mark, 255 point marks and the target mark, on a frame where the marks are
// drawn (the random source answers 1). It should stay within 3 % of the
// 20 ms tick ("tick_share" below 0.03).
//
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/StagePictures.h"
#include "ui/TPaintContext.h"
#include "windows/travel/TFal_MapForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace small_map_bench {

constexpr int32_t kPointMarks = 255;

class SmallMapWorld {
 public:
  SmallMapWorld() {
    platform::SetClock(&clock_);
    std::vector<testkit::UiPicture> pictures;
    testkit::UiPicture area("SMap002", 1374, 600, testkit::Rgb565(60, 120, 60));
    for (int32_t x = 0; x < 1374; x += 50) area.Fill(x, 0, 2, 600, testkit::Rgb565(200, 200, 120));
    pictures.push_back(std::move(area));
    testkit::UiPicture frame("SMap001", 800, 600, testkit::Rgb565(90, 60, 30));
    frame.Fill(30, 30, 740, 540, 0);
    pictures.push_back(std::move(frame));
    for (const char* name : {"inf005", "inf006", "fpoint"}) {
      testkit::UiPicture mark(name, 24, 12, 0);
      mark.Fill(1, 1, 22, 10, testkit::Rgb565(250, 40, 40));
      pictures.push_back(std::move(mark));
    }
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), pictures);
    SetDataFolders(dir_.Path() + "/");
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    SceneCtrl->SceneMode = 1;
    Tqo_Man& own = *OwnMan();
    own.SetMapNo(1305);
    own.PlaceAt(5000, 2000, 4);
    clock_.Advance(1000);
    SceneCtrl->Tracking = {1000, 1310, 0, 0};
    map_ = std::make_unique<TFal_MapForm>();  // after the pictures: it looks them up
    map_->ShowSmallMap();
    for (int32_t i = 0; i < kPointMarks; ++i) map_->PointMarks.push_back({300 + (i * 37) % 900, 20 + (i * 53) % 560});
    SetProgramRandomHook([](int32_t) { return 1; });
  }
  ~SmallMapWorld() {
    SetProgramRandomHook(nullptr);
    map_.reset();
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }

  testing_support::TempDir dir_;
  testkit::FakeClock clock_;
  std::unique_ptr<TFal_MapForm> map_;
};

void BM_SmallMapPaint(benchmark::State& state) {
  SmallMapWorld world;
  TFal_MapForm& map = *world.map_;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 400, 300, nullptr};
  RunWithShare(state, "tick_share", [&] {
    map.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["marks"] = map.MarksDrawn;
  state.counters["view_x"] = map.ViewX;
}
BENCHMARK(BM_SmallMapPaint)->Unit(benchmark::kMicrosecond);

}  // namespace small_map_bench
