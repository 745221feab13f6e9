#include "battle/model/BattleMapCells.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <limits>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_map_cells {

// The last row and column of the largest battle grid: no list reaches past
// it, and a question about any other cell is answered without a look.
constexpr int32_t kLastIndex = 250;
constexpr int32_t kAnyMapFirst = std::numeric_limits<int32_t>::min();
constexpr int32_t kAnyMapLast = std::numeric_limits<int32_t>::max();
constexpr uint8_t kObstacleCost = 99;
// The side-B kinds of the war mode's four gates (gate g: kGateKinds[g - 1]).
constexpr std::array<int32_t, 4> kGateKinds = {60329, 60330, 60331, 60332};

// --- Building the tables ----------------------------------------------------------------

// A block of rows row0..row1 by columns col0..col1.
struct TBlock {
  int16_t row0, row1, col0, col1;
};

// The blocks of one map.
template <size_t N>
constexpr std::array<TMapCellRange, N> OnMap(int32_t map, const TBlock (&blocks)[N]) {
  std::array<TMapCellRange, N> out{};
  for (size_t i = 0; i < N; ++i)
    out[i] = {map, map, blocks[i].row0, blocks[i].row1, blocks[i].col0, blocks[i].col1};
  return out;
}

// Single cells (row, column) of the maps map0..map1.
template <size_t N>
constexpr std::array<TMapCellRange, N> Cells(int32_t map0, int32_t map1, const int16_t (&cells)[N][2]) {
  std::array<TMapCellRange, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = {map0, map1, cells[i][0], cells[i][0], cells[i][1], cells[i][1]};
  return out;
}

// The entries, counting only while gate `gate` stands.
template <size_t N>
constexpr std::array<TMapCellRange, N> WhileGate(uint8_t gate, std::array<TMapCellRange, N> entries) {
  for (TMapCellRange& e : entries) e.gate = gate;
  return entries;
}

// The entries, counting only while the local fighter's row passes `test`
// against `row`.
template <size_t N>
constexpr std::array<TMapCellRange, N> WhileLocalRow(TLocalRowTest test, int16_t row,
                                                     std::array<TMapCellRange, N> entries) {
  for (TMapCellRange& e : entries) e.localRowTest = test, e.localRow = row;
  return entries;
}

// The exit pairs (row, column) of one type and battle map.
template <size_t N>
constexpr std::array<TExitPair, N> Pairs(int32_t type, int32_t map, const int32_t (&pairs)[N][2]) {
  std::array<TExitPair, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = {type, map, pairs[i][0], pairs[i][1]};
  return out;
}

// The parts one after another.
template <typename T, size_t... N>
constexpr std::array<T, (N + ...)> Join(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> out{};
  size_t at = 0;
  const auto put = [&](const auto& part) {
    for (const T& e : part) out[at++] = e;
  };
  (put(parts), ...);
  return out;
}

// --- The tables -------------------------------------------------------------------------

// The obstacles written into the terrain at load, per war kind: war kind 13
// on battle maps 9601..9605, war kind 20 on any battle map, war kind 14 on
// battle map 1713400.
constexpr auto kObstacles13 =
    Cells(9601, 9605, {{73, 52}, {75, 57}, {62, 54}, {67, 57}, {68, 55}, {30, 54}, {30, 51}, {36, 54}, {39, 55},
        {40, 52}, {73, 51}, {36, 77}, {33, 72}, {26, 69}, {20, 66}, {58, 72}, {33, 78}, {41, 76}, {43, 80}, {51, 57},
        {51, 54}, {58, 58}, {53, 49}, {48, 49}, {43, 51}, {83, 45}, {88, 48}, {88, 55}, {85, 72}, {90, 69}, {59, 83},
        {51, 83}, {20, 51}, {71, 83}, {27, 57}, {48, 58}, {75, 84}, {75, 82}, {77, 84}});
constexpr auto kObstacles20 =
    Cells(kAnyMapFirst, kAnyMapLast, {{32, 70}, {31, 55}, {58, 52}, {75, 62}, {65, 76}, {28, 55}, {77, 68}, {66, 72},
        {46, 54}, {43, 56}, {80, 54}, {82, 53}, {80, 74}, {74, 74}, {55, 80}, {53, 80}, {51, 80}, {49, 80}, {43, 54},
        {49, 54}, {77, 55}, {29, 60}, {33, 51}, {42, 65}, {42, 66}, {53, 53}, {79, 60}, {65, 49}, {65, 50}, {65, 51},
        {61, 63}, {61, 64}, {61, 65}, {61, 66}, {61, 67}, {90, 73}});
