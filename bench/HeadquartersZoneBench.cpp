// The headquarters zone at its limits: one scene-mode-6 frame of a zone of
// 1,500 items (2,500 standing pieces; the ground, then every standing piece
// the viewport reaches, by its item's state) through the null draw sink,
// at most 0.10 of the 20 ms tick ("tick_share"), and ShowZoneSlot of a full
// slot (every record's pieces, the sort, the fixed items and the walk mask)
// within one tick; and one layout-editor frame (the cursor's placement
// test for a 51-part kind over a full editor list, all layers and the
// walk-mask overlay) at most 0.10 of the tick. Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "support/TestSupport.h"
#include "testkit/HeadquartersZonePictures.h"
#include "testkit/NullDrawSink.h"

namespace headquarters_zone_bench {

// The zone 9701 (slot 3) with a full slot: walls, towers, beds and
// cabinets over the hall, a tenth of them damaged.
struct FullZone {
  FullZone() {
    std::string error;
    testkit::WriteHeadquartersZoneData(dir.Path(), error);
    SetDataFolders(dir.Path() + "/");
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    Zil_KDraw->Create();
    Zil_KDraw->SetZoneSpan(0, 0, 6900, 1900);
    Zil_KDraw->LoadZone(9701);
    TZil_KBuildingNPC& store = *Zil_KBuildingNPC;
    store.ClearAll();
    constexpr int32_t kKinds[] = {1, 12, 3, 72, 73, 2, 13, 42};
    for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) {
      store.PlaceItem(kKinds[i % 8], 20 + i % 60, 20 + i / 60 * 2);
      if (i % 10 == 0) store.SetItemState(i, 3);
    }
  }
  ~FullZone() { EndAllLifetimes(); }
  testing_support::TempDir dir;
};

void BM_ZoneViewFrame(benchmark::State& state) {
  FullZone zone;
  NullSink sink;
  TScopedDrawSink scoped(sink);
  const TPathPoint at = Zil_KDraw->CellToPoint(50, 40);
  for (auto _ : state) {
    const std::vector<int32_t>& standing = Zil_KDraw->DrawGround(at.X - 400, at.Y - 300);
    for (int32_t e : standing) Zil_KDraw->DrawItem(at.X - 400, at.Y - 300, 0, 0, e);
    benchmark::DoNotOptimize(standing.size());
  }
  ReportTickShare(state);
}

void BM_ShowFullZoneSlot(benchmark::State& state) {
  FullZone zone;
  for (auto _ : state) {
    Zil_KBuildingNPC->ShowZoneSlot();
    benchmark::DoNotOptimize(Zil_KDraw->LayerCount(1));
  }
  ReportTickShare(state);
}

void BM_EditorFrame(benchmark::State& state) {
  FullZone zone;
  Zil_KBuildingNPC->CopyZoneSlotToEditor();
  Zil_KBuildingNPC->ShowEditorList();
  // The cursor's kind: the tower made a kind of 51 parts on a 7 x 7
  // footprint (the catalogue's most).
  Zil_KDraw->SelectItemKind(12);
  TFurnishingKind& kind = Zil_KDraw->Catalogue->Current;
  kind.PartCount = kMaxKindParts;
  for (int32_t i = 0; i < kMaxKindParts; ++i)
    kind.Parts[static_cast<size_t>(i)] = {kind.Parts[0].PictureId, -(i % 7),
                                          -(i / 7), 0};
  Zil_KDraw->ExtentU = Zil_KDraw->ExtentV = 7;
  Zil_KDraw->Editing = 1;
  Zil_KDraw->ShowWalkMask = 1;
  NullSink sink;
  TScopedDrawSink scoped(sink);
  const TPathPoint at = Zil_KDraw->CellToPoint(50, 40);
  Zil_KDraw->SetMouse(400, 300);
  for (auto _ : state) {
    Zil_KDraw->DrawEditor(at.X - 400, at.Y - 300);
    benchmark::DoNotOptimize(Zil_KDraw->LastCanPlace);
  }
  ReportTickShare(state);
}

BENCHMARK(BM_ZoneViewFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowFullZoneSlot)->Unit(benchmark::kMicrosecond);

}  // namespace headquarters_zone_bench
