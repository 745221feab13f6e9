// The bottom bar's frame and the chat filter.
//
// BM_ControlBarPaint paints the whole bar (full status panel with its
// gauges and icons, both button rows, the clock, place and date line, the
// mail bird in flight and the scoreboard of battle 211400 with its verse);
// it should stay within 5 % of the 20 ms tick, 1,000 us.
// BM_FilterDirtyWords filters an 84-byte text against 2,000 words, beside
// BM_HasDirtyWord testing the same text against the same list: the filter
// should stay within 1.5 times the test. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "testkit/StagePictures.h"
#include "text/DGL_DirtyWord.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/role/Tqo_Role.h"

namespace {

class ControlBarWorld {
 public:
  ControlBarWorld() {
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(11);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir_.File("s.fnt"), dir_.File("l.fnt"));
    LoadChineseFonts(dir_.File("s.fnt"), dir_.File("l.fnt"));
    testkit::WriteUiArchive(dir_.File("pic/menu.mrg"), testkit::ControlBarPictures());
    SetDataFolders(dir_.Path() + "/");
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateStandardDialogs();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->SetDefaults();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    Role->Essence = 40;
    Role->MaxEssence = 100;
    Role->Qi = 70;
    Role->MaxQi = 100;
    Role->Spirit = 100;
    Role->MaxSpirit = 100;
    Role->InnerForce = 5;
    Role->MaxInnerForce = 100;
    bar = CreateGlobalWindow(ControlForm, "ControlForm", true);
    ControlBarState->PlaceName = "长安城";
    bar->MailBird->SetMailWaiting(true);
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = 14;
    VH_Fight->battleMapId = 211400;
    bar->Score = 900;
    bar->TargetIndex = 2;
    ControlBarState->PointMode = 1;
    bar->VerseNumber = 1;
    for (auto& entry : ControlBarState->PointLists[1]) entry = {1, 1, 1};
  }
  ~ControlBarWorld() {
    EndAllLifetimes();
    SetDataFolders("");
  }

  testing_support::TempDir dir_;
  Tqo_ControlForm* bar = nullptr;
};

void BM_ControlBarPaint(benchmark::State& state) {
  ControlBarWorld world;
  Tqo_PlainPic frame(800, 600);
  const TPaintContext ctx{frame.View(), 100, 500, nullptr};
  for (auto _ : state) {
    world.bar->Paint(ctx);
    benchmark::DoNotOptimize(frame.Pixels());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ControlBarPaint)->Unit(benchmark::kMicrosecond);

// 2,000 words of two GBK characters; the text holds the last one once.
class FilterWorld {
 public:
  FilterWorld() {
    CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
    CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
    std::mt19937 rng(3);
    std::string last;
    for (int i = 0; i < 2000; ++i) {
      std::string word;
      for (int c = 0; c < 2; ++c) {
        word += static_cast<char>(0xB0 + rng() % 0x40);
        word += static_cast<char>(0xA1 + rng() % 0x5E);
      }
      DirtyWords->Add(word);
      last = word;
    }
    while (text.size() + last.size() < 80) text += "ab中文";
    text += last;
    text.resize(84, 'x');
  }
  ~FilterWorld() { EndAllLifetimes(); }
  std::string text;
};

void BM_FilterDirtyWords(benchmark::State& state) {
  FilterWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(Tqo_ControlForm::FilterDirtyWords(world.text, world.text));
}
BENCHMARK(BM_FilterDirtyWords)->Unit(benchmark::kMicrosecond);

void BM_HasDirtyWord(benchmark::State& state) {
  FilterWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(DirtyWords->HasDirtyWord(world.text));
}
BENCHMARK(BM_HasDirtyWord)->Unit(benchmark::kMicrosecond);

}  // namespace
