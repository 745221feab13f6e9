// Free cells and short reach tests of the viewport (Tqo_MapCtrl): where a
// mover may end its walk without standing on a blocked cell or on the cell
// another character walks to, and whether one diamond cell can be walked to
// from another.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/MapGeometry.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

uint8_t FreeCellsMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }

// The walk cell size of a scene mode: 16 on tile maps, 20 on scene maps.
int32_t CellSize(uint8_t mode) { return mode == 1 ? LBW_SceneHandle::kSceneCell : TZil_Draw::kWalkCell; }

uint16_t FreeCellsWord(int64_t v) { return static_cast<uint16_t>(ClampToWord(v)); }

int32_t FreeCellsFloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool SquareCellBlocked(uint8_t mode, int32_t column, int32_t row) {
  // Cells left of or above the map's origin cannot be stood on; the point
  // of such a cell would not fit a request's 16-bit field.
  if (column < 0 || row < 0) return true;
  if (mode == 0) return Zil_Draw && Zil_Draw->IsCellBlocked(column, row);
  return SceneHandle && SceneHandle->IsBlocked(row, column);
}

// The cell of a non-negative offset from the grid's origin.
int32_t CellOffset(int32_t cell, int64_t offset) {
  return static_cast<int32_t>(cell == TZil_Draw::kWalkCell ? offset / TZil_Draw::kWalkCell
                                                           : offset / LBW_SceneHandle::kSceneCell);
}

// The diamond neighbour order of the short searches: (row, column).
constexpr std::array<std::array<int32_t, 2>, 8> kDiamondRing{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

void BuildGrid(Tqo_MapCtrl& map, int32_t left, int32_t top, const Tqo_Man* skip) {
  const uint8_t mode = FreeCellsMode();
  const int32_t c = CellSize(mode);
  for (auto& column : map.Occupancy) column.fill(0);
  map.GridLeft = left;
  map.GridTop = top;
  const int64_t x0 = static_cast<int64_t>(left) * c, y0 = static_cast<int64_t>(top) * c;
  const int64_t x1 = x0 + static_cast<int64_t>(Tqo_MapCtrl::kGridSide) * c;
  const int64_t y1 = y0 + static_cast<int64_t>(Tqo_MapCtrl::kGridSide) * c;
  const Tqo_Man* own = OwnMan();
  // Every slot below Top: a registry with holes keeps characters above its
  // count, and each of them has a walk target that must not be chosen.
  // The characters lie scattered in memory: the scan asks for a few of them
  // ahead so their cache lines arrive while it tests the current one.
  constexpr int32_t kAhead = 8;
  const int32_t count = qo_Mans ? qo_Mans->Top : 0;
  const std::unique_ptr<Tqo_Man>* slots = qo_Mans ? qo_Mans->Slots() : nullptr;
  for (int32_t i = 0; i < count; ++i) {
    if (i + kAhead < count)
      if (const Tqo_Man* ahead = slots[i + kAhead].get()) __builtin_prefetch(&ahead->TargetX);
    const Tqo_Man* m = slots[i].get();
    if (!m || m->TargetY < y0 || m->TargetY >= y1 || m->TargetX < x0 || m->TargetX >= x1) continue;
    if (m == skip || (own && m->MapNo != own->MapNo)) continue;
    // Inside the window the offsets are non-negative and below the grid
    // side times the cell; dividing by a constant cell size spares the
    // scan a hardware division per character.
    const int32_t gx = CellOffset(c, m->TargetX - x0), gy = CellOffset(c, m->TargetY - y0);
    map.Occupancy[static_cast<size_t>(gx)][static_cast<size_t>(gy)] = Tqo_MapCtrl::kTargetHere;
  }
  // The blocked cells (scene modes 0 and 1 only) are tested when first read.
  map.OccupancyMode = mode;
  const uint8_t tested = mode == 0 || mode == 1 ? 0 : 1;
  for (auto& column : map.OccupancyTested) column.fill(tested);
}

// The point moved into the found cell, keeping its offset inside the cell.
void MoveToFound(const Tqo_MapCtrl& map, int32_t c, uint16_t& x, uint16_t& y) {
  x = FreeCellsWord((map.FoundCells[0][0] + map.GridLeft) * c + x % c);
  y = FreeCellsWord((map.FoundCells[0][1] + map.GridTop) * c + y % c);
}

}  // namespace

void Tqo_MapCtrl::BuildOccupancyGrid(int32_t left, int32_t top) { BuildGrid(*this, left, top, nullptr); }

int16_t Tqo_MapCtrl::OccupancyAt(int32_t i, int32_t j) {
  int16_t& v = Occupancy[static_cast<size_t>(i)][static_cast<size_t>(j)];
  uint8_t& tested = OccupancyTested[static_cast<size_t>(i)][static_cast<size_t>(j)];
  if (tested == 0) {
    tested = 1;
    if (SquareCellBlocked(OccupancyMode, GridLeft + i, GridTop + j)) v = kMapBlocked;
  }
  return v;
}

void Tqo_MapCtrl::BuildOccupancyAroundMe() {
  const Tqo_Man* own = OwnMan();
  const int32_t c = CellSize(FreeCellsMode());
  const int32_t x = own ? own->X() : 0, y = own ? own->Y() : 0;
  BuildGrid(*this, FreeCellsFloorDiv(x, c) - 50, FreeCellsFloorDiv(y, c) - 50, own);
}

void Tqo_MapCtrl::SearchRing(int32_t cx, int32_t cy, int32_t r) {
  FoundCount = 0;
  if (r < 1) return;
  auto test = [&](int32_t ax, int32_t ay) {
    const int32_t gx = ax - GridLeft, gy = ay - GridTop;
    if (gx < 0 || gy < 0 || gx >= kGridSide || gy >= kGridSide) return false;
    if (OccupancyAt(gx, gy) < 0) return false;
    FoundCells[0] = {gx, gy};
    FoundCount = 1;
    return true;
  };
  for (int32_t n = 0; n <= 2 * r - 1; ++n)
    if (test(cx - r + n, cy - r)) return;
  for (int32_t n = 1; n <= 2 * r; ++n)
    if (test(cx - r, cy - r + n)) return;
  for (int32_t n = 0; n <= 2 * r - 1; ++n)
    if (test(cx + r - n, cy + r)) return;
  for (int32_t n = 1; n <= 2 * r; ++n)
    if (test(cx + r, cy + r - n)) return;
}

bool Tqo_MapCtrl::FindFreeCellNear(uint16_t& x, uint16_t& y, int32_t rings) {
  const uint8_t mode = FreeCellsMode();
  if (mode != 0 && mode != 1) return true;
  const int32_t c = CellSize(mode);
  const int32_t cx = x / c, cy = y / c;
  BuildOccupancyGrid(cx - 50, cy - 50);
  for (int32_t r = 1; r <= rings; ++r) {
    SearchRing(cx, cy, r);
    if (FoundCount == 0) continue;
    MoveToFound(*this, c, x, y);
    return true;
  }
  return false;
}

bool Tqo_MapCtrl::FindFreeCellNearBounded(uint16_t& x, uint16_t& y, int32_t rings) {
  const uint16_t oldX = x, oldY = y;
  const bool found = FindFreeCellNear(x, y, rings);
  if (std::abs(x - oldX) > 1000 && std::abs(y - oldY) > 1000) {
    x = oldX;
    y = oldY;
  }
  return found;
}

