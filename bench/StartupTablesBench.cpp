// The data-file checksum reads 17 files twice after every login; the item
// table is loaded and indexed once at start-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "shell/DataChecksums.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"

namespace {

struct ScratchFolder {
  ScratchFolder() {
    path = "/tmp/qobench-" + std::to_string(::getpid()) + "/";
    platform::CreateDirectories(path + "Dat");
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  std::string path;
};

void BM_FileChecksum(benchmark::State& state) {
  ScratchFolder folder;
  std::string data(8u << 20, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 131 + 7);
  platform::WriteFileAtomic(folder.path + "Dat/big.bin", data);
  const uint8_t mode = static_cast<uint8_t>(state.range(0));
  for (auto _ : state) {
    uint32_t sum = 0;
    std::string fault;
    benchmark::DoNotOptimize(FileChecksum(folder.path + "Dat/big.bin", mode, sum, fault));
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_FileChecksum)->Arg(0)->Arg(1)->Arg(2);

void BM_LoadItemTable(benchmark::State& state) {
  ScratchFolder folder;
  std::string file = testkit::ItemFileHeader();
  for (int i = 1; i < 20000; ++i) file += testkit::ItemFileRecord(static_cast<uint16_t>(i), "item");
  platform::WriteFileAtomic(folder.path + "Dat/Item3.dat", file);
  SetDataFolders(folder.path);
  for (auto _ : state) {
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  FreeGlobal(&ItemIdIndex);
  FreeGlobal(&ItemTable);
}
BENCHMARK(BM_LoadItemTable)->Unit(benchmark::kMillisecond);

}  // namespace
