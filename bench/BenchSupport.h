#pragma once
// Shared by the benchmarks: the memcpy of the same bytes that each routine
// is printed beside, and ratios measured within one run: a routine's mean
// time over the mean time of its reference (a memcpy of the same bytes, an
// unkeyed copy of the same pictures, the 20 ms tick), reported as a counter
// so that no second run is needed to read them.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/VectorPaths.h"

// QO_BENCH_PATH=plain, portable, avx2 or avx512 runs the benchmarks on that vector
// path (core/VectorPaths.h) instead of the best one the processor runs; the
// path in use heads the output.
inline const bool kBenchPathChosen = [] {
  const char* name = std::getenv("QO_BENCH_PATH");
  if (name) {
    const std::string s = name;
    SetVectorPath(s == "plain"      ? VectorPath::Plain
                  : s == "portable" ? VectorPath::Portable
                  : s == "avx2"     ? VectorPath::Avx2
                                    : VectorPath::Avx512);
  }
  benchmark::AddCustomContext("vector_path", VectorPathName(ActiveVectorPath()));
  return true;
}();

// The game's tick, the budget of one frame's work.
inline constexpr double kTickSeconds = 0.020;

// The share of one tick an iteration takes, in percent.
inline benchmark::Counter TickShare(const benchmark::State& state) {
  return benchmark::Counter(static_cast<double>(state.iterations()) * kTickSeconds / 100.0,
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The share of one tick an iteration takes, as the counter "tick_share":
// elapsed / iterations over 20 ms is a rate of iterations / 50 a second,
// inverted.
inline void ReportTickShare(benchmark::State& state) {
  state.counters["tick_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Seconds of processor time of this thread, so that a machine busy with
// other work does not count against a routine or its reference (<chrono>
// does not build with the GBK execution character set of the project).
inline double NowSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline void MemcpyBench(benchmark::State& state, size_t bytes) {
  std::vector<char> a(bytes, 1), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Mean seconds per call of `f`, warmed up once, then called in growing
// batches until at least `minSeconds` have passed.
template <class F>
double SecondsPerCall(F&& f, double minSeconds = 0.1) {
  f();
  int64_t calls = 0, batch = 1;
  const double start = NowSeconds();
  double elapsed = 0;
  while (elapsed < minSeconds) {
    for (int64_t i = 0; i < batch; ++i) f();
    calls += batch;
    batch *= 2;
    elapsed = NowSeconds() - start;
  }
  return elapsed / static_cast<double>(calls);
}

// A copy of `bytes` bytes between two buffers of their own, as a reference.
class MemcpyReference {
 public:
  explicit MemcpyReference(size_t bytes) : a_(bytes, 1), b_(bytes) {}
  void operator()() {
    std::memcpy(b_.data(), a_.data(), a_.size());
    benchmark::DoNotOptimize(b_.data());
    benchmark::ClobberMemory();
  }

 private:
  std::vector<char> a_, b_;
};

// Runs `routine` once per iteration as the benchmark's body and reports the
// counter `name`: the routine's mean time over `reference`'s, the
// reference timed in the same run just before.
template <class Routine, class Reference>
void RunWithRatio(benchmark::State& state, const char* name, Routine&& routine, Reference&& reference) {
  const double referenceSeconds = SecondsPerCall(reference);
  const double start = NowSeconds();
  for (auto _ : state) routine();
  const double seconds = NowSeconds() - start;
  if (state.iterations() > 0)
    state.counters[name] = seconds / static_cast<double>(state.iterations()) / referenceSeconds;
}

// The same against a fixed time in seconds (the share of the 20 ms tick).
template <class Routine>
void RunWithShare(benchmark::State& state, const char* name, Routine&& routine, double budgetSeconds) {
  const double start = NowSeconds();
  for (auto _ : state) routine();
  const double seconds = NowSeconds() - start;
  if (state.iterations() > 0)
    state.counters[name] = seconds / static_cast<double>(state.iterations()) / budgetSeconds;
}

