#pragma once
// The path planning that the own character's walks and the own child's
// following share: the search over a window of square walk cells (tile and
// scene maps, the boat deck) and the smoothed path over diamond cells (the
// headquarters and the home). Both only plan: the caller walks the first
// leg and keeps what its later path steps need; the points stay in the
// finder that was handed in.
#include <cstdint>
#include <functional>

#include "world/map/Tqo_FindPath.h"

class TKCellGrid;

// A window of square cells: its finder, the cell size in pixels and the
// blocked test of a map cell (column, row).
struct TSquareGrid {
  Tqo_FindPath* Finder = nullptr;
  int32_t Cell = 16;
  std::function<bool(int32_t column, int32_t row)> Blocked;
};

// The first leg a square-cell plan asks for.
struct TSquareLeg {
  enum TKind : uint8_t {
    None,      // nothing to walk
    Straight,  // walk to the point itself; no path
    LineEnd,   // walk to the last open cell of the straight line; no path
    Path,      // walk to the first turn point; the path goes on from turn 1
  };
  TKind Kind = None;
  int32_t X = 0, Y = 0;
};

// The plan from cell `from` to cell `to` (both relative to the window
// whose top-left map cell is (c, d)) towards the point (x, y). The finder's
// cells are filled from the blocked test first. A cell outside the window
// (or no finder) gives Straight: nothing outside the grid is ever read.
TSquareLeg PlanSquarePath(const TSquareGrid& grid, int32_t x, int32_t y, TGridCell from, TGridCell to, int32_t c,
                          int32_t d);

// The map point of turn point `turn` of the finder's last path, with the
// window's top-left map cell (c, d): the centre of its cell.
TPathPoint SquareTurnPoint(const Tqo_FindPath& f, int32_t turn, int32_t c, int32_t d, int32_t cell);

// Whether the straight line from p to q is open on the diamond floor: every
// point of its 6-pixel steps along the longer axis is free (p = q is open).
bool DiamondLineOpen(const TKCellGrid& r, TPathPoint p, TPathPoint q);

// The diamond plan from `from` to `goal`: the finder's cells are filled
// from the renderer's blocked cells of the window whose first cell is
// `origin`, and its Waypoints (WaypointCount) become the smoothed turn
// points of the search, or, when no path is found, the last open point of
// the straight 6-pixel advance towards the goal (none when the first step is
// blocked). A search whose turns exceed the finder's capacity counts as not
// found.
void PlanDiamondPath(const TKCellGrid& r, Tqo_FindDiamondPath& f, TDiamondCell origin, TPathPoint from,
                     TPathPoint goal);