constexpr auto kObstacles14 =
    Cells(1713400, 1713400, {{24, 53}, {23, 57}, {46, 75}, {51, 66}, {60, 50}, {81, 53}, {83, 71}, {88, 78}, {63, 68},
        {53, 72}, {40, 66}, {30, 62}, {30, 76}, {39, 54}, {27, 49}, {38, 64}, {48, 65}, {78, 66}, {81, 63}, {84, 51},
        {53, 51}, {67, 51}, {27, 61}});

// The built-in areas of the war maps 9606..9613 no fighter may walk into:
// each map's rectangle less a hole near its top-left corner, written as the
// blocks around the hole, and on 9608 and 9612 the two shut gates too.
constexpr auto kWarMapAreas = Join(
    // rows 81..88, columns 100..106, without (82..83, 101..102)
    OnMap(9606, {{81, 81, 100, 106}, {82, 83, 100, 100}, {82, 83, 103, 106}, {84, 88, 100, 106}}),
    // rows 82..88, columns 99..107, without (82..83, 100..101)
    OnMap(9607, {{82, 83, 99, 99}, {82, 83, 102, 107}, {84, 88, 99, 107}}),
    // rows 86..94, columns 104..113, without (87..88, 105..106); plus (88, 93) and (119, 93)
    OnMap(9608, {{86, 86, 104, 113}, {87, 88, 104, 104}, {87, 88, 107, 113}, {89, 94, 104, 113}, {88, 88, 93, 93},
        {119, 119, 93, 93}}),
    OnMap(9612, {{86, 86, 104, 113}, {87, 88, 104, 104}, {87, 88, 107, 113}, {89, 94, 104, 113}, {88, 88, 93, 93},
        {119, 119, 93, 93}}),
    // rows 81..88, columns 99..106, without (82..83, 100..101)
    OnMap(9609, {{81, 81, 99, 106}, {82, 83, 99, 99}, {82, 83, 102, 106}, {84, 88, 99, 106}}),
    OnMap(9613, {{81, 81, 99, 106}, {82, 83, 99, 99}, {82, 83, 102, 106}, {84, 88, 99, 106}}),
    // rows 82..88, columns 100..108, without (82..83, 100..101)
    OnMap(9610, {{82, 83, 102, 108}, {84, 88, 100, 108}}),
    OnMap(9611, {{82, 83, 102, 108}, {84, 88, 100, 108}}));

// War kind 14's barrier cells.
constexpr auto kBarrierCellsA = Join(
    OnMap(430200, {{23, 23, 32, 32}, {24, 24, 26, 26}, {24, 24, 36, 36}, {25, 25, 30, 30}, {26, 26, 30, 30},
        {26, 26, 34, 34}, {27, 27, 27, 27}, {29, 29, 30, 30}, {29, 29, 38, 38}, {30, 30, 27, 27}, {30, 30, 29, 29},
        {31, 31, 24, 24}, {31, 31, 39, 39}, {31, 31, 43, 43}, {33, 33, 30, 30}, {34, 34, 26, 26}, {34, 34, 42, 42},
        {35, 35, 26, 26}, {35, 35, 29, 29}, {35, 35, 34, 34}, {36, 36, 38, 38}, {37, 37, 30, 30}, {38, 38, 30, 30},
        {38, 38, 37, 37}, {39, 39, 35, 35}, {40, 40, 32, 32}, {42, 42, 36, 36}}),
    OnMap(460000, {{9, 9, 18, 18}, {11, 11, 17, 17}, {12, 12, 17, 17}, {12, 12, 19, 19}, {13, 13, 18, 18},
        {13, 13, 20, 20}, {15, 15, 16, 17}, {15, 15, 20, 20}, {16, 16, 21, 21}, {17, 17, 24, 24}, {18, 18, 17, 18},
        {18, 18, 21, 21}, {18, 18, 24, 24}, {19, 19, 24, 24}, {20, 20, 18, 18}, {20, 20, 23, 23}, {21, 21, 17, 17},
        {22, 22, 20, 20}, {22, 22, 24, 24}, {23, 23, 17, 17}, {23, 23, 23, 23}, {24, 24, 22, 22}}),
    OnMap(480200, {{45, 45, 60, 60}, {47, 47, 58, 58}, {48, 48, 59, 59}, {49, 49, 57, 57}, {50, 50, 49, 49},
        {50, 50, 52, 52}, {50, 50, 56, 56}, {51, 51, 53, 53}, {51, 51, 60, 60}, {52, 52, 56, 56}, {52, 52, 58, 58},
        {53, 53, 53, 53}, {54, 54, 52, 52}, {54, 54, 60, 61}, {56, 56, 58, 59}, {57, 57, 51, 51}, {57, 57, 53, 53},
        {58, 58, 56, 57}, {59, 59, 50, 50}, {59, 59, 55, 55}, {60, 60, 53, 53}}));
