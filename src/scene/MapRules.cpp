#include "scene/MapRules.h"

#include <array>
#include <utility>

#include "scene/MapTables.h"
#include "text/StringTables.h"

namespace {

bool MapRulesIn(uint32_t map, uint32_t first, uint32_t last) { return map >= first && map <= last; }

// The maps with the day cycle, as runs of consecutive numbers.
constexpr std::pair<uint16_t, uint16_t> kDayCycleMaps[] = {
    {4, 4},         {14, 14},       {20, 24},       {56, 60},       {66, 66},       {88, 88},
    {1100, 1100},   {1200, 1205},   {1300, 1308},   {1400, 1401},   {1500, 1504},   {1510, 1510},
    {1600, 1607},   {1615, 1615},   {1700, 1702},   {1900, 1901},   {2100, 2102},   {2107, 2108},
    {2200, 2201},   {2203, 2203},   {2208, 2208},   {2210, 2217},   {2300, 2305},   {2400, 2402},
    {2412, 2414},   {2449, 2450},   {2500, 2501},   {2800, 2803},   {2806, 2810},   {2851, 2864},
    {3100, 3101},   {3103, 3103},   {3200, 3201},   {3300, 3308},   {3400, 3400},   {3500, 3501},
    {3505, 3509},   {3701, 3701},   {3706, 3706},   {3708, 3708},   {3800, 3802},   {3809, 3809},
    {4100, 4100},   {4108, 4109},   {4200, 4202},   {4300, 4302},   {4400, 4400},   {4500, 4501},
    {4506, 4506},   {4600, 4600},   {4802, 4802},   {4901, 4901},   {5100, 5100},   {5200, 5200},
    {5301, 5303},   {6100, 6100},   {6110, 6116},   {6200, 6200},   {6300, 6301},   {6304, 6304},
    {6400, 6400},   {6450, 6450},   {7101, 7102},   {7111, 7114},   {7201, 7201},   {7301, 7301},
    {7303, 7303},   {7305, 7305},   {7309, 7309},   {8100, 8106},   {8132, 8135},   {9601, 9613},
    {10100, 10102}, {10200, 10201}, {10300, 10301}, {10307, 10307}, {10309, 10309}, {10400, 10400},
    {10701, 10706}, {21000, 21000}, {22000, 22000},
};

constexpr std::array<TShichenLight, 12> kShichenLight = {{
    {22, 0, 3, 5},
    {48, 0, 3, 5},
    {58, 0, 0, 4},
    {62, 0, 0, 3},
    {65, 0, 0, 2},
    {68, 0, 0, 1},
    {72, 0, 0, 0},
    {68, 0, 0, 0},
    {64, 2, 0, 0},
    {58, 1, 0, 0},
    {48, 0, 0, 0},
    {26, 0, 2, 5},
}};

constexpr const char* kForbiddenActionNames[10] = {
    "组队", "PK", "切磋", "交易", "使用挪动仪", "使用凌波微步", "抓拿公敌", "叫战", "制作天命武器", "强化天命武器",
};

}  // namespace

bool IsWorldMode(uint8_t mode) {
  return mode == kTileMapMode || mode == kSceneMapMode || mode == kHeadquartersViewMode || mode == kHomeViewMode;
}

uint8_t SceneModeOfMap(uint32_t map, bool afterBattle) {
  const uint32_t hundreds = map / 100, thousands = map / 1000;
  if (hundreds == 96 || hundreds == 97) return kHeadquartersViewMode;
  if (!afterBattle && (map == 9902 || map == 9903)) return kTileMapMode;
  if (thousands == 23 || thousands == 24) return kHomeViewMode;
  if (map == 1000 || map == 2000 || map == 3000 || map == 4000) return kTileMapMode;
  if (thousands == 9 && !MapRulesIn(map, 9360, 9363)) return kTileMapMode;
  static constexpr uint32_t kEntryTileMaps[] = {7000, 8000, 6457, 8201, 15046, 5000, 6000, 7, 61, 109};
  static constexpr uint32_t kReturnTileMaps[] = {5000, 6000, 7000, 8000, 8201, 15046, 7, 61};
  if (afterBattle) {
    for (uint32_t m : kReturnTileMaps)
      if (m == map) return kTileMapMode;
  } else {
    for (uint32_t m : kEntryTileMaps)
      if (m == map) return kTileMapMode;
  }
  return kSceneMapMode;
}

