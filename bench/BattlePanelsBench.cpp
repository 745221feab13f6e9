// The panels over the battle: one PanelsFrame with all 34 buttons on the
// bar (one hovered with its label showing) and then with the skill menu
// of 16 entries open under the mouse. The counter "tick_share" is one
// frame's panels as a share of the 20 ms main tick: at most 0.03.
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
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "testkit/StagePictures.h"
#include "world/arts/LBW_KFManager.h"

namespace battle_panels_bench {

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v & 0xFFFF)) + U16(static_cast<uint16_t>(v >> 16)); }

class PanelsBattle {
 public:
  PanelsBattle() {
    platform::SetClock(&clock);
    platform::InitHost(platform::BackendKind::Headless);
    platform::SetFreeMemoryBytes(1ull << 32);
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(5);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir.File("s.fnt"), dir.File("l.fnt"));
    LoadChineseFonts(dir.File("s.fnt"), dir.File("l.fnt"));
    std::vector<testkit::UiPicture> pictures;
    for (const char* name : {"Table2", "Table4", "Table7", "Table8", "Table9", "Table10"})
      pictures.emplace_back(name, 770, 145, 0x1234);
    pictures.emplace_back("Table30s", 176, 144, 0x2345);
    pictures.emplace_back("m9_004", 164, 99, 0x3456);
    pictures.emplace_back("TalkWin2", 178, 227, 0x4567);
    testkit::WriteUiArchive(dir.File("pic/menu.mrg"), pictures);
    SetDataFolders(dir.Path() + "/");
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    std::string names = U16(16);
    for (uint32_t id = 2001; id <= 2016; ++id) {
      std::string record = U32(id) + static_cast<char>(8) + "华山剑法";
      record.resize(LBW_KFManager::kNameRecordBytes, '\0');
      names += record;
    }
    KFManager->LoadNameTable(names);
    LoadBattlePictures();
    VH->warKind = 1;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 1;
    f.commandUi.screenReady = 1;
    f.sideA[0].sendToken = 1;
    for (int32_t n = 1; n <= 34; ++n) {
      TableStructure& b = f.buttons[static_cast<size_t>(n)];
      b.shown = 1;
      b.x = 10 + (n - 1) % 15 * 52;
      b.y = 450 + (n - 1) / 15 * 50;
      b.name = "一般攻击(A)";
    }
    TableStructure& skills = f.buttons[3];
    skills.entryCount = 16;
    for (int32_t i = 1; i <= 16; ++i) skills.entries[static_cast<size_t>(i)].skillId = 2000 + i;
  }
  ~PanelsBattle() {
    FreeBattlePictures();
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }

  testkit::FakeClock clock;
  testing_support::TempDir dir;
};

void BM_PanelsFrame34ButtonsAndMenu(benchmark::State& state) {
  PanelsBattle battle;
  TVH_Fight& f = *VH_Fight;
  TMyImage* layer = BattlePanelLayer();
  f.commandUi.hoveredButton = 3;
  f.commandUi.pendingCommand = 3;
  f.mouseX = f.buttons[3].x + 80;
  f.mouseY = f.buttons[3].y - 200 + 50;
  for (auto _ : state) {
    // The bar with a label showing, then the menu over it.
    f.commandUi.uiState = 1;
    layer->PanelsFrame();
    battle.clock.Advance(600);
    f.commandUi.uiState = 2;
    layer->PanelsFrame();
    benchmark::DoNotOptimize(platform::host().BackBuffer().pixels);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_PanelsFrame34ButtonsAndMenu)->Unit(benchmark::kMicrosecond);

}  // namespace battle_panels_bench