constexpr auto kBarrierCellsB = Join(
    OnMap(645500, {{22, 22, 29, 29}, {23, 23, 25, 25}, {24, 24, 25, 25}, {25, 25, 22, 22}, {25, 25, 24, 24},
        {25, 25, 26, 26}, {25, 25, 29, 30}, {26, 26, 21, 21}, {26, 26, 27, 28}, {37, 37, 23, 23}}),
    OnMap(645600, {{22, 22, 29, 29}, {23, 23, 25, 25}, {24, 24, 25, 25}, {25, 25, 22, 22}, {25, 25, 24, 24},
        {25, 25, 26, 26}, {25, 25, 29, 30}, {26, 26, 21, 21}, {26, 26, 27, 28}, {37, 37, 23, 23}}),
    OnMap(819100, {{12, 12, 14, 14}, {12, 12, 16, 17}, {13, 13, 15, 15}, {14, 14, 17, 17}, {15, 15, 17, 17},
        {16, 16, 16, 16}, {17, 17, 17, 17}, {18, 18, 16, 16}, {19, 19, 13, 17}}));

// War kind 19's barrier cells by the own map. The gate walls of 17002 and
// 17003 stand while their gate fighters do.
constexpr auto kBarrierCells19 = Join(
    OnMap(17001, {{19, 19, 43, 69}, {73, 73, 43, 45}, {74, 74, 43, 45}, {87, 87, 51, 58}}),
    OnMap(17002, {{16, 16, 47, 66}, {96, 96, 75, 82}}),
    WhileGate(1, OnMap(17002, {{59, 60, 47, 49}, {78, 79, 45, 47}})),
    WhileGate(2, OnMap(17002, {{59, 60, 80, 82}, {78, 79, 82, 84}})),
    OnMap(17003, {{101, 101, 68, 75}}),
    WhileGate(3, OnMap(17003, {{59, 60, 47, 49}, {78, 79, 47, 49}})),
    WhileGate(4, OnMap(17003, {{59, 60, 76, 78}, {78, 79, 77, 79}})),
    OnMap(17128, {{27, 27, 59, 63}, {28, 36, 76, 77}, {37, 41, 49, 50}, {37, 41, 76, 77}}),
    OnMap(17129, {{70, 74, 51, 51}, {70, 74, 73, 73}, {75, 75, 73, 73}, {88, 88, 54, 58}}),
    // Everything from row 98 on.
    OnMap(17339, {{98, kLastIndex, 0, kLastIndex}}));

// The gate lines of row 71 on own maps 17002 and 17003: the gate's own
// cells of the row and, for the second gate of each map, the columns
// 57..77 on the far side of row 71 from the local fighter (nothing while
// the local fighter stands on row 71 itself). The first gate of each map
// carries the same far-side lines over the columns 59..57, which hold no
// cell: they stay in the table, empty, so both gates of a map read alike,
// and never block.
template <int32_t kMap, uint8_t kGate, int16_t kCol0, int16_t kCol1>
constexpr auto GateLines() {
  return Join(WhileLocalRow(TLocalRowTest::kGreater, 71, WhileGate(kGate, OnMap(kMap, {{0, 70, kCol0, kCol1}}))),
              WhileLocalRow(TLocalRowTest::kLess, 71,
                            WhileGate(kGate, OnMap(kMap, {{72, kLastIndex, kCol0, kCol1}}))));
}
constexpr auto kGateBlockedCells = Join(
    OnMap(17001, {{87, 87, 51, 58}}),
    WhileGate(1, OnMap(17002, {{71, 71, 56, 58}})), GateLines<17002, 1, 59, 57>(),
    WhileGate(2, OnMap(17002, {{71, 71, 70, 72}})), GateLines<17002, 2, 57, 77>(),
    WhileGate(3, OnMap(17003, {{71, 71, 56, 58}})), GateLines<17003, 3, 59, 57>(),
    WhileGate(4, OnMap(17003, {{71, 71, 70, 72}})), GateLines<17003, 4, 57, 77>(),
    OnMap(17128, {{27, 27, 59, 63}, {28, 36, 76, 77}, {37, 41, 49, 50}, {37, 41, 76, 77}}),
    OnMap(17129, {{70, 74, 51, 51}, {70, 74, 73, 73}, {75, 75, 73, 73}, {88, 88, 54, 58}}));