int32_t MapAreaGroup(int32_t map) {
  if (map == 1 || map == 3) return 101;
  if (map == 8) return 28;
  if (map >= 15 && map <= 18) return map + 87;
  if (map >= 20 && map <= 24) return map + 91;
  if (map >= 25 && map <= 55 && map != 35) {
    // Pairs in three blocks: 25-34, 36-45, 46-55, five groups each.
    const int32_t start = map <= 34 ? 25 : map <= 45 ? 36 : 46;
    return 111 + (map - start) / 2;
  }
  if (map == 64) return 108;
  if (map == 1234 || map == 1235) return 107;
  if (map >= 4311 && map <= 4399) return 46;
  if (map >= 9001 && map <= 9020) return 201 + (map - 9001) / 5;
  if (map >= 9101 && map <= 9106) return map - 8890;
  if (map >= 9111 && map <= 9113) return 251;
  if (map == 9114) return 252;
  if (map >= 9151 && map <= 9160) return map - 8800;
  if (map >= 9201 && map <= 9210) return 217;
  if (map == 9211) return 218;
  if (map >= 9212 && map <= 9219) return 219;
  if (map >= 9501 && map <= 9517) return map - 9280;
  if (map >= 9601 && map <= 9605) return map - 9480;
  if (map >= 9606 && map <= 9610) return map - 9485;
  if (map == 9611 || map == 9711) return 125;
  if (map == 9612 || map == 9712) return 123;
  if (map == 9613 || map == 9713) return 124;
  if (map >= 9701 && map <= 9705) return map - 9580;
  if (map >= 9851 && map <= 9860) return map - 9400;
  return map > 100 ? map / 100 : 106;
}

bool MapHasDayCycle(uint32_t map) {
  if (MapRulesIn(map, 21000, 22999)) return true;
  for (const auto& [first, last] : kDayCycleMaps)
    if (MapRulesIn(map, first, last)) return true;
  return false;
}

std::string FloorSuffix(uint32_t map) { return std::string(map % 2 ? "1" : "2") + "\xBC\xD3"; }

std::string MapPlaceName(uint32_t map) {
  if (MapRulesIn(map, 23001, 23846)) return SceneName(247) + FloorSuffix(map);
  if (MapRulesIn(map, 24001, 24344)) return SceneName(248) + FloorSuffix(map);
  if (MapRulesIn(map, 15904, 15933)) return "迷宫" + std::to_string(map - 15903) + "层";
  if (MapRulesIn(map, 15935, 15949)) return "迷宫" + std::to_string(map - 15934) + "层";
  if (map == 4396) return SceneName(91) + SceneName(92);
  auto region = [](int64_t index) { return MapTables ? MapTables->RegionName(index) : std::string(); };
  if (map == 7000 || map == 8000) return region(0);
  if (map == 9000) return region(1);
  if (map == 9851 || map == 9852) return region(map - 9851 + 2);
  if (map == 9151) return region(4);
  if (MapRulesIn(map, 9501, 9529)) return region(5);
  if (MapRulesIn(map, 9350, 9355)) return region(map - 9350 + 6);
  const int32_t entry = MapTables ? MapTables->PlaceEntry(map) : -1;
  return entry >= 0 ? SceneName(entry) : std::string();
}

int32_t MusicKindOfMap(int32_t map, uint32_t clockMs) {
  const int32_t hundreds = map / 100;
  if (hundreds == 13 || hundreds == 28 || hundreds == 33 || hundreds == 81 || (map >= 20 && map <= 24) ||
      (map >= 56 && map <= 60))
    return 2;
  if (map >= 9801 && map <= 9899) return 3;
  return clockMs % 2 ? 1 : 4;
}

const char* MusicTrackOfKind(int32_t kind) {
  switch (kind) {
    case 1: return "BAK001";
    case 2: return "SCENE1";
    case 3: return "sea";
    case 4: return "SCENE2";
    default: return nullptr;
  }
}

uint32_t MapForbiddenMask(uint32_t map) {
  if (MapRulesIn(map, 15935, 15949)) return 0x20;
  if (map == 17369) return 0xFF;
  if (MapRulesIn(map, 17370, 17379)) return 0x47;
  return 0;
}

std::string ForbiddenActionNotice(uint8_t action) {
  if (action >= std::size(kForbiddenActionNames)) return {};
  return std::string("此场景无法") + kForbiddenActionNames[action];
}

int32_t HeadquartersSlot(uint32_t map) {
  if (MapRulesIn(map, 9601, 9605) || MapRulesIn(map, 9701, 9705)) return static_cast<int32_t>(map % 100);
  if (MapRulesIn(map, 9606, 9613)) return static_cast<int32_t>(map % 100) - 5;
  // Slots 11-13 would lie outside the owner table: these maps are the
  // headquarters of slots 6-8, like 9611-9613 whose area groups they share.
  if (MapRulesIn(map, 9711, 9713)) return static_cast<int32_t>(map % 100) - 5;
  return 0;
}

const TShichenLight& ShichenLight(uint32_t shichen) { return kShichenLight[shichen % kShichenLight.size()]; }
