#include "testkit/MapTableWriter.h"

#include "platform/Files.h"
#include "text/StringTables.h"

namespace testkit {

const std::array<GivenPlaceName, 27> kGivenPlaceNames = {{
    {0, "高昌"},      {1, "高昌迷宫"},  {2, "星宿海"},   {3, "西夏城门"}, {4, "西夏市街"}, {31, "华山"},
    {36, "少林寺"},   {52, "山洞迷宫"}, {91, "终南山"},  {92, "后山"},    {105, "地图迷宫"}, {108, "野外"},
    {138, "京城城门"}, {173, "破军城"}, {178, "破军城寨"}, {194, "卧房"},  {197, "西域"},   {208, "百花村"},
    {214, "码头"},    {225, "桃花岛"},  {243, "大理镇"},  {247, "村庄"},   {248, "城镇"},   {292, "峨嵋迷宫"},
    {317, "探险迷宫"}, {327, "河道迷宫"}, {347, "大理镇二"},
}};

namespace {

constexpr std::array<const char*, 12> kRegionNames = {
    "野外", "大漠", "港口", "赤嵌", "东北", "农田", "西伯利亚", "云南", "新疆", "外国市集", "苗族市集", "回族市集",
};

constexpr TPlaceNameRun kRuns[] = {
    {1000, 1000, 108},   {2000, 2000, 108},   {3000, 3000, 108},   {4000, 4000, 108},   {5000, 5000, 108},
    {6000, 6000, 197},   {1100, 1100, 0},     {1101, 1177, 1},     {1200, 1205, 2},     {1300, 1300, 3},
    {1301, 1305, 4},     {2202, 2202, 31},    {2400, 2402, 36},    {2600, 2699, 52},    {2800, 2800, 138},
    {9001, 9020, 105},   {9601, 9601, 173},   {9606, 9606, 173},   {9701, 9701, 178},   {10100, 10100, 214},
    {10200, 10200, 214}, {10300, 10300, 214}, {10301, 10302, 225}, {11200, 11335, 292}, {12000, 12200, 317},
    {14000, 14060, 327}, {21000, 21000, 208}, {22000, 22000, 243}, {22004, 22004, 347}, {3703, 3703, 194},
};

constexpr TRegionOrigin kOrigins[] = {
    {1000, 0, 0},      {2000, 12800, 0},  {3000, 0, 9600},      {4000, 12800, 9600}, {5000, 25600, 0},
    {1300, 0, 2400},   {1308, 8000, 0},   {4311, 13440, 10080}, {9020, 7200, 7296},  {2640, 4000, 1800},
    {2640, 4800, 2400},
};

void MapTableWriterPutU16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

}  // namespace

std::string EncodeMapTables(const TMapTables& tables) {
  std::string out = "QMAP";
  out.push_back(static_cast<char>(tables.RegionNames.size()));
  for (const std::string& name : tables.RegionNames) {
    const size_t n = name.size() < 255 ? name.size() : 255;
    out.push_back(static_cast<char>(n));
    out.append(name, 0, n);
  }
  MapTableWriterPutU16(out, static_cast<uint32_t>(tables.Runs.size()));
  for (const TPlaceNameRun& run : tables.Runs) {
    MapTableWriterPutU16(out, run.First);
    MapTableWriterPutU16(out, run.Last);
    MapTableWriterPutU16(out, run.Entry);
  }
  MapTableWriterPutU16(out, static_cast<uint32_t>(tables.Origins.size()));
  for (const TRegionOrigin& origin : tables.Origins) {
    MapTableWriterPutU16(out, origin.Map & 0xFFFF);
    MapTableWriterPutU16(out, origin.Map >> 16);
    MapTableWriterPutU16(out, origin.X);
    MapTableWriterPutU16(out, origin.Y);
  }
  return out;
}

TMapTables SampleMapTables() {
  TMapTables t;
  for (size_t i = 0; i < kRegionNames.size(); ++i) t.RegionNames[i] = kRegionNames[i];
  t.Runs.assign(std::begin(kRuns), std::end(kRuns));
  t.Origins.assign(std::begin(kOrigins), std::end(kOrigins));
  return t;
}

void SetGivenPlaceNames(TStringTables& tables) {
  for (const GivenPlaceName& e : kGivenPlaceNames) tables.SceneNames[static_cast<size_t>(e.index)] = e.text;
}

bool WriteSampleMapTables(const std::string& dataFolder) {
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath("dat\\MapTables.dat"));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  return platform::WriteFileAtomic(path, EncodeMapTables(SampleMapTables()));
}

}  // namespace testkit
