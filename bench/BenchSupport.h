#pragma once
// Shared by the benchmarks: the memcpy of the same bytes that each routine
// is printed beside.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <vector>

inline void MemcpyBench(benchmark::State& state, size_t bytes) {
  std::vector<char> a(bytes, 1), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
