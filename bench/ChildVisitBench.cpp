// The nursery's child visit window's frame.
//
// BM_ChildVisitTickAndPaint steps the window's figure (a toddler walking
// between its waypoints, the clock 20 ms on per frame) and paints the
// window with its ten rows of texts, the figure drawn from the sample
// children's sprites and its speech shown; one frame (Tick and Paint)
// should stay within 2 % of the 20 ms tick, 0.4 ms ("tick_share" below
// 0.02). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "testkit/ChildScript.h"
#include "testkit/ChildVisitPictures.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/StagePictures.h"
#include "ui/TPaintContext.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/family/TDru_ViewChild.h"

namespace child_visit_bench {

class VisitWorld {
 public:
  VisitWorld() {
    platform::SetClock(&clock_);
    SetProgramStartTime();
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(7);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    std::vector<testkit::UiPicture> pictures = testkit::ChildVisitPictures();
    for (testkit::UiPicture& p : testkit::StageWindowPictures()) pictures.push_back(std::move(p));
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), pictures);
    testkit::MrgWriter figures;
    figures.Add("lookmap", std::string(4, '\0'));
    testkit::AddChildVisitFigures(figures);
    figures.Write(dir_.File("rol/figure.mrg"));
    SetDataFolders(dir_.Path() + "/");
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
    Mainrole->SetFigureCacheLimit(size_t{10} << 20);
    CreateStandardDialogs();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
  }
  ~VisitWorld() {
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }

  testkit::FakeClock clock_;
  testing_support::TempDir dir_;
};

void BM_ChildVisitTickAndPaint(benchmark::State& state) {
  VisitWorld world;
  Tqo_PlainPic frame(800, 600);
  testkit::ChildScript::NurseryChild toddler{.Id = 1, .Sex = 2, .Stage = 2, .Name = "小红", .Father = "阿飞",
                                             .Mother = "小翠", .FatherIntimacy = 8, .MotherIntimacy = 12};
  OpenViewChild(1, testkit::ChildScript::NurseryListPayload({toddler}));
  TDru_ViewChild& w = *Dru_ViewChild;
  w.SetVisitTimes(std::string(1, 1) + testkit::ChildScript::NurseryVisitRecord(1, 45000.5, 0.5));
  // Past its spinning: walking to a waypoint.
  w.SpinDone = true;
  w.FigureState = TDru_ViewChild::kWalkingToTarget;
  w.ChooseTarget();
  const TPaintContext ctx{frame.View(), 400, 300, nullptr};
  int64_t walked = 0;
  RunWithShare(state, "tick_share", [&] {
    world.clock_.Advance(20);
    // Speaking all the while; a wish ends in a walk again.
    w.SpeechShown = true;
    w.SpeechStart = GameClockMs();
    if (w.FigureState != TDru_ViewChild::kWalkingToTarget) {
      w.FigureState = TDru_ViewChild::kWalkingToTarget;
      w.ChooseTarget();
    }
    const int32_t x = w.X;
    w.Paint(ctx);
    walked += x != w.X;
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["moving_frames"] = static_cast<double>(walked);
}
BENCHMARK(BM_ChildVisitTickAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace child_visit_bench
