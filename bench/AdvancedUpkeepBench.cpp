// The advanced-skill object's upkeep in its busiest frame:
// BM_AdvancedUpkeepTick runs Tick with the porter due (three materials of
// 60 slots each, stored to the strong box), a practice running, the in-use
// reminder due, the four boost timers asking for their end and the 17
// effects ending, all re-armed before each call. It should stay within
// 0.5 % of the 20 ms tick, 100 us ("tick_share" below 0.005). Meaningful
// only in a Release build.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/Timers.h"
#include "media/DataFolders.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/TestSupport.h"
#include "testkit/FakeClock.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/NoteLogReset.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace advanced_upkeep_bench {

constexpr uint16_t kMaterials[3] = {44201, 44202, 44203};
constexpr int32_t kSlotsEach = 60;

class UpkeepWorld {
 public:
  UpkeepWorld() {
    platform::SetClock(&clock);
    std::string items = testkit::ItemFileHeader();
    for (const uint16_t id : kMaterials) items += testkit::ItemFileRecord(id, "木头", 20, 10, 0);
    dir_.Write("Dat\\Item3.dat", items);
    SetDataFolders(dir_.Path() + "/");
    LoadItemTable();
    BuildItemIdIndex();
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->CreateWorld();
    for (const uint16_t id : kMaterials)
      for (int32_t i = 0; i < kSlotsEach; ++i) Role->AddItem(id, 1, 0, 100);
    Tmek_HighLevelSkill& s = *mek_HighLevelSkill;
    for (size_t i = 0; i < 3; ++i) s.PorterEntries[i] = {kMaterials[i], 1, 100};
    s.PorterStorage = 2;
    s.BuffName = "进阶斧头";
    clock.Advance(50000000);
  }
  ~UpkeepWorld() {
    EndAllLifetimes();
    SetDataFolders("");
    platform::SetClock(nullptr);
  }
  // Every timer due on the next call.
  void Arm() {
    Tmek_HighLevelSkill& s = *mek_HighLevelSkill;
    const uint32_t now = GameClockMs();
    s.PorterValue = static_cast<int32_t>(now - 5001);
    s.WorkStart = now;
    s.BuffActive = static_cast<int32_t>(now - 600001);
    for (size_t i = 0; i < s.BoostTimers.size(); ++i) {
      s.BoostTimers[i] = now - 1200000;
      s.BoostEndAsked[i] = 0;
    }
    for (size_t n = 0; n < Tmek_HighLevelSkill::kPillRecords; ++n)
      s.Pills[n] = {28254, 1, 1, static_cast<int32_t>(now - 43200000)};
    s.EffectExpiry = NowMs64() - 1;
  }
  void Drain() {
    Commute->NormalQueue.clear();
    Commute->PriorityQueue.clear();
    testkit::ResetNoteLog(*NoteLog);
  }

  testkit::FakeClock clock;
  testing_support::TempDir dir_;
};

void BM_AdvancedUpkeepTick(benchmark::State& state) {
  UpkeepWorld world;
  RunWithShare(state, "tick_share", [&] {
    world.Arm();
    mek_HighLevelSkill->Tick();
    world.Drain();
    benchmark::ClobberMemory();
  }, kTickSeconds);
}
BENCHMARK(BM_AdvancedUpkeepTick)->Unit(benchmark::kMicrosecond);

}  // namespace advanced_upkeep_bench
