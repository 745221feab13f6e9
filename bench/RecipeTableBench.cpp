// The recipe table and its lists: reading a full cmpnent file of 17,000
// records (935,000 bytes) against reading its bytes alone (counter
// x_read_bytes; the aim is at most 1.5), and the slowest list rule, a class
// walk over the 16,999 walked records with the advanced skill test of each
// (counter tick_share of the 20 ms tick; the aim is at most 0.05).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "testkit/CraftData.h"
#include "world/crafting/CraftRecipeLists.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/role/Tqo_Role.h"

namespace recipe_table_bench {

// 17,000 records, every one of class 59 with materials and an advanced
// requirement, so that the advanced-tool walk tests each.
std::string FullRecipeFile() {
  std::string file;
  file.reserve(static_cast<size_t>(kMaxRecipes) * kRecipeRecordSize);
  for (int32_t i = 0; i < kMaxRecipes; ++i)
    file += testkit::CraftRecipeRecord({.product = static_cast<uint16_t>(59000 + i % 1000),
                                        .materials = {{44008, 1}},
                                        .level = 1,
                                        .requirements = {{210070, static_cast<uint16_t>(1 + i % 50)}}});
  return file;
}

void BM_LoadRecipeTable(benchmark::State& state) {
  testing_support::TempDir dir;
  dir.Write("cmpnent.dat", FullRecipeFile());
  const std::string path = dir.File("cmpnent.dat");
  TZil_ComPos* table = new TZil_ComPos;
  RunWithRatio(
      state, "x_read_bytes",
      [&] {
        table->Load(path);
        benchmark::DoNotOptimize(table->Count());
      },
      [&] {
        std::string data;
        platform::ReadWholeFile(path, data);
        benchmark::DoNotOptimize(data.data());
      });
  delete table;
}
BENCHMARK(BM_LoadRecipeTable)->Unit(benchmark::kMillisecond);

void BM_AdvancedToolList(benchmark::State& state) {
  testing_support::TempDir dir;
  dir.Write("cmpnent.dat", FullRecipeFile());
  CreateGlobal(StageLifetime(), Role, "Role");
  CreateGlobal(ProgramLifetime(), CraftRecipeTable, "CraftRecipeTable");
  CraftRecipeTable->Load(dir.File("cmpnent.dat"));
  for (size_t i = 0; i < Role->SecondTierSkills.size(); ++i)
    Role->SecondTierSkills[i] = {.Grade = static_cast<uint8_t>(i % 3 + 1), .Kind = static_cast<uint8_t>(i + 1), .Level = 1};
  Role->SecondTierSkills[15] = {.Grade = 1, .Kind = 8, .Level = 2};  // a few pass: the walk visits all
  // Tool 45205: class 59, offsets 101..130.
  RunWithShare(
      state, "tick_share",
      [] {
        const TRecipeList list = ListRecipesForKind(45205);
        benchmark::DoNotOptimize(list.Rows.data());
      },
      kTickSeconds);
  FreeGlobal(&CraftRecipeTable);
  EndAllLifetimes();
}
BENCHMARK(BM_AdvancedToolList)->Unit(benchmark::kMillisecond);

}  // namespace recipe_table_bench
