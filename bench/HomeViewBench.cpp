// The home view with full lists: loading a home (2,500 standing parts put
// in their depth order one by one, then the walk mask rebuilt), one frame
// of the home view (the ground, then every standing part as the viewport
// reaches it) through the null draw sink, and one frame of the layout
// editor with the walk-mask overlay on a fully blocked grid. Each reports
// "tick_share", its share of the 20 ms tick: at most 0.5 for the load and
// 0.10 for each frame. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "scene/TROV_KDraw.h"
#include "support/TestSupport.h"
#include "testkit/HomePictures.h"
#include "testkit/NullDrawSink.h"

namespace home_view_bench {

constexpr uint16_t kParts[] = {testkit::kHomeWardrobeParts[0], testkit::kHomeBedPart, testkit::kHomeGoBoardPart,
                               testkit::kHomeLanternPart};

struct FilledHome {
  FilledHome() {
    std::string error;
    testkit::WriteHomePictures(dir.Path(), error);
    SetDataFolders(dir.Path() + "/");
    view = std::make_unique<TROV_KDraw>();
    view->Create();
    view->SetHomeSpan(2400, 1600);
    view->OpenArea = {0, 0, 299, 299};
    Fill();
  }
  // 120 furnishings of about 21 parts: 2,500 standing parts.
  void Fill() {
    view->ClearDrawLists();
    for (int32_t i = 0; i < TROV_KDraw::kListSize; ++i)
      view->AddDrawEntry(kParts[i % 4], 10 + (i * 7) % 40, 10 + (i * 13) % 40, 1, i % 120);
    view->RebuildWalkMask();
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROV_KDraw> view;
};

void BM_HomeLoadOfFullList(benchmark::State& state) {
  FilledHome home;
  for (auto _ : state) {
    home.Fill();
    benchmark::DoNotOptimize(home.view->Count(1));
  }
  ReportTickShare(state);
}

void BM_HomeViewFrame(benchmark::State& state) {
  FilledHome home;
  NullSink sink;
  TScopedDrawSink scoped(sink);
  for (auto _ : state) {
    const std::vector<int32_t>& standing = home.view->DrawGround(200, 100);
    for (int32_t e : standing) home.view->DrawItem(200, 100, 0, 0, e);
    benchmark::DoNotOptimize(standing.size());
  }
  ReportTickShare(state);
}

void BM_HomeWalkMaskOverlayFrame(benchmark::State& state) {
  FilledHome home;
  home.view->ClearDrawLists();
  home.view->BlockAll();
  home.view->WalkMaskShown = true;
  home.view->SetMousePos(400, 300);
  NullSink sink;
  TScopedDrawSink scoped(sink);
  for (auto _ : state) {
    home.view->DrawEditor(1200, 800);
    benchmark::DoNotOptimize(home.view->ViewX);
  }
  ReportTickShare(state);
}

BENCHMARK(BM_HomeLoadOfFullList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeViewFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeWalkMaskOverlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace home_view_bench
