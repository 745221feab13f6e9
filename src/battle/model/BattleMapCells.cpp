#include "battle/model/BattleMapCells.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "battle/model/TVH_Fight.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

namespace battle_map_cells {

// One run of cells: rows r0..r1 by columns c0..c1 (inclusive).
struct TCellRun {
  int32_t r0 = 0, r1 = 0, c0 = 0, c1 = 0;
};

// A map's cells written as the designers list them: groups separated by
// ";", each "rows: columns", rows a single row or "a..b", columns a list
// of single columns or "a..b" separated by ",". Kept as text so the lists
// read exactly as they were handed over; each is parsed once.
struct TMapCells {
  int32_t map;
  std::string_view cells;
};

bool ReadNumber(std::string_view text, size_t& at, int32_t& value) {
  while (at < text.size() && text[at] == ' ') ++at;
  const size_t start = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') value = value * 10 + (text[at++] - '0');
  return at > start;
}

// "a" or "a..b".
bool ReadRange(std::string_view text, size_t& at, int32_t& first, int32_t& last) {
  if (!ReadNumber(text, at, first)) return false;
  last = first;
  if (text.substr(at, 2) == "..") {
    at += 2;
    return ReadNumber(text, at, last);
  }
  return true;
}

std::vector<TCellRun> Parse(std::string_view text) {
  std::vector<TCellRun> runs;
  size_t at = 0;
  while (at < text.size()) {
    int32_t r0 = 0, r1 = 0;
    if (!ReadRange(text, at, r0, r1)) break;
    while (at < text.size() && text[at] == ' ') ++at;
    if (at >= text.size() || text[at] != ':') break;
    ++at;
    for (;;) {
      int32_t c0 = 0, c1 = 0;
      if (!ReadRange(text, at, c0, c1)) return runs;
      runs.push_back({r0, r1, c0, c1});
      while (at < text.size() && text[at] == ' ') ++at;
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      break;
    }
    if (at < text.size() && text[at] == ';') ++at;
  }
  return runs;
}

// A table parsed once: per map its runs.
struct TParsedTable {
  struct TEntry {
    int32_t map = 0;
    std::vector<TCellRun> runs;
  };
  std::vector<TEntry> entries;

