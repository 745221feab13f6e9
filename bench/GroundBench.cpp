// The ground items' and corpses' draw-list pass against the 20 ms tick:
// 10000 items and 2800 corpses on the map, every tenth of them inside the
// view (so the viewport's 2000-entry list is not the limit), each frame
// scanning both full tables and adding the visible ones; and the ground
// list of 7,000 items followed by the message that removes them all. The
// counter "tick%" is the share of one 20 ms tick an iteration takes; the
// budgets are 5% and 10%. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "handlers/WorldMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

void BM_GroundDrawList10000Items2800Corpses(benchmark::State& state) {
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  CreateGlobal(StageLifetime(), GdItemManager, "GdItemManager");
  CreateGlobal(StageLifetime(), BodyManager, "BodyManager");
  MapCtrl->SetMapSize(4800, 3600);
  MapCtrl->CenterOn(1000, 1000);
  const int32_t left = MapCtrl->ViewLeft, top = MapCtrl->ViewTop;
  // Visible objects lie inside the view, the others far to the right.
  auto place = [&](int32_t i, uint16_t& x, uint16_t& y) {
    const bool visible = i % 10 == 0;
    x = static_cast<uint16_t>(visible ? left + (i * 37) % 800 : 3000 + (i * 37) % 1500);
    y = static_cast<uint16_t>(top + (i * 53) % 540);
  };
  for (int32_t i = 0; i < Tqo_GdItemManager::kSlots; ++i) {
    uint16_t x = 0, y = 0;
    place(i, x, y);
    GdItemManager->AddItem(static_cast<uint16_t>(1 + i % 500), static_cast<int16_t>(i), x, y, 1);
  }
  for (int32_t i = 0; i < Tqo_BodyManager::kSlots; ++i) {
    uint16_t x = 0, y = 0;
    place(i, x, y);
    BodyManager->AddBody(0, static_cast<int16_t>(i), 1, x, y);
  }
  for (auto _ : state) {
    MapCtrl->ClearDrawList();
    GdItemManager->AddVisibleToDrawList(*MapCtrl, left, top);
    BodyManager->AddVisibleToDrawList(*MapCtrl, left, top);
    benchmark::DoNotOptimize(MapCtrl->DrawCount);
  }
  state.counters["tick%"] = TickShare(state);
  state.counters["listed"] = MapCtrl->DrawCount;
  EndAllLifetimes();
}
BENCHMARK(BM_GroundDrawList10000Items2800Corpses)->Unit(benchmark::kMicrosecond);

// The map's ground list of 7,000 items into an empty table (opcode 61),
// then one message removing them all (opcode 53): each record is found
// through the table's index, not by a scan. Budget: 10% of the tick.
void BM_GroundList7000ThenAllGone(benchmark::State& state) {
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), GdItemManager, "GdItemManager");
  constexpr int32_t kRecords = 7000;
  std::string records;
  for (int32_t i = 0; i < kRecords; ++i) {
    const uint16_t item = static_cast<uint16_t>(1 + i % 500), extra = static_cast<uint16_t>(2 * i);
    const uint16_t x = static_cast<uint16_t>(100 + (i * 37) % 4000), y = static_cast<uint16_t>(100 + (i * 53) % 3000);
    for (uint16_t v : {item, extra}) records += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    records += static_cast<char>(1);
    for (uint16_t v : {x, y}) records += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  }
  for (auto _ : state) {
    OnGroundItemList(records);
    OnGroundItemsGone(records);
    benchmark::DoNotOptimize(GdItemManager->Count);
  }
  state.counters["tick%"] = TickShare(state);
  state.counters["left"] = GdItemManager->Count;
  EndAllLifetimes();
}
BENCHMARK(BM_GroundList7000ThenAllGone)->Unit(benchmark::kMicrosecond);

}  // namespace
