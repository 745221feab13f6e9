#pragma once
// The fixed cells of special battle maps: the obstacles written into the
// terrain at load, the built-in areas of the war maps, the barrier cells
// and gate lines the move orders refuse, the strips of war kind 26, the
// arena's flee cells, the teleport and escape points of war kinds 28 and
// 29, and the teleport cells the battle screen labels. The program keeps
// them as built-in tables per map (BattleMapCells.cpp), not as data files.
//
// Every test takes a grid row and column and answers false outside a
// battle, for a map without a list and for any row or column outside
// 0..250 (nothing is indexed by them). The map is the battle model's
// battleMapId, except for war kind 19's tables (barriers, gates, teleport
// cells), which go by the map number the own character stands on.
#include <cstdint>
#include <span>

// The battle scene's load: terrain cost 99 on the listed cells of the war
// kind and battle map (war kind 13 on maps 9601..9605, war kind 20 on any
// map, war kind 14 on map 1713400), within the grid's last index.
void PlaceFixedObstacles();
// War maps 9606..9613: the cell lies in the map's built-in area.
bool InWarMapArea(int32_t row, int32_t column);
// War kind 14: the barrier cells of maps 430200, 460000, 480200 (A) and
// 645500, 645600, 819100 (B).
bool IsBarrierCellA(int32_t row, int32_t column);
bool IsBarrierCellB(int32_t row, int32_t column);
// War kind 19: the barrier cells of the own map; a gate's cells count while
// the side-B fighter of its slot in VH->gateSlots is in use, stands (hit
// points above 0) and is of the gate's kind (60329..60332 for gates 1..4).
bool IsBarrierCell19(int32_t row, int32_t column);
// War kind 19: the cells whose move mark does not count for the local
// player's move (gate lines by the own map and the local fighter's row).
bool IsGateBlockedCell(int32_t row, int32_t column);
// War kind 26: the strips of battle maps 1733400 and 1733600.
bool InStripZone(int32_t row, int32_t column);
// Arena maps 1711100, 1711400 and 1711700: a cell the flee command may be
// sent from.
bool IsArenaMarkCell(int32_t row, int32_t column);
// War kinds 28 and 29 only: type 1 a teleport point, type 2 an escape point
// of the battle map.
bool IsExitCell(int32_t row, int32_t column, int32_t warKind, int32_t type);
// The teleport cells of the arena maps (war kinds 23, 24, 31).
bool IsTeleportMarkCell(int32_t row, int32_t column);
// The teleport cells of the war-kind-25 maps.
bool IsTeleportMarkCell25(int32_t row, int32_t column);
// The teleport cells of the war-mode maps 17128, 17129 and 17164..17172,
// by the own character's map number.
bool IsTeleportMarkCell19(int32_t row, int32_t column);

// One entry of a cell table: rows row0..row1 by columns col0..col1 of the
// maps map0..map1 (battle maps, or own maps for war kind 19's tables; most
// entries name one map). `gate` 1..4 makes the entry count only while that
// gate stands; `localRowTest` makes it count only while the local fighter's
// row is greater or less than `localRow` (the gate lines of war kind 19).
// An entry whose col0 is above col1 holds no cell.
enum class TLocalRowTest : uint8_t { kAny, kGreater, kLess };
struct TMapCellRange {
  int32_t map0 = 0, map1 = 0;
  int16_t row0 = 0, row1 = 0, col0 = 0, col1 = 0;
  uint8_t gate = 0;
  TLocalRowTest localRowTest = TLocalRowTest::kAny;
  int16_t localRow = 0;
};
// A named table, for the tests that read every entry.
struct TMapCellTable {
  const char* name;
  std::span<const TMapCellRange> entries;
};
std::span<const TMapCellTable> BattleMapCellTables();
// One (row, column) pair of the exit points (negative members never match).
struct TExitPair {
  int32_t type = 0, map = 0, row = 0, column = 0;
};
std::span<const TExitPair> ExitPairs();
