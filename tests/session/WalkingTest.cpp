// Walking in the game world: the click walks and the path step with the
// walk requests they queue (on the injected clock), the free cells, the
// reach tests, the light-foot jump, the formation moves of a walking group,
// the parties and their messages, and the map click registered with the
// window manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "platform/TcpSocket.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/RecordingSink.h"
#include "support/ScreenInput.h"
#include "support/TestSupport.h"
#include "testkit/AccountScript.h"
#include "testkit/MapCharacters.h"
#include "testkit/MrgWriter.h"
#include "testkit/SkillTables.h"
#include "testkit/TestGameServer.h"
#include "testkit/TileMapWriter.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/StageWindows.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/map/TMapClick.h"
#include "world/map/Tqo_FindPath.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/GridPaths.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PartyManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

constexpr int32_t kWalkerId = 5000;
constexpr int32_t kGrid = 80;  // walk grid side in cells

int Word(const std::string& r, size_t at) {
  return static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8;
}
int32_t Int32(const std::string& r, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(Word(r, at)) | static_cast<uint32_t>(Word(r, at + 2)) << 16);
}

struct Point {
  int32_t x, y;
  bool operator==(const Point&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Point& p) { return os << "(" << p.x << ", " << p.y << ")"; }

struct MemberPlace {
  int32_t id, x, y;
  bool operator==(const MemberPlace&) const = default;
};
std::ostream& operator<<(std::ostream& os, const MemberPlace& p) {
  return os << "{" << p.id << ": " << p.x << ", " << p.y << "}";
}

std::string LE32(int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}
std::string LE16(int32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// The game world with the own character at (100, 100) on a tile map whose
// view starts at (0, 0), and a walk grid of kGrid x kGrid cells.
class Walking : public ::testing::Test {
 protected:
  Walking() {
    world.EnterGame();
    SceneCtrl->SceneMode = 0;
    Place(Own(), 100, 100);
    MapCtrl->ViewLeft = 0;
    MapCtrl->ViewTop = 0;
    SetWalls({});
    world.Advance(1000);
    world.TakeQueued();
  }

  Tqo_Man& Own() { return *qo_Mans->MyRole; }
  Tqo_Man& Man(int32_t id) { return *qo_Mans->ManAt(qo_Mans->AddMan(id)); }
  static void Place(Tqo_Man& m, int32_t x, int32_t y) { m.PlaceAt(x, y, 4); }
  // The cells (column, row) blocked on the tile map.
  void SetWalls(const std::vector<Point>& cells) {
    std::vector<uint8_t> grid(kGrid * kGrid, 0);
    for (const Point& p : cells) grid[static_cast<size_t>(p.y * kGrid + p.x)] = 1;
    Zil_Draw->SetWalkGrid(kGrid, kGrid, grid);
  }
  // The targets of the walk requests [06] queued since the last call, and
  // the other requests' first bytes.
  std::vector<Point> Walks() {
    std::vector<Point> out;
    for (const std::string& r : TakeRequests())
      if (r[0] == 0x06) out.push_back({Word(r, 5), Word(r, 7)});
    return out;
  }
  std::vector<std::string> TakeRequests() {
    std::vector<std::string> all = world.TakeQueued();
    for (const std::string& r : all) others.push_back(r);
    return all;
  }
  // The character stands at its target; 700 ms pass; the frame update runs
  // the path step.
  void ArriveAndStep() {
    Place(Own(), Own().TargetX, Own().TargetY);
    world.Advance(700);
    qo_Mans->StepClickPath();
  }
  static Point Centre(TGridCell c) { return {c.Column * 16 + 8, c.Row * 16 + 8}; }

  SessionWorld world;
  std::vector<std::string> others;
};

std::vector<MemberPlace> GroupMoves(const std::vector<std::string>& requests, uint8_t opcode, size_t header) {
  std::vector<MemberPlace> out;
  for (const std::string& r : requests) {
    if (static_cast<uint8_t>(r[0]) != opcode) continue;
    for (size_t at = header; at + 8 <= r.size(); at += 8) out.push_back({Int32(r, at), Word(r, at + 4), Word(r, at + 6)});
  }
  return out;
}

size_t CountOpcode(const std::vector<std::string>& requests, uint8_t opcode) {
  return static_cast<size_t>(std::count_if(requests.begin(), requests.end(),
                                           [&](const std::string& r) { return static_cast<uint8_t>(r[0]) == opcode; }));
}

}  // namespace

// --- Click walks --------------------------------------------------------------------------

TEST_F(Walking, ClickOnTheOwnCellWalksToThePointItself) {
  qo_Mans->WalkClickTile(104, 102);
  EXPECT_EQ(Walks(), (std::vector<Point>{{104, 102}}));
  EXPECT_EQ(Own().TargetX, 104);
  EXPECT_EQ(qo_Mans->PathStep, -1);
}

TEST_F(Walking, AnOpenStraightLineNeverSearches) {
  qo_Mans->PathStep = 5;
  qo_Mans->WalkClickTile(300, 100);
  EXPECT_EQ(Walks(), (std::vector<Point>{{300, 100}}));
  EXPECT_EQ(qo_Mans->PathStep, -1);
  const Tqo_FindPath& f = PathFinders->Tile[TPathFinders::kOwn];
  EXPECT_TRUE(std::all_of(f.Cells.begin(), f.Cells.end(), [](int16_t v) { return v <= 0; })) << "no wave ran";
}

TEST_F(Walking, ABlockedCellBesideTheCharacterDoesNothing) {
  SetWalls({{7, 6}});
  qo_Mans->WalkClickTile(120, 100);
  EXPECT_TRUE(Walks().empty());
  EXPECT_EQ(Own().State, 0);
  EXPECT_EQ(Own().TargetX, 100);
}

TEST_F(Walking, ABlockedTargetWalksAsFarAsTheLineIsOpen) {
  SetWalls({{12, 6}});
  qo_Mans->WalkClickTile(200, 100);  // cell (12, 6)
  EXPECT_EQ(Walks(), (std::vector<Point>{{11 * 16 + 8, 6 * 16 + 8}}));
  EXPECT_EQ(qo_Mans->PathStep, -1);
}

// A wall across the line: column 10, rows 0..12.
std::vector<Point> Wall() {
  std::vector<Point> w;
  for (int32_t r = 0; r <= 12; ++r) w.push_back({10, r});
  return w;
}

TEST_F(Walking, APathIsWalkedTurnByTurnAsTheCharacterStands) {
  SetWalls(Wall());
  qo_Mans->WalkClickTile(16 * 14 + 4, 100);
  const Tqo_FindPath& f = PathFinders->Tile[TPathFinders::kOwn];
  ASSERT_GE(f.TurnCount, 3);
  std::vector<Point> expected{Centre(f.Path[f.Turns[1]])};
  EXPECT_EQ(qo_Mans->PathStep, 1);
  EXPECT_EQ(qo_Mans->PathTargetX, 16 * 14 + 4);
  for (int32_t t = 2; t < f.TurnCount; ++t) {
    ArriveAndStep();
    expected.push_back(Centre(f.Path[f.Turns[static_cast<size_t>(t)]]));
    EXPECT_EQ(qo_Mans->PathStep, t);
  }
  ArriveAndStep();
  expected.push_back({16 * 14 + 4, 100});
  EXPECT_EQ(qo_Mans->PathStep, -1);
  EXPECT_EQ(Walks(), expected) << "every leg is reported";
  ArriveAndStep();
  EXPECT_TRUE(Walks().empty()) << "the path is done";
}

TEST_F(Walking, NoPathStepWhileTheCharacterStillWalks) {
  SetWalls(Wall());
  qo_Mans->WalkClickTile(16 * 14 + 4, 100);
  Walks();
  world.Advance(700);
  qo_Mans->StepClickPath();
  EXPECT_TRUE(Walks().empty());
  EXPECT_EQ(qo_Mans->PathStep, 1);
}

TEST_F(Walking, ALeadersPathSendsAGroupMoveAtEveryLeg) {
  Place(Man(6000), 2000, 2000);
  GroupManager->AddGroup(kWalkerId, "g");
  GroupManager->AddToGroup(kWalkerId, &Man(6000));
  ASSERT_TRUE(Own().GroupLeader);
  SetWalls(Wall());
  qo_Mans->WalkClickTile(16 * 14 + 4, 100);
  const int32_t legs = PathFinders->Tile[TPathFinders::kOwn].TurnCount;
  for (int32_t t = 1; t < legs; ++t) ArriveAndStep();
  const std::vector<std::string> sent = TakeRequests();
  EXPECT_EQ(CountOpcode(sent, 0x06), static_cast<size_t>(legs));
  EXPECT_EQ(CountOpcode(sent, 0x2E), static_cast<size_t>(legs));
}

TEST_F(Walking, AMemberIgnoresClicksAndFollowsOrders) {
  Place(Man(6000), 400, 400);
  GroupManager->AddGroup(6000, "g");
  GroupManager->AddToGroup(6000, &Own());
  ASSERT_EQ(GroupManager->OwnGroup, Own().Group);
  testing_support::ClickMapPoint(300, 100);
  EXPECT_TRUE(Walks().empty());
  world.Stage().DispatchMessage(28, LE16(301) + LE16(100));
  EXPECT_EQ(Walks(), (std::vector<Point>{{302, 100}})) << "an odd sum moves x right";
}

TEST_F(Walking, OrdersToANonMemberOrALeaderDoNothing) {
  world.Stage().DispatchMessage(28, LE16(300) + LE16(100));
  GroupManager->AddGroup(kWalkerId, "g");
  world.Stage().DispatchMessage(28, LE16(300) + LE16(100));
  EXPECT_TRUE(Walks().empty());
}

// --- The map click -------------------------------------------------------------------------

TEST_F(Walking, TheMapClickIsTheWorldsAndRefusesWithNotices) {
  EXPECT_EQ(MenuHandler->MapInput(), MapClick);
  struct Case {
    const char* what;
    int condition;
    uint8_t awaiting;
    const char* notice;
  } cases[] = {
      {"paralysed", 3, 0, "麻痹中......"},
      {"sealed", 6, 0, "封穴中......"},
      {"unconscious", 9, 0, "昏迷中......"},
      {"awaiting an answer", -1, 1, "稍待对方回应"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Role->Conditions.fill(0);
    if (c.condition >= 0) Role->Conditions[static_cast<size_t>(c.condition)] = 1;
    Role->AwaitingAnswer = c.awaiting;
    const size_t before = NoteLog->SystemMessages.size();
    testing_support::ClickMapPoint(300, 100);
    EXPECT_TRUE(Walks().empty());
    ASSERT_EQ(NoteLog->SystemMessages.size(), before + 1);
    EXPECT_EQ(NoteLog->SystemMessages.back().Text, c.notice);
  }
  Role->Conditions.fill(0);
  Role->AwaitingAnswer = 0;
  Role->WorkActivity = 5;
  testing_support::ClickMapPoint(300, 100);
  EXPECT_TRUE(Walks().empty()) << "working at a work spot";
  Role->WorkActivity = 0;
  testing_support::ClickMapPoint(300, 100);
  EXPECT_EQ(Walks(), (std::vector<Point>{{300, 100}}));
}

// --- Free cells --------------------------------------------------------------------------

TEST_F(Walking, FreeCellSearches) {
  uint16_t x = 100, y = 100;  // cell (6, 6), offset (4, 4)
  ASSERT_TRUE(MapCtrl->FindFreeCellNear(x, y, 50));
  EXPECT_EQ((Point{x, y}), (Point{84, 84})) << "the west end of ring 1's top edge";

  SetWalls({{6, 6}});
  MapCtrl->BuildOccupancyAroundMe();
  uint16_t x1 = 100, y1 = 100, x2 = 100, y2 = 100;
  EXPECT_TRUE(MapCtrl->ReserveFreeCellNear(x1, y1, 50));
  EXPECT_TRUE(MapCtrl->ReserveFreeCellNear(x2, y2, 50));
  EXPECT_EQ((Point{x1, y1}), (Point{84, 84}));
  EXPECT_EQ((Point{x2, y2}), (Point{100, 84}));

  uint16_t far = 65000, farY = 100;
  EXPECT_TRUE(MapCtrl->ReserveFreeCellNear(far, farY, 50)) << "outside the grid: kept";
  EXPECT_EQ(far, 65000);
}

// Ring 1 around cell (10, 10) is searched top edge west to east, left edge
// north to south, bottom edge east to west, right edge south to north; each
// case leaves only the listed cells free.
TEST_F(Walking, TheRingSearchTakesTheEdgesInTheirOrder) {
  const std::vector<Point> ring{{9, 9}, {10, 9}, {9, 10}, {9, 11}, {11, 11}, {10, 11}, {11, 10}, {11, 9}};
  struct Case {
    const char* what;
    std::vector<Point> free;
    bool found;
    Point cell;
  } cases[] = {
      {"only the bottom-right corner", {{11, 11}}, true, {11, 11}},
      {"only the top-right corner (last of the right edge)", {{11, 9}}, true, {11, 9}},
      {"the top-right corner comes after the top-left", {{11, 9}, {9, 9}}, true, {9, 9}},
      {"the bottom-left corner belongs to the left edge", {{10, 11}, {9, 11}}, true, {9, 11}},
      {"the bottom edge runs east to west", {{10, 11}, {11, 11}}, true, {11, 11}},
      {"the right edge runs south to north", {{11, 9}, {11, 10}}, true, {11, 10}},
      {"the whole ring blocked", {}, false, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Point> walls;
    for (const Point& p : ring)
      if (std::find(c.free.begin(), c.free.end(), p) == c.free.end()) walls.push_back(p);
    SetWalls(walls);
    MapCtrl->BuildOccupancyGrid(0, 0);
    MapCtrl->SearchRing(10, 10, 1);
    ASSERT_EQ(MapCtrl->FoundCount, c.found ? 1 : 0);
    if (c.found) {
      EXPECT_EQ((Point{MapCtrl->FoundCells[0][0], MapCtrl->FoundCells[0][1]}), c.cell);
    }
  }
  // No free cell within the rings: the point stays; one ring further the
  // west end of ring 2's top edge is taken, keeping the offset in the cell.
  uint16_t x = 165, y = 170;
  EXPECT_FALSE(MapCtrl->FindFreeCellNear(x, y, 1));
  EXPECT_EQ((Point{x, y}), (Point{165, 170}));
  EXPECT_TRUE(MapCtrl->FindFreeCellNear(x, y, 2));
  EXPECT_EQ((Point{x, y}), (Point{8 * 16 + 5, 8 * 16 + 10}));
}

// A point on a blocked tile cell goes to the centre of the first free cell
// of the fixed offset list around it; a free cell or a fully closed
// neighbourhood leaves it where it is.
TEST_F(Walking, TheNearestOpenTileCell) {
  std::vector<Point> closed;  // cell (10, 10) and its 28 neighbours
  for (int32_t dx = -2; dx <= 2; ++dx)
    for (int32_t dy = -2; dy <= 2; ++dy) closed.push_back({10 + dx, 10 + dy});
  for (Point p : {Point{13, 10}, Point{10, 7}, Point{7, 10}, Point{10, 13}}) closed.push_back(p);
  std::vector<Point> allButLast = closed;
  allButLast.pop_back();
  struct Case {
    const char* what;
    std::vector<Point> walls;
    Point after;
  } cases[] = {
      {"a free cell", {{11, 10}}, {165, 170}},
      {"east first", {{10, 10}}, {11 * 16 + 8, 10 * 16 + 8}},
      {"east and north blocked: west", {{10, 10}, {11, 10}, {10, 9}}, {9 * 16 + 8, 10 * 16 + 8}},
      {"the ring of 8 blocked: two east", {{10, 10}, {11, 10}, {10, 9}, {9, 10}, {10, 11}, {11, 11}, {11, 9}, {9, 11}, {9, 9}},
       {12 * 16 + 8, 10 * 16 + 8}},
      {"only three south is free", allButLast, {10 * 16 + 8, 13 * 16 + 8}},
      {"all 28 blocked", closed, {165, 170}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetWalls(c.walls);
    int32_t x = 165, y = 170;
    MapCtrl->NearestOpenTileCell(x, y);
    EXPECT_EQ((Point{x, y}), c.after);
  }
}

// On a diamond map a point on a blocked cell moves to the centre of its
// nearest free neighbour (the first of equally near ones).
TEST_F(Walking, TheNearestOpenDiamondCell) {
  SceneCtrl->SceneMode = 6;
  Zil_KDraw->SpanX = 2000;
  Zil_KDraw->SpanY = 0;
  const TDiamondCell home{10, 10};
  std::vector<TDiamondCell> ring;  // (column, row) order of the search
  for (auto [dc, dr] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
    ring.push_back({10 + dr, 10 + dc});
  struct Case {
    const char* what;
    std::vector<TDiamondCell> blocked;
    TDiamondCell after;
  } cases[] = {
      {"a free cell stays", {}, home},
      // One step of both u and v moves a centre 32 down, one of either 64 away.
      {"the cell below is nearest", {home}, {11, 11}},
      {"then the cell above", {home, {11, 11}}, {9, 9}},
      {"both blocked: the next column (first of the equally near)", {home, {11, 11}, {9, 9}}, {10, 11}},
      {"every neighbour blocked", {home, ring[0], ring[1], ring[2], ring[3], ring[4], ring[5], ring[6], ring[7]}, home},
  };
  const TPathPoint at = Zil_KDraw->CellToPoint(home);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const TDiamondCell& b : c.blocked) Zil_KDraw->SetCellBlocked(b.Row, b.Column, true);
    int32_t x = at.X, y = at.Y;
    MapCtrl->NearestOpenDiamondCell(x, y);
    const TPathPoint want = Zil_KDraw->CellToPoint(c.after);
    EXPECT_EQ((Point{x, y}), (Point{want.X, want.Y}));
    for (const TDiamondCell& b : c.blocked) Zil_KDraw->SetCellBlocked(b.Row, b.Column, false);
  }
}

TEST_F(Walking, FreeCellGridsSeeCharactersAboveTheCount) {
  // A hole below a character: the grid still marks its walk target.
  Place(Man(6001), 500, 500);
  Place(Man(6002), 200, 200);
  Man(6002).SetMapNo(Own().MapNo);
  qo_Mans->RemoveMan(6001);
  ASSERT_LT(qo_Mans->Count, qo_Mans->Top);
  MapCtrl->BuildOccupancyGrid(0, 0);
  EXPECT_EQ(MapCtrl->OccupancyAt(200 / 16, 200 / 16), Tqo_MapCtrl::kTargetHere);
}

// A walk target marks the cell that holds it, on both cell sizes and in a
// window reaching left of and above the map's origin; targets just outside
// the window mark nothing.
TEST_F(Walking, FreeCellGridsMarkTheCellOfEveryTarget) {
  for (uint8_t mode : {0, 1}) {
    SCOPED_TRACE(int(mode));
    SceneCtrl->SceneMode = mode;
    const int32_t c = mode == 1 ? 20 : 16;
    struct Case {
      int32_t x, y;
      int32_t gx, gy;  // -1: outside the window
    } cases[] = {
        {-50 * c, -50 * c, 0, 0},       {51 * c - 1, 51 * c - 1, 100, 100}, {-1, -1, 49, 49},
        {c, 2 * c - 1, 51, 51},         {51 * c, 0, -1, -1},                {0, -50 * c - 1, -1, -1},
    };
    int32_t id = 6100;
    for (const Case& k : cases) {
      Tqo_Man& m = Man(id++);
      m.SetMapNo(Own().MapNo);
      Place(m, k.x, k.y);
    }
    MapCtrl->BuildOccupancyGrid(-50, -50);
    int32_t marked = 0;
    for (int32_t i = 0; i < Tqo_MapCtrl::kGridSide; ++i)
      for (int32_t j = 0; j < Tqo_MapCtrl::kGridSide; ++j) marked += MapCtrl->Occupancy[i][j] == Tqo_MapCtrl::kTargetHere;
    int32_t inside = 1;  // the own character's target, (100, 100)
    EXPECT_EQ(MapCtrl->Occupancy[100 / c + 50][100 / c + 50], Tqo_MapCtrl::kTargetHere);
    for (const Case& k : cases) {
      if (k.gx < 0) continue;
      ++inside;
      EXPECT_EQ(MapCtrl->Occupancy[k.gx][k.gy], Tqo_MapCtrl::kTargetHere) << k.x << ", " << k.y;
    }
    EXPECT_EQ(marked, inside);
    for (int32_t i = 6100; i < id; ++i) qo_Mans->RemoveMan(i);
  }
}

TEST_F(Walking, DiamondAdjustment) {
  SceneCtrl->SceneMode = 6;
  // Cells of small u and v lie on the map's positive quarter.
  Zil_KDraw->SpanX = 2000;
  Zil_KDraw->SpanY = 0;
  const TPathPoint start = Zil_KDraw->CellToPoint({10, 10});
  struct Case {
    const char* what;
    TDiamondCell target;
    bool result;
    TDiamondCell after;
  } cases[] = {
      {"six rows away", {16, 10}, false, {16, 10}},
      {"six columns away", {10, 4}, false, {10, 4}},
      {"within reach", {12, 13}, true, {12, 13}},
      {"the same cell", {10, 10}, true, {10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TPathPoint t = Zil_KDraw->CellToPoint(c.target);
    uint16_t x = static_cast<uint16_t>(t.X), y = static_cast<uint16_t>(t.Y);
    EXPECT_EQ(MapCtrl->AdjustToReachableCell(x, y, start.X, start.Y), c.result);
    EXPECT_EQ(Zil_KDraw->PointToCell(x, y), c.after);
  }
  // A walled-off target moves to the visited cell nearest to it.
  for (int32_t r = 0; r < TKCellGrid::kCells; ++r) Zil_KDraw->SetCellBlocked(r, 12, true);
  const TPathPoint t = Zil_KDraw->CellToPoint({11, 13});
  uint16_t x = static_cast<uint16_t>(t.X), y = static_cast<uint16_t>(t.Y);
  EXPECT_TRUE(MapCtrl->AdjustToReachableCell(x, y, start.X, start.Y));
  EXPECT_EQ(Zil_KDraw->PointToCell(x, y), (TDiamondCell{11, 11}));
  EXPECT_FALSE(MapCtrl->CanReachDiamond(10, 10, 11, 13));
  EXPECT_TRUE(MapCtrl->CanReachDiamond(10, 10, 10, 11));
}

// In a home a click walks along the diamond cells round a wall: every leg
// of the plan stays on open cells and the last one ends on the click.
TEST_F(Walking, AHomeClickWalksRoundAWallOfCells) {
  SceneCtrl->SceneMode = 8;
  ASSERT_NE(ROV_KDraw, nullptr);
  TKCellGrid& home = *ROV_KDraw;
  home.SetHomeSpan(1920, 320);  // every cell used lies on positive map points
  home.MapNumber = 23002;
  home.OpenArea = {10, 10, 40, 40};
  home.RebuildWalkMask();
  for (int32_t u = 14; u <= 26; ++u) home.SetCellBlocked(u, 22, true);
  const TPathPoint from = home.CellToPoint(20, 20), to = home.CellToPoint(20, 24);
  MapCtrl->ViewLeft = from.X - 400;
  MapCtrl->ViewTop = from.Y - 300;
  Place(Own(), from.X, from.Y);
  qo_Mans->WalkClickDiamond(to.X, to.Y);
  const Tqo_FindDiamondPath& f = PathFinders->Diamond[TPathFinders::kOwn];
  ASSERT_GE(f.WaypointCount, 2u) << "a straight walk would cross the wall";
  EXPECT_FALSE(DiamondLineOpen(home, from, to));
  TPathPoint at = from;
  for (uint32_t i = 0; i < f.WaypointCount; ++i) {
    const TPathPoint p = f.Waypoints[i];
    EXPECT_FALSE(home.IsBlockedAt(p.X, p.Y)) << "point " << i;
    EXPECT_TRUE(DiamondLineOpen(home, at, p)) << "leg " << i;
    at = p;
  }
  EXPECT_EQ(at.X, to.X);
  EXPECT_EQ(at.Y, to.Y);
  EXPECT_EQ(Walks().front(), (Point{f.Waypoints[0].X, f.Waypoints[0].Y}));
}

// --- Reach tests ---------------------------------------------------------------------------

TEST_F(Walking, ReachTests) {
  struct Case {
    const char* what;
    uint8_t mode;
    Point other;
    uint16_t otherMap;
    bool wall;
    bool reachable;
  } cases[] = {
      {"the same cell", 0, {102, 104}, 1001, false, true},
      {"open ground", 0, {500, 300}, 1001, false, true},
      {"44 columns apart", 0, {100 + 44 * 16, 100}, 1001, false, false},
      {"43 columns apart", 0, {100 + 43 * 16, 100}, 1001, false, true},
      {"walled off", 0, {300, 100}, 1001, true, false},
      {"another map", 0, {120, 100}, 1002, false, false},
      {"battle", 2, {120, 100}, 1001, false, false},
      {"mini-game", 3, {120, 100}, 1001, false, false},
      {"scene map", 1, {300, 100}, 1001, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneCtrl->SceneMode = c.mode;
    std::vector<Point> walls;
    if (c.wall)
      for (int32_t r = 0; r < kGrid; ++r) walls.push_back({12, r});
    SetWalls(walls);
    Own().SetMapNo(1001);
    Tqo_Man& other = Man(7000);
    Place(other, c.other.x, c.other.y);
    other.SetMapNo(c.otherMap);
    EXPECT_EQ(qo_Mans->CanReach(7000), c.reachable);
    EXPECT_EQ(qo_Mans->CanReachMan(&other), c.reachable);
  }
  EXPECT_FALSE(qo_Mans->CanReach(7777)) << "not on the map";
}

TEST_F(Walking, AnUnreachableInviterIsRefused) {
  Own().SetMapNo(1001);
  Place(Man(7000), 100 + 44 * 16, 100);
  Man(7000).SetMapNo(1001);
  world.Stage().DispatchMessage(46, LE32(7000));
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(CountOpcode(sent, 0x2D), 1u);
}

// The inviter stands beside the own character, leads the group "band" and
// is named "阿青".
class TeamInvitation : public Walking {
 protected:
  TeamInvitation() {
    Own().SetMapNo(1001);
    Tqo_Man& inviter = Man(7000);
    inviter.SetMapNo(1001);
    Place(inviter, 100, 100);
    Tqo_Player* record = PlayerManager->PlayerAt(PlayerManager->AddPlayer(7000));
    SetPlayerName(*record, "阿青");
    inviter.Player = record;
    GroupManager->AddGroup(7000, "band");
    TakeRequests();
  }
  ~TeamInvitation() override { SetProgramRandomHook(nullptr); }
  static std::string TeamAnswer(uint8_t answer) { return std::string{'\x2D', static_cast<char>(answer)} + LE32(7000); }
};

TEST_F(TeamInvitation, AnInviterWithinReachIsAskedAtARandomPlaceAndYesJoins) {
  std::vector<int32_t> ranges;
  SetProgramRandomHook([&](int32_t range) {
    ranges.push_back(range);
    return range - 1;
  });
  world.Stage().DispatchMessage(46, LE32(7000));
  EXPECT_TRUE(TakeRequests().empty()) << "asked, not answered";
  ASSERT_TRUE(OKCancelForm->AnswerCallback);
  EXPECT_EQ(OKCancelForm->Prompt, "band小队队长阿青 想邀你加入队伍，接受吗？");
  EXPECT_EQ(OKCancelForm->IntTag, 7000);
  EXPECT_EQ(ranges, (std::vector<int32_t>{350, 200}));
  EXPECT_EQ(OKCancelForm->Left, 499);
  EXPECT_EQ(OKCancelForm->Top, 299);
  OKCancelForm->AnswerCallback(true, OKCancelForm->IntTag);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{TeamAnswer(1)});
  OKCancelForm->AnswerCallback(false, 7000);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{TeamAnswer(0)});
}

TEST_F(TeamInvitation, MerchantsBusyPlayersAndInvitersWithoutAGroupAreNotAsked) {
  // Out of reach: refused at once, even for a merchant.
  Own().SetPlayerLook(12);
  Man(7000).SetMapNo(1002);
  world.Stage().DispatchMessage(46, LE32(7000));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{TeamAnswer(0)});
  // Within reach a merchant ignores the invitation.
  Man(7000).SetMapNo(1001);
  world.Stage().DispatchMessage(46, LE32(7000));
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(OKCancelForm->AnswerCallback);
  Own().SetPlayerLook(0);
  // A running scene effect: the failure notice.
  SceneCtrl->EffectRunning = 1;
  world.Stage().DispatchMessage(46, LE32(7000));
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "阿青邀你加入队伍失败");
  EXPECT_FALSE(OKCancelForm->AnswerCallback);
  SceneCtrl->EffectRunning = 0;
  // An inviter that leads no group is not asked.
  GroupManager->RemoveGroup(7000);
  world.Stage().DispatchMessage(46, LE32(7000));
  EXPECT_FALSE(OKCancelForm->AnswerCallback);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(TeamInvitation, AnInvitationWhileTheStudyShopOrRecipeWindowIsOpenIsRefused) {
  // Each window the player is busy with refuses the invitation with the same
  // notice; once it is gone the question is asked again.
  const std::vector<std::function<void()>> opens = {
      [] { CreateGlobalWindow(Dru_StudyWugon, "Dru_StudyWugon", false); },
      [] { CreateGlobalWindow(Zil_Store_Form, "Zil_Store_Form", false); },
      [] { CreateGlobalWindow(Zil_ComChooseForm2, "Zil_ComChooseForm2", false); }};
  const std::vector<std::function<void()>> closes = {[] { FreeGlobal(&Dru_StudyWugon); },
                                                     [] { FreeGlobal(&Zil_Store_Form); },
                                                     [] { FreeGlobal(&Zil_ComChooseForm2); }};
  for (size_t i = 0; i < opens.size(); ++i) {
    opens[i]();
    const size_t before = NoteLog->SystemMessages.size();
    world.Stage().DispatchMessage(46, LE32(7000));
    ASSERT_EQ(NoteLog->SystemMessages.size(), before + 1) << i;
    EXPECT_EQ(NoteLog->SystemMessages.back().Text, "阿青邀你加入队伍失败") << i;
    EXPECT_FALSE(OKCancelForm->AnswerCallback) << i;
    EXPECT_TRUE(TakeRequests().empty()) << i;
    closes[i]();
    world.Stage().DispatchMessage(46, LE32(7000));
    EXPECT_TRUE(OKCancelForm->AnswerCallback) << i;
    OKCancelForm->AnswerCallback = nullptr;
  }
}

TEST_F(Walking, AMemberLeavingTakesOnlyHimselfOutOfTheParty) {
  for (int32_t id : {6001, 6002}) {
    PlayerManager->AddPlayer(id);
    Man(id).Player = PlayerManager->PlayerOfId(id);
    Place(Man(id), 400, 400);
  }
  world.Stage().DispatchMessage(42, LE32(6001) + LE16(9) + "band");
  world.Stage().DispatchMessage(47, std::string(1, '\x01') + LE32(6002) + LE32(6001));
  ASSERT_EQ(Man(6002).Group, GroupManager->GroupOfLeader(6001));
  world.Stage().DispatchMessage(45, LE32(6002));
  ASSERT_NE(PartyManager->PartyOfId(9), nullptr);
  EXPECT_EQ(PartyManager->PartyOfId(9)->Leader, PlayerManager->PlayerOfId(6001));
  EXPECT_EQ(Man(6002).Group, nullptr);
  EXPECT_EQ(GroupManager->GroupOfLeader(6001)->Count, 0);
}

// --- Light-foot jumps --------------------------------------------------------------------------

TEST(LightFoot, JumpRangeTable) {
  struct Case {
    int32_t lightClass, level, range;
  } cases[] = {{3, 100, 8}, {3, 101, 10}, {0, 30, 0}, {0, 31, 2}, {1, 600, 10}, {2, 601, 0},
               {4, 181, 20}, {5, 99, 13}, {5, 100, 15}, {6, 100, 0}, {-1, 100, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(Tqo_ManManager::JumpRange(c.lightClass, c.level), c.range) << c.lightClass << " " << c.level;
}

TEST_F(Walking, LightFootRangeAndJump) {
  // The light-foot art 3000: its power factor 3 is its lightness class.
  if (!KFManager) CreateGlobal(StageLifetime(), KFManager, "KFManager");
  testkit::SkillAttributeSpec art;
  art.id = 3000;
  art.factor = 3.0f;
  KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes({art}));
  Role->EquippedArts[7] = 3000;
  Role->Arts[0].SkillId = 3000;
  Role->Arts[0].Level = 100;
  Role->InnerForce = 10;
  qo_Mans->SwitchLightFootOn();
  ASSERT_EQ(qo_Mans->LightFootMode, 1);
  qo_Mans->DrawLightFootRange(0, 0);
  EXPECT_EQ(qo_Mans->LightFootRange, 16) << "range 8 doubled";
  qo_Mans->LightFootJumpTo(100 + 17 * 16, 100);
  EXPECT_EQ(qo_Mans->LightFootMode, 0);
  EXPECT_EQ(qo_Mans->LightFootRange, 0);
  EXPECT_EQ(CountOpcode(TakeRequests(), 0x9F), 0u) << "one cell too far";

  qo_Mans->LightFootMode = 1;
  qo_Mans->DrawLightFootRange(0, 0);
  qo_Mans->LightFootJumpTo(100 + 16 * 16, 100);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(CountOpcode(sent, 0x9F), 1u);
  const auto jump = *std::find_if(sent.begin(), sent.end(), [](const std::string& r) { return static_cast<uint8_t>(r[0]) == 0x9F; });
  EXPECT_EQ(testing_support::ToHex(jump), testing_support::ToHex(testing_support::Hex("9F 07 64 00 64 00 64 01 64 00")));

  Role->InnerForce = 4;
  Role->EquippedArts[7] = 0;
  qo_Mans->LightFootMode = 0;
  const size_t before = NoteLog->SystemMessages.size();
  qo_Mans->SwitchLightFootOn();
  EXPECT_EQ(qo_Mans->LightFootMode, 0);
  ASSERT_EQ(NoteLog->SystemMessages.size(), before + 1);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "内力不足");
}

TEST_F(Walking, TheJumpRangeAddsTheMarkerOntoEveryOpenCellInReach) {
  // Own cell (6, 6); the boots give 12 cells. One wall inside the reach.
  SetWalls({{8, 6}});
  Role->Equipment[3].ItemId = 45307;
  if (!qo_Mans->RangeMarker) {
    qo_Mans->RangeMarker = std::make_unique<Tqo_PlainPic>(16, 16);
    qo_Mans->RangeMarker->Fill(520);
  }
  qo_Mans->LightFootMode = 1;
  character_test::RecordingSink sink;
  TScopedDrawSink scoped(sink);
  qo_Mans->DrawLightFootRange(16, 32);
  EXPECT_EQ(qo_Mans->LightFootRange, 12);
  std::vector<Point> cells;
  for (const character_test::TDrawCall& c : sink.calls) {
    EXPECT_EQ(c.Routine, "additive") << "the marker is added onto the ground, not painted over it";
    EXPECT_EQ(c.Sheet, qo_Mans->RangeMarker.get());
    EXPECT_EQ(c.Source, (TRect{0, 0, 16, 16}));
    cells.push_back({(c.X + 16) / 16, (c.Y + 32) / 16});
  }
  auto drawn = [&](Point p) { return std::find(cells.begin(), cells.end(), p) != cells.end(); };
  struct Case {
    Point cell;
    bool marked;
  } cases[] = {{{7, 6}, true},  {{6, 0}, true},   {{0, 0}, true},  {{18, 6}, true}, {{6, 6}, false},
               {{8, 6}, false}, {{19, 6}, false}, {{13, 12}, false}};
  for (const Case& c : cases) EXPECT_EQ(drawn(c.cell), c.marked) << c.cell;
  // Manhattan distance 1..12 around (6, 6), less the wall, less the cells
  // off the map's top and left edges (which are blocked).
  size_t open = 0;
  for (int32_t dy = -12; dy <= 12; ++dy)
    for (int32_t dx = -12; dx <= 12; ++dx) {
      const int32_t d = std::abs(dx) + std::abs(dy), x = 6 + dx, y = 6 + dy;
      open += d >= 1 && d <= 12 && x >= 0 && y >= 0 && !(x == 8 && y == 6);
    }
  EXPECT_EQ(cells.size(), open);
}

// --- Walking groups ------------------------------------------------------------------------------

TEST_F(Walking, FormationPlacesOfThreeMembersFacingLeftOnASceneMap) {
  SceneCtrl->SceneMode = 1;
  Place(Own(), 1000, 800);
  GroupManager->AddGroup(kWalkerId, "g");
  for (int32_t id : {6001, 6002, 6003}) {
    Place(Man(id), 3000, 3000 + id);
    GroupManager->AddToGroup(kWalkerId, &Man(id));
  }
  GroupManager->OwnGroup->WalkTo(900, 800);
  EXPECT_EQ(Own().Direction, 2);
  EXPECT_EQ(GroupMoves(TakeRequests(), 0x2E, 1),
            (std::vector<MemberPlace>{{6001, 955, 833}, {6002, 950, 796}, {6003, 944, 774}}));
}

TEST_F(Walking, FormationPlacesClampAndTakeFreeCells) {
  SceneCtrl->SceneMode = 0;
  Place(Own(), 10, 100);
  GroupManager->AddGroup(kWalkerId, "g");
  for (int32_t id : {6001, 6002}) {
    Place(Man(id), 3000, 3000 + id);
    GroupManager->AddToGroup(kWalkerId, &Man(id));
  }
  // Facing up from (10, 2): the places are (-12, 40) and (32, 40); the
  // first is raised to 0 and both are free.
  GroupManager->OwnGroup->WalkTo(10, 2);
  EXPECT_EQ(GroupMoves(TakeRequests(), 0x2E, 1), (std::vector<MemberPlace>{{6001, 0, 40}, {6002, 32, 40}}));
}

TEST_F(Walking, PointsBeyondTheRequestsRangeAreNotWalked) {
  qo_Mans->WalkClickTile(70000, 100);
  EXPECT_TRUE(Walks().empty());
  EXPECT_EQ(Own().TargetX, 100);
  // Formation places above 65535 are held at 65535.
  Place(Own(), 65535, 100);
  GroupManager->AddGroup(kWalkerId, "g");
  Place(Man(6001), 3000, 3000);
  GroupManager->AddToGroup(kWalkerId, &Man(6001));
  GroupManager->OwnGroup->WalkTo(65531, 100);  // facing left: the member's offset is (45, 0)
  GroupManager->OwnGroup->SendStopTargets(65534, 100, 6);
  const std::vector<std::string> sent = TakeRequests();
  EXPECT_EQ(GroupMoves(sent, 0x2E, 1), (std::vector<MemberPlace>{{6001, 65535, 100}}));
  const std::vector<MemberPlace> stop = GroupMoves(sent, 0x07, 7);
  ASSERT_EQ(stop.size(), 1u);
  EXPECT_EQ(stop[0], (MemberPlace{6001, 65535, 100}));
}

TEST_F(Walking, GroupsWithoutMembersOrFullSendNothingMore) {
  GroupManager->AddGroup(kWalkerId, "g");
  Tqo_Group& g = *GroupManager->OwnGroup;
  g.WalkTo(300, 100);
  EXPECT_EQ(Own().TargetX, 300);
  EXPECT_EQ(CountOpcode(TakeRequests(), 0x2E), 0u);
  g.SendChangeSceneTargets(1002, 100, 100, 4);
  g.SendStopTargets(100, 100, 4);
  EXPECT_TRUE(TakeRequests().empty());
  for (int32_t id = 6001; id <= 6007; ++id) g.AddMember(&Man(id));
  EXPECT_EQ(g.Count, 6);
  EXPECT_EQ(Man(6007).Group, nullptr);
  g.SendChangeSceneTargets(1002, 100, 100, 4);
  const std::vector<MemberPlace> places = GroupMoves(TakeRequests(), 0x2F, 1 + 4 + 2 + 1 + 1);
  ASSERT_EQ(places.size(), 6u);
  EXPECT_EQ(places[0], (MemberPlace{6001, 108, 100}));
  EXPECT_EQ(places[5], (MemberPlace{6006, 104, 94}));
}

// A map change the own character asks for while leading a group takes the
// members along: their places around the destination follow the request.
TEST_F(Walking, AMapChangeOfTheLeaderSendsTheMembersPlaces) {
  SceneCtrl->PendingMap = 1002;
  SceneCtrl->PendingX = 200;
  SceneCtrl->PendingY = 300;
  SceneCtrl->PendingDirection = 4;
  SceneCtrl->RechangeScene();
  EXPECT_EQ(CountOpcode(TakeRequests(), 0x2F), 0u);  // no group: no places

  GroupManager->AddGroup(kWalkerId, "g");
  GroupManager->AddToGroup(kWalkerId, &Man(6001));
  SceneCtrl->RechangeScene();
  EXPECT_EQ(GroupMoves(TakeRequests(), 0x2F, 1 + 4 + 2 + 1 + 1), (std::vector<MemberPlace>{{6001, 208, 300}}));
}

// --- Parties ----------------------------------------------------------------------------------------

TEST_F(Walking, PartyMembersAndIds) {
  for (int32_t id : {6001, 6002, 6003, 6004}) PlayerManager->AddPlayer(id);
  Tqo_Party& p = *PartyManager->PartyAt(PartyManager->AddParty(7));
  Tqo_PartyManager::SetPartyLeader(p, PlayerManager->PlayerOfId(6004), "party name longer than twenty");
  EXPECT_EQ(p.Name, "party name longer th");
  for (int32_t id : {6001, 6002, 6003}) {
    PlayerManager->PlayerOfId(id)->PartyId = 7;
    Tqo_PartyManager::AddPartyMember(p, PlayerManager->PlayerOfId(id));
  }
  Tqo_PartyManager::RemovePartyMember(p, 6002);
  ASSERT_EQ(p.MemberCount, 2);
  EXPECT_EQ(p.Members[0]->Id, 6001);
  EXPECT_EQ(p.Members[1]->Id, 6003);
  EXPECT_EQ(p.Members[2], nullptr);
  EXPECT_EQ(PlayerManager->PlayerOfId(6002)->PartyId, 0);

  // The directory frees a member's record: the party lets go of it.
  PlayerManager->RemovePlayer(6001);
  ASSERT_EQ(p.MemberCount, 1);
  EXPECT_EQ(p.Members[0]->Id, 6003);
  PlayerManager->RemovePlayer(6004);
  EXPECT_EQ(p.Leader, nullptr);

  // A new party with the id replaces the old one and clears its ids.
  PartyManager->AddParty(7);
  EXPECT_EQ(PlayerManager->PlayerOfId(6003)->PartyId, 0);
  EXPECT_EQ(PartyManager->Count, 1);
}

TEST_F(Walking, PartyListRebuildsOneGroupPerParty) {
  for (int32_t id : {6001, 6002, 6003}) {
    PlayerManager->AddPlayer(id);
    Place(Man(id), 400, 400);
    Man(id).Player = PlayerManager->PlayerOfId(id);
    Man(id).Player->PartyId = 3;
  }
  PlayerManager->PlayerOfId(6003)->PartyId = 0;
  // Party 3 led by 6001, then a record cut before its length byte.
  world.Stage().DispatchMessage(69, LE16(3) + LE32(6001) + std::string("\x02gg", 3) + LE16(4) + LE32(9));
  ASSERT_NE(PartyManager->PartyOfId(3), nullptr);
  EXPECT_EQ(PartyManager->PartyOfId(4), nullptr);
  EXPECT_EQ(GroupManager->Count, 1);
  Tqo_Group* g = GroupManager->GroupOfLeader(6001);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Name, "gg");
  ASSERT_EQ(g->Count, 1);
  EXPECT_EQ(g->Members[0]->Id, 6002);
  // A second list does not make a second group for the same leader.
  world.Stage().DispatchMessage(69, LE16(3) + LE32(6001) + std::string("\x02gg", 3));
  EXPECT_EQ(GroupManager->Count, 1);
}

TEST_F(Walking, ArrivingPartyMembersJoinTheirLeadersGroup) {
  for (int32_t id : {6001, 6002}) PlayerManager->AddPlayer(id);
  Tqo_Party& p = *PartyManager->PartyAt(PartyManager->AddParty(5));
  Tqo_PartyManager::SetPartyLeader(p, PlayerManager->PlayerOfId(6001), "five");
  PlayerManager->PlayerOfId(6002)->PartyId = 5;  // from the player list
  testkit::ScriptedCharacter member;
  member.id = 6002;
  member.map = 1001;
  member.x = 300;
  member.y = 300;
  // While the map changes no group is made: the scene-ready message
  // rebuilds them all.
  SceneCtrl->SceneChanging = 1;
  world.Stage().DispatchMessage(97, testkit::AppearPayload({member}, true));
  EXPECT_EQ(GroupManager->GroupOfLeader(6001), nullptr);
  EXPECT_EQ(Man(6002).Group, nullptr);
  SceneCtrl->SceneChanging = 0;
  world.Stage().DispatchMessage(97, testkit::AppearPayload({member}, true));
  Tqo_Man& arrived = Man(6002);
  ASSERT_NE(arrived.Player, nullptr);
  ASSERT_EQ(arrived.Player->PartyId, 5);
  Tqo_Group* g = GroupManager->GroupOfLeader(6001);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Name, "five");
  EXPECT_EQ(arrived.Group, g);
  EXPECT_EQ(arrived.GroupLeader, 0);
}

TEST_F(Walking, PartyMessagesWithTheirNotices) {
  PlayerManager->AddPlayer(6001);
  Man(6001).Player = PlayerManager->PlayerOfId(6001);
  Place(Man(6001), 400, 400);
  Tqo_Player* own = PlayerManager->PlayerOfId(kWalkerId);
  if (!own) own = PlayerManager->PlayerAt(PlayerManager->AddPlayer(kWalkerId));
  Own().Player = own;
  world.Stage().DispatchMessage(42, LE32(6001) + LE16(9) + "band");
  ASSERT_NE(PartyManager->PartyOfId(9), nullptr);
  EXPECT_EQ(PlayerManager->PlayerOfId(6001)->PartyId, 9);
  ASSERT_NE(GroupManager->GroupOfLeader(6001), nullptr);

  // The own character joins.
  world.Stage().DispatchMessage(47, std::string(1, '\x01') + LE32(kWalkerId) + LE32(6001));
  EXPECT_EQ(own->PartyId, 9);
  EXPECT_EQ(Own().Group, GroupManager->GroupOfLeader(6001));
  EXPECT_EQ(GroupManager->OwnGroup, Own().Group);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "你已经加入队伍");

