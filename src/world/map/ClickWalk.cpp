// The own character's walks to a map point (the player's click, the group
// leader's order), the path step that follows a searched path leg by leg,
// the reach tests and the light-foot jump.
//
// The square-cell click fills the own finders' grid (tile maps 51 x 39
// cells of 16 pixels, scene maps and the deck 41 x 31 cells of 20 pixels)
// from the view origin; an order fills a window centred between the own
// cell and the target cell. A cell outside the filled window is never
// handed to a finder: the walk then goes straight to the point.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/MapGeometry.h"
#include "core/NetCommon.h"
#include "media/TRect.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/SceneRequests.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/map/GridPaths.h"
#include "world/role/HeldItemState.h"
#include "world/arts/LBW_KFManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_FindPath.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint16_t kHorseRaceMap = 6457;
constexpr uint16_t kJumpCharm = 26099;   // equipment place 9
constexpr int32_t kLightFootInnerForce = 5;

uint8_t ClickWalkMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }

enum class TWalkKind : uint8_t {
  Click,  // through the own group when the own character leads one
  Order,  // the own character's own walk
  Deck,   // on the boat deck, reported as the ship position
};

bool InWordRange(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= 65535 && y <= 65535; }

void SendShipPosition(int32_t x, int32_t y) {
  RequestFamily9C(46, Int16ToBytes(static_cast<uint32_t>(x)) + Int16ToBytes(static_cast<uint32_t>(y)));
}

// One leg of the own character to (x, y), reported.
void Leg(TWalkKind kind, int32_t x, int32_t y) {
  Tqo_Man* own = OwnMan();
  if (!own || !InWordRange(x, y)) return;
  if (kind == TWalkKind::Deck) {
    own->WalkToFrom(x, y);
    SendShipPosition(x, y);
    return;
  }
  Tqo_Group* group = GroupManager ? GroupManager->OwnGroup : nullptr;
  if (kind == TWalkKind::Click && own->GroupLeader && group) {
    const uint8_t mode = ClickWalkMode();
    if (mode == 6 || mode == 8) group->WalkToDiamond(x, y);
    else group->WalkTo(x, y);
  } else {
    own->WalkTo(x, y);
  }
  if (Session) Session->RequestWalk(x, y);
}

// The square-cell map of a walk: its finder, cell size and blocked test.
struct TSquareMap {
  Tqo_FindPath* Finder = nullptr;
  int32_t Cell = 16;
  bool Tile = true;     // tile cells (else scene cells)
  bool Objects = false;  // world objects' footprints block too
};

bool SquareBlocked(const TSquareMap& m, int32_t column, int32_t row) {
  if (m.Tile) {
    if (Zil_Draw && Zil_Draw->IsCellBlocked(column, row)) return true;
    return m.Objects && qo_Mans && qo_Mans->ItemNpcAt(column, row);
  }
  return SceneHandle && SceneHandle->IsBlocked(row, column);
}

TSquareMap TileMap(bool objects) {
  return {PathFinders ? &PathFinders->Tile[TPathFinders::kOwn] : nullptr, TZil_Draw::kWalkCell, true, objects};
}
TSquareMap ClickWalkSceneMap() {
  return {PathFinders ? &PathFinders->Scene[TPathFinders::kOwn] : nullptr, LBW_SceneHandle::kSceneCell, false, false};
}

// Steps after the grid origin (c, d) is known: fill, line, search, first
// leg. `pathStep` is the registry's.
void SquareWalk(TWalkKind kind, const TSquareMap& m, int32_t x, int32_t y, TGridCell own, TGridCell target,
                int32_t c, int32_t d, int32_t& pathStep) {
  const TSquareGrid grid{m.Finder, m.Cell, [&m](int32_t column, int32_t row) { return SquareBlocked(m, column, row); }};
  const TSquareLeg leg = PlanSquarePath(grid, x, y, own, target, c, d);
  if (leg.Kind == TSquareLeg::None) return;
  Leg(kind, leg.X, leg.Y);
  if (leg.Kind != TSquareLeg::Path) {
    pathStep = -1;
    return;
  }
  if (qo_Mans) {
    qo_Mans->PathTargetX = x;
    qo_Mans->PathTargetY = y;
    qo_Mans->PathOriginCol = c;
    qo_Mans->PathOriginRow = d;
  }
  pathStep = 1;
}

