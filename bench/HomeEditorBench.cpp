// One layout-editor tick that places a furnishing of 51 parts in a home of
// 119 (the draw lists grow by 51 parts in depth order, the walk-mask
// overlay is on, so the editing walk mask is rebuilt): "tick_share", its
// share of the 20 ms tick, at most 0.10. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "scene/MapRules.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/FurnishingCatalogueWriter.h"
#include "testkit/HomePictures.h"

namespace home_editor_bench {

constexpr int32_t kHome = 23002, kBigKind = 1, kSmallKind = 77;

struct EditedHome {
  EditedHome() {
    std::string error;
    testkit::WriteHomePictures(dir.Path(), error);
    // Kind 1: 51 parts over a 1 x 1 footprint; kind 77: one part.
    std::vector<TPartPicture> pictures(1);
    pictures.push_back({});
    pictures.back().Id = testkit::kHomeGoBoardPart;
    std::vector<testkit::TKindRecordParts> kinds(78);
    kinds[kBigKind].Class = 1;
    for (int32_t p = 0; p < 51; ++p) kinds[kBigKind].Parts.push_back({testkit::kHomeGoBoardPart, -(p % 3), -(p / 3), 0});
    kinds[kSmallKind].Class = 1;
    kinds[kSmallKind].Parts.push_back({testkit::kHomeGoBoardPart, 0, 0, 0});
    testkit::WriteFurnishingCatalogue(dir.Path(), TCatalogueConfig::Home, pictures, kinds, error);
    SetDataFolders(dir.Path() + "/");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->MapNumber = kHome;
    SceneCtrl->SceneMode = kHomeEditorMode;
    view = std::make_unique<TROV_KDraw>();
    ROV_KDraw = view.get();
    view->Create();
    view->LoadHome(kHome);
    view->EditArea = {0, 0, 299, 299};
    view->WalkMaskShown = true;
    // 119 one-part furnishings in the list.
    TROV_KBuildingNPC& store = *ROV_KBuildingNPC;
    for (int32_t i = 0; i < 119; ++i) store.List[static_cast<size_t>(i)] = {kSmallKind, static_cast<uint16_t>(10 + i % 60), static_cast<uint16_t>(10 + 2 * (i / 60)), 1, 0, 1, 1};
    view->RebuildFromCurrentList();
  }
  ~EditedHome() {
    ROV_KDraw = nullptr;
    view.reset();
    EndAllLifetimes();
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROV_KDraw> view;
};

void BM_HomeEditorPlacesA51PartFurnishing(benchmark::State& state) {
  EditedHome home;
  TROV_KDraw& v = *home.view;
  TROV_KBuildingNPC& store = *ROV_KBuildingNPC;
  const TPathPoint at = v.CellToPoint(100, 100);
  for (auto _ : state) {
    state.PauseTiming();
    store.List[119] = {};
    v.RebuildFromCurrentList();
    v.Categories[0].Stock = 1;
    v.SelectFurniture(kBigKind);
    v.SetMousePos(at.X - v.ViewX, at.Y - v.ViewY);
    v.MouseHeld = true;
    state.ResumeTiming();
    v.EditorTick();
    benchmark::DoNotOptimize(v.Count(1));
    if (v.Count(1) != 119 + 51) {
      state.SkipWithError("the furnishing was not placed");
      break;
    }
  }
  ReportTickShare(state);
}

BENCHMARK(BM_HomeEditorPlacesA51PartFurnishing)->Unit(benchmark::kMicrosecond);

}  // namespace home_editor_bench
