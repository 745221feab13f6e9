// Children following their owners: the links through which the map
// characters' moves reach the children, the own child's paths on tile,
// scene, deck and diamond maps and their stepping, and the boat deck.
#include <algorithm>

#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "world/map/GridPaths.h"
#include "world/PlacementRoutines.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/Tqo_FindPath.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

constexpr int32_t kFollowDistance = 60;
constexpr int32_t kTileCell = TZil_Draw::kWalkCell;
constexpr int32_t kSceneCell = LBW_SceneHandle::kSceneCell;

uint8_t ChildFollowingSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }
int32_t ViewLeft() { return MapCtrl ? MapCtrl->ViewLeft : 0; }
int32_t ViewTop() { return MapCtrl ? MapCtrl->ViewTop : 0; }

// A free point near (x, y) from the direction within `distance` pixels.
bool FreePointNear(int32_t x, int32_t y, int32_t distance, uint8_t direction, TPathPoint& p) {
  return FindFreeSpotAround(x, y, distance, direction, p.X, p.Y);
}

// The free point near (x, y), else (x, y) itself.
TPathPoint FreePointOrSelf(int32_t x, int32_t y, int32_t distance, uint8_t direction) {
  TPathPoint p{x, y};
  if (!FreePointNear(x, y, distance, direction, p)) p = {x, y};
  return p;
}

Tqo_FindPath* OwnChildFinder(bool scene) {
  if (!PathFinders) return nullptr;
  return &(scene ? PathFinders->Scene : PathFinders->Tile)[TPathFinders::kOwnChild];
}

}  // namespace

void TDru_ChildManager::InstallFollowLinks() {
  if (!qo_Mans) return;
  TCharacterLinks& l = qo_Mans->Links;
  l.WalkChildren = [](const Tqo_Man& owner, int32_t x, int32_t y, uint8_t direction) {
    TDru_ChildManager* m = Dru_ChildManager;
    if (!m) return;
    if (owner.IsOwn()) {
      m->FollowOwnWalk(x, y, direction);
    } else if (int32_t childId = 0; ChildIdOfOwner(owner.Id, childId)) {
      m->FollowWalk(childId, x, direction, y);
    }
  };
  l.DeckWalkChildren = [](const Tqo_Man& owner, int32_t x, int32_t y, uint8_t direction) {
    // Only the own character's deck walks lead the own child.
    if (Dru_ChildManager && owner.IsOwn()) Dru_ChildManager->FollowDeckWalk(x, y, direction);
  };
  l.LeapChildren = [](const Tqo_Man& owner, int32_t x, int32_t y) {
    if (Dru_ChildManager) Dru_ChildManager->FollowLeap(owner.Id, x, y);
  };
  l.SetChildrenSpeed = [](const Tqo_Man& owner, int32_t speed) {
    if (Dru_ChildManager) Dru_ChildManager->SetChildSpeed(owner.Id, speed);
  };
  l.SetOwnChildSpeed = [](int32_t speed) {
    TDru_ChildManager* m = Dru_ChildManager;
    if (m && m->OwnChild && m->OwnChild->Activity == 0 && speed != 0) m->OwnChild->Speed = speed;
  };
}

TDru_ChildMan* TDru_ChildManager::ChildOfOwner(int32_t ownerId) const {
  int32_t childId = 0;
  return ChildIdOfOwner(ownerId, childId) ? ChildOfId(childId) : nullptr;
}

// --- Following ---------------------------------------------------------------------------------

void TDru_ChildManager::FollowWalk(int32_t childId, int32_t x, uint8_t direction, int32_t y) {
  TDru_ChildMan* c = ChildOfId(childId);
  if (!c || c->Activity != 0) return;
  const TPathPoint p = FreePointOrSelf(x, y, kFollowDistance, direction);
  c->WalkTo(p.X, p.Y);
}

void TDru_ChildManager::FollowOwnWalk(int32_t x, int32_t y, uint8_t direction) {
  if (!OwnChild || OwnChild->Activity != 0) return;
  TPathPoint p;
  switch (ChildFollowingSceneMode()) {
    case 0:
      if (FreePointNear(x, y, kFollowDistance, direction, p)) PathOnTileMap(p.X, p.Y);
      return;
    case 1:
    case 8:
      if (FreePointNear(x, y, kFollowDistance, direction, p)) OwnChild->WalkTo(p.X, p.Y);
      return;
    case 6:
      p = FreePointOrSelf(x, y, kFollowDistance, direction);
      PathOnDiamondMap(p.X, p.Y);
      return;
    default: return;
  }
}

