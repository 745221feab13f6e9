// Children following their owners: other players' children walk straight
// to a free point near their owner's target, the own child plans paths
// with its own finders on tile, deck and diamond maps and steps along them
// frame by frame, speeds, leaps and the boat deck, and the draw list by
// scene mode. Requests are taken from the connection's queues; the clock
// is the injected one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_KDraw.h"
#include "sea/model/TDru_BoatManager.h"
#include "support/ChildWorld.h"
#include "world/PlacementRoutines.h"
#include "world/map/Tqo_FindPath.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

using child_test::ChildWorld;
using child_test::kOwnChildId;

constexpr int32_t kGrid = 100;  // walk grid side in cells
constexpr int32_t kOtherId = 6000;
constexpr int32_t kOtherChildId = kOtherId + 30000000;

struct Point {
  int32_t x, y;
  bool operator==(const Point&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Point& p) { return os << "(" << p.x << ", " << p.y << ")"; }

class ChildFollowing : public ChildWorld {
 protected:
  ChildFollowing() {
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    CreateGlobal(StageLifetime(), PathFinders, "PathFinders");
    SceneCtrl->SceneMode = 0;
    SetWalls({});
    Own().PlaceAt(400, 400, 4);
    Own().HasChildren = 1;
    own = &Figure(kOwnChildId);
    own->PlaceAt(360, 400, 4);
    own->MapNo = 1000;
    TakeQueued();
  }

  // The tile-map cells (column, row) that are blocked; `all` blocks every cell.
  void SetWalls(const std::vector<Point>& cells, bool all = false) {
    std::vector<uint8_t> grid(kGrid * kGrid, all ? 1 : 0);
    for (const Point& p : cells) grid[static_cast<size_t>(p.y * kGrid + p.x)] = 1;
    Zil_Draw->SetWalkGrid(kGrid, kGrid, grid);
  }
  static Point Target(const TDru_ChildMan& c) { return {c.Leg.TargetX, c.Leg.TargetY}; }
  static Point DeckTarget(const TDru_ChildMan& c) { return Target(c); }
  // The child stands at its leg's target; a frame runs.
  void ArriveAndUpdate(TDru_ChildMan& c) {
    c.PlaceAt(c.Leg.TargetX, c.Leg.TargetY, c.Direction);
    Advance(20);
    M().Update();
  }
  static Point FreePoint(int32_t x, int32_t y, int32_t distance, int32_t direction) {
    Point p{x, y};
    EXPECT_TRUE(FindFreeSpotAround(x, y, distance, direction, p.x, p.y));
    return p;
  }
  static bool NoWaveRan(const Tqo_FindPath& f) {
    return std::all_of(f.Cells.begin(), f.Cells.end(), [](int16_t v) { return v <= 0; });
  }