// War kind 26's strips.
constexpr auto kStripZones = Join(OnMap(1733400, {{79, 80, 36, 87}, {81, 81, 36, 86}}),
                                  OnMap(1733600, {{20, 20, 38, 69}, {21, 21, 37, 70}, {22, 22, 36, 71}}));

// The arena cells the flee command may be sent from.
constexpr auto kArenaMarks = Join(OnMap(1711100, {{50, 50, 38, 41}, {51, 51, 69, 72}}),
                                  OnMap(1711400, {{30, 30, 36, 39}, {44, 47, 33, 33}}),
                                  OnMap(1711700, {{38, 38, 32, 35}, {38, 38, 59, 62}}));

// The teleport cells the battle screen labels.
constexpr auto kArenaTeleports = Join(
    OnMap(1710900, {{28, 28, 25, 28}, {39, 40, 44, 45}}),
    OnMap(1711000, {{10, 11, 24, 25}, {47, 48, 34, 35}}),
    OnMap(1711100, {{81, 81, 57, 60}}),
    OnMap(1711200, {{24, 24, 23, 26}, {42, 43, 27, 28}}),
    OnMap(1711300, {{39, 40, 24, 25}, {63, 63, 47, 50}}),
    OnMap(1711400, {{40, 41, 55, 56}}),
    OnMap(1711500, {{18, 18, 22, 25}, {59, 60, 52, 53}}),
    OnMap(1711600, {{34, 34, 45, 47}, {35, 35, 45, 45}, {72, 73, 57, 58}}),
    OnMap(1711700, {{59, 59, 46, 49}}),
    OnMap(1711800, {{14, 15, 23, 24}, {34, 35, 43, 44}, {38, 38, 27, 27}, {39, 39, 28, 28}, {40, 40, 29, 29},
        {41, 41, 30, 30}}),
    OnMap(1711900, {{10, 11, 19, 20}, {22, 22, 34, 34}, {23, 23, 35, 35}, {24, 24, 36, 36}, {25, 25, 37, 37},
        {29, 29, 19, 19}, {30, 30, 19, 20}, {31, 31, 20, 20}}),
    OnMap(1712000, {{27, 27, 39, 39}, {28, 28, 40, 40}, {29, 29, 41, 41}, {30, 30, 42, 42}, {31, 31, 24, 24},
        {32, 32, 25, 25}, {33, 33, 26, 26}, {34, 34, 27, 27}}),
    OnMap(1712100, {{17, 17, 22, 25}, {45, 46, 35, 36}}),
    OnMap(1712200, {{16, 16, 26, 26}, {17, 17, 26, 27}, {18, 18, 27, 27}, {28, 28, 39, 39}, {29, 29, 40, 40},
        {30, 30, 21, 22}, {30, 30, 41, 41}, {31, 31, 21, 22}, {31, 31, 42, 42}}),
    OnMap(1712300, {{15, 16, 23, 24}, {30, 30, 41, 41}, {31, 31, 42, 42}, {32, 32, 43, 43}, {33, 33, 44, 44},
        {42, 42, 31, 31}, {43, 43, 32, 32}, {44, 44, 33, 33}, {45, 45, 34, 34}}),
    OnMap(1712400, {{30, 31, 21, 22}, {33, 36, 43, 43}, {43, 43, 32, 32}, {44, 44, 33, 33}, {45, 45, 34, 34},
        {46, 46, 35, 35}}),
    OnMap(1712500, {{15, 15, 16, 19}, {29, 29, 40, 40}, {30, 30, 41, 41}, {31, 31, 42, 42}, {32, 32, 43, 43},
        {44, 45, 33, 34}}),
    OnMap(1712600, {{18, 18, 30, 30}, {19, 19, 31, 31}, {20, 20, 32, 32}, {21, 21, 33, 33}, {35, 35, 25, 25},
        {36, 36, 26, 26}, {37, 37, 27, 27}, {38, 38, 28, 28}}),
    OnMap(1712700, {{21, 22, 14, 15}, {30, 30, 41, 41}, {31, 31, 42, 42}, {32, 32, 43, 43}, {33, 33, 44, 44},
        {43, 43, 32, 32}, {44, 44, 33, 33}, {45, 45, 34, 34}, {46, 46, 35, 35}}));