int32_t ArtLevel(uint16_t skillId) {
  if (!Role || skillId == 0) return 0;
  for (const TArt& a : Role->Arts)
    if (a.SkillId == skillId) return a.Level;
  return 0;
}

}  // namespace

void Tqo_ManManager::InstallWalkLinks() {
  Links.StepClickPath = [this] { StepClickPath(); };
  Links.SnapToFreeSpot = [](Tqo_Man& own, uint8_t mode) {
    int32_t x = own.X(), y = own.Y();
    if (mode == 0) {
      if (MapCtrl) MapCtrl->NearestOpenTileCell(x, y);
    } else if (mode == 1) {
      if (SceneHandle) SceneHandle->NearestFreePos(x, y);
    } else if (mode == 6 || mode == 8) {
      if (MapCtrl) MapCtrl->NearestOpenDiamondCell(x, y);
    }
    if (x == own.X() && y == own.Y()) return;
    own.SetX(x);
    own.SetY(y);
    own.TargetX = x;
    own.TargetY = y;
  };
}

// --- Clicks and orders -------------------------------------------------------------------

void Tqo_ManManager::WalkClickTile(int32_t x, int32_t y) {
  if (!MyRole) return;
  const int32_t c = MapCtrl ? MapCtrl->ViewLeft / TZil_Draw::kWalkCell : 0;
  const int32_t d = MapCtrl ? MapCtrl->ViewTop / TZil_Draw::kWalkCell : 0;
  if (SceneCtrl && SceneCtrl->MapNumber == kHorseRaceMap && !(Role && Role->Map6457FlagB)) return;
  deckPath_ = false;
  const TGridCell own{MyRole->X() / 16 - c, MyRole->Y() / 16 - d};
  const TGridCell target{x / 16 - c, y / 16 - d};
  if (own == target) {
    Leg(TWalkKind::Click, x, y);
    PathStep = -1;
    return;
  }
  SquareWalk(TWalkKind::Click, TileMap(true), x, y, own, target, c, d, PathStep);
}

void Tqo_ManManager::WalkClickScene(int32_t x, int32_t y) {
  if (!MyRole) return;
  const int32_t c = MapCtrl ? MapCtrl->ViewLeft / LBW_SceneHandle::kSceneCell : 0;
  const int32_t d = MapCtrl ? MapCtrl->ViewTop / LBW_SceneHandle::kSceneCell : 0;
  deckPath_ = false;
  const TGridCell own{MyRole->X() / 20 - c, MyRole->Y() / 20 - d};
  const TGridCell target{x / 20 - c, y / 20 - d};
  if (own == target) {
    Leg(TWalkKind::Click, x, y);
    PathStep = -1;
    return;
  }
  SquareWalk(TWalkKind::Click, ClickWalkSceneMap(), x, y, own, target, c, d, PathStep);
}

void Tqo_ManManager::WalkClickDeck(int32_t x, int32_t y) {
  if (!MyRole) return;
  const int32_t c = MapCtrl ? MapCtrl->ViewLeft / LBW_SceneHandle::kSceneCell : 0;
  const int32_t d = MapCtrl ? MapCtrl->ViewTop / LBW_SceneHandle::kSceneCell : 0;
  deckPath_ = true;
  const TGridCell own{MyRole->DeckX / 20 - c, MyRole->DeckY / 20 - d};
  const TGridCell target{x / 20 - c, y / 20 - d};
  if (own == target) {
    Leg(TWalkKind::Deck, x, y);
    PathStep = -1;
    return;
  }
  SquareWalk(TWalkKind::Deck, ClickWalkSceneMap(), x, y, own, target, c, d, PathStep);
}

void Tqo_ManManager::WalkClickDiamond(int32_t x, int32_t y) { WalkDiamond(x, y, false); }

namespace {

// An order on a square-cell map: the window centred between both cells.
void SquareOrder(const TSquareMap& m, int32_t width, int32_t height, int32_t x, int32_t y, int32_t& pathStep) {
  Tqo_Man* me = OwnMan();
  if (!me) return;
  const int32_t ownC = me->X() / m.Cell, ownR = me->Y() / m.Cell;
  const int32_t tC = x / m.Cell, tR = y / m.Cell;
  const int32_t g = std::abs(ownC - tC), h = std::abs(ownR - tR);
  if (g > width - 1 || h > height - 1 || (g == 0 && h == 0)) {
    Leg(TWalkKind::Order, x, y);
    pathStep = -1;
    return;
  }
  const int32_t c = std::min(ownC, tC) - (width - g) / 2;
  const int32_t d = std::min(ownR, tR) - (height - h) / 2;
  SquareWalk(TWalkKind::Order, m, x, y, {ownC - c, ownR - d}, {tC - c, tR - d}, c, d, pathStep);
}

}  // namespace

void Tqo_ManManager::WalkOrderTile(int32_t x, int32_t y) {
  deckPath_ = false;
  SquareOrder(TileMap(false), TPathFinders::kTileWidth, TPathFinders::kTileHeight, x, y, PathStep);
}

void Tqo_ManManager::WalkOrderScene(int32_t x, int32_t y) {
  deckPath_ = false;
  SquareOrder(ClickWalkSceneMap(), TPathFinders::kSceneWidth, TPathFinders::kSceneHeight, x, y, PathStep);
}

void Tqo_ManManager::WalkDiamond(int32_t x, int32_t y, bool order) {
  const TWalkKind kind = order ? TWalkKind::Order : TWalkKind::Click;
  const TKCellGrid* r = DiamondRenderer(ClickWalkMode());
  if (!MyRole || !r || !PathFinders) return;
  deckPath_ = false;
  const TDiamondCell own = r->PointToCell(MyRole->X(), MyRole->Y());
  const TDiamondCell target = r->PointToCell(x, y);
  if (own == target) {
    Leg(kind, x, y);
    PathStep = -1;
    return;
  }
  TDiamondCell origin = r->PointToCell(MapCtrl ? MapCtrl->ViewLeft : 0, MapCtrl ? MapCtrl->ViewTop : 0);
  origin.Row -= 9;
  Tqo_FindDiamondPath& f = PathFinders->Diamond[TPathFinders::kOwn];
  PlanDiamondPath(*r, f, origin, {MyRole->X(), MyRole->Y()}, {x, y});
  if (f.WaypointCount == 0) return;
  Leg(kind, f.Waypoints[0].X, f.Waypoints[0].Y);
  PathStep = f.WaypointCount > 1 ? 1 : -1;
}

// --- The path step --------------------------------------------------------------------

void Tqo_ManManager::StepClickPath() {
  if (!MyRole || MyRole->State != 0 || PathStep < 1 || !PathFinders) return;
  const uint8_t mode = ClickWalkMode();
  if (mode == 0 || mode == 1 || deckPath_) {
    const bool scene = mode == 1 || deckPath_;
    const Tqo_FindPath& f = scene ? PathFinders->Scene[TPathFinders::kOwn] : PathFinders->Tile[TPathFinders::kOwn];
    const int32_t cell = scene ? LBW_SceneHandle::kSceneCell : TZil_Draw::kWalkCell;
    const int32_t p = ++PathStep;
    int32_t x = PathTargetX, y = PathTargetY;
    if (p < f.TurnCount) {
      const TPathPoint t = SquareTurnPoint(f, p, PathOriginCol, PathOriginRow, cell);
      x = t.X;
      y = t.Y;
    } else {
      PathStep = -1;
    }
    Leg(deckPath_ || BoatViewActive() ? TWalkKind::Deck : TWalkKind::Click, x, y);
    return;
  }
  if (mode == 6 || mode == 8) {
    const Tqo_FindDiamondPath& f = PathFinders->Diamond[TPathFinders::kOwn];
    if (static_cast<uint32_t>(PathStep) >= f.WaypointCount) {
      PathStep = -1;
      return;
    }
    const TPathPoint p = f.Waypoints[static_cast<size_t>(PathStep)];
    ++PathStep;
    Leg(TWalkKind::Click, p.X, p.Y);
  }
}

// --- Reach tests ------------------------------------------------------------------------

bool Tqo_ManManager::CanReach(int32_t id) {
  const Tqo_Man* other = ManAt(IndexOfId(id));
  return other && ReachSquare(*other, 0);
}

bool Tqo_ManManager::CanReachMan(const Tqo_Man* man) {
  if (!man) return false;
  const Tqo_Man* held = ManAt(IndexOfId(man->Id));
  return held == man && ReachSquare(*man, 1);
}

bool Tqo_ManManager::ReachSquare(const Tqo_Man& other, int32_t shrink) {
  if (!MyRole || other.MapNo != MyRole->MapNo) return false;
  const uint8_t mode = ClickWalkMode();
  if (mode == 6 || mode == 8) {
    const TKCellGrid* r = DiamondRenderer(mode);
    if (!r || !MapCtrl) return false;
    const TDiamondCell a = r->PointToCell(MyRole->X(), MyRole->Y());
    const TDiamondCell b = r->PointToCell(other.X(), other.Y());
    return MapCtrl->CanReachDiamond(a.Row, a.Column, b.Row, b.Column);
  }
  // Modes 2 and 3 (battle, mini-game) and every mode without walk cells.
  if (mode != 0 && mode != 1) return false;
  const TSquareMap m = mode == 0 ? TileMap(false) : ClickWalkSceneMap();
  const int32_t ac = MyRole->X() / m.Cell, ar = MyRole->Y() / m.Cell;
  const int32_t bc = other.X() / m.Cell, br = other.Y() / m.Cell;
  if (ac == bc && ar == br) return true;
  const int32_t dc = std::abs(ac - bc), dr = std::abs(ar - br);
  if (dc > 43 || dr > 32) return false;
  constexpr int32_t kColumns = 45, kRows = 34;
  const int32_t c0 = std::min(ac, bc) - (43 - dc) / 2 - shrink;
  const int32_t r0 = std::min(ar, br) - (32 - dr) / 2 - shrink;
  // -1 blocked, 0 free, 1 the own front, 2 the other's front.
  std::array<std::array<int8_t, kColumns>, kRows> w{};
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      const bool border = r == 0 || c == 0 || r == kRows - 1 || c == kColumns - 1;
      w[static_cast<size_t>(r)][static_cast<size_t>(c)] = border || SquareBlocked(m, c0 + c, r0 + r) ? -1 : 0;
    }
  auto inner = [](int32_t c, int32_t r) { return c > 0 && r > 0 && c < kColumns - 1 && r < kRows - 1; };
  const int32_t oc = ac - c0, orow = ar - r0, tc = bc - c0, tr = br - r0;
  if (inner(oc, orow)) w[static_cast<size_t>(orow)][static_cast<size_t>(oc)] = 1;
  if (inner(tc, tr)) w[static_cast<size_t>(tr)][static_cast<size_t>(tc)] = 2;
  static constexpr std::array<std::array<int32_t, 2>, 8> kSteps{
      {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};  // (column, row): N, NE, E, ...
  // Each cell joins a front once, so fronts sized to the window never
  // overflow; cells outside the window are walls.
  std::array<std::vector<std::array<int32_t, 2>>, 2> fronts;
  fronts[0].push_back({oc, orow});
  fronts[1].push_back({tc, tr});
  std::vector<std::array<int32_t, 2>> next;
  next.reserve(kColumns * kRows);
  for (;;) {
    for (int32_t side = 0; side < 2; ++side) {
      const int8_t mark = static_cast<int8_t>(side + 1), theirs = static_cast<int8_t>(2 - side);
      next.clear();
      for (const auto& cell : fronts[static_cast<size_t>(side)])
        for (const auto& s : kSteps) {
          const int32_t c = cell[0] + s[0], r = cell[1] + s[1];
          if (c < 0 || r < 0 || c >= kColumns || r >= kRows) continue;
          int8_t& v = w[static_cast<size_t>(r)][static_cast<size_t>(c)];
          if (v == theirs) return true;
          if (v == 0) {
            v = mark;
            next.push_back({c, r});
          }
        }
      if (next.empty()) return false;
      fronts[static_cast<size_t>(side)].swap(next);
    }
  }
}

// --- Light-foot jumps ---------------------------------------------------------------------

namespace {

bool WearsJumpCharm() { return Role && Role->Equipment[9].ItemId == kJumpCharm; }

}  // namespace

void Tqo_ManManager::SwitchLightFootOn() {
  if (!MyRole || ClickWalkMode() != 0 || MyRole->Horse || MyRole->AboardBoat || BoatViewActive()) return;
  if (Role && Role->CoachId != 0) return;
  if (KiteSpeedClass() != 0 || WearsJumpCharm() || (Role && Role->InnerForce >= kLightFootInnerForce)) {
    LightFootMode = 1;
    return;
  }
  Notice("内力不足");
}

int32_t Tqo_ManManager::JumpRange(int32_t lightClass, int32_t level) {
  struct TBand {
    int32_t From;
    int32_t Range;
  };
  // Per class: the first level of each band and its range; every table
  // ends at level 600.
  static const std::array<std::vector<TBand>, 6> kBands{{
      {{31, 2}, {61, 4}, {91, 6}, {121, 7}, {151, 8}, {181, 9}},
      {{26, 2}, {51, 4}, {76, 6}, {101, 7}, {131, 8}, {161, 9}, {191, 10}},
      {{1, 2}, {31, 4}, {61, 6}, {91, 8}, {121, 10}, {151, 12}, {181, 13}},
      {{1, 2}, {26, 4}, {51, 6}, {76, 8}, {101, 10}, {126, 12}, {151, 14}, {176, 16}},
      {{1, 2}, {21, 4}, {41, 6}, {61, 8}, {81, 10}, {101, 12}, {121, 14}, {141, 16}, {161, 18}, {181, 20}},
      {{1, 3}, {21, 6}, {41, 9}, {61, 11}, {81, 13}, {100, 15}},
  }};
  if (lightClass < 0 || lightClass > 5 || level > 600) return 0;
  int32_t range = 0;
  for (const TBand& b : kBands[static_cast<size_t>(lightClass)])
    if (level >= b.From) range = b.Range;
  return range;
}

int32_t Tqo_ManManager::JumpRangeOfArt() {
  const uint16_t skill = Role ? static_cast<uint16_t>(Role->EquippedArts[7]) : 0;
  int32_t lightClass = -1;
  if (skill >= 9999) lightClass = 1;
  else if (skill != 0 && KFManager) lightClass = KFManager->LightnessClass(skill);
  const int32_t range = JumpRange(lightClass, ArtLevel(skill));
  if (range == 0) Notice("轻功等级不足");
  return range;
}

void Tqo_ManManager::DrawLightFootRange(int32_t viewLeft, int32_t viewTop) {
  if (!MyRole) return;
  if (LightFootRange == 0) {
    int32_t range = 0;
    // A kite's walking class jumps twice its cells.
    if (const uint8_t kite = KiteSpeedClass(); kite != 0) range = 2 * kite;
    else if (WearsJumpCharm()) range = 10;
    else range = 2 * JumpRangeOfArt();
    LightFootRange = static_cast<uint8_t>(std::clamp(range, 0, 255));
  }
  if (LightFootRange == 0) {
    LightFootMode = 0;
    return;
  }
  // The marker is added onto the ground (saturating), so the cells in reach
  // light up and the ground stays visible under them.
  if (!RangeMarker) return;
  const TRect marker{0, 0, RangeMarker->Width(), RangeMarker->Height()};
  const int32_t cx = MyRole->X() / 16, cy = MyRole->Y() / 16;
  const int32_t n = LightFootRange;
  for (int32_t dy = -n; dy <= n; ++dy)
    for (int32_t dx = -n; dx <= n; ++dx) {
      const int32_t d = std::abs(dx) + std::abs(dy);
      if (d < 1 || d > n || (Zil_Draw && Zil_Draw->IsCellBlocked(cx + dx, cy + dy))) continue;
      const int32_t sx = (cx + dx) * 16 - viewLeft, sy = (cy + dy) * 16 - viewTop;
      DrawSink().SheetAdditive(*RangeMarker, sx, sy, marker, TRect{});
    }
}

void Tqo_ManManager::LightFootJumpTo(int32_t x, int32_t y) {
  LightFootMode = 0;
  if (!MyRole || LightFootRange == 0) return;
  const int32_t tc = x / 16, tr = y / 16;
  const int32_t oc = MyRole->X() / 16, orow = MyRole->Y() / 16;
  if ((Zil_Draw && Zil_Draw->IsCellBlocked(tc, tr)) || (tc == oc && tr == orow)) return;
  if (std::abs(tc - oc) + std::abs(tr - orow) <= LightFootRange && MsgSender)
    MsgSender->SendHorsePath(ClampToWord(MyRole->X()), ClampToWord(MyRole->Y()), ClampToWord(x), ClampToWord(y));
  LightFootRange = 0;
}
