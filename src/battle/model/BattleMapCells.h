#pragma once
// The fixed cells of special battle maps that the battle screen labels and
// the flee rules ask about: the built-in rectangles of the war maps, the
// arena's flee cells, the teleport and escape points of war kinds 28 and
// 29, and the teleport cells of the arenas, of war kind 25 and of the
// war-mode maps. The program keeps them as built-in lists per map, not as
// data files.
//
// Every test takes a grid row and column and answers false outside a
// battle or for a map without a list. The map is the battle model's
// battleMapId, except for the war-mode test, which goes by the map the own
// character stands on.
#include <cstdint>

// War maps 9606..9613: the cell lies in the map's built-in area.
bool InWarMapArea(int32_t row, int32_t column);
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
