#include "world/npcs/EventSpotTables.h"

#include <array>
#include <cstddef>

namespace {

constexpr uint16_t kEventSpotMapList[kEventSpotMaps] = {1000, 2000, 3000, 4000, 5000, 6000, 7000,
                                                8000, 9000, 9151, 9350, 9351, 9352};
// Spot j (0..19) of map m (0..12) stands at cell (18 + j, 16 + m) of 48
// pixels: on map 1000 the row north of the town square, around the
// arrival point (1100, 1000).
constexpr int32_t kEventSpotCell = 48, kEventSpotFirstColumn = 18, kEventSpotFirstRow = 16;

constexpr std::array<TEventSpot, kEventSpotCount> MakeEventSpots() {
  std::array<TEventSpot, kEventSpotCount> spots{};
  for (int32_t i = 0; i < kEventSpotCount; ++i) {
    const int32_t m = i / kEventSpotsPerMap, j = i % kEventSpotsPerMap;
    spots[static_cast<size_t>(i)] = {kEventSpotMapList[m], kEventSpotCell * (kEventSpotFirstColumn + j), kEventSpotCell * (kEventSpotFirstRow + m)};
  }
  return spots;
}

constexpr std::array<TEventSpot, kEventSpotCount> kEventSpots = MakeEventSpots();

constexpr TPracticeSpot kPracticeSpotTable[kPracticeSpotCount] = {
    {200, 1740, 1},  {300, 1700, 1},  {40, 1640, 1},   {140, 1580, 1},  {860, 1420, 2}, {960, 1380, 2},
    {720, 1320, 2},  {840, 1260, 2},  {1600, 1160, 3}, {1640, 1280, 3}, {1860, 1420, 3}, {2080, 1380, 3},
    {480, 940, 4},   {700, 860, 4},   {480, 780, 4},   {260, 860, 4},   {620, 260, 5},  {380, 200, 5},
    {620, 120, 5},   {800, 200, 5},   {2020, 340, 6},  {1980, 320, 6},  {1940, 300, 6}, {1900, 280, 6},
};

constexpr TEventSpot kWanderingSpotTable[kWanderingSpotCount] = {
    {3301, 702, 808},   {3302, 171, 399},   {3303, 2234, 1250}, {3304, 1536, 594}, {3305, 1074, 410},
    {3307, 1322, 682},  {1301, 1446, 450},  {1302, 2200, 604},  {1303, 2189, 731}, {1304, 1033, 795},
    {1305, 2159, 639},  {1306, 268, 294},   {8101, 1396, 612},  {8102, 948, 930},  {8103, 1507, 889},
    {8104, 1003, 513},  {8105, 719, 673},   {8106, 1293, 103},  {2801, 3455, 2003}, {2802, 1686, 610},
    {2803, 834, 418},   {10702, 1536, 818}, {10703, 729, 455},  {10704, 1495, 765},
};

}  // namespace

const TEventSpot* EventSpot(int32_t n) {
  return n >= 1 && n <= kEventSpotCount ? &kEventSpots[static_cast<size_t>(n - 1)] : nullptr;
}

int32_t EventSpotAt(int32_t x, int32_t y) {
  for (int32_t i = 0; i < kEventSpotCount; ++i)
    if (kEventSpots[static_cast<size_t>(i)].X == x && kEventSpots[static_cast<size_t>(i)].Y == y) return i + 1;
  return 0;
}

const TPracticeSpot* PracticeSpot(int32_t n) {
  return n >= 1 && n <= kPracticeSpotCount ? &kPracticeSpotTable[n - 1] : nullptr;
}

int32_t PracticeSpotAt(int32_t x, int32_t y) {
  for (int32_t i = 0; i < kPracticeSpotCount; ++i)
    if (kPracticeSpotTable[i].X == x && kPracticeSpotTable[i].Y == y) return i + 1;
  return 0;
}

const TEventSpot* WanderingSpot(int32_t n) {
  return n >= 1 && n <= kWanderingSpotCount ? &kWanderingSpotTable[n - 1] : nullptr;
}

const TEventSpot* WanderingSpotOnMap(uint16_t map) {
  for (const TEventSpot& s : kWanderingSpotTable)
    if (s.Map == map) return &s;
  return nullptr;
}

bool IsEventSpotMap(uint16_t map) {
  for (uint16_t m : kEventSpotMapList)
    if (m == map) return true;
  return false;
}

int32_t PlacedNpcRecordOf(int32_t kind) {
  if (kind >= 59000 && kind <= 59004) return kind - 59000;
  if (kind >= 59011 && kind <= 59024) return kind - 59006;
  if (kind == 60234) return 19;
  if (kind == 60235) return 20;
  return -1;
}