  TDru_ChildMan* own = nullptr;
};

// A wall across the line between the own child and targets to its right:
// column 30, rows 10..35 (open above and below within the finder's window).
std::vector<Point> Wall() {
  std::vector<Point> w;
  for (int32_t r = 10; r <= 35; ++r) w.push_back({30, r});
  return w;
}

// --- Other players' children ---------------------------------------------------------------------

TEST_F(ChildFollowing, AnotherPlayersChildWalksToAFreePointNearItsOwnersTarget) {
  Tqo_Man& owner = Man(kOtherId);
  owner.PlaceAt(600, 600, 4);
  owner.HasChildren = 1;
  TDru_ChildMan& child = Figure(kOtherChildId);
  child.PlaceAt(560, 600, 4);
  owner.WalkTo(800, 600);
  const uint8_t direction = owner.Direction;
  EXPECT_EQ(Target(child), FreePoint(800, 600, 60, direction));
  EXPECT_EQ(child.State, TDru_ChildMan::kWalking);

  // A child on an errand or at work does not follow.
  child.PlaceAt(560, 600, 4);
  child.Activity = 5;
  owner.WalkTo(900, 600);
  EXPECT_EQ(child.State, TDru_ChildMan::kStanding);
}

TEST_F(ChildFollowing, WithNoFreeSpotAnotherChildTakesThePointAndTheOwnChildStays) {
  SetWalls({}, true);
  Tqo_Man& owner = Man(kOtherId);
  owner.PlaceAt(600, 600, 4);
  owner.HasChildren = 1;
  TDru_ChildMan& child = Figure(kOtherChildId);
  child.PlaceAt(560, 600, 4);
  owner.MoveHalfwayTo(600, 600, 800, 640);
  EXPECT_EQ(Target(child), (Point{800, 640}));

  Own().WalkTo(500, 400);
  EXPECT_EQ(own->State, TDru_ChildMan::kStanding);
  EXPECT_EQ(Target(*own), (Point{360, 400}));
  EXPECT_EQ(M().PathStep, -1);
  EXPECT_TRUE(TakeQueued().empty());
}

// --- The own child on a tile map ---------------------------------------------------------------------

TEST_F(ChildFollowing, APointInTheChildsOwnCellIsWalkedWithoutAPath) {
  M().PathStep = 4;
  M().PathOnTileMap(365, 404);
  EXPECT_EQ(Target(*own), (Point{365, 404}));
  EXPECT_EQ(M().PathStep, -1);
  EXPECT_TRUE(NoWaveRan(PathFinders->Tile[TPathFinders::kOwnChild]));
  EXPECT_TRUE(PathFinders->Tile[TPathFinders::kOwnChild].Cells.empty() ||
              std::all_of(PathFinders->Tile[TPathFinders::kOwnChild].Cells.begin(),
                          PathFinders->Tile[TPathFinders::kOwnChild].Cells.end(), [](int16_t v) { return v == 0; }))
      << "the grid is not even filled";
}

TEST_F(ChildFollowing, AnOpenLineIsWalkedStraight) {
  M().PathOnTileMap(700, 400);
  EXPECT_EQ(Target(*own), (Point{700, 400}));
  EXPECT_EQ(M().PathStep, -1);
  EXPECT_TRUE(NoWaveRan(PathFinders->Tile[TPathFinders::kOwnChild]));
}

TEST_F(ChildFollowing, ABlockedTargetIsWalkedAsFarAsTheLineIsOpen) {
  SetWalls({{30, 25}});
  M().PathOnTileMap(30 * 16 + 4, 25 * 16 + 4);
  EXPECT_EQ(Target(*own), (Point{29 * 16 + 8, 25 * 16 + 8}));
  EXPECT_EQ(M().PathStep, -1);
}

TEST_F(ChildFollowing, ABlockedNeighbourCellWithABlockedTargetLeavesTheChild) {
  SetWalls({{23, 25}, {26, 25}});
  M().PathOnTileMap(26 * 16 + 4, 25 * 16 + 4);
  EXPECT_EQ(own->State, TDru_ChildMan::kStanding);
  EXPECT_EQ(Target(*own), (Point{360, 400}));
}

TEST_F(ChildFollowing, APathIsWalkedTurnByTurnToItsEndAsTheChildStands) {
  SetWalls(Wall());
  const Point goal{40 * 16 + 4, 400};
  M().PathOnTileMap(goal.x, goal.y);
  const Tqo_FindPath& f = PathFinders->Tile[TPathFinders::kOwnChild];
  ASSERT_GE(f.TurnCount, 3);
  EXPECT_EQ(M().PathStep, 1);
  EXPECT_EQ(M().PathTargetX, goal.x);
  auto centre = [&f](int32_t turn) {
    const TGridCell g = f.Path[f.Turns[static_cast<size_t>(turn)]];
    return Point{g.Column * 16 + 8, g.Row * 16 + 8};
  };
  EXPECT_EQ(Target(*own), centre(1));
  // Still walking: no step.
  Advance(20);
  M().Update();
  EXPECT_EQ(M().PathStep, 1);
  for (int32_t t = 2; t < f.TurnCount; ++t) {
    ArriveAndUpdate(*own);
    EXPECT_EQ(Target(*own), centre(t));
    EXPECT_EQ(M().PathStep, t);
  }
  ArriveAndUpdate(*own);
  EXPECT_EQ(Target(*own), goal);
  EXPECT_EQ(M().PathStep, -1);
  ArriveAndUpdate(*own);
  EXPECT_EQ(own->State, TDru_ChildMan::kStanding) << "the path is done";
  EXPECT_TRUE(TakeQueued().empty()) << "the child's walks are not reported";
}

TEST_F(ChildFollowing, CellsOutsideTheFindersWindowAreWalkedStraight) {
  struct Case {
    Point child, target;
  };
  const Case cases[] = {
      {{360, 400}, {51 * 16 + 8, 400}},   // the target beyond the window's right edge
      {{360, 400}, {400, 39 * 16 + 8}},   // below it
      {{1200, 900}, {400, 400}},          // the child left behind off screen
      {{-40, 400}, {400, 400}},           // left of the view
  };
  SetWalls(Wall());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.child << " -> " << c.target);
    own->PlaceAt(c.child.x, c.child.y, 4);
    M().PathStep = 3;
    M().PathOnTileMap(c.target.x, c.target.y);
    EXPECT_EQ(Target(*own), c.target);
    EXPECT_EQ(M().PathStep, -1);
  }
  EXPECT_TRUE(NoWaveRan(PathFinders->Tile[TPathFinders::kOwnChild]));
}