bool Tqo_MapCtrl::ReserveFreeCellNear(uint16_t& x, uint16_t& y, int32_t rings) {
  const uint8_t mode = FreeCellsMode();
  if (mode != 0 && mode != 1) return true;
  const int32_t c = CellSize(mode);
  const int32_t cx = x / c, cy = y / c;
  const int32_t gx = cx - GridLeft, gy = cy - GridTop;
  if (gx < 0 || gy < 0 || gx >= kGridSide || gy >= kGridSide) return true;
  if (OccupancyAt(gx, gy) >= 0) {
    Occupancy[static_cast<size_t>(gx)][static_cast<size_t>(gy)] = kReserved;
    return true;
  }
  for (int32_t r = 1; r <= rings; ++r) {
    SearchRing(cx, cy, r);
    if (FoundCount == 0) continue;
    Occupancy[static_cast<size_t>(FoundCells[0][0])][static_cast<size_t>(FoundCells[0][1])] = kReserved;
    MoveToFound(*this, c, x, y);
    break;
  }
  return true;
}

bool Tqo_MapCtrl::AdjustToReachableCell(uint16_t& x, uint16_t& y, int32_t startX, int32_t startY) {
  const TKCellGrid* renderer = DiamondRenderer(FreeCellsMode());
  if (!renderer) return false;
  const TDiamondCell target = renderer->PointToCell(x, y);
  const TDiamondCell start = renderer->PointToCell(startX, startY);
  if (target == start) return true;
  if (std::abs(target.Row - start.Row) > 5 || std::abs(target.Column - start.Column) > 5) return false;
  constexpr int32_t kSide = 6;
  const int32_t row0 = std::min(target.Row, start.Row), column0 = std::min(target.Column, start.Column);
  std::array<std::array<int32_t, kSide>, kSide> w{};  // [row][column]
  w[static_cast<size_t>(target.Row - row0)][static_cast<size_t>(target.Column - column0)] = -2;
  w[static_cast<size_t>(start.Row - row0)][static_cast<size_t>(start.Column - column0)] = 1;
  for (int32_t r = 0; r < kSide; ++r)
    for (int32_t c = 0; c < kSide; ++c)
      if (renderer->IsCellBlocked(row0 + r, column0 + c)) w[static_cast<size_t>(r)][static_cast<size_t>(c)] = -1;
  std::vector<std::array<int32_t, 2>> front{{start.Row - row0, start.Column - column0}}, next;
  bool found = false;
  int32_t step = 2;
  for (int32_t expansion = 0; expansion < 6; ++expansion) {
    next.clear();
    for (const auto& cell : front)
      for (const auto& s : kDiamondRing) {
        const int32_t r = cell[0] + s[0], c = cell[1] + s[1];
        if (r < 0 || c < 0 || r >= kSide || c >= kSide) continue;
        int32_t& v = w[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (v == 0) {
          v = step;
          next.push_back({r, c});
        } else if (v == -2) {
          found = true;
        }
      }
    if (next.empty()) break;
    ++step;
    if (found) return true;
    std::swap(front, next);
  }
  int32_t best = -1, bestR = 0, bestC = 0;
  const int32_t tr = target.Row - row0, tc = target.Column - column0;
  for (int32_t r = 0; r < kSide; ++r)
    for (int32_t c = 0; c < kSide; ++c) {
      if (w[static_cast<size_t>(r)][static_cast<size_t>(c)] <= 0) continue;
      const int32_t d = std::abs(r - tr) + std::abs(c - tc);
      if (best < 0 || d < best) {
        best = d;
        bestR = r;
        bestC = c;
      }
    }
  if (best < 0) return false;
  const int32_t dR = bestR - tr, dC = bestC - tc;
  // A step of u (the row) moves a cell 48 left and 16 down, one of v (the
  // column) 48 right and 16 down.
  x = FreeCellsWord(x - 48 * dR + 48 * dC);
  y = FreeCellsWord(y + 16 * dR + 16 * dC);
  return true;
}

bool Tqo_MapCtrl::CanReachDiamond(int32_t startRow, int32_t startColumn, int32_t endRow, int32_t endColumn) {
  const TKCellGrid* renderer = DiamondRenderer(FreeCellsMode());
  if (!renderer) return false;
  if (startRow == endRow && startColumn == endColumn) return true;
  if (renderer->IsCellBlocked(startRow, startColumn) || renderer->IsCellBlocked(endRow, endColumn)) return false;
  const int32_t dr = std::abs(startRow - endRow), dc = std::abs(startColumn - endColumn);
  if (dr > 27 || dc > 27) return false;
  constexpr int32_t kSide = 28;
  const int32_t row0 = std::min(startRow, endRow) - (kSide - dr) / 2;
  const int32_t column0 = std::min(startColumn, endColumn) - (kSide - dc) / 2;
  std::array<std::array<int8_t, kSide>, kSide> w{};
  for (int32_t r = 0; r < kSide; ++r)
    for (int32_t c = 0; c < kSide; ++c)
      w[static_cast<size_t>(r)][static_cast<size_t>(c)] = renderer->IsCellBlocked(row0 + r, column0 + c) ? -1 : 0;
  w[static_cast<size_t>(startRow - row0)][static_cast<size_t>(startColumn - column0)] = 1;
  w[static_cast<size_t>(endRow - row0)][static_cast<size_t>(endColumn - column0)] = 2;
  // Each cell joins a front once, so fronts of the window's 784 cells never
  // overflow.
  std::vector<std::array<int32_t, 2>> front{{startRow - row0, startColumn - column0}}, next;
  front.reserve(kSide * kSide);
  next.reserve(kSide * kSide);
  while (!front.empty()) {
    next.clear();
    for (const auto& cell : front)
      for (const auto& s : kDiamondRing) {
        const int32_t r = cell[0] + s[0], c = cell[1] + s[1];
        if (r < 0 || c < 0 || r >= kSide || c >= kSide) continue;
        int8_t& v = w[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (v == 2) return true;
        if (v == 0) {
          v = 1;
          next.push_back({r, c});
        }
      }
    std::swap(front, next);
  }
  return false;
}

void Tqo_MapCtrl::NearestOpenTileCell(int32_t& x, int32_t& y) {
  static constexpr std::array<std::array<int32_t, 2>, 28> kOffsets{
      {{1, 0},  {0, -1}, {-1, 0}, {0, 1},   {1, 1},  {1, -1}, {-1, 1},  {-1, -1}, {2, 0},  {0, -2},
       {-2, 0}, {0, 2},  {2, 1},  {2, -1},  {1, -2}, {-1, -2}, {-2, -1}, {-2, 1},  {-1, 2}, {1, 2},
       {2, 2},  {2, -2}, {-2, 2}, {-2, -2}, {3, 0},  {0, -3}, {-3, 0},  {0, 3}}};
  if (!Zil_Draw) return;
  const int32_t cx = x / 16, cy = y / 16;
  if (!Zil_Draw->IsCellBlocked(cx, cy)) return;
  for (const auto& o : kOffsets)
    if (!Zil_Draw->IsCellBlocked(cx + o[0], cy + o[1])) {
      x = (cx + o[0]) * 16 + 8;
      y = (cy + o[1]) * 16 + 8;
      return;
    }
}

void Tqo_MapCtrl::NearestOpenDiamondCell(int32_t& x, int32_t& y) {
  static constexpr std::array<std::array<int32_t, 2>, 8> kNeighbours{
      {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};  // (column, row)
  const TKCellGrid* renderer = DiamondRenderer(FreeCellsMode());
  if (!renderer) return;
  const TDiamondCell cell = renderer->PointToCell(x, y);
  if (!renderer->IsCellBlocked(cell.Row, cell.Column)) return;
  int32_t best = 1000, bestX = x, bestY = y;
  for (const auto& n : kNeighbours) {
    const TDiamondCell c{cell.Row + n[1], cell.Column + n[0]};
    if (renderer->IsCellBlocked(c.Row, c.Column)) continue;
    const TPathPoint p = renderer->CellToPoint(c);
    const int32_t d = std::abs(p.X - x) + std::abs(p.Y - y);
    if (d < best) {
      best = d;
      bestX = p.X;
      bestY = p.Y;
    }
  }
  x = bestX;
  y = bestY;
}
