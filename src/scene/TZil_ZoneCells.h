#pragma once
// The fixed cells of the headquarters zone maps 9606..9613: each map's
// walkable rows (first u, last u, v; every cell of the run cleared), then
// the map's blocked cells, and the openings the grounds have in peaceful
// time (no battle model). The rows are data of the zone maps and agree
// with the sample scenes "9606".."9613" (docs/formats.md lists them).
#include <cstdint>
#include <vector>

class TKCellGrid;

struct TZoneRow {
  uint8_t FirstU, LastU, V;
};

// The walkable rows of map 9606..9613 (empty for another map).
const std::vector<TZoneRow>& FixedZoneRows(int32_t map);
// The rows cleared, then the map's blocked cells set.
void ApplyFixedZoneCells(TKCellGrid& grid, int32_t map);
void ApplyPeacefulOpenings(TKCellGrid& grid, int32_t map);