  template <size_t N>
  explicit TParsedTable(const std::array<TMapCells, N>& source) {
    entries.reserve(N);
    for (const TMapCells& m : source) entries.push_back({m.map, Parse(m.cells)});
  }
  bool Holds(int32_t map, int32_t row, int32_t column) const {
    for (const TEntry& e : entries) {
      if (e.map != map) continue;
      for (const TCellRun& r : e.runs)
        if (row >= r.r0 && row <= r.r1 && column >= r.c0 && column <= r.c1) return true;
      return false;
    }
    return false;
  }
};

constexpr std::array<TMapCells, 3> kArenaMarks = {{
    {1711100, "50: 38..41; 51: 69..72"},
    {1711400, "30: 36..39; 44..47: 33"},
    {1711700, "38: 32..35, 59..62"},
}};

constexpr std::array<TMapCells, 19> kArenaTeleports = {{
    {1710900, "28: 25..28; 39..40: 44..45"},
    {1711000, "10..11: 24..25; 47..48: 34..35"},
    {1711100, "81: 57..60"},
    {1711200, "24: 23..26; 42..43: 27..28"},
    {1711300, "39..40: 24..25; 63: 47..50"},
    {1711400, "40..41: 55..56"},
    {1711500, "18: 22..25; 59..60: 52..53"},
    {1711600, "34: 45..47; 35: 45; 72..73: 57..58"},
    {1711700, "59: 46..49"},
    {1711800, "14..15: 23..24; 34..35: 43..44; 38: 27; 39: 28; 40: 29; 41: 30"},
    {1711900, "10..11: 19..20; 22: 34; 23: 35; 24: 36; 25: 37; 29: 19; 30: 19..20; 31: 20"},
    {1712000, "27: 39; 28: 40; 29: 41; 30: 42; 31: 24; 32: 25; 33: 26; 34: 27"},
    {1712100, "17: 22..25; 45..46: 35..36"},
    {1712200, "16: 26; 17: 26..27; 18: 27; 28: 39; 29: 40; 30: 21..22, 41; 31: 21..22, 42"},
    {1712300, "15..16: 23..24; 30: 41; 31: 42; 32: 43; 33: 44; 42: 31; 43: 32; 44: 33; 45: 34"},
    {1712400, "30..31: 21..22; 33..36: 43; 43: 32; 44: 33; 45: 34; 46: 35"},
    {1712500, "15: 16..19; 29: 40; 30: 41; 31: 42; 32: 43; 44..45: 33..34"},
    {1712600, "18: 30; 19: 31; 20: 32; 21: 33; 35: 25; 36: 26; 37: 27; 38: 28"},
    {1712700, "21..22: 14..15; 30: 41; 31: 42; 32: 43; 33: 44; 43: 32; 44: 33; 45: 34; 46: 35"},
}};

constexpr std::array<TMapCells, 12> kTeleports25 = {{
    {1733700, "21..28: 17; 58: 47..52"},
    {1733800, "21: 31..37; 52..53: 38..41"},
    {1734200, "23..24: 38..42; 103: 68..72"},
    {1734300, "35..36: 42..44; 59..60: 43..46"},
    {1734400, "28..29: 30..33; 56..57: 38..42"},
    {1734500, "39..40: 42..44; 73..77: 91..92"},
    {1734600, "42: 51..59; 77: 58..64"},
    {1735700, "39: 42..46; 89..90: 56..59"},
    {1735800, "12: 17..22; 23: 14..17"},
    {1736100, "45: 44..52; 105: 63..71"},
    {1736200, "45..48: 55..56; 57..58: 44..48"},
    {1736300, "37..40: 31..32; 41..51: 53"},
}};

constexpr std::array<TMapCells, 11> kTeleports19 = {{
    {17128, "60..67: 19; 72..75: 98"},
    {17129, "15: 16..20; 16..18: 16; 39..43: 28; 46..50: 95"},
    {17164, "20..21: 29..31; 37..39: 43"},
    {17165, "21: 33; 22: 34; 23: 35; 24: 36; 25: 37; 26: 38; 35..37: 46..47; 45: 34..37; 46: 35..36"},
    {17166, "18: 30; 19: 31; 20: 32; 21: 33; 22: 34; 23: 35; 24: 36; 34: 24; 35: 25; 36: 26; 37: 27; 38: 28; "
            "40: 42; 41: 41; 42: 40; 43: 39"},
    {17167, "29: 22; 30..31: 21..22; 40..44: 38"},
    {17168, "10..11: 19..21; 19..20: 12..13; 21: 12..13, 33; 22: 34; 23: 35; 24: 36; 25: 37; 28: 18; "
            "29: 18..19; 30: 19..20; 31: 20"},
    {17169, "15: 16..20; 16..18: 16; 28: 39; 29: 40; 30: 41; 31: 42; 32: 43; 33: 44; 34: 45"},
    {17170, "18: 29; 19: 30; 20: 31; 21: 14..15, 32; 22: 14..15, 33; 23: 14..15; 33..37: 42..43"},
    {17171, "30..31: 21..22, 41; 32: 21..22, 41..42; 33: 42..43; 34..36: 43; 43: 32; 44: 33; 45: 34; 46: 35; "
            "47: 36"},
    {17172, "15..16: 23..25; 42: 31..32; 43: 32..33; 44: 33..34; 45: 34..35"},
}};

// The war maps' areas: a rectangle without a hole, and single extra cells.
struct TWarMapArea {
  int32_t mapA, mapB;
  TCellRun area, hole;
  std::array<std::array<int32_t, 2>, 2> extra;  // (row, column); row 0 = none
};
constexpr std::array<TWarMapArea, 5> kWarMapAreas = {{
    {9606, 9606, {81, 88, 100, 106}, {82, 83, 101, 102}, {}},
    {9607, 9607, {82, 88, 99, 107}, {82, 83, 100, 101}, {}},
    {9608, 9612, {86, 94, 104, 113}, {87, 88, 105, 106}, {{{88, 93}, {119, 93}}}},
    {9609, 9613, {81, 88, 99, 106}, {82, 83, 100, 101}, {}},
    {9610, 9611, {82, 88, 100, 108}, {82, 83, 100, 101}, {}},
}};

bool InRun(const TCellRun& r, int32_t row, int32_t column) {
  return row >= r.r0 && row <= r.r1 && column >= r.c0 && column <= r.c1;
}

// The exit points of war kinds 28 and 29: (row, column) pairs; a pair with
// a negative member never matches (the lists were written that way).
struct TExitPoints {
  int32_t type, map;
  std::array<std::array<int32_t, 2>, 12> pairs;
  int32_t count;
};
constexpr std::array<TExitPoints, 11> kExitPoints = {{
    {1, 1739000, {{{0, 34}, {-34, 0}, {-46, -34}, {-34, -46}, {0, -34}, {34, -20}, {38, 20}, {38, 16}}}, 8},
    {1, 1739100, {{{34, 42}, {16, 38}, {20, 30}, {-18, 42}, {-16, 16}, {-34, 22}, {-38, -22}, {-38, -16},
                   {-34, -42}, {-16, -30}, {-16, -38}, {22, -42}}}, 12},
    {1, 1739200, {{{16, -16}, {34, -38}, {38, 0}, {38, 38}, {38, 8}, {46, 30}, {30, 46}, {8, 41}}}, 8},
    {1, 1739300, {{{25, 38}, {-4, 33}, {-21, 46}, {-8, 30}, {-30, 8}, {-46, 38}, {-38, 0}, {-38, -38},
                   {-38, -8}, {-46, -30}, {-30, -46}, {-8, -33}}}, 12},
    {1, 1739400, {{{-21, -38}, {-4, -41}, {25, -46}, {8, -30}, {30, -8}, {46, 0}, {34, 25}, {25, 34}}}, 8},
    {1, 1739500, {{{0, 25}, {-25, 0}, {-34, -25}, {-25, -34}, {0, -25}, {25, -17}, {27, 17}, {27, 11}, {27, 31},
                   {11, 27}, {17, 22}, {-14, 31}}}, 12},
    {1, 1739600, {{{-11, 11}, {-17, 17}, {-27, -17}, {-27, -11}, {-27, -31}, {-11, -22}, {-14, -27}, {15, -31},
                   {11, -11}, {27, -28}, {28, 0}, {28, 28}}}, 12},
    {2, 1595100, {{{-28, -6}, {-34, -22}, {-22, -34}, {-6, -24}, {-14, -28}, {-2, -28}, {18, -34}, {6, -22}}}, 8},
    {2, 1739000, {{{28, 6}, {34, 22}, {22, 34}, {6, 32}}}, 4},
    {2, 1739200, {{{18, 28}, {-2, 24}, {-14, 34}, {-6, 22}}}, 4},
    {2, 1739400, {{{-22, 6}, {-34, 28}, {-28, 0}, {-28, -28}}}, 4},
}};

int32_t BattleMap() { return VH_Fight ? VH_Fight->battleMapId : 0; }

const TParsedTable& Table(int which) {
  static const TParsedTable arena(kArenaMarks);
  static const TParsedTable teleports(kArenaTeleports);
  static const TParsedTable teleports25(kTeleports25);
  static const TParsedTable teleports19(kTeleports19);
  switch (which) {
    case 0: return arena;
    case 1: return teleports;
    case 2: return teleports25;
    default: return teleports19;
  }
}

}  // namespace battle_map_cells