TEST_F(ChildFollowing, TheOwnWalkFollowsByModeFromAFreePoint) {
  const Point free = FreePoint(700, 400, 60, 6);
  Own().WalkTo(700, 400);
  ASSERT_EQ(Own().Direction, 6);
  EXPECT_EQ(Target(*own), free);

  // Battle, mini-game and other modes: nothing.
  for (uint8_t mode : {2, 3, 5, 7, 9, 12}) {
    SCOPED_TRACE(int(mode));
    SceneCtrl->SceneMode = mode;
    own->PlaceAt(360, 400, 4);
    M().FollowOwnWalk(700, 400, 6);
    EXPECT_EQ(own->State, TDru_ChildMan::kStanding);
  }
  // A child that works does not follow.
  SceneCtrl->SceneMode = 0;
  own->Activity = 4;
  M().FollowOwnWalk(700, 400, 6);
  EXPECT_EQ(own->State, TDru_ChildMan::kStanding);
}

TEST_F(ChildFollowing, OnASceneMapTheOwnChildWalksStraightToTheFreePoint) {
  SceneCtrl->SceneMode = 1;
  CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
  SceneHandle->SetBlockGrid(kGrid, kGrid, std::vector<uint8_t>(kGrid * kGrid, 0));
  SetWalls(Wall());  // tile walls play no part
  const Point free = FreePoint(900, 400, 60, 6);
  M().FollowOwnWalk(900, 400, 6);
  EXPECT_EQ(Target(*own), free);
  EXPECT_EQ(M().PathStep, -1);
}

// --- Shared finders ------------------------------------------------------------------------------------

TEST_F(ChildFollowing, TheOwnClickPathAndTheChildsPathOfOneFrameBothArrive) {
  SetWalls(Wall());
  const Point goal{40 * 16 + 8, 400};
  own->PlaceAt(380, 430, 4);
  qo_Mans->WalkClickTile(goal.x, goal.y);
  ASSERT_EQ(qo_Mans->PathStep, 1) << "the own character goes round the wall";
  // Each leg of the own character leads the child anew; the child's path
  // is planned in the same frame as the own character's.
  for (int32_t frame = 0; frame < 80 && (qo_Mans->PathStep > 0 || M().PathStep > 0 || own->State != 0); ++frame) {
    Own().PlaceAt(Own().TargetX, Own().TargetY, Own().Direction);
    own->PlaceAt(own->Leg.TargetX, own->Leg.TargetY, own->Direction);
    Advance(20);
    qo_Mans->StepClickPath();
    M().Update();
  }
  Own().PlaceAt(Own().TargetX, Own().TargetY, Own().Direction);
  EXPECT_EQ((Point{Own().X(), Own().Y()}), goal);
  EXPECT_EQ(qo_Mans->PathStep, -1);
  EXPECT_EQ(M().PathStep, -1);
  EXPECT_EQ((Point{own->X(), own->Y()}), FreePoint(goal.x, goal.y, 60, Own().Direction));
  EXPECT_GT(own->X(), 30 * 16) << "the child went round the wall too";
}

// --- Speed and leaps ----------------------------------------------------------------------------------------

