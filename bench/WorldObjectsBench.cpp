// The world objects against the 20 ms tick: a frame of 2500 objects of
// every kind (500 stalls with speech bubbles, 500 camp fires with grills,
// 500 sandcastles with floating numbers, 995 resource nodes, 5 wish trees
// with their lights) animated, entered into the draw list and drawn, bodies
// and overlays, through a sink that draws nothing, so the objects' own work
// is measured; and the walk test of a 64 x 64 path window with 500
// resource nodes on the map. The counter "tick%" is the share of one 20 ms
// tick an iteration takes; the budget is 10% each. Meaningful only in a
// Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "testkit/FakeClock.h"
#include "testkit/NullDrawSink.h"
#include "testkit/WorldObjectStandIns.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

struct WorldObjectsBenchWorld {
  WorldObjectsBenchWorld() : scoped(sink) {
    platform::SetClock(&clock);
    SetProgramStartTime();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    GameSet->OptionSwitches[4] = 1;  // names on: every stall shows its title
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->MapNumber = 1;
    SceneCtrl->Shichen = 0;  // night: the fires glow
    CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
    qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(1));
    qo_Mans->MyRole->MapNo = 1;
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->SetMapSize(4800, 3600);
    MapCtrl->CenterOn(1000, 1000);
    CreateGlobal(StageLifetime(), Dru_ItemNpcManager, "Dru_ItemNpcManager");
    testkit::FillWorldObjectPictures(*Dru_ItemNpcManager);
  }
  ~WorldObjectsBenchWorld() {
    EndAllLifetimes();
    platform::SetClock(nullptr);
  }
  // A point of the view's rectangle for object i.
  static int32_t X(int32_t i) { return 600 + (i * 37) % 800; }
  static int32_t Y(int32_t i) { return 700 + (i * 53) % 600; }

  testkit::FakeClock clock;
  NullSink sink;
  TScopedDrawSink scoped;
};

void BM_WorldObjectsFrame2500(benchmark::State& state) {
  WorldObjectsBenchWorld world;
  TDru_ItemNpcManager& t = *Dru_ItemNpcManager;
  int32_t i = 0;
  for (; i < 500; ++i) {
    TDru_ItemNpc* stall = t.ObjectAt(t.AddObject(10000 + i, TDru_ItemNpc::kStall, world.X(i), world.Y(i),
                                                 static_cast<uint8_t>(1 + i % 20), 0));
    stall->stallTitle = "stall" + std::to_string(i);
    stall->advertCount = 2;
    stall->adverts[0] = "cheap goods";
    stall->adverts[3] = "come and see";
  }
  for (; i < 1000; ++i)
    t.AddObject(20000 + i, TDru_ItemNpc::kCampFire, world.X(i), world.Y(i), static_cast<uint8_t>(1 + i % 5),
                static_cast<uint8_t>(i % 3));
  for (; i < 1500; ++i) {
    TDru_ItemNpc* castle = t.ObjectAt(t.AddObject(30000 + i, TDru_ItemNpc::kSandcastle, world.X(i), world.Y(i),
                                                  static_cast<uint8_t>(1 + i % 3), static_cast<uint8_t>(i % 100)));
    castle->name = "guild";
  }
  for (; i < 2495; ++i)
    t.AddObject(i, TDru_ItemNpc::kResourceNode, world.X(i), world.Y(i), static_cast<uint8_t>(1 + i % 3),
                static_cast<uint8_t>(1 + i % 4));
  for (; i < 2500; ++i) t.AddObject(i, TDru_ItemNpc::kWishTree, world.X(i), world.Y(i), 1, 0);
  for (auto _ : state) {
    world.clock.Advance(20);
    // The numbers float and the light show runs on.
    for (int32_t slot = 0; slot < t.highWater; ++slot) {
      TDru_ItemNpc* o = t.ObjectAt(slot);
      if (o && o->kind == TDru_ItemNpc::kSandcastle && o->shownNumber == 0) o->shownNumber = 25;
      if (o && o->kind == TDru_ItemNpc::kWishTree && o->shownNumber >= 290) o->shownNumber = 1;
    }
    t.AnimateAll();
    MapCtrl->DrawMap();
    MapCtrl->DrawOverlays();
    benchmark::DoNotOptimize(MapCtrl->DrawCount);
  }
  state.counters["tick%"] = TickShare(state);
  state.counters["listed"] = MapCtrl->DrawCount;
}
BENCHMARK(BM_WorldObjectsFrame2500)->Unit(benchmark::kMicrosecond);

void BM_WorldObjectsPathWindow64(benchmark::State& state) {
  WorldObjectsBenchWorld world;
  TDru_ItemNpcManager& t = *Dru_ItemNpcManager;
  t.groupLoaded[3] = 1;  // the resource-node group: the walk tests ask the nodes
  // 500 nodes of the four work types over a 3200 x 2400 field.
  for (int32_t i = 0; i < 500; ++i)
    t.AddObject(i, TDru_ItemNpc::kResourceNode, 200 + (i * 97) % 3200, 200 + (i * 61) % 2400, 1,
                static_cast<uint8_t>(1 + i % 4));
  const int32_t left = 40, top = 40;
  int32_t blocked = 0;
  for (auto _ : state) {
    blocked = 0;
    const bool active = t.NodeSitesActive();
    for (int32_t row = top; row < top + 64; ++row)
      for (int32_t column = left; column < left + 64; ++column) blocked += active && t.CellInNodeSite(column, row);
    benchmark::DoNotOptimize(blocked);
  }
  state.counters["tick%"] = TickShare(state);
  state.counters["blocked"] = blocked;
}
BENCHMARK(BM_WorldObjectsPathWindow64)->Unit(benchmark::kMicrosecond);

}  // namespace