constexpr auto kTeleports25 = Join(
    OnMap(1733700, {{21, 28, 17, 17}, {58, 58, 47, 52}}),
    OnMap(1733800, {{21, 21, 31, 37}, {52, 53, 38, 41}}),
    OnMap(1734200, {{23, 24, 38, 42}, {103, 103, 68, 72}}),
    OnMap(1734300, {{35, 36, 42, 44}, {59, 60, 43, 46}}),
    OnMap(1734400, {{28, 29, 30, 33}, {56, 57, 38, 42}}),
    OnMap(1734500, {{39, 40, 42, 44}, {73, 77, 91, 92}}),
    OnMap(1734600, {{42, 42, 51, 59}, {77, 77, 58, 64}}),
    OnMap(1735700, {{39, 39, 42, 46}, {89, 90, 56, 59}}),
    OnMap(1735800, {{12, 12, 17, 22}, {23, 23, 14, 17}}),
    OnMap(1736100, {{45, 45, 44, 52}, {105, 105, 63, 71}}),
    OnMap(1736200, {{45, 48, 55, 56}, {57, 58, 44, 48}}),
    OnMap(1736300, {{37, 40, 31, 32}, {41, 51, 53, 53}}));
constexpr auto kTeleports19 = Join(
    OnMap(17128, {{60, 67, 19, 19}, {72, 75, 98, 98}}),
    OnMap(17129, {{15, 15, 16, 20}, {16, 18, 16, 16}, {39, 43, 28, 28}, {46, 50, 95, 95}}),
    OnMap(17164, {{20, 21, 29, 31}, {37, 39, 43, 43}}),
    OnMap(17165, {{21, 21, 33, 33}, {22, 22, 34, 34}, {23, 23, 35, 35}, {24, 24, 36, 36}, {25, 25, 37, 37},
        {26, 26, 38, 38}, {35, 37, 46, 47}, {45, 45, 34, 37}, {46, 46, 35, 36}}),
    OnMap(17166, {{18, 18, 30, 30}, {19, 19, 31, 31}, {20, 20, 32, 32}, {21, 21, 33, 33}, {22, 22, 34, 34},
        {23, 23, 35, 35}, {24, 24, 36, 36}, {34, 34, 24, 24}, {35, 35, 25, 25}, {36, 36, 26, 26}, {37, 37, 27, 27},
        {38, 38, 28, 28}, {40, 40, 42, 42}, {41, 41, 41, 41}, {42, 42, 40, 40}, {43, 43, 39, 39}}),
    OnMap(17167, {{29, 29, 22, 22}, {30, 31, 21, 22}, {40, 44, 38, 38}}),
    OnMap(17168, {{10, 11, 19, 21}, {19, 20, 12, 13}, {21, 21, 12, 13}, {21, 21, 33, 33}, {22, 22, 34, 34},
        {23, 23, 35, 35}, {24, 24, 36, 36}, {25, 25, 37, 37}, {28, 28, 18, 18}, {29, 29, 18, 19}, {30, 30, 19, 20},
        {31, 31, 20, 20}}),
    OnMap(17169, {{15, 15, 16, 20}, {16, 18, 16, 16}, {28, 28, 39, 39}, {29, 29, 40, 40}, {30, 30, 41, 41},
        {31, 31, 42, 42}, {32, 32, 43, 43}, {33, 33, 44, 44}, {34, 34, 45, 45}}),
    OnMap(17170, {{18, 18, 29, 29}, {19, 19, 30, 30}, {20, 20, 31, 31}, {21, 21, 14, 15}, {21, 21, 32, 32},
        {22, 22, 14, 15}, {22, 22, 33, 33}, {23, 23, 14, 15}, {33, 37, 42, 43}}),
    OnMap(17171, {{30, 31, 21, 22}, {30, 31, 41, 41}, {32, 32, 21, 22}, {32, 32, 41, 42}, {33, 33, 42, 43},
        {34, 36, 43, 43}, {43, 43, 32, 32}, {44, 44, 33, 33}, {45, 45, 34, 34}, {46, 46, 35, 35}, {47, 47, 36, 36}}),
    OnMap(17172, {{15, 16, 23, 25}, {42, 42, 31, 32}, {43, 43, 32, 33}, {44, 44, 33, 34}, {45, 45, 34, 35}}));

