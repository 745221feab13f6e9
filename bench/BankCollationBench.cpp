// Building and ordering the keys of a 9,000-record bank list by the bank
// collation, against std::sort of the same keys by plain byte comparison
// (counter x_byte_sort; the aim is at most 3).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/BankCollation.h"

namespace {

std::vector<std::string> BankKeys() {
  std::vector<std::string> keys;
  uint32_t seed = 12345;
  for (int i = 0; i < 9000; ++i) {
    seed = seed * 1103515245u + 12345u;
    const unsigned item = (seed >> 8) % 60000, extra = (seed >> 4) % 300, state = seed % 3, count = (seed >> 12) % 999;
    keys.push_back(std::to_string(item) + "@" + std::to_string(extra) + "@@" + std::to_string(state) + "@@@" +
                   std::to_string(count));
  }
  return keys;
}

void BM_BankKeyOrder(benchmark::State& state) {
  const std::vector<std::string> source = BankKeys();
  RunWithRatio(
      state, "x_byte_sort",
      [&] {
        std::vector<std::string> keys = source;
        SortBankKeys(keys);
        benchmark::DoNotOptimize(keys.data());
      },
      [&] {
        std::vector<std::string> keys = source;
        std::sort(keys.begin(), keys.end());
        benchmark::DoNotOptimize(keys.data());
      });
}
BENCHMARK(BM_BankKeyOrder)->Unit(benchmark::kMillisecond);

}  // namespace