TEST_F(ChildFollowing, ChildrenOnErrandsKeepTheirSpeed) {
  Tqo_Man& owner = Man(kOtherId);
  TDru_ChildMan& child = Figure(kOtherChildId);
  struct Case {
    uint8_t activity;
    bool follows;
  };
  for (const Case c : {Case{0, true}, Case{4, true}, Case{5, false}, Case{6, false}, Case{7, true}}) {
    SCOPED_TRACE(int(c.activity));
    child.Activity = c.activity;
    child.Speed = 111;
    owner.SetSpeed(20);
    EXPECT_EQ(child.Speed, c.follows ? owner.Speed : 111);
  }
}

TEST_F(ChildFollowing, TheOwnChildTakesTheSpeedKeptOverAMapChange) {
  Own().Speed = 300;
  qo_Mans->SaveMyRoleAndClear();
  qo_Mans->RestoreMyRole(400, 400);
  EXPECT_EQ(own->Speed, 300);
}

TEST_F(ChildFollowing, AFollowingChildLeapsWithItsOwner) {
  Tqo_Man& owner = Man(kOtherId);
  owner.PlaceAt(600, 600, 4);
  TDru_ChildMan& child = Figure(kOtherChildId);
  child.PlaceAt(560, 600, 4);
  owner.LeapTo(600, 600, 700, 640);
  EXPECT_EQ(child.State, TDru_ChildMan::kLeaping);
  EXPECT_EQ(Target(child), (Point{700, 640}));
  child.PlaceAt(560, 600, 4);
  child.Activity = 1;
  owner.LeapTo(600, 600, 760, 640);
  EXPECT_EQ(child.State, TDru_ChildMan::kStanding);
}

// --- The boat deck -----------------------------------------------------------------------------------------------

TEST_F(ChildFollowing, OnlyTheOwnCharactersDeckWalksMoveTheOwnChild) {
  CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
  SceneHandle->SetBlockGrid(kGrid, kGrid, std::vector<uint8_t>(kGrid * kGrid, 0));
  own->DeckX = 200;
  own->DeckY = 200;
  Tqo_Man& other = Man(kOtherId);
  other.HasChildren = 1;
  other.WalkToFrom(300, 200);
  EXPECT_EQ(own->State, TDru_ChildMan::kStanding);
  Own().DeckX = 240;
  Own().DeckY = 200;
  Own().WalkToFrom(300, 200);
  EXPECT_EQ(own->State, TDru_ChildMan::kWalking);
  EXPECT_EQ(own->Leg.StartX, 200) << "a deck walk starts at the deck point";
  EXPECT_EQ(Target(*own), FreePoint(300, 200, 60, Own().Direction));
}

TEST_F(ChildFollowing, ADeckPathIsFollowedToItsEndWithDeckWalksInTheBoatView) {
  CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
  std::vector<uint8_t> cells(kGrid * kGrid, 0);
  for (int32_t r = 0; r <= 25; ++r) cells[static_cast<size_t>(r * kGrid + 20)] = 1;  // column 20
  SceneHandle->SetBlockGrid(kGrid, kGrid, cells);
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  Dru_BoatManager->Inside = true;
  SceneCtrl->SceneMode = 1;
  own->DeckX = 300;
  own->DeckY = 300;
  const Point goal{30 * 20 + 10, 300};
  M().PathOnSceneMap(goal.x, goal.y);
  const Tqo_FindPath& f = PathFinders->Scene[TPathFinders::kOwnChild];
  ASSERT_GE(f.TurnCount, 3);
  ASSERT_EQ(M().PathStep, 1);
  int32_t legs = 1;
  for (int32_t frame = 0; frame < 40 && M().PathStep > 0; ++frame) {
    own->DeckX = own->Leg.TargetX;
    own->DeckY = own->Leg.TargetY;
    own->State = TDru_ChildMan::kStanding;
    M().Update();
    ++legs;
    EXPECT_EQ(own->Leg.StartX, own->DeckX) << "every leg is a deck walk";
  }
  EXPECT_EQ(Target(*own), goal);
  EXPECT_EQ(legs, f.TurnCount) << "every turn point, then the goal";
  EXPECT_TRUE(TakeQueued().empty()) << "deck paths report no ship position";
}

