// The confession lists of message family 189 at their limits.
//
// BM_ConfessionRanking: 63 selector 1 with 100 blocks of 563 bytes.
// BM_ConfessionNames: 63 selector 2 with 1000 blocks of 28 bytes (written
// in reverse order).
// Each should stay within 2 % of the 20 ms tick, 0.4 ms ("tick_share"
// below 0.02). Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BenchSupport.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "session/ConfessionRecords.h"

namespace confession_lists_bench {

std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

// A short string `text` padded to `size` bytes.
std::string Padded(const std::string& text, size_t size) {
  std::string s(1, static_cast<char>(text.size()));
  s += text;
  s.resize(size, '\0');
  return s;
}

void BM_ConfessionRanking(benchmark::State& state) {
  std::string message = "\x3F\x01";
  for (uint32_t i = 0; i < 100; ++i)
    message += Le32(i) + Le32(i + 1) + Padded("confessor", 9) + Padded(std::string(200, 'w'), 255) +
               Padded("target", 9) + Padded(std::string(200, 'r'), 251) + Padded("title", 31);
  RunWithShare(state, "tick_share", [&] {
    OnResourceArea(message);
    benchmark::DoNotOptimize(ConfessionRecords.Ranking.data());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["records"] = ConfessionRecords.RankingCount;
}
BENCHMARK(BM_ConfessionRanking)->Unit(benchmark::kMicrosecond);

void BM_ConfessionNames(benchmark::State& state) {
  std::string message = "\x3F\x02";
  for (uint32_t i = 0; i < 1000; ++i)
    message += Le32(i + 1) + Padded("confessor", 9) + Padded("target", 9) + std::string(6, '\0');
  RunWithShare(state, "tick_share", [&] {
    OnResourceArea(message);
    benchmark::DoNotOptimize(ConfessionRecords.List.data());
    benchmark::ClobberMemory();
  }, kTickSeconds);
  state.counters["records"] = ConfessionRecords.ListCount;
}
BENCHMARK(BM_ConfessionNames)->Unit(benchmark::kMicrosecond);

}  // namespace confession_lists_bench
