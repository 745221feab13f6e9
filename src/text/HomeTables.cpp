#include "text/HomeTables.h"

#include <string>

namespace {

constexpr Rmek_HomeStyle kVillageBig = {"村庄大房子", 0, 2, 4000000, 9000000, 20000, 1000000};
constexpr Rmek_HomeStyle kVillageSmall = {"村庄小房子", 0, 1, 3600000, 6000000, 12500, 500000};
constexpr Rmek_HomeStyle kTownBig = {"城镇大房子", 0, 2, 6000000, 20000000, 40000, 2600000};
constexpr Rmek_HomeStyle kTownSmall = {"城镇小房子", 0, 1, 5000000, 12000000, 25000, 1400000};

constexpr Rmek_HomeStyle StyleOfSort(int style) {
  const Rmek_HomeStyle* sorts[kHomeStyleCount] = {
      &kVillageBig,   &kVillageBig,   &kVillageSmall, &kVillageSmall, &kVillageSmall,
      &kVillageSmall, &kVillageBig,   &kVillageBig,   &kVillageSmall, &kVillageSmall,
      &kVillageSmall, &kTownBig,      &kTownBig,      &kTownSmall,    &kTownSmall,
      &kTownSmall,    &kTownBig,      &kTownBig,      &kTownSmall,    &kTownSmall};
  Rmek_HomeStyle s = *sorts[style - 1];
  s.styleNumber = static_cast<uint8_t>(style);
  return s;
}

constexpr std::array<Rmek_HomeStyle, kHomeStyleCount> MakeHomeStyles() {
  std::array<Rmek_HomeStyle, kHomeStyleCount> styles{};
  for (int s = 1; s <= kHomeStyleCount; ++s) styles[static_cast<size_t>(s - 1)] = StyleOfSort(s);
  return styles;
}

struct Street {
  int16_t map;
  const char* name;
};

// In table order. The second character of "艋□小镇" is the GB white square.
constexpr Street kStreets[] = {
    {21000, "百花村"}, {21001, "雁阳村"},   {21002, "绿柳村"}, {21003, "剑芫村"},   {21004, "怀湘村"},
    {21005, "天禄村"}, {21006, "梅村"},     {21007, "欣合村"}, {22000, "大理镇"},   {22001, "京城小镇"},
    {22002, "西夏镇"}, {22003, "扬州小镇"}, {21008, "沁扬村"}, {21009, "青郎村"},   {22004, "艋□小镇"},
    {22005, "打狗小镇"}, {22006, "莞香镇"}};

constexpr PlotRect kVillagePlots[23] = {
    {2900, 120, 3060, 180},   {870, 120, 1030, 180},    {1300, 260, 1460, 320},   {1740, 400, 1900, 460},
    {2180, 545, 2340, 605},   {2905, 793, 3065, 853},   {440, 640, 600, 700},     {890, 783, 1050, 843},
    {2190, 1210, 2350, 1290}, {2595, 1355, 2755, 1415}, {3020, 1500, 3180, 1560}, {1110, 1570, 1290, 1630},
    {1545, 1705, 1705, 1785}, {1980, 1855, 2140, 1920}, {2400, 2000, 2565, 2060}, {2840, 2140, 3020, 2205},
    {530, 2010, 710, 2070},   {985, 2165, 1170, 2230},  {2565, 440, 2725, 520},   {1560, 770, 1780, 825},
    {1150, 885, 1330, 970},   {560, 1090, 760, 1170},   {140, 1250, 340, 1310}};

constexpr PlotRect kTownPlots[22] = {
    {2115, 199, 2315, 259},   {2565, 327, 2743, 407},   {2993, 481, 3170, 560},   {1570, 717, 1732, 777},
    {2000, 860, 2180, 920},   {2448, 990, 2608, 1070},  {2867, 1144, 3030, 1205}, {300, 1000, 480, 1060},
    {747, 1148, 947, 1208},   {1172, 1280, 1332, 1355}, {1330, 1995, 1510, 2067}, {1750, 2135, 1930, 2210},
    {898, 212, 1078, 280},    {460, 350, 640, 430},     {20, 500, 220, 580},      {1960, 1252, 2140, 1333},
    {1515, 1405, 1710, 1485}, {860, 1640, 1040, 1700},  {440, 1780, 600, 1858},   {20, 1928, 180, 2007},
    {2488, 1852, 2668, 1933}, {2065, 2000, 2245, 2080}};

constexpr int32_t kVillageLandPrice = 1000000;
constexpr int32_t kTownLandPrice = 3000000;
constexpr int32_t kVillageLandTax = 800000;
constexpr int32_t kTownLandTax = 1600000;

std::array<Rmek_EmptySpace, kBuiltInPlotCount> MakePlots() {
  std::array<Rmek_EmptySpace, kBuiltInPlotCount> plots;
  size_t n = 0;
  for (const Street& street : kStreets) {
    bool village = street.map < 22000;
    const PlotRect* areas = village ? kVillagePlots : kTownPlots;
    int count = village ? 23 : 22;
    for (int p = 1; p <= count; ++p) {
      Rmek_EmptySpace& plot = plots[n++];
      plot.street = street.map;
      plot.plotNumber = static_cast<uint8_t>(p);
      plot.plotName = std::string(street.name) + std::to_string(p) + "号";
      plot.landPrice = village ? kVillageLandPrice : kTownLandPrice;
      plot.clickArea = areas[p - 1];
      plot.landTax = village ? kVillageLandTax : kTownLandTax;
    }
  }
  return plots;
}

}  // namespace

