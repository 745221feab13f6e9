// Lookups in a full players directory (2800 records), 1000 per iteration,
// of the record in the last slot: by id (the directory's hot path) and by
// name, beside a scan that upper-cases both names at every comparison, so
// the ratio can be read. The counter "tick_share" is the iteration's time
// as a share of the 20 ms tick: by id it must stay at most 0.05, by name at
// most 0.10. Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "core/SmallHelpers.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

constexpr int kLookups = 1000;

std::string NameOf(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "Player%04dXy", i);
  return name;
}

struct FullDirectory {
  FullDirectory() {
    for (int i = 0; i < Tqo_PlayerManager::kCapacity; ++i)
      SetPlayerName(*players.PlayerAt(players.AddPlayer(100000 + i)), NameOf(i));
  }
  Tqo_PlayerManager players;
};

void ReportDirectoryTickShare(benchmark::State& state) {
  ReportTickShare(state);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kLookups);
}

void BM_IndexOfIdLastOfFullDirectory(benchmark::State& state) {
  FullDirectory d;
  const int32_t last = 100000 + Tqo_PlayerManager::kCapacity - 1;
  for (auto _ : state) {
    for (int i = 0; i < kLookups; ++i) {
      benchmark::DoNotOptimize(last);
      benchmark::DoNotOptimize(d.players.IndexOfId(last));
    }
  }
  ReportDirectoryTickShare(state);
}
BENCHMARK(BM_IndexOfIdLastOfFullDirectory);

void BM_IndexOfNameLastOfFullDirectory(benchmark::State& state) {
  FullDirectory d;
  std::string wanted = NameOf(Tqo_PlayerManager::kCapacity - 1);
  for (char& c : wanted) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  for (auto _ : state) {
    for (int i = 0; i < kLookups; ++i) {
      benchmark::DoNotOptimize(wanted.data());
      benchmark::DoNotOptimize(d.players.IndexOfName(wanted));
    }
  }
  ReportDirectoryTickShare(state);
}
BENCHMARK(BM_IndexOfNameLastOfFullDirectory);

// What a directory without its name index costs: both names upper-cased at
// every comparison.
void BM_UpperCasingNameScanLastOfFullDirectory(benchmark::State& state) {
  FullDirectory d;
  const std::string wanted = NameOf(Tqo_PlayerManager::kCapacity - 1);
  for (auto _ : state) {
    for (int i = 0; i < kLookups; ++i) {
      int32_t found = -1;
      for (int32_t slot = 0; slot < d.players.Top; ++slot)
        if (UpperCaseAscii(d.players.PlayerAt(slot)->Name()) == UpperCaseAscii(wanted)) {
          found = slot;
          break;
        }
      benchmark::DoNotOptimize(found);
    }
  }
  ReportDirectoryTickShare(state);
}
BENCHMARK(BM_UpperCasingNameScanLastOfFullDirectory)->Unit(benchmark::kMillisecond);

}  // namespace
