// The battle labels and effects ask the skill catalogue every frame: 1,000
// mixed SkillName / SkillIndexOf / SkillKind look-ups over a 3,000-record
// attribute and name table and a 2,700-record server list. The counter
// tick_share is their time over the 20 ms tick (budget 0.01, one core).
// Meaningful only in a Release build.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "testkit/SkillTables.h"
#include "world/arts/LBW_KFManager.h"

namespace {

constexpr int kRecords = 3000;
constexpr int kServerRecords = 2700;

void BM_SkillLookups(benchmark::State& state) {
  LBW_KFManager catalogue;
  std::vector<testkit::SkillNameSpec> names;
  std::vector<testkit::SkillAttributeSpec> attributes;
  for (int i = 0; i < kRecords; ++i) {
    const uint32_t id = 1000 + static_cast<uint32_t>(i) * 3;
    names.push_back({id, "武学" + std::to_string(i)});
    testkit::SkillAttributeSpec a;
    a.id = id;
    a.kind = static_cast<uint8_t>(i % 12);
    attributes.push_back(a);
  }
  catalogue.LoadNameTable(testkit::EncodeSkillNames(names));
  catalogue.LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));
  std::string server;
  for (int i = 0; i < kServerRecords; ++i)
    server += testkit::EncodeSelfMadeArt(
        testkit::SelfMadeArt(static_cast<uint16_t>(10000 + i * 30), static_cast<uint8_t>(i), "自创" + std::to_string(i)));
  catalogue.LoadSelfMadeChunk(0, server);

  // Ids of every kind: catalogue skills and moves, self-made arts and moves,
  // ids the tables lack.
  std::vector<int32_t> ids;
  for (int i = 0; i < 1000; ++i) {
    switch (i % 5) {
      case 0: ids.push_back(1000 + (i * 37 % kRecords) * 3); break;
      case 1: ids.push_back((1000 + (i * 53 % kRecords) * 3) * 100 + 2); break;
      case 2: ids.push_back(10000 + (i * 41 % kServerRecords) * 30); break;
      case 3: ids.push_back((10000 + (i * 29 % kServerRecords) * 30) * 100 + 1); break;
      default: ids.push_back(1001 + i * 3); break;
    }
  }
  size_t sink = 0;
  RunWithShare(
      state, "tick_share",
      [&] {
        for (size_t i = 0; i < ids.size(); ++i) {
          const int32_t id = ids[i];
          switch (i % 3) {
            case 0: sink += catalogue.SkillName(id).size(); break;
            case 1: sink += static_cast<size_t>(catalogue.SkillIndexOf(id) + 1); break;
            default: sink += catalogue.SkillKind(id); break;
          }
        }
        benchmark::DoNotOptimize(sink);
      },
      kTickSeconds);
}
BENCHMARK(BM_SkillLookups);

}  // namespace
