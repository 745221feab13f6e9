// The touch step's object scan: ObjectsAt over 3,200 used slots of mixed
// kinds beside a plain loop testing the same 3,200 rectangles (counter
// x_plain_loop; budget 2). Meaningful only in a Release build. And the
// refusals the touch step meets every tick (an event waiting for the
// server's decision, an encounter area before the walk since the last
// encounter): allocations per refused Happen (counter allocations; 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCount.h"
#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"
#include "world/role/Tqo_Role.h"

namespace {

struct TriggerFullMap {
  TriggerFullMap() {
    CreateGlobal(ProgramLifetime(), Zil_Event, "Zil_Event");
    CreateGlobal(ProgramLifetime(), Zil_objArray, "Zil_objArray");
    Zil_Event->IsSceneMap = 1;
    for (int i = 0; i < TZil_objArray::kSlots; ++i) {
      TZil_Object& o = Zil_objArray->Items.Writable(static_cast<size_t>(i));
      o.PicId = 1;
      o.objType = static_cast<uint8_t>(i % 4);
      o.CellX = i % 80, o.CellY = i / 80;
      o.Width = o.Height = 40;
    }
  }
  ~TriggerFullMap() { ProgramLifetime().End(); }
};

// The same rectangles, tested as plainly as they can be.
int32_t PlainScan(int32_t x, int32_t y, std::vector<int32_t>& slots) {
  slots.clear();
  const auto& items = Zil_objArray->Items;
  for (size_t i = 0; i < items.size(); ++i) {
    const TZil_Object& o = items[i];
    const int32_t dx = x - o.CellX * 20, dy = y - o.CellY * 20;
    const bool hit = o.objType == 0 ? dx >= 0 && dx < o.Width && dy >= 0 && dy < o.Height
                                    : (dx < 0 ? -dx : dx) < o.Width / 2 && (dy < 0 ? -dy : dy) < o.Height / 2;
    if (hit) slots.push_back(static_cast<int32_t>(i));
  }
  return static_cast<int32_t>(slots.size());
}

void BM_ObjectsAt(benchmark::State& state) {
  TriggerFullMap map;
  std::vector<int32_t> slots, plain;
  slots.reserve(64), plain.reserve(64);
  int32_t x = 0;
  RunWithRatio(
      state, "x_plain_loop",
      [&] {
        x = (x + 37) % 1600;
        benchmark::DoNotOptimize(Zil_Event->ObjectsAt(x, 400, -100, -100, slots));
      },
      [&] {
        x = (x + 37) % 1600;
        benchmark::DoNotOptimize(PlainScan(x, 400, plain));
      });
}
BENCHMARK(BM_ObjectsAt);

// Happen on slot `slot` refused by `refuse`, and the allocations per call.
template <class Refuse>
void RefusedHappen(benchmark::State& state, int32_t slot, Refuse&& refuse) {
  TriggerFullMap map;
  CreateGlobal(ProgramLifetime(), Role, "Role");
  refuse();
  const TEffectSource source = TEffectSource::OfSlot(slot);
  bool ran = false;
  const uint64_t before = AllocationCount();
  for (auto _ : state) {
    ran = ran || Zil_Event->Happen(slot, source);
    benchmark::DoNotOptimize(ran);
  }
  const uint64_t allocations = AllocationCount() - before;
  if (ran) state.SkipWithError("Happen was not refused");
  if (state.iterations() > 0)
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_HappenRefusedWhileDeciding(benchmark::State& state) {
  RefusedHappen(state, 0, [] { Zil_Event->WaitDecision = 1; });
}
BENCHMARK(BM_HappenRefusedWhileDeciding);

void BM_HappenRefusedEncounterGate(benchmark::State& state) {
  // Slot 1 is an encounter area; no walk since the last encounter.
  RefusedHappen(state, 1, [] {
    Role->EncounterState = 0;
    Role->EncounterDistance = 0;
  });
}
BENCHMARK(BM_HappenRefusedEncounterGate);

}  // namespace
