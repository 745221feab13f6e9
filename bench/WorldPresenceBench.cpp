// The world's two heaviest presence messages on a full character table: a
// message of 500 characters coming into view by their full records (2),
// then one of 2,000 walk records (6), applied to a table already holding
// 2,800 characters. The counter "tick_share" is the pair's time as a share
// of the 20 ms tick (it must stay at most 0.10); "memcpy_ratio" the pair's
// time over a memcpy of the same bytes, measured in the same run.
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "handlers/world/CharacterMessages.h"
#include "platform/Clock.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "testkit/MapCharacters.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kFirstPresenceId = 100000;

struct FullTable {
  FullTable() {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    Zil_Draw->SetWalkGrid(2000, 2000, {});
    CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
    CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
    CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    CreateGlobal(StageLifetime(), Role, "Role");
    CreateGlobal(StageLifetime(), GroupManager, "GroupManager");
    std::vector<testkit::ScriptedCharacter> appear;
    for (int32_t i = 0; i < Tqo_ManManager::kCapacity; ++i) {
      testkit::ScriptedCharacter c;
      c.id = static_cast<uint32_t>(kFirstPresenceId + i);
      c.map = 1001;
      c.x = static_cast<uint16_t>(1000 + (i % 50) * 40);
      c.y = static_cast<uint16_t>(1000 + (i / 50) * 40);
      c.name = "侠客";
      c.car = static_cast<uint16_t>(i % 3 == 0 ? 43001 : 0);
      if (i < 500) appear.push_back(c);
      qo_Mans->AddMan(kFirstPresenceId + i);
    }
    qo_Mans->MyRole = qo_Mans->ManAt(0);
    Role->RoleId = kFirstPresenceId;
    appearMessage = testkit::AppearPayload(appear, false);
    std::vector<testkit::WalkRecord> walks;
    for (int32_t i = 0; i < 2000; ++i) {
      const auto x = static_cast<uint16_t>(1000 + (i % 50) * 40), y = static_cast<uint16_t>(1000 + (i / 50) * 40);
      walks.push_back({static_cast<uint32_t>(kFirstPresenceId + 1 + i), x, y, static_cast<uint16_t>(x + 200), y});
    }
    walkMessage = testkit::WalkPayload(walks);
  }
  ~FullTable() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  void Apply() {
    OnCharactersAppear(appearMessage);
    OnCharactersWalk(walkMessage);
  }
  testkit::FakeClock clock;
  std::string appearMessage, walkMessage;
};

void BM_AppearAndWalkOnAFullTable(benchmark::State& state) {
  FullTable table;
  MemcpyReference copy(table.appearMessage.size() + table.walkMessage.size());
  RunWithRatio(state, "memcpy_ratio", [&] { table.Apply(); }, copy);
  const double perCall = SecondsPerCall([&] { table.Apply(); });
  state.counters["tick_share"] = perCall / 0.020;
}
BENCHMARK(BM_AppearAndWalkOnAFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace
