#include "battle/model/BattleMovement.h"

#include <algorithm>
#include <cstdlib>

#include "battle/model/BattleStep.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

namespace battle_movement {

constexpr int32_t kGridLast = TVH_Fight::kTerrainSide - 1;  // 250
constexpr uint16_t kUnreached = 99;
constexpr uint16_t kOwnObject = 100;
constexpr int32_t kWalkRadius = 13;
constexpr int32_t kPathPoints = 7;       // a search records at most this many points
constexpr int32_t kLineSteps = 800;      // the line walk ends after this many steps and one more
constexpr int32_t kNearPixels = 10;
constexpr int32_t kLineBlockCost = 11;   // a probed cell this dear blocks the line

// The last row and column of the battle area, never past the grids.
int32_t Last(const TVH_Fight& f) { return std::min<int32_t>(f.areaSizeMinus1, kGridLast); }

bool OnArea(const TVH_Fight& f, int32_t y, int32_t x) { return y >= 0 && x >= 0 && y <= Last(f) && x <= Last(f); }

// The cost grid's in-play byte; cells off the area are not in play.
bool InPlay(const TVH_Fight& f, int32_t y, int32_t x) {
  if (!OnArea(f, y, x)) return false;
  return f.TerrainAt(y, x)->inPlay != 0;
}

uint16_t Saturated(int64_t v) { return static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535)); }

uint8_t TerrainCost(const TVH_Fight& f, int32_t y, int32_t x) { return f.TerrainAt(y, x)->obstacle; }

Human* Fighter(TVH_Fight& f, int32_t side, int32_t index) {
  if (index < 0 || index >= TVH_Fight::kSideSlots) return nullptr;
  if (side == 1) return &f.sideA[static_cast<size_t>(index)];
  if (side == 2) return &f.sideB[static_cast<size_t>(index)];
  return nullptr;
}

// A radius beyond the grid reaches nothing more than the whole grid; this
// keeps the ring loops bounded whatever a caller passes.
int32_t BoundedRadius(int64_t r) { return static_cast<int32_t>(std::clamp<int64_t>(r, -1, kGridLast)); }

// The square y - r..y + r, x - r..x + r clipped to the area.
struct TSquare {
  int32_t y0 = 0, y1 = -1, x0 = 0, x1 = -1;
  bool Holds(int32_t y, int32_t x) const { return y >= y0 && y <= y1 && x >= x0 && x <= x1; }
};

TSquare SquareAround(const TVH_Fight& f, int32_t y, int32_t x, int32_t r) {
  TSquare s;
  if (r < 0) return s;
  const int64_t last = Last(f);
  s.y0 = static_cast<int32_t>(std::max<int64_t>(int64_t{y} - r, 0));
  s.y1 = static_cast<int32_t>(std::min<int64_t>(int64_t{y} + r, last));
  s.x0 = static_cast<int32_t>(std::max<int64_t>(int64_t{x} - r, 0));
  s.x1 = static_cast<int32_t>(std::min<int64_t>(int64_t{x} + r, last));
  return s;
}

int32_t Ring(int32_t y, int32_t x, int32_t cy, int32_t cx) {
  return static_cast<int32_t>(std::max(std::llabs(int64_t{cy} - y), std::llabs(int64_t{cx} - x)));
}

// Calls visit(cy, cx) for every cell of the square at ring distance d from
// (y, x), rows then columns ascending, without scanning the whole square.
template <typename Visit>
void ForEachRingCell(const TSquare& s, int32_t y, int32_t x, int32_t d, Visit visit) {
  for (int64_t cy = std::max<int64_t>(int64_t{y} - d, s.y0); cy <= std::min<int64_t>(int64_t{y} + d, s.y1); ++cy) {
    const bool edgeRow = std::llabs(cy - y) == d;
    if (edgeRow) {
      for (int64_t cx = std::max<int64_t>(int64_t{x} - d, s.x0); cx <= std::min<int64_t>(int64_t{x} + d, s.x1); ++cx)
        visit(static_cast<int32_t>(cy), static_cast<int32_t>(cx));
    } else {
      for (const int64_t cx : {int64_t{x} - d, int64_t{x} + d})
        if (cx >= s.x0 && cx <= s.x1) visit(static_cast<int32_t>(cy), static_cast<int32_t>(cx));
    }
  }
}

// The eight neighbours in scan order (rows, then columns).
constexpr int32_t kNeighbours[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// The four search directions 1..4: right, left, down, up; a step below 0
// stays on 0.
void Neighbour(int32_t dir, int32_t y, int32_t x, int32_t& ny, int32_t& nx) {
  ny = y, nx = x;
  switch (dir) {
    case 1: nx = x + 1; break;
    case 2: nx = std::max(x - 1, 0); break;
    case 3: ny = y + 1; break;
    case 4: ny = std::max(y - 1, 0); break;
    default: break;
  }
}

constexpr int64_t kFarPixels = int64_t{1} << 24;
bool Convertible(int64_t v) { return v > -kFarPixels && v < kFarPixels; }

int32_t ClampCoordinate(int32_t v) { return std::clamp(v, 0, kGridLast); }

void SetPoint(Human& h, int32_t i, int32_t y, int32_t x) {
  if (i < 0 || i >= static_cast<int32_t>(h.path.size())) return;
  h.path[static_cast<size_t>(i)][0] = static_cast<uint8_t>(ClampCoordinate(x));
  h.path[static_cast<size_t>(i)][1] = static_cast<uint8_t>(ClampCoordinate(y));
}

void AppendPoint(Human& h, int32_t y, int32_t x) {
  if (h.pathCount >= h.path.size()) return;
  SetPoint(h, h.pathCount, y, x);
  ++h.pathCount;
}

bool IsHeadquartersKind(uint8_t kind) { return kind == 5 || kind == 11 || kind == 13 || kind == 15; }

// The reach costs of both marking passes share the frame; `Step` gives the
// cost a ring cell takes from a neighbour of cost c.
template <typename Get, typename Set>
void AttackRings(TVH_Fight& f, const TSquare& s, int32_t y, int32_t x, int32_t r, bool withTerrain, Get get, Set set) {
  for (int32_t d = 2; d <= r; ++d) {
    ForEachRingCell(s, y, x, d, [&](int32_t cy, int32_t cx) {
      if (!InPlay(f, cy, cx)) return;
      const uint16_t own = withTerrain ? TerrainCost(f, cy, cx) : 1;
      uint16_t best = get(cy, cx);
      const bool onDiagonal = int64_t{y} - cy == int64_t{x} - cx;
      auto take = [&](int32_t ny, int32_t nx, bool far) {
        if (!s.Holds(ny, nx) || !InPlay(f, ny, nx)) return;
        const uint16_t c = get(ny, nx);
        if (far) {
          set(cy, cx, Saturated(int64_t{c} + own));
          best = c;
          return;
        }
        if (withTerrain && best >= kOwnObject && onDiagonal) return;
        if (c < best || best == kUnreached) {
          set(cy, cx, Saturated(int64_t{c} + own));
          best = c;
        }
      };
      // A cell two steps along the diagonal, nearer the start and off its
      // row and column, lets the attack cut the corner a wall would block.
      auto farDiagonal = [&](int32_t k) {
        const int32_t ny = cy + k, nx = cx + k;
        if (!withTerrain || ny == y || nx == x || Ring(y, x, ny, nx) >= d) return;
        take(ny, nx, true);
      };
      farDiagonal(-2);
      for (const auto& n : kNeighbours) take(cy + n[0], cx + n[1], false);
      farDiagonal(2);
    });
  }
}

}  // namespace battle_movement

void PlaceBattlefieldFeature(int32_t kind, int32_t value, int32_t y, int32_t x) {
  namespace m = battle_movement;
  if (!VH_Fight || kind == 0 || !m::OnArea(*VH_Fight, y, x)) return;
  TVH_Fight& f = *VH_Fight;
  TTerrainCell& t = *f.TerrainAt(y, x);
  if (t.startZone != 0) return;  // the start zones stay free for the placement
  TBattleCell& cell = *f.CellAt(y, x);
  cell.terrainKind = static_cast<uint8_t>(kind);
  cell.featureValue = static_cast<uint8_t>(value);
  if (kind == 1) t.obstacle = 2;
  else if ((kind >= 2 && kind <= 7) || kind == 9) t.obstacle = m::kUnreached;
}

void ScatterBattlefieldFeatures() {
  namespace m = battle_movement;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t layout = f.mapDigitHundreds;
  const uint8_t orientation = f.mapDigitThousands;
  if (layout == 3 || orientation > 1) return;
  auto random = [&](int32_t index, uint8_t bound) { return f.SharedRandom(static_cast<uint8_t>(index), bound); };
  const int32_t last = m::Last(f);
  for (int32_t y = 2; y <= last; ++y) {
    for (int32_t x = 2; x <= last; ++x) {
      if (!m::InPlay(f, y, x)) continue;
      const int32_t line = orientation == 0 ? y : x;
      const int32_t band = orientation == 0 ? x : y;
      if (band < 19 || band > 29) continue;
      if (random(3 * y + x, 6) != 0) continue;
      if (line != 19 && line != 20 && line != 21 && line != 28) continue;
      if ((y == 28 || x == 28) && (y + x) % 4 != 3) continue;
      const int32_t r = random(2 * y + x, 20) + 1;
      if (r <= 8) {
        PlaceBattlefieldFeature(1, random(2 * y + x, 4), y, x);
      } else if (r <= 11) {
        PlaceBattlefieldFeature(3, random(3 * y + x, 4), y, x);
      } else if (r <= 13) {
        if (line == 20 || line == 21 || line == 27) PlaceBattlefieldFeature(9, random(4 * y + x, 4), y, x);
      } else {
        const bool allowed = layout == 2 ? line == 20 && band % 2 == 0 : line == 19 || line == 20;
        if (allowed) PlaceBattlefieldFeature(2, random(5 * y + x, 4), y, x);
      }
    }
  }
}

bool IsCellInPlay(int32_t y, int32_t x) {
  if (!VH_Fight || y < 0 || x < 0 || y > battle_movement::kGridLast || x > battle_movement::kGridLast) return false;
  const TVH_Fight& f = *VH_Fight;
  const uint8_t kind = f.warKind;
  switch (kind) {
    case 1: case 3: case 6: case 7: case 8: case 10: case 12: case 14: case 29: case 31: case 32:
      return true;
    case 4: case 9: {
      if (kind == 4 && f.mapDigitHundreds == 3) return true;
      if (f.mapDigitHundreds == 3) return false;
      if (f.mapDigitThousands == 0) return x == 17 || x == 31;
      if (f.mapDigitThousands == 1) return y == 17 || y == 31;
      return false;
    }
    case 5: case 11: case 13: case 15:
      return y == 20 || y == 93;
    default:
      return kind >= 17 && kind <= 27;
  }
}

void AddOtherCampsPresence(int32_t y, int32_t x, int32_t camp) {
  namespace m = battle_movement;
  if (!VH_Fight || !m::OnArea(*VH_Fight, y, x)) return;
  TVH_Fight& f = *VH_Fight;
  TBattleCell& cell = *f.CellAt(y, x);
  int64_t total = 0;
  for (int32_t c = 0; c <= f.highestCamp; ++c) total += f.PresenceAt(y, x, static_cast<uint8_t>(c));
  cell.totalPresence = m::Saturated(total);
  const uint16_t own = camp >= 0 && camp <= 255 ? f.PresenceAt(y, x, static_cast<uint8_t>(camp)) : 0;
  cell.otherPresence = m::Saturated(int64_t{cell.totalPresence} - own);
  cell.reachCost = m::Saturated(int64_t{cell.reachCost} + cell.otherPresence);
}

void ComputeReachArea(int32_t y, int32_t x, int32_t camp, int32_t radius, int32_t mode) {
  namespace m = battle_movement;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const bool lightFoot = mode == 1;
  const int32_t walking = f.warKind == 19 ? radius : m::kWalkRadius;
  const int32_t r = m::BoundedRadius(lightFoot ? f.sideA[0].lightFootRange : walking);
  if (m::OnArea(f, y, x)) f.CellAt(y, x)->reachCost = 1;
  const m::TSquare s = m::SquareAround(f, y, x, r);
  for (int32_t cy = s.y0; cy <= s.y1; ++cy)
    for (int32_t cx = s.x0; cx <= s.x1; ++cx) f.CellAt(cy, cx)->reachCost = m::kUnreached;
  if (r < 1) return;
  m::ForEachRingCell(s, y, x, 1, [&](int32_t cy, int32_t cx) {
    if (!m::InPlay(f, cy, cx)) return;
    f.CellAt(cy, cx)->reachCost = lightFoot ? 1 : m::TerrainCost(f, cy, cx);
    AddOtherCampsPresence(cy, cx, camp);
  });
  for (int32_t d = 2; d <= r; ++d) {
    m::ForEachRingCell(s, y, x, d, [&](int32_t cy, int32_t cx) {
      if (!m::InPlay(f, cy, cx)) return;
      TBattleCell& cell = *f.CellAt(cy, cx);
      const uint8_t terrain = m::TerrainCost(f, cy, cx);
      uint16_t best = cell.reachCost;
      // The presence does not change while the area is computed: the other
      // camps' share is summed on the first update and reused after.
      bool summed = false;
      for (const auto& n : m::kNeighbours) {
        const int32_t ny = cy + n[0], nx = cx + n[1];
        if (!s.Holds(ny, nx) || !m::InPlay(f, ny, nx)) continue;
        const uint16_t c = f.CellAt(ny, nx)->reachCost;
        if (c < best || best == m::kUnreached) {
          const uint16_t base = lightFoot ? 1 : m::Saturated(int64_t{c} + terrain);
          if (summed) {
            cell.reachCost = m::Saturated(int64_t{base} + cell.otherPresence);
          } else {
            cell.reachCost = base;
            AddOtherCampsPresence(cy, cx, camp);
            summed = true;
          }
          best = c;
        }
      }
    });
  }
}

void ComputeAttackReach(int32_t y, int32_t x, int32_t camp, int32_t radius, int32_t shape) {
  namespace m = battle_movement;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t r = m::BoundedRadius(shape == 3 ? int64_t{radius} * 2 : radius);
  if (m::OnArea(f, y, x)) f.CellAt(y, x)->attackReachCost = 1;
  const m::TSquare s = m::SquareAround(f, y, x, r);
  for (int32_t cy = s.y0; cy <= s.y1; ++cy)
    for (int32_t cx = s.x0; cx <= s.x1; ++cx)
      if (m::InPlay(f, cy, cx)) f.CellAt(cy, cx)->attackReachCost = m::kUnreached;
  if (r < 1) return;
  const bool objectsBlock = m::IsHeadquartersKind(f.warKind);
  m::ForEachRingCell(s, y, x, 1, [&](int32_t cy, int32_t cx) {
    if (!m::InPlay(f, cy, cx)) return;
    TBattleCell& cell = *f.CellAt(cy, cx);
    cell.attackReachCost = m::TerrainCost(f, cy, cx);
    if (objectsBlock && IsTeamObjectAt(cy, cx, camp)) cell.attackReachCost = m::kOwnObject;
  });
  m::AttackRings(
      f, s, y, x, r, true, [&](int32_t cy, int32_t cx) { return f.CellAt(cy, cx)->attackReachCost; },
      [&](int32_t cy, int32_t cx, uint16_t v) { f.CellAt(cy, cx)->attackReachCost = v; });
}

void ComputeUnitAttackReach(int32_t y, int32_t x, int32_t /*camp*/, int32_t radius, int32_t /*shape*/) {
  namespace m = battle_movement;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t r = m::BoundedRadius(radius);
  if (m::OnArea(f, y, x)) f.CellAt(y, x)->attackReachCost = 1;
  const m::TSquare s = m::SquareAround(f, y, x, r);
  for (int32_t cy = s.y0; cy <= s.y1; ++cy)
    for (int32_t cx = s.x0; cx <= s.x1; ++cx)
      if (m::InPlay(f, cy, cx)) f.CellAt(cy, cx)->attackReachCost = m::kUnreached;
  if (r < 1) return;
  m::ForEachRingCell(s, y, x, 1, [&](int32_t cy, int32_t cx) {
    if (m::InPlay(f, cy, cx)) f.CellAt(cy, cx)->attackReachCost = 1;
  });
  m::AttackRings(
      f, s, y, x, r, false, [&](int32_t cy, int32_t cx) { return f.CellAt(cy, cx)->attackReachCost; },
      [&](int32_t cy, int32_t cx, uint16_t v) { f.CellAt(cy, cx)->attackReachCost = v; });
}

bool IsLineClear(int32_t y, int32_t x, int32_t ty, int32_t tx, int32_t /*side*/, int32_t& oy, int32_t& ox) {
  namespace m = battle_movement;
  oy = ox = 0;
  if (!VH_Fight) return false;
  TVH_Fight& f = *VH_Fight;
  // Both ends must be cells of the area: a line to nowhere is not clear.
  if (!m::OnArea(f, y, x) || !m::OnArea(f, ty, tx)) return false;
  const TBattleCell& from = *f.CellAt(ty, tx);
  const TBattleCell& to = *f.CellAt(y, x);
  int64_t px = from.screenX, py = from.screenY;
  const int64_t gx = to.screenX, gy = to.screenY;
  int32_t prevY = 0, prevX = 0;
  int32_t counter = 0;
  bool blocked = false;
  int64_t dxs = 0, dys = 0;
  do {
    dxs = std::llabs(gx - px);
    dys = std::llabs(gy - py);
    int64_t stepX = 9, stepY = 9;
    if (dxs < dys) stepX = 8 / (dys / (dxs + 1) + 1) + 1;
    else if (dys < dxs) stepY = 8 / (dxs / (dys + 1) + 1) + 1;
    // A step past the goal is taken back.
    if (gx > px) {
      px += stepX;
      if (px > gx) px -= stepX;
    } else if (gx < px) {
      px -= stepX;
      if (px < gx) px += stepX;
    }
    if (gy > py) {
      py += stepY;
      if (py > gy) py -= stepY;
    } else if (gy < py) {
      py -= stepY;
      if (py < gy) py += stepY;
    }
    for (int32_t o = -8; o <= 8 && !blocked; o += 8) {
      oy = prevY, ox = prevX;
      const int64_t sx = px + 48 + o, sy = py + 16 + o;
      // Points this far out lie off every battle area (251 cells span some
      // 24,000 pixels); they are not converted.
      if (!(m::Convertible(sx) && m::Convertible(sy) && m::Convertible(f.viewX) && m::Convertible(f.viewY) &&
            m::Convertible(f.mapPixelWidth) && m::Convertible(f.mapPixelHeight))) {
        prevY = prevX = 0;
        blocked = true;
        break;
      }
      const TVH::TCell c = TVH::ScreenToCell(static_cast<int32_t>(sx), static_cast<int32_t>(sy), f.viewX, f.viewY,
                                             f.mapPixelWidth, f.mapPixelHeight);
      prevY = c.row, prevX = c.col;
      if ((c.row == y && c.col == x) || (c.row == ty && c.col == tx)) continue;
      // A probe off the area blocks the line; nothing off the grid is read.
      if (!m::OnArea(f, c.row, c.col) || f.CellAt(c.row, c.col)->reachCost >= m::kLineBlockCost) blocked = true;
    }
    ++counter;
    dxs = std::llabs(gx - px);
    dys = std::llabs(gy - py);
  } while ((dxs > m::kNearPixels || dys > m::kNearPixels) && !blocked && counter <= m::kLineSteps);
  return !blocked;
}

void FindMoveStep(int32_t dir, int32_t y, int32_t x, int32_t ty, int32_t tx, int32_t side, int32_t index) {
  namespace m = battle_movement;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  Human* fighter = m::Fighter(f, side, index);
  if (!fighter || dir < 0 || dir > 4) return;
  Human& h = *fighter;
  y = m::ClampCoordinate(y), x = m::ClampCoordinate(x);
  ty = m::ClampCoordinate(ty), tx = m::ClampCoordinate(tx);
  int32_t newDir = -1;
  if (dir == 0) {
    h.pathCount = 1;
    m::SetPoint(h, 0, y, x);
    for (int32_t i = 1; i <= 5; ++i) m::SetPoint(h, i, 0, 0);
    int32_t oy = 0, ox = 0;
    if (IsLineClear(y, x, ty, tx, side, oy, ox)) {
      newDir = 5;
    } else if (oy != 0 && ox != 0) {
      // Search from the cell where the line was blocked when it leads on
      // toward the destination; else from the fighter's own cell.
      ComputeReachArea(oy, ox, h.camp, h.moveRange, 0);
      bool opens = false;
      for (int32_t d = 1; d <= 4 && !opens; ++d) {
        int32_t ny = 0, nx = 0;
        m::Neighbour(d, y, x, ny, nx);
        opens = m::InPlay(f, ny, nx) && f.CellAt(ny, nx)->reachCost < m::kUnreached;
      }
      if (opens) ty = oy, tx = ox;
      else ComputeReachArea(ty, tx, h.camp, h.moveRange, 0);
    }
  }
  if (newDir < 0) {
    // Adjacency tests first, then the downhill neighbours; the incoming
    // direction is tried first so a straight run stays straight.
    static constexpr int32_t kOrder[5][4] = {{1, 2, 3, 4}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}};
    const uint16_t here = f.CellAt(y, x)->reachCost;
    newDir = 0;
    for (int32_t d : kOrder[dir]) {
      int32_t ny = 0, nx = 0;
      m::Neighbour(d, y, x, ny, nx);
      if (ny == ty && nx == tx) {
        newDir = d + 4;
        break;
      }
    }
    for (int32_t k = 0; k < 4 && newDir == 0; ++k) {
      const int32_t d = kOrder[dir][k];
      int32_t ny = 0, nx = 0;
      m::Neighbour(d, y, x, ny, nx);
      if (!m::InPlay(f, ny, nx)) continue;
      const uint16_t c = f.CellAt(ny, nx)->reachCost;
      if (c < here && c < m::kUnreached) newDir = d;
    }
  }
  // Recording: a downhill first step keeps the "direction" of the start.
  const bool sameWay = newDir == dir || (dir == 0 && newDir >= 1 && newDir <= 4);
  if (newDir <= 4) {
    if (!sameWay) m::AppendPoint(h, y, x);
  } else {
    if (newDir - 4 != dir) m::AppendPoint(h, y, x);
    if (h.pathCount < h.path.size()) {
      m::SetPoint(h, h.pathCount, ty, tx);
      h.pathStep = h.pathCount;
    }
  }
  if (newDir >= 1 && newDir <= 4 && h.pathCount < m::kPathPoints) {
    int32_t ny = 0, nx = 0;
    m::Neighbour(newDir, y, x, ny, nx);
    FindMoveStep(newDir, ny, nx, ty, tx, side, index);
  }
}

void AdvanceAlongPath(int32_t side, int32_t index) {
  namespace m = battle_movement;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  Human* fighter = m::Fighter(f, side, index);
  if (!fighter) return;
  Human& h = *fighter;
  auto pointY = [&](int32_t i) { return static_cast<int32_t>(h.path[static_cast<size_t>(i)][1]); };
  auto pointX = [&](int32_t i) { return static_cast<int32_t>(h.path[static_cast<size_t>(i)][0]); };
  int32_t i = h.pathStep;
  if (i >= static_cast<int32_t>(h.path.size()) || !m::InPlay(f, pointY(i), pointX(i)) ||
      (pointY(i) == 0 && pointX(i) == 0)) {
    i = 0;
    m::SetPoint(h, 0, h.cellY, h.cellX);
    h.pathStep = 0;
  }
  const TBattleCell* cell = f.CellAt(pointY(i), pointX(i));
  if (!cell) return;
  const int64_t wx = int64_t{cell->screenX} - battle_step::kSpriteFootX - f.viewX;
  const int64_t wy = int64_t{cell->screenY} - battle_step::kSpriteFootY - f.viewY;
  h.waypointX = static_cast<int32_t>(std::clamp<int64_t>(wx, INT32_MIN, INT32_MAX));
  h.waypointY = static_cast<int32_t>(std::clamp<int64_t>(wy, INT32_MIN, INT32_MAX));
  const bool near = std::llabs(int64_t{h.drawX} - h.waypointX) <= m::kNearPixels &&
                    std::llabs(int64_t{h.drawY} - h.waypointY) <= m::kNearPixels;
  if (!near || i == 0) return;
  if (const TBattleCell* next = f.CellAt(pointY(i - 1), pointX(i - 1)))
    h.facing = TVH_Fight::DirectionTo(next->screenX, next->screenY, h.facing, cell->screenX, cell->screenY);
  h.pathStep = static_cast<uint8_t>(i - 1);
}

void FindClearBlockCell(int32_t index, int32_t& y, int32_t& x) {
  namespace m = battle_movement;
  y = x = 0;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const Human* fighter = m::Fighter(f, 2, index);
  if (!fighter) return;
  const m::TSquare s = m::SquareAround(f, fighter->cellY, fighter->cellX, fighter->moveRange);
  uint16_t best = m::kUnreached;
  for (int32_t cy = s.y0; cy <= s.y1; ++cy) {
    for (int32_t cx = s.x0; cx <= s.x1; ++cx) {
      if (!m::InPlay(f, cy, cx)) continue;
      const uint16_t cost = f.CellAt(cy, cx)->reachCost;
      if (cost > best) continue;
      bool open = true;
      for (const auto& n : m::kNeighbours) {
        const int32_t ny = cy + n[0], nx = cx + n[1];
        if (ny < 0 || nx < 0 || ny > m::kGridLast || nx > m::kGridLast) continue;
        if (f.CellAt(ny, nx)->reachCost >= m::kUnreached) {
          open = false;
          break;
        }
      }
      if (!open) continue;
      y = cy, x = cx;
      best = cost;
    }
  }
}

void StepInDirection(int32_t dir, int32_t& y, int32_t& x) {
  namespace m = battle_movement;
  static constexpr int32_t kSteps[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  const int32_t d = ((dir % 8) + 8) % 8;
  const int32_t sy = y, sx = x;
  auto step = [&](int32_t k) {
    y = static_cast<int32_t>(std::clamp<int64_t>(int64_t{sy} + kSteps[k][0], 0, m::kGridLast));
    x = static_cast<int32_t>(std::clamp<int64_t>(int64_t{sx} + kSteps[k][1], 0, m::kGridLast));
  };
  step(d);
  if (!VH_Fight || m::InPlay(*VH_Fight, y, x)) return;
  step((d + 4) % 8);
}