  // A cut message changes nothing.
  world.Stage().DispatchMessage(44, LE16(1));
  EXPECT_EQ(own->PartyId, 9);

  world.Stage().DispatchMessage(44, LE32(kWalkerId));
  EXPECT_EQ(own->PartyId, 0);
  EXPECT_EQ(Own().Group, nullptr);
  EXPECT_EQ(GroupManager->OwnGroup, nullptr);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "你已被踢出队伍");

  // The leader leaves: the whole party and its group go.
  world.Stage().DispatchMessage(45, LE32(6001));
  EXPECT_EQ(PartyManager->PartyOfId(9), nullptr);
  EXPECT_EQ(GroupManager->GroupOfLeader(6001), nullptr);
  EXPECT_EQ(PlayerManager->PlayerOfId(6001)->PartyId, 0);
}

// --- End to end ----------------------------------------------------------------------------------

TEST(WalkingEndToEnd, AClickWalksTheOwnCharacterAndTheScriptedMemberFollows) {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.EnterX = 1000;
  server.EnterY = 1000;
  server.MapNumber = 1000;  // a tile map
  {
    // An open tile map 1000 of 60 x 60 tiles.
    testkit::MrgWriter maps;
    maps.Add("1000", testkit::TileMapRecord(60, 60).Pack());
    ASSERT_TRUE(maps.Write(world.Data().File("pic\\MapMrg15.mrg")));
  }
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  Tqo_StageCtrl& stage = world.Stage();
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return GroupManager && GroupManager->OwnGroup && GroupManager->OwnGroup->Count == 1; }));
  EXPECT_TRUE(qo_Mans->MyRole->GroupLeader);
  const Tqo_Man* member = qo_Mans->ManAt(qo_Mans->IndexOfId(testkit::AccountScript::kPartyMemberId));
  ASSERT_NE(member, nullptr);

  // A click to the left: the own character walks there, the walk request
  // and the group move go out, and the member walks to its place.
  const size_t before = server.Requests.size();
  ASSERT_TRUE(testing_support::ClickMapPoint(800, 1000));
  EXPECT_EQ(qo_Mans->MyRole->TargetX, 800);
  ASSERT_TRUE(stepUntil([&] { return accounts.GroupMoves == 1 && member->State == Tqo_Man::kStanding &&
                                     member->X() == accounts.MemberX && member->Y() == accounts.MemberY; }));
  EXPECT_EQ(accounts.MemberX, 800 + 45);  // one member, the leader facing left on a tile map
  EXPECT_EQ(accounts.MemberY, 1000);
  size_t walks = 0;
  for (size_t i = before; i < server.Requests.size(); ++i) walks += server.Requests[i].Opcode() == 0x06;
  EXPECT_EQ(walks, 1u);
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_EQ(stage.FailedMessages, 0u);
}
