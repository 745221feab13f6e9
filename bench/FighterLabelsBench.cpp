// The labels over a full battle: 250 players (each with a sect, a guild,
// two conditions and hit points) and 250 NPCs (an NPC-table sect, one
// condition and hit points) spread over the screen, on the work picture
// with a dense bitmap font. The counter "tick_share" is one frame's
// DrawFighterLabels as a share of the 20 ms main tick. Meaningful only in
// a Release build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "BenchSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TestSupport.h"
#include "testkit/FontWriter.h"
#include "testkit/WorldTableWriters.h"
#include "world/NpcTable.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_OrgManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace fighter_labels_bench {

constexpr int32_t kOwnId = 5000;
constexpr uint16_t kNpcKind = 700;

class LabelledBattle {
 public:
  LabelledBattle() {
    platform::SetClock(&clock);
    platform::SetFreeMemoryBytes(1ull << 32);
    testkit::BitmapFontWriter fonts;
    std::mt19937 rng(11);
    fonts.SetDots([&](testkit::GlyphKind, int, int, int) { return rng() % 5 < 2; });
    fonts.Write(dir.File("s.fnt"), dir.File("l.fnt"));
    LoadChineseFonts(dir.File("s.fnt"), dir.File("l.fnt"));
    dir.Write("Dat/Npc3.Dat", testkit::NpcFileHeader() + testkit::NpcFileRecord(kNpcKind, "山贼", 0, 26));
    dir.Write("Dat/Npc4.Dat", testkit::NpcFileHeader());
    SetDataFolders(dir.Path() + "/");
    LoadNpcTable(0);
    BuildNpcIdIndex();
    if (!WorkPicture) CreateSharedPictures();
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 256, 64, 1024, 64);
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
    CreateGlobal(StageLifetime(), Role, "Role");
    OrgManager->OrgAt(OrgManager->AddOrg(31))->Name = "长风镖局";
    VH->warKind = 1;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = 1;
    for (int32_t slot = 0; slot < TVH_Fight::kSideSlots; ++slot) {
      const int32_t id = kOwnId + slot;
      PlayerManager->AddPlayer(id);
      Tqo_Player* record = PlayerManager->PlayerOfId(id);
      record->SectId = static_cast<uint16_t>(10 + slot % 28);
      record->OrgId = 31;
      qo_Mans->ManAt(qo_Mans->AddMan(id))->Player = record;
      Human& a = f.sideA[static_cast<size_t>(slot)];
      a.inUse = 1;
      a.characterId = a.fighterId = id;
      a.camp = 1;
      a.curHp = 1234;
      a.maxHp = 5678;
      a.status[2] = 1;
      a.status[23] = 120;
      a.drawX = slot % 25 * 30 - 100;
      a.drawY = slot / 25 * 50 + 40;
      Human& b = f.sideB[static_cast<size_t>(slot)];
      b.inUse = 1;
      b.characterId = kNpcKind;
      b.fighterId = 100000000 + slot * 100000 + kNpcKind;
      b.npcIndex = NpcIndexOf(kNpcKind);
      b.camp = 2;
      b.curHp = 800;
      b.maxHp = 800;
      b.status[5] = 1;
      b.drawX = slot % 25 * 30 - 90;
      b.drawY = slot / 25 * 50 + 60;
    }
    f.countA = f.countB = TVH_Fight::kSideSlots;
    f.BuildCombinedList();
  }
  ~LabelledBattle() {
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetFreeMemoryBytes(0);
    platform::SetClock(nullptr);
  }

  platform::FakeClock clock;
  testing_support::TempDir dir;
};

void BM_FighterLabels250Plus250(benchmark::State& state) {
  LabelledBattle battle;
  for (auto _ : state) {
    VH->DrawFighterLabels();
    benchmark::DoNotOptimize(WorkPicture);
  }
  ReportTickShare(state);
}
BENCHMARK(BM_FighterLabels250Plus250)->Unit(benchmark::kMicrosecond);

}  // namespace fighter_labels_bench
