// The catalogue of self-made arts arrives with the world entry in eight
// chunks of 2,700 24-byte records; decoding them into the catalogue is
// measured against a memcpy of the same bytes (counter memcpy_ratio, at
// most 3).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "world/arts/LBW_KFManager.h"

namespace {

void BM_SelfMadeCatalogue(benchmark::State& state) {
  constexpr size_t kChunks = 8;
  std::vector<std::string> chunks;
  for (size_t c = 0; c < kChunks; ++c) {
    std::string data(LBW_KFManager::kChunkRecords * TSelfMadeArt::kBytes, '\0');
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 37 + c);
    chunks.push_back(std::move(data));
  }
  LBW_KFManager catalogue;
  RunWithRatio(
      state, "memcpy_ratio",
      [&] {
        for (size_t c = 0; c < kChunks; ++c) catalogue.LoadSelfMadeChunk(c, chunks[c]);
        benchmark::DoNotOptimize(catalogue.SelfMadeArts.data());
      },
      MemcpyReference(kChunks * chunks[0].size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunks * chunks[0].size()));
}
BENCHMARK(BM_SelfMadeCatalogue);

}  // namespace
