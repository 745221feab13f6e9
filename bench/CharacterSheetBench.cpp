// The character sheet's opening and frame: BM_CharacterSheetRefreshAndDraw
// refreshes every page of the sheet from a full character (statuses, twelve
// advanced and eleven third-tier skills, a sect and an organisation) and
// draws it once with its pictures and texts (Refresh, then Paint, which
// draws the window, the portrait, the walker and body figure, the page
// painter of page 4, the title and the knowledge points, then the labels of
// the page). It should stay within 2 % of the 20 ms tick, 400 us
// ("tick_share" below 0.02). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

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
#include "testkit/SheetPictures.h"
#include "testkit/StagePictures.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "windows/character/Tqo_InfoForm.h"
#include "world/role/Tqo_Role.h"

namespace character_sheet_bench {

class SheetWorld {
 public:
  SheetWorld() {
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(7);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    std::vector<testkit::UiPicture> pictures = testkit::CharacterSheetPictures();
    for (testkit::UiPicture& p : testkit::ChoiceWindowPictures()) pictures.push_back(std::move(p));
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), pictures);
    SetDataFolders(dir_.Path() + "/");
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    Tqo_Role& r = *Role;
    r.Sex = 1;
    r.Look = 1;
    for (const int code : {1, 2, 5, 13, 14}) r.Conditions[static_cast<size_t>(code)] = 3;
    for (size_t i = 0; i < 12; ++i) r.SecondTierSkills[i] = {2, static_cast<uint8_t>(i % 11 + 1), static_cast<uint16_t>(i + 1), 500};
    for (size_t i = 0; i < 11; ++i) r.SecondLifeSkills[i] = {static_cast<uint16_t>(i + 1), 77};
    r.OfficialTitle = 4;
    r.KnowledgePoints = 1234;
    form = CreateGlobalWindow(InfoForm, "InfoForm", true);
    form->SetVisible(true);
    form->Page = 4;
  }
  ~SheetWorld() {
    EndAllLifetimes();
    SetDataFolders("");
  }

  testing_support::TempDir dir_;
  Tqo_InfoForm* form = nullptr;
};

void BM_CharacterSheetRefreshAndDraw(benchmark::State& state) {
  constexpr double kTickSeconds = 0.020;
  SheetWorld world;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 300, 250, nullptr};
  RunWithShare(state, "tick_share", [&] {
    world.form->Refresh();
    world.form->Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
}
BENCHMARK(BM_CharacterSheetRefreshAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace character_sheet_bench
