// The map's event pack: parsing a full pack (3,200 objects, 2,048 events and
// conditions, 3,200 effects) beside the LZSS decode of its two entries
// (x_lzss); loading a text table beside inflating the same stream with zlib
// alone (x_inflate); 10,000 event-text lookups over 50,000 index entries
// beside as many std::unordered_map lookups (x_unordered_map). Meaningful
// only in a Release build.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <unordered_map>

#include "BenchSupport.h"
#include "core/Lifetime.h"
#include "media/Lzss.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"
#include "testkit/EventPackWriter.h"

namespace {

struct FullPack {
  FullPack() {
    std::vector<TZil_Object> objects;
    for (int i = 0; i < 3200; ++i) {
      TZil_Object o;
      o.ObjID = i;
      o.PicId = 500 + i % 7;
      o.objType = static_cast<uint8_t>(i % 4);
      o.CellX = i % 100, o.CellY = i / 100;
      o.ObjName = "object" + std::to_string(i);
      o.EventIds = {i % 2048, (i + 1) % 2048};
      objects.push_back(o);
    }
    std::vector<TZil_Event> events(2048);
    std::vector<TZil_Condition> conditions(2048);
    for (int i = 0; i < 2048; ++i) {
      events[static_cast<size_t>(i)].ConditionIds = {i};
      events[static_cast<size_t>(i)].EffectIds = {i, i + 1};
      TZil_Condition& c = conditions[static_cast<size_t>(i)];
      c.CondType = static_cast<uint8_t>(1 + i % 32);
      c.ItemReqs = {{1001, 1}};
      c.AttrReqs = {{1, 10}, {2, 20}};
    }
    std::vector<TZil_Effect> effects(3200);
    for (int i = 0; i < 3200; ++i) {
      TZil_Effect& f = effects[static_cast<size_t>(i)];
      f.EffType = static_cast<uint8_t>(1 + i % 36);
      f.IntListA = {1, 2, 3};
      f.IntListB = {4, 5};
      f.List0 = {{1, 2}};
      f.List2 = {{3, 4}};
      f.PairList = {{5, 6}};
    }
    objectEntry = testkit::PackedEntry(testkit::MapObjectFile("benchMap", objects));
    packEntry = testkit::PackedEntry(testkit::EventPackFile(events, conditions, effects));
  }
  std::string objectEntry, packEntry;
};

void BM_ParseFullPack(benchmark::State& state) {
  static FullPack pack;
  CreateGlobal(ProgramLifetime(), Zil_Event, "Zil_Event");
  CreateGlobal(ProgramLifetime(), Zil_objArray, "Zil_objArray");
  std::string a, b;
  auto decode = [&] {
    LzssDecodeEntry(pack.objectEntry, a);
    LzssDecodeEntry(pack.packEntry, b);
    benchmark::DoNotOptimize(a.data());
    benchmark::DoNotOptimize(b.data());
  };
  decode();
  RunWithRatio(
      state, "x_lzss",
      [&] {
        Zil_objArray->ClearAll();
        Zil_Event->ClearAll();
        Zil_objArray->ReadMapObjects(a);
        Zil_Event->ReadEventPack(b);
        Zil_Event->BuildObjectDirectories();
        benchmark::ClobberMemory();
      },
      decode);
  ProgramLifetime().End();
}
BENCHMARK(BM_ParseFullPack)->Unit(benchmark::kMillisecond);

std::vector<std::pair<int32_t, std::string>> ManyTexts(int n) {
  std::vector<std::pair<int32_t, std::string>> texts;
  for (int i = 0; i < n; ++i) texts.emplace_back(i * 3, "这是第" + std::to_string(i) + "句话。");
  return texts;
}

void BM_LoadTextTable(benchmark::State& state) {
  static const std::string entry = testkit::TextArchiveEntry(ManyTexts(50000));
  TZil_EventPack pack;
  const uint32_t unpacked = static_cast<uint8_t>(entry[0]) | static_cast<uint8_t>(entry[1]) << 8 |
                            static_cast<uint8_t>(entry[2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(entry[3])) << 24;
  const size_t streamAt = 12 + 10 * 50000;
  std::string out(unpacked, '\0');
  auto inflateOnly = [&] {
    z_stream z{};
    inflateInit2(&z, 16 + MAX_WBITS);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entry.data() + streamAt));
    z.avail_in = static_cast<uInt>(entry.size() - streamAt);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    inflate(&z, Z_FINISH);
    inflateEnd(&z);
    benchmark::DoNotOptimize(out.data());
  };
  RunWithRatio(state, "x_inflate", [&] { pack.LoadTextTable(1, entry); }, inflateOnly);
}
BENCHMARK(BM_LoadTextTable)->Unit(benchmark::kMillisecond);

void BM_EventTextLookups(benchmark::State& state) {
  TZil_EventPack pack;
  const auto texts = ManyTexts(50000);
  pack.LoadTextTable(2, testkit::TextArchiveEntry(texts));
  std::unordered_map<int32_t, std::string> map(texts.begin(), texts.end());
  std::string text;
  RunWithRatio(
      state, "x_unordered_map",
      [&] {
        for (int i = 0; i < 10000; ++i) pack.EventText(i * 15, text);
        benchmark::DoNotOptimize(text.data());
      },
      [&] {
        for (int i = 0; i < 10000; ++i) {
          auto it = map.find(i * 15);
          if (it != map.end()) text = it->second;
        }
        benchmark::DoNotOptimize(text.data());
      });
}
BENCHMARK(BM_EventTextLookups)->Unit(benchmark::kMillisecond);

}  // namespace