void TDru_ChildManager::FollowDeckWalk(int32_t x, int32_t y, uint8_t direction) {
  if (!OwnChild) return;
  const TPathPoint p = FreePointOrSelf(x, y, kFollowDistance, direction);
  PathOnSceneMap(p.X, p.Y);
}

void TDru_ChildManager::FollowLeap(int32_t ownerId, int32_t x, int32_t y) {
  TDru_ChildMan* c = ChildOfOwner(ownerId);
  if (!c || c->Activity != 0) return;
  c->LeapTo(c->X(), c->Y(), x, y);
}

void TDru_ChildManager::FollowIntoCart(int32_t manIndex, int32_t link) {
  const Tqo_Man* owner = qo_Mans && manIndex >= 0 ? qo_Mans->ManAt(manIndex) : nullptr;
  if (!owner) return;
  TDru_ChildMan* c = ChildOfOwner(owner->Id);
  if (!c || c->Activity != 0) return;
  constexpr int32_t kCartSpotDistance = 40;
  constexpr uint8_t kSeatedState = 4;
  const TPathPoint p = FreePointOrSelf(owner->X(), owner->Y(), kCartSpotDistance, owner->Direction);
  c->PlaceAt(p.X, p.Y, c->Direction);
  c->State = kSeatedState;
  c->CartLink = link == -1 ? owner->CartLink : link;
}

void TDru_ChildManager::SetChildSpeed(int32_t ownerId, int32_t speed) {
  TDru_ChildMan* c = ChildOfOwner(ownerId);
  if (c && c->Activity != 5 && c->Activity != 6) c->Speed = speed;
}

// --- The boat deck --------------------------------------------------------------------------------

void TDru_ChildManager::SetBoatOwner(int32_t ownerId, int32_t value) {
  if (TDru_ChildMan* c = ChildOfOwner(ownerId)) c->BoatOwnerId = value;
}

void TDru_ChildManager::PlaceOnDeck(int32_t ownerId, int32_t x, int32_t y) {
  TDru_ChildMan* c = ChildOfOwner(ownerId);
  if (!c) return;
  const TPathPoint p = FreePointOrSelf(x, y, kFollowDistance, 6);
  c->DeckX = p.X;
  c->DeckY = p.Y;
}

void TDru_ChildManager::DeckMove(int32_t mode, int32_t ownerId, int32_t x, int32_t y, uint8_t direction) {
  TDru_ChildMan* c = ChildOfOwner(ownerId);
  if (!c) return;
  if (mode == 1) {
    const TPathPoint p = FreePointOrSelf(x, y, kFollowDistance, direction);
    c->DeckWalkTo(p.X, p.Y);
    return;
  }
  c->DeckX = x;
  c->DeckY = y;
}

int32_t TDru_ChildManager::DrawOnDeck(Tqo_MapCtrl& map, int32_t ownerId) {
  int32_t childId = 0;
  if (!ChildIdOfOwner(ownerId, childId)) return -1;
  const int32_t index = IndexOfId(childId);
  TDru_ChildMan* c = ChildAt(index);
  if (!c) return -1;
  if (c->Activity == 0) map.AddToDrawList(c, 0, c->DeckX, c->DeckY);
  return index;
}

// --- The own child's paths ------------------------------------------------------------------------

bool TDru_ChildManager::BlockedByObject(int32_t column, int32_t row) {
  const TDru_ItemNpcManager* objects = Dru_ItemNpcManager;
  return objects && objects->NodeSitesActive() && objects->CellInNodeSite(column, row);
}

void TDru_ChildManager::PathOnTileMap(int32_t x, int32_t y) {
  SquarePath(x, y, TPathGrid::Tile);
}

void TDru_ChildManager::PathOnSceneMap(int32_t x, int32_t y) {
  SquarePath(x, y, TPathGrid::Deck);
}

