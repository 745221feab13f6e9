// The attack duration of every move of the timing table at the slowest
// class in one iteration: the share of the 20 ms tick (counter
// tick_share; budget 0.01) and the allocations per pass (counter
// allocations; 0). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "BenchSupport.h"
#include "world/arts/SkillMoveTiming.h"
#include "world/arts/SkillMoveTimingTable.h"

namespace {

void BM_AttackAnimTimeOverTheTable(benchmark::State& state) {
  int64_t sum = 0;
  const uint64_t before = AllocationCount();
  for (auto _ : state) {
    for (size_t i = 0; i < kSkillMoveRowCount; ++i) sum += AttackAnimTime(kSkillMoveRows[i].code, 10);
    benchmark::DoNotOptimize(sum);
  }
  const uint64_t allocations = AllocationCount() - before;
  if (state.iterations() > 0)
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  ReportTickShare(state);
  state.counters["codes"] = static_cast<double>(kSkillMoveRowCount);
}
BENCHMARK(BM_AttackAnimTimeOverTheTable);

}  // namespace