// The teleport (type 1) and escape (type 2) points of war kinds 28 and 29.
// Many pairs were laid out with negative members; those never match.
constexpr auto kExitPairs = Join(
    Pairs(1, 1739000, {{0, 34}, {-34, 0}, {-46, -34}, {-34, -46}, {0, -34}, {34, -20}, {38, 20}, {38, 16}}),
    Pairs(1, 1739100, {{34, 42}, {16, 38}, {20, 30}, {-18, 42}, {-16, 16}, {-34, 22}, {-38, -22}, {-38, -16},
        {-34, -42}, {-16, -30}, {-16, -38}, {22, -42}}),
    Pairs(1, 1739200, {{16, -16}, {34, -38}, {38, 0}, {38, 38}, {38, 8}, {46, 30}, {30, 46}, {8, 41}}),
    Pairs(1, 1739300, {{25, 38}, {-4, 33}, {-21, 46}, {-8, 30}, {-30, 8}, {-46, 38}, {-38, 0}, {-38, -38}, {-38, -8},
        {-46, -30}, {-30, -46}, {-8, -33}}),
    Pairs(1, 1739400, {{-21, -38}, {-4, -41}, {25, -46}, {8, -30}, {30, -8}, {46, 0}, {34, 25}, {25, 34}}),
    Pairs(1, 1739500, {{0, 25}, {-25, 0}, {-34, -25}, {-25, -34}, {0, -25}, {25, -17}, {27, 17}, {27, 11}, {27, 31},
        {11, 27}, {17, 22}, {-14, 31}}),
    Pairs(1, 1739600, {{-11, 11}, {-17, 17}, {-27, -17}, {-27, -11}, {-27, -31}, {-11, -22}, {-14, -27}, {15, -31},
        {11, -11}, {27, -28}, {28, 0}, {28, 28}}),
    Pairs(2, 1595100, {{-28, -6}, {-34, -22}, {-22, -34}, {-6, -24}, {-14, -28}, {-2, -28}, {18, -34}, {6, -22}}),
    Pairs(2, 1739000, {{28, 6}, {34, 22}, {22, 34}, {6, 32}}),
    Pairs(2, 1739200, {{18, 28}, {-2, 24}, {-14, 34}, {-6, 22}}),
    Pairs(2, 1739400, {{-22, 6}, {-34, 28}, {-28, 0}, {-28, -28}}));

constexpr TMapCellTable kTables[] = {
    {"obstacles of war kind 13", kObstacles13},
    {"obstacles of war kind 20", kObstacles20},
    {"obstacles of war kind 14", kObstacles14},
    {"war map areas", kWarMapAreas},
    {"barrier cells A", kBarrierCellsA},
    {"barrier cells B", kBarrierCellsB},
    {"barrier cells of war kind 19", kBarrierCells19},
    {"gate-blocked cells", kGateBlockedCells},
    {"strip zones", kStripZones},
    {"arena marks", kArenaMarks},
    {"arena teleports", kArenaTeleports},
    {"teleports of war kind 25", kTeleports25},
    {"teleports of war kind 19", kTeleports19},
};

// The obstacle list of each war kind that has one.
struct TObstacleList {
  uint8_t warKind;
  std::span<const TMapCellRange> cells;
};
constexpr TObstacleList kObstacleLists[] = {{13, kObstacles13}, {14, kObstacles14}, {20, kObstacles20}};

// --- The look-up ------------------------------------------------------------------------

bool OnGrid(int32_t row, int32_t column) {
  return row >= 0 && row <= kLastIndex && column >= 0 && column <= kLastIndex;
}

bool ForMap(const TMapCellRange& e, int32_t map) { return map >= e.map0 && map <= e.map1; }

// Gate g stands while the side-B fighter of its slot is in use, has hit
// points left and is of the gate's kind.
bool GateStands(const TVH_Fight& f, uint8_t gate) {
  if (!VH || gate < 1 || gate > kGateKinds.size()) return false;
  const int32_t slot = VH->gateSlots[gate - 1u];
  if (slot < 0 || slot >= static_cast<int32_t>(std::size(f.sideB))) return false;
  const Human& h = f.sideB[static_cast<size_t>(slot)];
  return h.inUse != 0 && h.curHp > 0 && h.characterId == kGateKinds[gate - 1u];
}