void TDru_ChildManager::SquarePath(int32_t x, int32_t y, TPathGrid kind) {
  TDru_ChildMan* c = OwnChild;
  if (!c) return;
  // Deck paths start from the deck point and walk on the deck.
  const bool deck = kind == TPathGrid::Deck;
  const int32_t cell = deck ? kSceneCell : kTileCell;
  const int32_t oc = ViewLeft() / cell, orow = ViewTop() / cell;
  const int32_t fromX = deck ? c->DeckX : c->X(), fromY = deck ? c->DeckY : c->Y();
  const TGridCell from{fromX / cell - oc, fromY / cell - orow};
  const TGridCell to{x / cell - oc, y / cell - orow};
  TSquareLeg leg{TSquareLeg::Straight, x, y};
  if (from != to) {
    TSquareGrid grid{OwnChildFinder(deck), cell, nullptr};
    if (deck)
      grid.Blocked = [](int32_t column, int32_t row) { return SceneHandle && SceneHandle->IsBlocked(row, column); };
    else
      grid.Blocked = [](int32_t column, int32_t row) {
        return (Zil_Draw && Zil_Draw->IsCellBlocked(column, row)) || BlockedByObject(column, row);
      };
    leg = PlanSquarePath(grid, x, y, from, to, oc, orow);
  }
  if (leg.Kind == TSquareLeg::None) return;
  if (deck) c->DeckWalkTo(leg.X, leg.Y);
  else c->WalkTo(leg.X, leg.Y);
  if (leg.Kind != TSquareLeg::Path) {
    PathStep = -1;
    return;
  }
  PathTargetX = x;
  PathTargetY = y;
  PathOriginCol = oc;
  PathOriginRow = orow;
  pathGrid_ = kind;
  PathStep = 1;
}

void TDru_ChildManager::PathOnDiamondMap(int32_t x, int32_t y) {
  TDru_ChildMan* c = OwnChild;
  const TKCellGrid* r = DiamondRenderer(ChildFollowingSceneMode());
  if (!c) return;
  if (!r || !PathFinders) {
    c->WalkTo(x, y);
    PathStep = -1;
    return;
  }
  if (r->PointToCell(c->X(), c->Y()) == r->PointToCell(x, y)) {
    c->WalkTo(x, y);
    PathStep = -1;
    return;
  }
  TDiamondCell origin = r->PointToCell(ViewLeft(), ViewTop());
  origin.Row -= 9;
  Tqo_FindDiamondPath& f = PathFinders->Diamond[TPathFinders::kOwnChild];
  PlanDiamondPath(*r, f, origin, {c->X(), c->Y()}, {x, y});
  if (f.WaypointCount == 0) return;
  c->WalkTo(f.Waypoints[0].X, f.Waypoints[0].Y);
  pathGrid_ = TPathGrid::Diamond;
  PathStep = f.WaypointCount > 1 ? 1 : -1;
}

void TDru_ChildManager::StepOwnPath() {
  TDru_ChildMan* c = OwnChild;
  if (!c || c->State != TDru_ChildMan::kStanding || PathStep <= 0 || !PathFinders) return;
  const uint8_t mode = ChildFollowingSceneMode();
  if (mode != 0 && mode != 1 && mode != 6 && mode != 8) return;
  if (pathGrid_ == TPathGrid::Diamond) {
    const Tqo_FindDiamondPath& f = PathFinders->Diamond[TPathFinders::kOwnChild];
    if (static_cast<uint32_t>(PathStep) >= f.WaypointCount) {
      PathStep = -1;
      return;
    }
    const TPathPoint p = f.Waypoints[static_cast<size_t>(PathStep)];
    ++PathStep;
    c->WalkTo(p.X, p.Y);
    return;
  }
  const bool deck = pathGrid_ == TPathGrid::Deck;
  const Tqo_FindPath& f = *OwnChildFinder(deck);
  const int32_t cell = deck ? kSceneCell : kTileCell;
  // Square paths, deck paths among them, are walked turn point by turn
  // point to their end: a path dropped after its second turn point would
  // leave the child standing short of its owner.
  ++PathStep;
  TPathPoint p{PathTargetX, PathTargetY};
  if (PathStep < f.TurnCount) p = SquareTurnPoint(f, PathStep, PathOriginCol, PathOriginRow, cell);
  else PathStep = -1;
  if (!BoatViewActive()) {
    c->WalkTo(p.X, p.Y);
    return;
  }
  c->DeckWalkTo(p.X, p.Y);
  if (!deck) Dru_BoatManager->SendShipPosition(p.X, p.Y);
}
