#include "world/map/GridPaths.h"

#include <algorithm>
#include <cstdlib>

#include "core/ByteCodecs.h"
#include "scene/TZil_KDraw.h"

TSquareLeg PlanSquarePath(const TSquareGrid& grid, int32_t x, int32_t y, TGridCell from, TGridCell to, int32_t c,
                          int32_t d) {
  Tqo_FindPath* f = grid.Finder;
  if (!f || !f->Inside(from.Column, from.Row) || !f->Inside(to.Column, to.Row)) return {TSquareLeg::Straight, x, y};
  for (int32_t i = 0; i < f->Height; ++i)
    for (int32_t j = 0; j < f->Width; ++j) f->SetCell(j, i, grid.Blocked && grid.Blocked(c + j, d + i) ? -1 : 0);
  f->LinePath(from, to);
  if (f->PathCount >= 2 && f->Path[f->PathCount - 1] == to) return {TSquareLeg::Straight, x, y};
  const int32_t half = grid.Cell / 2;
  const uint32_t lineCount = f->PathCount;
  const TGridCell lineEnd = lineCount > 0 ? f->Path[lineCount - 1] : TGridCell{};
  const TSquareLeg toLineEnd =
      lineCount >= 2
          ? TSquareLeg{TSquareLeg::LineEnd, (c + lineEnd.Column) * grid.Cell + half, (d + lineEnd.Row) * grid.Cell + half}
          : TSquareLeg{};
  if (f->GetCell(to.Column, to.Row) == -1) return toLineEnd;
  // FindPath empties Path when it finds nothing; the line's end was kept.
  if (!f->FindPath(from, to)) return toLineEnd;
  f->FindTurns();
  if (f->TurnCount <= 1) return {TSquareLeg::Straight, x, y};
  const TPathPoint first = SquareTurnPoint(*f, 1, c, d, grid.Cell);
  return {TSquareLeg::Path, first.X, first.Y};
}

TPathPoint SquareTurnPoint(const Tqo_FindPath& f, int32_t turn, int32_t c, int32_t d, int32_t cell) {
  const TGridCell g = f.Path[f.Turns[static_cast<size_t>(turn)]];
  return {(c + g.Column) * cell + cell / 2, (d + g.Row) * cell + cell / 2};
}

namespace {

// Point i (1..) of the 6-pixel steps from p towards q along the longer axis
// (x on a tie).
TPathPoint SixPixelStep(TPathPoint p, TPathPoint q, int32_t i) {
  const int32_t dx = q.X - p.X, dy = q.Y - p.Y;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int32_t step = (alongX ? dx : dy) < 0 ? -6 : 6;
  const TLinePoint s = StepAlongLine(p.X, p.Y, q.X, q.Y, alongX ? step : 0, alongX ? 0 : step, i);
  return {s.X, s.Y};
}

int32_t SixPixelSteps(TPathPoint p, TPathPoint q) { return std::max(std::abs(q.X - p.X), std::abs(q.Y - p.Y)) / 6; }

}  // namespace

bool DiamondLineOpen(const TKCellGrid& r, TPathPoint p, TPathPoint q) {
  const int32_t n = SixPixelSteps(p, q);
  for (int32_t i = 1; i <= n; ++i) {
    const TPathPoint s = SixPixelStep(p, q, i);
    if (r.IsBlockedAt(s.X, s.Y)) return false;
  }
  return true;
}

void PlanDiamondPath(const TKCellGrid& r, Tqo_FindDiamondPath& f, TDiamondCell origin, TPathPoint from,
                     TPathPoint goal) {
  f.Clear();
  for (int32_t u = 0; u < f.Width; ++u)
    for (int32_t v = 0; v < f.Height; ++v)
      f.SetCell(v, u, r.IsCellBlocked(origin.Row + v, origin.Column + u) ? 1 : 0);
  f.WaypointCount = 0;
  auto add = [&f](TPathPoint p) {
    if (f.WaypointCount < f.MaxSteps && f.WaypointCount < f.Waypoints.size()) f.Waypoints[f.WaypointCount++] = p;
  };
  const TDiamondCell own = r.PointToCell(from.X, from.Y);
  const TDiamondCell target = r.PointToCell(goal.X, goal.Y);
  if (f.FindPath({own.Row - origin.Row, own.Column - origin.Column},
                 {target.Row - origin.Row, target.Column - origin.Column})) {
    TPathPoint anchor = from;
    TPathPoint candidate = r.SnapToCell(anchor.X, anchor.Y);
    for (uint32_t i = f.TurnCount; i-- > 1;) {
      const TDiamondCell t = f.Turns[i];
      const TPathPoint p = r.CellToPoint({t.Row + origin.Row, t.Column + origin.Column});
      if (!DiamondLineOpen(r, anchor, p)) {
        add(candidate);
        anchor = candidate;
      }
      candidate = p;
    }
    if (!DiamondLineOpen(r, anchor, goal)) add(candidate);
    add(goal);
    return;
  }
  const int32_t n = SixPixelSteps(from, goal);
  bool have = false;
  TPathPoint last;
  for (int32_t i = 1; i <= n; ++i) {
    const TPathPoint q = SixPixelStep(from, goal, i);
    if (r.IsBlockedAt(q.X, q.Y)) break;
    last = q;
    have = true;
  }
  if (have) add(last);
}