bool InWarMapArea(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  const int32_t map = BattleMap();
  for (const TWarMapArea& a : kWarMapAreas) {
    if (map != a.mapA && map != a.mapB) continue;
    for (const auto& cell : a.extra)
      if (cell[0] != 0 && row == cell[0] && column == cell[1]) return true;
    return InRun(a.area, row, column) && !InRun(a.hole, row, column);
  }
  return false;
}

bool IsArenaMarkCell(int32_t row, int32_t column) {
  return VH_Fight && battle_map_cells::Table(0).Holds(battle_map_cells::BattleMap(), row, column);
}

bool IsExitCell(int32_t row, int32_t column, int32_t warKind, int32_t type) {
  using namespace battle_map_cells;
  if (!VH_Fight || (warKind != 28 && warKind != 29)) return false;
  if (row < 0 || column < 0) return false;
  const int32_t map = BattleMap();
  for (const TExitPoints& e : kExitPoints) {
    if (e.type != type || e.map != map) continue;
    for (int32_t k = 0; k < e.count; ++k)
      if (e.pairs[k][0] == row && e.pairs[k][1] == column) return true;
  }
  return false;
}

bool IsTeleportMarkCell(int32_t row, int32_t column) {
  return VH_Fight && battle_map_cells::Table(1).Holds(battle_map_cells::BattleMap(), row, column);
}

bool IsTeleportMarkCell25(int32_t row, int32_t column) {
  return VH_Fight && battle_map_cells::Table(2).Holds(battle_map_cells::BattleMap(), row, column);
}

bool IsTeleportMarkCell19(int32_t row, int32_t column) {
  const Tqo_Man* own = OwnMan();
  return VH_Fight && own && battle_map_cells::Table(3).Holds(own->MapNo, row, column);
}
