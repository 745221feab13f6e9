#include "sea/model/SeaGeometry.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/MapGeometry.h"
#include "scene/Tqo_SceneCtrl.h"
#include "text/StringConstants.h"

TSineTable SeaSineTable{};

namespace {
uint16_t CurrentMap() { return SceneCtrl ? SceneCtrl->MapNumber : 0; }
}  // namespace

uint8_t DirectionOctant(int64_t x, int64_t y, int64_t tx, int64_t ty) {
  // The sector of the target seen from the start is the walker's facing
  // from the start toward the target: one set of sign rules for the map.
  return FacingOf8(x, y, tx, ty);
}

namespace {
// T[r] = the nearest integer to 100 tan(r degrees) for r = 1..89, and
// 65535 for 90 (index 0 unused).
constexpr std::array<uint16_t, 91> kTangents = {
    0,    2,    3,    5,    7,    9,    11,   12,   14,   16,   18,   19,   21,   23,   25,   27,   29,   31,   32,
    34,   36,   38,   40,   42,   45,   47,   49,   51,   53,   55,   58,   60,   62,   65,   67,   70,   73,   75,
    78,   81,   84,   87,   90,   93,   97,   100,  104,  107,  111,  115,  119,  123,  128,  133,  138,  143,  148,
    154,  160,  166,  173,  180,  188,  196,  205,  214,  225,  236,  248,  261,  275,  290,  308,  327,  349,  373,
    401,  433,  470,  514,  567,  631,  712,  814,  951,  1143, 1430, 1908, 2864, 5729, 65535};

const auto& kNumerals = NumeralTexts;
}  // namespace

uint16_t HeadingDegrees(uint8_t direction, int64_t x, int64_t y, int64_t tx, int64_t ty) {
  if (ty == y) return tx >= x ? 90 : 270;
  const float ratio = static_cast<float>(std::llabs(x - tx)) / static_cast<float>(std::llabs(y - ty));
  if (ratio == 0) return 0;
  int32_t r = 0;
  for (int32_t i = 1; i <= 90; ++i) {
    if (ratio <= static_cast<float>(kTangents[static_cast<size_t>(i)]) / 100.0f) {
      r = i;
      break;
    }
  }
  if (r == 0) return 0;
  int32_t h = 0;
  switch (direction) {
    case 0: h = tx > x ? r : 360 - r; break;
    case 1: h = 360 - r; break;
    case 2: h = ty > y ? 180 + r : 360 - r; break;
    case 3: h = 180 + r; break;
    case 4: h = tx > x ? 180 - r : 180 + r; break;
    case 5: h = 180 - r; break;
    case 6: h = ty > y ? 180 - r : r; break;
    case 7: h = r; break;
    default: h = 0; break;
  }
  return static_cast<uint16_t>(h);
}

bool IsInHarbourRect(uint16_t map, int64_t x, int64_t y) {
  struct THarbour {
    uint16_t Map;
    int32_t Left, Top, Right, Bottom;
  };
  static constexpr THarbour kHarbours[] = {{9801, 10320, 1776, 10512, 2016},
                                           {9804, 1200, 4704, 1487, 5072},
                                           {9812, 10944, 8736, 11088, 9120},
                                           {9813, 9936, 720, 10176, 912},
                                           {9823, 11616, 4752, 11808, 5040}};
  for (const THarbour& h : kHarbours)
    if (h.Map == map) return x >= h.Left && x < h.Right && y >= h.Top && y < h.Bottom;
  return false;
}

bool IsInHarbourRect(int64_t x, int64_t y) { return IsInHarbourRect(CurrentMap(), x, y); }

std::string SeaAreaName(uint16_t map) {
  if (map == 9853) return "艋舯港";
  if (map == 9854) return "赤嵌港";
  const int32_t m = map % 9800;
  if (m >= 1 && m <= 10) return std::string("第") + kNumerals[m - 1] + "海域";
  if (m >= 11 && m <= 30) {
    const int32_t ones = m % 10 == 0 ? 10 : m % 10;
    return std::string("第") + kNumerals[m / 10 - 1] + kNumerals[ones - 1] + "海域";
  }
  return {};
}

std::string SeaAreaName() { return SeaAreaName(CurrentMap()); }

int32_t SeaAreaIndexOfName(const std::string& numeral) {
  for (int32_t i = 0; i < 10; ++i)
    if (numeral == kNumerals[i]) return i + 1;
  return 0;
}

void BuildSineTable() {
  for (size_t i = 0; i <= 360; ++i) SeaSineTable[i] = -std::sin(static_cast<double>(i) * std::numbers::pi / 180.0);
}
