// The map viewport's frame against the 20 ms tick: 2000 draw-list inserts
// in descending key order (every insert at the front, the worst case of the
// block move), and a whole map frame of 2000 visible characters (draw list,
// body pass, overlays and battle marks) through a sink that draws nothing,
// so the map's own work is measured. The counter "tick%" is the share of
// one 20 ms tick an iteration takes; the budget is 5% for the inserts and
// 10% for the frame. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "testkit/NullDrawSink.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "world/map/TMapDrawSink.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

void BM_DrawList2000InsertsDescending(benchmark::State& state) {
  auto map = std::make_unique<Tqo_MapCtrl>();
  for (auto _ : state) {
    map->ClearDrawList();
    for (int32_t i = Tqo_MapCtrl::kDrawListSize; i > 0; --i) map->AddToDrawList(nullptr, i, i & 63, i);
    benchmark::DoNotOptimize(map->Entry(0));
  }
  state.counters["tick%"] = TickShare(state);
}
BENCHMARK(BM_DrawList2000InsertsDescending)->Unit(benchmark::kMicrosecond);

void BM_MapFrame2000Characters(benchmark::State& state) {
  testing_support::TempDir dir;
  SetDataFolders(dir.Path());
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
  CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  CreateGlobal(StageLifetime(), Role, "Role");
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  GameSet->OptionSwitches[4] = 1;  // names on
  Role->RoleId = 1;
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(1));
  Tqo_Man& own = *qo_Mans->MyRole;
  own.MapNo = 1;
  own.SetX(1000);
  own.SetY(1000);
  // 1999 more characters spread over the view, with names, some titles and
  // speech.
  for (int32_t i = 0; i < 1999; ++i) {
    Tqo_Man& man = *qo_Mans->ManAt(qo_Mans->AddMan(100000 + i));
    man.MapNo = 1;
    man.SetX(600 + (i * 37) % 800);
    man.SetY(700 + (i * 53) % 600);
    man.Direction = static_cast<uint8_t>(i % 8);
    man.SetPlayerName("name" + std::to_string(i));
    man.RankTitle = static_cast<uint8_t>(1 + i % 120);
    if (i % 5 == 0) man.SpeechText = "hello";
    if (i % 7 == 0) man.ShapeFlags = 0x05;
  }
  MapCtrl->SetMapSize(4800, 3600);
  MapCtrl->CenterOn(1000, 1000);
  NullSink sink;
  TScopedDrawSink installed(sink);
  for (auto _ : state) {
    MapCtrl->DrawMap();
    MapCtrl->DrawOverlays();
    MapCtrl->DrawBattleMarks();
    benchmark::DoNotOptimize(MapCtrl->DrawCount);
  }
  state.counters["tick%"] = TickShare(state);
  state.counters["drawn"] = MapCtrl->DrawCount;
  EndAllLifetimes();
  SetDataFolders("");
}
BENCHMARK(BM_MapFrame2000Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