bool LocalRowPasses(const TVH_Fight& f, const TMapCellRange& e) {
  const int32_t local = f.sideA[0].cellY;
  switch (e.localRowTest) {
    case TLocalRowTest::kAny: return true;
    case TLocalRowTest::kGreater: return local > e.localRow;
    case TLocalRowTest::kLess: return local < e.localRow;
  }
  return false;
}

// Whether an entry of `table` for `map` holds (row, column) now.
bool Holds(std::span<const TMapCellRange> table, int32_t map, int32_t row, int32_t column) {
  if (!VH_Fight || !OnGrid(row, column)) return false;
  for (const TMapCellRange& e : table) {
    if (!ForMap(e, map) || row < e.row0 || row > e.row1 || column < e.col0 || column > e.col1) continue;
    if (e.gate != 0 && !GateStands(*VH_Fight, e.gate)) continue;
    if (LocalRowPasses(*VH_Fight, e)) return true;
  }
  return false;
}

int32_t BattleMap() { return VH_Fight ? VH_Fight->battleMapId : 0; }

// The own character's map number; war kind 19's tables go by it. Without
// an own character no map matches.
bool OwnMap(int32_t& map) {
  const Tqo_Man* own = OwnMan();
  if (!own) return false;
  map = own->MapNo;
  return true;
}

bool HoldsOnOwnMap(std::span<const TMapCellRange> table, int32_t row, int32_t column) {
  int32_t map = 0;
  return OwnMap(map) && Holds(table, map, row, column);
}

}  // namespace battle_map_cells

void PlaceFixedObstacles() {
  using namespace battle_map_cells;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t last = std::min<int32_t>(f.areaSizeMinus1, kLastIndex);
  for (const TObstacleList& list : kObstacleLists) {
    if (list.warKind != f.warKind) continue;
    for (const TMapCellRange& e : list.cells) {
      if (!ForMap(e, f.battleMapId)) continue;
      for (int32_t row = std::max<int32_t>(e.row0, 0); row <= std::min<int32_t>(e.row1, last); ++row)
        for (int32_t col = std::max<int32_t>(e.col0, 0); col <= std::min<int32_t>(e.col1, last); ++col)
          if (TTerrainCell* t = f.TerrainAt(row, col)) t->obstacle = kObstacleCost;
    }
  }
}

bool InWarMapArea(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return Holds(kWarMapAreas, BattleMap(), row, column);
}

bool IsBarrierCellA(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return Holds(kBarrierCellsA, BattleMap(), row, column);
}

bool IsBarrierCellB(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return Holds(kBarrierCellsB, BattleMap(), row, column);
}

bool IsBarrierCell19(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return HoldsOnOwnMap(kBarrierCells19, row, column);
}

bool IsGateBlockedCell(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return HoldsOnOwnMap(kGateBlockedCells, row, column);
}

bool InStripZone(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return Holds(kStripZones, BattleMap(), row, column);
}

bool IsArenaMarkCell(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return Holds(kArenaMarks, BattleMap(), row, column);
}

bool IsExitCell(int32_t row, int32_t column, int32_t warKind, int32_t type) {
  using namespace battle_map_cells;
  if (!VH_Fight || (warKind != 28 && warKind != 29) || !OnGrid(row, column)) return false;
  const int32_t map = BattleMap();
  return std::any_of(kExitPairs.begin(), kExitPairs.end(), [&](const TExitPair& p) {
    return p.type == type && p.map == map && p.row >= 0 && p.column >= 0 && p.row == row && p.column == column;
  });
}

bool IsTeleportMarkCell(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return Holds(kArenaTeleports, BattleMap(), row, column);
}

bool IsTeleportMarkCell25(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return Holds(kTeleports25, BattleMap(), row, column);
}

bool IsTeleportMarkCell19(int32_t row, int32_t column) {
  using namespace battle_map_cells;
  return HoldsOnOwnMap(kTeleports19, row, column);
}

std::span<const TMapCellTable> BattleMapCellTables() { return battle_map_cells::kTables; }

std::span<const TExitPair> ExitPairs() { return battle_map_cells::kExitPairs; }
