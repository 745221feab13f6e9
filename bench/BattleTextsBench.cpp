// The info texts over the battle at the end of a won battle: the result
// panel ("Table6a", two cells) with its three lines, the leave strip under
// the mouse and the blue leave hint with its countdown, on the work
// picture with a dense bitmap font. The counter "tick_share" is one
// frame's DrawInfoTexts as a share of the 20 ms main tick: at most 0.01.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_texts_bench {

class EndedBattle {
 public:
  EndedBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(7);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir.File("s.fnt"), dir.File("l.fnt"));
    LoadChineseFonts(dir.File("s.fnt"), dir.File("l.fnt"));
    testkit::MrgWriter archive;
    archive.Add("Chip2", testkit::EncodeMem8bit(960, 82, 0, 0, std::vector<uint16_t>(960 * 82, 0x1111)));
    archive.Add("Table5a", testkit::EncodeMem8bit(226, 22, 0, 0, std::vector<uint16_t>(226 * 22, 0x2222)));
    archive.Add("Table6a", testkit::EncodeMem8bit(188, 108, 0, 0, std::vector<uint16_t>(188 * 108, 0x3333)));
    archive.Write(dir.File("FightPic/FightPic.mrg"));
    SetDataFolders(dir.Path() + "/");
    if (!WorkPicture) CreateSharedPictures();
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), Role, "Role");
    Role->LearningPoints = 12345;
    LoadBattlePictures();
    VH->warKind = 1;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 1;
    f.viewMode = 1;
    f.startLearnPoints = 12000;
    f.startExperience = -98765;
    f.endCode = 122;
    f.endTimer->Restart();
    clock.Advance(3000);
    f.mouseX = 400;
    f.mouseY = 12;
  }
  ~EndedBattle() {
    FreeBattlePictures();
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }

  testkit::FakeClock clock;
  testing_support::TempDir dir;
};

void BM_DrawInfoTextsResultPanel(benchmark::State& state) {
  EndedBattle battle;
  TMyImage* chip2 = BattlePicture(kSlotChip2);
  for (auto _ : state) {
    chip2->DrawInfoTexts();
    benchmark::DoNotOptimize(WorkPicture->Pixels());
  }
  ReportTickShare(state);
}
BENCHMARK(BM_DrawInfoTextsResultPanel)->Unit(benchmark::kMicrosecond);

}  // namespace battle_texts_bench
