// The child management window's pickup list (kind 8).
//
// BM_ChildPickupFillAndPaint refills the list (the 90 default items with
// ten stored ids, five of them foreign, on top) and paints the window with
// its rows, check boxes, scroll bar and texts, the mouse over a row; both
// together should stay within 5 % of the 20 ms tick, 1 ms ("tick_share"
// below 0.05). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/ChildMenuPictures.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "testkit/PanelListPictures.h"
#include "testkit/SocialAndCraftPictures.h"
#include "testkit/StagePictures.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TPaintContext.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/family/TDru_ChildMenu.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildManager.h"

namespace child_menu_bench {

class ChildMenuWorld {
 public:
  ChildMenuWorld() {
    platform::SetClock(&clock_);
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(7);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    std::vector<testkit::UiPicture> pictures = testkit::ChildMenuPictures();
    for (testkit::UiPicture& p : testkit::PanelListPictures()) pictures.push_back(std::move(p));
    for (testkit::UiPicture& p : testkit::SocialAndCraftPictures()) pictures.push_back(std::move(p));
    for (testkit::UiPicture& p : testkit::StageWindowPictures()) pictures.push_back(std::move(p));
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), pictures);
    std::string items = testkit::ItemFileHeader();
    for (uint16_t id : TDru_ChildMenu::DefaultPickupIds()) items += testkit::ItemFileRecord(id, "物品名称");
    for (uint16_t id = 50001; id <= 50005; ++id) items += testkit::ItemFileRecord(id, "外来物品");
    dir_.Write("Dat\\Item3.dat", items);
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable();
    BuildItemIdIndex();
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateStandardDialogs();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
    Dru_ChildManager->OwnChild = Dru_ChildManager->ChildAt(Dru_ChildManager->AddChild(5000 + 30000000));
    const uint16_t stored[10] = {33002, 50001, 12054, 50002, 24020, 50003, 11001, 50004, 28048, 50005};
    for (size_t i = 0; i < 10; ++i) Dru_ChildManager->PickUpList[i + 1] = stored[i];
    OpenChildMenu(TDru_ChildMenu::kPickupPage);
  }
  ~ChildMenuWorld() {
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }

  testing_support::TempDir dir_;
  testkit::FakeClock clock_;
};

void BM_ChildPickupFillAndPaint(benchmark::State& state) {
  ChildMenuWorld world;
  TDru_ChildMenu& menu = *Dru_ChildMenu;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), menu.Left + 100, menu.Top + 185, nullptr};
  RunWithShare(state, "tick_share", [&] {
    menu.FillPickupList();
    menu.Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["rows"] = static_cast<double>(menu.RowNames.size());
}
BENCHMARK(BM_ChildPickupFillAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace child_menu_bench
