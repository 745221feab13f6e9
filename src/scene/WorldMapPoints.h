#pragma once
// Where the world map's markers stand: the own character's, a position the
// server marked and the located player's, each as a world-map point from
// the map number and the position on that map (scene/WorldMapTables.h).
//
// The scaled point of a position (x, y) on a city map with offset (ox, oy)
// is ((ox + x) x 0.0313 - 6, (oy + y) x 0.0313 - 6), each product truncated
// toward zero before the 6 that centre the 12 x 12 marker are taken off. It
// is computed as (ox + x) x 313 / 10000 in 64-bit integers, which gives the
// same value for every 32-bit position without relying on extended
// floating point.
#include <cstdint>

#include "scene/WorldMapTables.h"

struct TWorldMapSpot {
  TWorldMapSpotKind Kind = kWorldMapNoEntry;
  int32_t X = 0;
  int32_t Y = 0;
  constexpr bool operator==(const TWorldMapSpot&) const = default;
};

namespace world_map {

// The scaled point of (x, y) on `map` (offset (0, 0) for maps without one).
TWorldMapSpot ScaledPoint(int32_t map, int32_t x, int32_t y);
// The own marker: on tile scenes (scene mode 0) from the map number and the
// position (the fixed points of the 9xxx maps, else the scaled point with
// 9353, 9354 and 9355 moved to their islands); on other scenes the point
// table's entry (no entry: the window's top left).
TWorldMapSpot OwnSpot(bool tileScene, int32_t map, int32_t x, int32_t y);
// A marked position: the scaled point on the multiples of 1000, 9151 and
// 9350..9355; else the marks' rows, then the point table.
TWorldMapSpot MarkSpot(int32_t map, int32_t x, int32_t y);
// The located player: the scaled point on the multiples of 1000 but 14000
// and 21000..24999; else the located rows, then the point table.
TWorldMapSpot LocatedSpot(int32_t map, int32_t x, int32_t y);

}  // namespace world_map