TEST_F(ChildFollowing, DeckCellsOutsideTheSceneFindersWindowAreWalkedStraight) {
  CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
  std::vector<uint8_t> cells(kGrid * kGrid, 0);
  for (int32_t r = 0; r <= 40; ++r) cells[static_cast<size_t>(r * kGrid + 20)] = 1;  // column 20
  SceneHandle->SetBlockGrid(kGrid, kGrid, cells);
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  Dru_BoatManager->Inside = true;
  SceneCtrl->SceneMode = 1;
  const Point goals[] = {
      {41 * 20 + 10, 300},  // beyond the window's right edge, behind the wall
      {600, 31 * 20 + 10},  // below it
  };
  for (const Point& goal : goals) {
    SCOPED_TRACE(testing::Message() << goal);
    own->DeckX = 300;
    own->DeckY = 300;
    M().PathStep = 3;
    M().PathOnSceneMap(goal.x, goal.y);
    EXPECT_EQ(Target(*own), goal);
    EXPECT_EQ(M().PathStep, -1);
  }
  EXPECT_TRUE(NoWaveRan(PathFinders->Scene[TPathFinders::kOwnChild]));
}

TEST_F(ChildFollowing, ATilePathInTheBoatViewReportsEveryPointAsTheShipPosition) {
  SetWalls(Wall());
  M().PathOnTileMap(40 * 16 + 4, 400);
  ASSERT_EQ(M().PathStep, 1);
  CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager");
  Dru_BoatManager->Inside = true;
  own->State = TDru_ChildMan::kStanding;
  M().Update();
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  const Point t = Target(*own);
  EXPECT_EQ(sent[0], std::string{"\x9C\x2E"} + char(t.x & 0xFF) + char(t.x >> 8) + char(t.y & 0xFF) +
                         char(t.y >> 8));
}

TEST_F(ChildFollowing, BoatOwnersChildOnTheDeck) {
  CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
  SceneHandle->SetBlockGrid(kGrid, kGrid, std::vector<uint8_t>(kGrid * kGrid, 0));
  SceneCtrl->SceneMode = 1;
  Man(kOtherId);
  TDru_ChildMan& child = Figure(kOtherChildId);
  M().SetBoatOwner(kOtherId, 1);
  EXPECT_EQ(child.BoatOwnerId, 1);
  M().PlaceOnDeck(kOtherId, 400, 300);
  EXPECT_EQ((Point{child.DeckX, child.DeckY}), FreePoint(400, 300, 60, 6));
  M().DeckMove(0, kOtherId, 420, 320, 2);
  EXPECT_EQ((Point{child.DeckX, child.DeckY}), (Point{420, 320}));
  child.Activity = 5;  // deck moves take every child along
  M().DeckMove(1, kOtherId, 600, 320, 2);
  EXPECT_EQ(child.State, TDru_ChildMan::kWalking);
  EXPECT_EQ(Target(child), FreePoint(600, 320, 60, 2));

  MapCtrl->ClearDrawList();
  EXPECT_EQ(M().DrawOnDeck(*MapCtrl, kOtherId), M().IndexOfId(kOtherChildId));
  EXPECT_EQ(MapCtrl->DrawCount, 0) << "a child on an errand is not drawn on the deck";
  child.Activity = 0;
  EXPECT_EQ(M().DrawOnDeck(*MapCtrl, kOtherId), M().IndexOfId(kOtherChildId));
  ASSERT_EQ(MapCtrl->DrawCount, 1);
  EXPECT_EQ(MapCtrl->Entry(0).Object, &child);
  EXPECT_EQ(M().DrawOnDeck(*MapCtrl, 7777), -1);
}

// --- Diamond floors ------------------------------------------------------------------------------------------------

class DiamondFollowing : public ChildFollowing {
 protected:
  DiamondFollowing() {
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    SceneCtrl->SceneMode = 6;
    r = Zil_KDraw;
    // Cells of small u and v lie on the map's positive quarter.
    r->SpanX = 2000;
    r->SpanY = 0;
    MapCtrl->ViewLeft = r->CellToPoint({20, 10}).X - 400;
    MapCtrl->ViewTop = r->CellToPoint({20, 10}).Y - 300;
  }
  TPathPoint Centre(int32_t row, int32_t column) const { return r->CellToPoint({row, column}); }
  TZil_KDraw* r = nullptr;
};

