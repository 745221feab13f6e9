// The inventory window's frame.
//
// BM_InventoryPaint paints the window in the belt bag's layout with its 20
// bag cells, 8 equipment slots and 7 pockets filled (Paint, which calls
// Draw, then the children); it should stay within 3 % of the 20 ms tick,
// 600 us ("tick_share" below 0.03). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "testkit/InventoryDemo.h"
#include "testkit/StagePictures.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "windows/StandardDialogs.h"
#include "windows/Tqo_ItemForm.h"
#include "world/Tqo_Role.h"

namespace {

class InventoryWorld {
 public:
  InventoryWorld() {
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(5);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    std::vector<testkit::UiPicture> pictures = testkit::InventoryPictures();
    for (testkit::UiPicture& p : testkit::CommandPanelPictures()) pictures.push_back(std::move(p));
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), pictures);
    SetDataFolders(dir_.Path() + "/");
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateStandardDialogs();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    Tqo_Role& r = *Role;
    for (int32_t i = 0; i < 20; ++i) r.Bags[3].Slots[static_cast<size_t>(i)] = {static_cast<uint16_t>(30800 + i), 1, 100, 1, 0, 0};
    r.Bags[3].Length = r.Bags[3].ItemCount = 20;
    r.Bags[3].Slots[20] = {testkit::kDemoBeltBag, 1, 200, 1, 0, 0};
    r.Bags[3].Length = r.Bags[3].ItemCount = 21;
    for (int32_t place = 1; place <= 9; ++place)
      r.Equipment[static_cast<size_t>(place)] = {static_cast<uint16_t>(1000 + place), 1, 100, 0};
    for (size_t j = 1; j <= 7; ++j) r.Storage[j] = {static_cast<uint16_t>(30900 + j), 1, 100, 0, 0};
    form = CreateGlobalWindow(ItemForm, "ItemForm", true);
    form->CurrentTab = 3;
    form->UpdateBagLayout();
    form->RefreshScrollRange();
  }
  ~InventoryWorld() {
    EndAllLifetimes();
    SetDataFolders("");
  }

  testing_support::TempDir dir_;
  Tqo_ItemForm* form = nullptr;
};

void BM_InventoryPaint(benchmark::State& state) {
  constexpr double kTickSeconds = 0.020;
  InventoryWorld world;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 300, 250, nullptr};
  RunWithShare(state, "tick_share", [&] {
    world.form->Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
}
BENCHMARK(BM_InventoryPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