constinit const std::array<Rmek_HomeStyle, kHomeStyleCount> HomeStyleTable = MakeHomeStyles();

const std::array<Rmek_EmptySpace, kBuiltInPlotCount>& EmptySpaceTable() {
  static const std::array<Rmek_EmptySpace, kBuiltInPlotCount> plots = MakePlots();
  return plots;
}

constinit const std::array<PlotPoint, kHouseDoorCount> HouseDoorPoints = {{
    // Town doors 1..22.
    {2274, 385},  {2716, 525},  {3156, 645},  {1736, 885},  {2176, 1025}, {2596, 1165}, {3036, 1325}, {116, 1047},
    {536, 1185},  {934, 1325},  {1516, 2185}, {1936, 2320}, {1256, 287},  {836, 447},   {396, 567},   {2356, 1347},
    {1896, 1485}, {1256, 1705}, {856, 1827},  {396, 1985},  {2876, 1925}, {2456, 2069},
    // Village doors 1..23.
    {3058, 311},  {960, 311},   {1436, 443},  {1876, 585},  {2280, 731},  {3056, 985},  {214, 689},   {656, 843},
    {1974, 1269}, {2374, 1409}, {2806, 1561}, {910, 1619},  {1336, 1765}, {1776, 1905}, {2202, 2061}, {2624, 2207},
    {316, 2085},  {756, 2225},  {2894, 521},  {1960, 813},  {1540, 965},  {936, 1185},  {496, 1325},
}};

const PlotPoint* HouseDoorPoint(int32_t street, int32_t door) {
  const bool village = (street / 1000) % 2 != 0;
  const int32_t count = village ? kVillageDoorCount : kTownDoorCount;
  if (door < 1 || door > count) return nullptr;
  return &HouseDoorPoints[static_cast<size_t>((village ? kTownDoorCount : 0) + door - 1)];
}

std::string StreetPlaceName(int32_t map) {
  for (const Street& street : kStreets)
    if (street.map == map) return street.name;
  return std::string();
}

const Rmek_EmptySpace* FindBuiltInPlot(int32_t street, int32_t plot) {
  for (const Rmek_EmptySpace& p : EmptySpaceTable())
    if (p.street == street && p.plotNumber == plot) return &p;
  return nullptr;
}

PlotRect HomeStyleCell(int32_t style) {
  constexpr int32_t kWidth = 170, kHeight = 113;
  int32_t column = 0, row = 0;
  if (style <= 7) column = style - 1;
  else if (style <= 14) column = style - 8, row = 1;
  else column = style - 15, row = 2;
  if (column < 0) column = 0;
  return {kWidth * column, kHeight * row, kWidth * column + kWidth, kHeight * row + kHeight};
}