TEST_F(DiamondFollowing, TheSameCellIsWalkedStraight) {
  const TPathPoint c = Centre(20, 10);
  own->PlaceAt(c.X, c.Y, 4);
  M().PathStep = 2;
  M().PathOnDiamondMap(c.X + 4, c.Y + 2);
  EXPECT_EQ(Target(*own), (Point{c.X + 4, c.Y + 2}));
  EXPECT_EQ(M().PathStep, -1);
}

TEST_F(DiamondFollowing, AnOpenFloorIsOnePathPoint) {
  const TPathPoint a = Centre(20, 10), b = Centre(20, 14);
  own->PlaceAt(a.X, a.Y, 4);
  M().PathOnDiamondMap(b.X, b.Y);
  EXPECT_EQ(Target(*own), (Point{b.X, b.Y}));
  EXPECT_EQ(M().PathStep, -1);
  EXPECT_EQ(PathFinders->Diamond[TPathFinders::kOwn].WaypointCount, 0u) << "the own character's finder is untouched";
}

TEST_F(DiamondFollowing, AWallIsWalkedRoundPointByPoint) {
  for (int32_t row = 14; row <= 26; ++row) r->SetCellBlocked(row, 12, true);
  const TPathPoint a = Centre(20, 10), b = Centre(20, 14);
  own->PlaceAt(a.X, a.Y, 4);
  M().PathOnDiamondMap(b.X, b.Y);
  const Tqo_FindDiamondPath& f = PathFinders->Diamond[TPathFinders::kOwnChild];
  ASSERT_GE(f.WaypointCount, 2u);
  ASSERT_EQ(M().PathStep, 1);
  std::vector<Point> walked{Target(*own)};
  for (int32_t frame = 0; frame < 40 && M().PathStep > 0; ++frame) {
    ArriveAndUpdate(*own);
    if (own->State == TDru_ChildMan::kWalking) walked.push_back(Target(*own));
  }
  EXPECT_EQ(walked.size(), f.WaypointCount);
  EXPECT_EQ(walked.back(), (Point{b.X, b.Y}));
  for (const Point& p : walked) EXPECT_FALSE(r->IsBlockedAt(p.x, p.y)) << p;
}

TEST_F(DiamondFollowing, WithoutAPathTheChildAdvancesInSixPixelStepsToTheLastOpenPoint) {
  // The target is walled in all round: no path.
  for (int32_t row = 18; row <= 22; ++row)
    for (int32_t column = 12; column <= 16; ++column)
      if (row == 18 || row == 22 || column == 12 || column == 16) r->SetCellBlocked(row, column, true);
  const TPathPoint a = Centre(20, 10), b = Centre(20, 14);
  own->PlaceAt(a.X, a.Y, 4);
  M().PathOnDiamondMap(b.X, b.Y);
  const Point t = Target(*own);
  EXPECT_EQ(M().PathStep, -1);
  EXPECT_FALSE(r->IsBlockedAt(t.x, t.y));
  EXPECT_TRUE(r->IsBlockedAt(t.x + 6, t.y + 2)) << "the next step is blocked";
  EXPECT_EQ((t.x - a.X) % 6, 0) << "whole steps along the longer axis";
}

// --- The draw list by scene mode -----------------------------------------------------------------------------------

TEST_F(ChildFollowing, OnlyTileSceneAndFloorModesDrawChildren) {
  own->PlaceAt(400, 300, 4);
  for (uint8_t mode = 0; mode <= 12; ++mode) {
    SCOPED_TRACE(int(mode));
    SceneCtrl->SceneMode = mode;
    MapCtrl->ClearDrawList();
    M().AddToDrawList(*MapCtrl, 0, 0);
    const bool drawn = mode == 0 || mode == 1 || mode == 6 || mode == 8;
    EXPECT_EQ(MapCtrl->DrawCount, drawn ? 1 : 0);
  }
}

}  // namespace
