// The battle grid's geometry, the start placement of the fighters and the
// facing rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

namespace start_placement_test {

struct TCellAt {
  int32_t row = 0, col = 0;
};

class PlacementWorld : public battle_end_test::BattleEndWorld {
 protected:
  PlacementWorld() {
    // Every shared random number is 6 (q = 6 mod 4 = 2 for the spread).
    VH->randomTable.fill(6);
  }
  ~PlacementWorld() override { SetBoatBattleState(0); }

  // A battle of the war kind with an area of 51 x 51 cells in play.
  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    f.warKind = warKind;
    f.battleMapId = map;
    f.mapPixelWidth = 1600;
    f.mapPixelHeight = 800;
    f.SetUpCellAnchors();
    for (int32_t r = 0; r <= f.areaSizeMinus1; ++r)
      for (int32_t c = 0; c <= f.areaSizeMinus1; ++c) f.TerrainAt(r, c)->inPlay = 1;
    for (Human& h : f.sideA) h.inUse = 0;
    for (Human& h : f.sideB) h.inUse = 0;
    BattleCommandCounts = {};
    return f;
  }
  static void Zone(TVH_Fight& f, TCellAt at, uint8_t zone) { f.TerrainAt(at.row, at.col)->startZone = zone; }
  static Human& Local(TVH_Fight& f, uint8_t camp, uint8_t order = 0) {
    Human& h = f.sideA[0];
    h.inUse = 1;
    h.camp = camp;
    h.order = order;
    h.fighterId = 10001;
    return h;
  }
  static Human& Npc(TVH_Fight& f, int32_t slot, uint8_t camp, int32_t kind = 700) {
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.camp = camp;
    h.characterId = kind;
    h.curHp = 10;
    h.fighterId = 100000000 + slot * 100000 + kind;
    return h;
  }
  static void Place(TVH_Fight& f) {
    f.RecountFighters();
    f.PlaceAtStart();
  }
  static int32_t Asked() {
    const TBattleCommandCounts& c = BattleCommandCounts;
    return c.Queued + c.Unbuilt + c.Suppressed + c.Refused + c.Withheld;
  }
  static std::pair<int32_t, int32_t> SpriteOf(const TVH_Fight& f, TCellAt at) {
    const TBattleCell* c = f.CellAt(at.row, at.col);
    return {c->screenX - 81, c->screenY - 91};
  }
};

// --- Geometry and facing -----------------------------------------------------------

TEST_F(PlacementWorld, CellAnchorsFollowTheAreaSizeAndTheGridOrigin) {
  TVH_Fight& f = Battle(1);
  f.viewX = 33;
  f.viewY = -7;
  f.mapPixelWidth = 1600;
  f.mapPixelHeight = 800;
  EXPECT_EQ(f.SetUpCellAnchors(), 51);
  EXPECT_EQ(f.viewX, 0);
  EXPECT_EQ(f.viewY, 0);
  EXPECT_EQ(f.gridOriginX, 704);
  EXPECT_EQ(f.gridOriginY, -400);
  EXPECT_EQ(f.areaSizeMinus1, 50);
  struct Case {
    TCellAt at;
    int32_t x, y;
  } cases[] = {{{0, 0}, 704, -400}, {{0, 1}, 752, -384}, {{1, 0}, 656, -384}, {{50, 50}, 704, 1200}};
  for (const Case& c : cases) {
    const TBattleCell* cell = f.CellAt(c.at.row, c.at.col);
    EXPECT_EQ(cell->anchorX, c.x) << c.at.row << "," << c.at.col;
    EXPECT_EQ(cell->anchorY, c.y) << c.at.row << "," << c.at.col;
    EXPECT_EQ(cell->screenX, c.x);
    EXPECT_EQ(cell->screenY, c.y);
  }
  // An odd negative height rounds toward zero; a tall area is held to 251 rows.
  f.mapPixelWidth = -3;
  f.mapPixelHeight = 9000;
  EXPECT_EQ(f.SetUpCellAnchors(), 251);
  EXPECT_EQ(f.gridOriginX, -97);
  EXPECT_EQ(f.gridOriginY, -4500);
  EXPECT_EQ(f.CellAt(250, 250)->anchorY, -4500 + 16 * 500);
}

TEST(StartPlacementFacing, TheEightWayTableWithDiagonalsBetweenAQuarterAndTwo) {
  struct Case {
    int32_t tx, ty;
    uint8_t facing;
    const char* what;
  } cases[] = {
      {10, -10, 7, "up right"},   {10, 10, 5, "down right"}, {-10, -10, 1, "up left"},
      {-10, 10, 3, "down left"},  {-10, 2, 2, "left"},       {10, -2, 6, "right"},
      {1, -10, 0, "steep up"},    {1, 10, 4, "steep down"},  {0, -5, 0, "straight up"},
      {-8, 2, 2, "r just below a quarter"}, {-4, 8, 3, "r just below two"}, {-4, 9, 4, "r above two"},
      {0, 0, 6, "the same point keeps the facing"},
  };
  for (const Case& c : cases) EXPECT_EQ(TVH_Fight::DirectionTo(c.tx, c.ty, 6, 0, 0), c.facing) << c.what;
  EXPECT_EQ(TVH_Fight::DirectionTo(500, 300, 2, 500, 300), 2);
}

// --- Start points and quotas -------------------------------------------------------

TEST_F(PlacementWorld, StartPointsAndQuotasComeFromTheStartMarks) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    int32_t camp1Cells, camp2Cells;
    int32_t quota1, quota2;
  } cases[] = {
      {1, 0, 0, 0, 1, 1},       {1, 0, 3, 5, 3, 3},     {1, 0, 4, 0, 1, 1},   {5, 0, 3, 5, 10, 20},
      {12, 9602, 1, 1, 10, 20}, {12, 9604, 2, 2, 2, 2}, {15, 0, 0, 0, 10, 20},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    // The headquarters kinds start on row 20 only (their cells in play).
    const bool headquarters = c.warKind == 5 || c.warKind == 15;
    const int32_t row1 = headquarters ? 20 : 3, row2 = headquarters ? 20 : 40, col2 = headquarters ? 30 : 2;
    for (int32_t i = 0; i < c.camp1Cells; ++i) Zone(f, {row1, 2 + i}, 1);
    for (int32_t i = 0; i < c.camp2Cells; ++i) Zone(f, {row2, col2 + i}, 2);
    Place(f);
    EXPECT_EQ(f.startQuotas[1], c.quota1) << int(c.warKind) << " " << c.camp1Cells << "/" << c.camp2Cells;
    EXPECT_EQ(f.startQuotas[2], c.quota2) << int(c.warKind) << " " << c.camp1Cells << "/" << c.camp2Cells;
    // The last start cell found is the camp's start point; none: (-100, -100).
    const TBattleCell* last1 = f.CellAt(row1, 1 + c.camp1Cells);
    const TBattleCell* last2 = f.CellAt(row2, col2 - 1 + c.camp2Cells);
    EXPECT_EQ(f.startPoints[1].x, c.camp1Cells ? last1->screenX : -100);
    EXPECT_EQ(f.startPoints[1].y, c.camp1Cells ? last1->screenY : -100);
    EXPECT_EQ(f.startPoints[2].x, c.camp2Cells ? last2->screenX : -100);
    EXPECT_EQ(f.startPoints[2].y, c.camp2Cells ? last2->screenY : -100);
  }
}

TEST_F(PlacementWorld, StartMarksOutsideTheCellsInPlayDoNotCount) {
  TVH_Fight& f = Battle(1);
  Zone(f, {3, 3}, 1);
  Zone(f, {40, 3}, 2);
  Zone(f, {40, 4}, 2);
  f.TerrainAt(40, 4)->inPlay = 0;
  Place(f);
  EXPECT_EQ(f.startPoints[2].x, f.CellAt(40, 3)->screenX);
  EXPECT_EQ(f.startQuotas[1], 1);
}

// --- Side A: the order rule ------------------------------------------------------

TEST_F(PlacementWorld, AFighterTakesTheCampStartCellOfItsOrderNumberModTheQuota) {
  // Three camp-1 and three camp-2 start cells: quota 3; the camp-1 cells
  // are met in the order (2, 2), (2, 4), (3, 1).
  const TCellAt camp1[] = {{2, 2}, {2, 4}, {3, 1}};
  struct Case {
    uint8_t order;
    int32_t cell;  // index into camp1
  } cases[] = {{7, 1}, {6, 0}, {8, 2}, {3, 0}, {4, 1}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1);
    for (const TCellAt& at : camp1) Zone(f, at, 1);
    for (int32_t i = 0; i < 3; ++i) Zone(f, {30, 10 + i}, 2);
    Human& local = Local(f, 1, c.order);
    local.cellX = 9;
    local.cellY = 8;
    Place(f);
    const TCellAt want = camp1[c.cell];
    EXPECT_EQ(local.placed, 1) << int(c.order);
    EXPECT_EQ(local.cellY, want.row) << int(c.order);
    EXPECT_EQ(local.cellX, want.col) << int(c.order);
    EXPECT_EQ(local.previousCellY, 8);
    EXPECT_EQ(local.previousCellX, 9);
    EXPECT_EQ(std::pair(local.drawX, local.drawY), SpriteOf(f, want));
    EXPECT_EQ(std::pair(local.screenX, local.screenY), SpriteOf(f, want));
    EXPECT_EQ(f.PresenceAt(want.row, want.col, 1), 99);
    EXPECT_EQ(Asked(), 1) << "the local fighter's start report 227";
    // The rounds of camp 1 count every camp-1 start cell met, up to the quota.
    EXPECT_EQ(f.startRounds[1], 3);
  }
}

TEST_F(PlacementWorld, AFighterWhoseRoundWasTakenTakesAnyCellOnceTheRoundCounterReachesTheQuotaLessOne) {
  // Slots 0 and 1 both wait for the second camp-1 cell (order 4 and 7, quota
  // 3); one fighter per cell: slot 0 takes it, slot 1 takes the third cell
  // because the round counter has reached 2 there, so slot 2 (order 8, the
  // third cell's own) finds none left.
  TVH_Fight& f = Battle(1);
  for (int32_t i = 0; i < 3; ++i) Zone(f, {5, 5 + i}, 1);
  for (int32_t i = 0; i < 3; ++i) Zone(f, {30, 5 + i}, 2);
  Local(f, 1, 4);
  for (auto [slot, order] : {std::pair{1, 7}, {2, 8}}) {
    Human& h = f.sideA[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.camp = 1;
    h.order = static_cast<uint8_t>(order);
    h.cellX = 20;
    h.cellY = 20;
  }
  Place(f);
  EXPECT_EQ(f.sideA[0].cellX, 6);
  EXPECT_EQ(f.sideA[1].placed, 1);
  EXPECT_EQ(f.sideA[2].placed, 0);
  // The others keep their cell: it comes with their own start report.
  EXPECT_EQ(f.sideA[1].cellX, 20);
  EXPECT_EQ(f.PresenceAt(20, 20, 1), 99);
  EXPECT_EQ(Asked(), 1);
}

TEST_F(PlacementWorld, CampsAboveTwoUseGroupTwoInWarKindsSevenAndEightAndGroupOneOtherwise) {
  struct Case {
    uint8_t warKind;
    TCellAt want;
  } cases[] = {{1, {4, 4}}, {4, {4, 4}}, {8, {30, 30}}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    f.mapDigitHundreds = 3;  // no spread
    Zone(f, {4, 4}, 1);
    Zone(f, {30, 30}, 2);
    Local(f, 5);
    Place(f);
    EXPECT_EQ(f.sideA[0].cellY, c.want.row) << int(c.warKind);
    EXPECT_EQ(f.sideA[0].cellX, c.want.col) << int(c.warKind);
  }
}

TEST_F(PlacementWorld, WatchersArePlacedButAddNoPresence) {
  for (uint8_t view : {5, 6, 8}) {
    TVH_Fight& f = Battle(1);
    f.viewMode = view;
    Zone(f, {4, 4}, 1);
    Zone(f, {30, 30}, 2);
    Local(f, 1);
    Place(f);
    EXPECT_EQ(f.sideA[0].placed, 1) << int(view);
    EXPECT_EQ(f.PresenceAt(4, 4, 1), 0) << int(view);
  }
}

// --- Side B ------------------------------------------------------------------------

TEST_F(PlacementWorld, AnNpcSkipsACellItsCampHoldsUnlessItsCampIs255) {
  struct Case {
    uint8_t camp;
    int32_t presenceAtFirst;  // heavy weights of the NPC's camp on the first cell
    TCellAt want;
    int32_t presenceAfter;  // the NPC's camp on the cell it took
  } cases[] = {
      {2, 1, {10, 11}, 100},  // 99: above 98, skipped; the taken cell had the neighbour's 1
      {2, 0, {10, 10}, 99},
      {255, 1, {10, 10}, 0},  // no presence test (and camp 255 has no counter)
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(6);
    Zone(f, {10, 10}, c.camp);
    Zone(f, {10, 11}, c.camp);
    Local(f, 1);
    Human& npc = Npc(f, 0, c.camp);
    if (c.presenceAtFirst && c.camp != 255) f.AddCellPresence(1, 10, 10, c.camp, 0);
    Place(f);
    EXPECT_EQ(npc.placed, 1) << int(c.camp);
    EXPECT_EQ(npc.cellY, c.want.row) << int(c.camp);
    EXPECT_EQ(npc.cellX, c.want.col) << int(c.camp);
    EXPECT_EQ(npc.stepTargetX, c.want.col);
    EXPECT_EQ(std::pair(npc.drawX, npc.drawY), SpriteOf(f, c.want));
    EXPECT_EQ(f.PresenceAt(c.want.row, c.want.col, c.camp), c.presenceAfter) << int(c.camp);
  }
}

TEST_F(PlacementWorld, NpcsTakeOneCellEachOnlyInsideRowsAndColumnsOneTo149) {
  TVH_Fight& f = Battle(6);
  f.mapPixelHeight = 3200;  // 201 rows
  f.SetUpCellAnchors();
  for (int32_t r = 0; r <= f.areaSizeMinus1; ++r)
    for (int32_t c = 0; c <= f.areaSizeMinus1; ++c) f.TerrainAt(r, c)->inPlay = 1;
  Zone(f, {0, 5}, 2);
  Zone(f, {150, 5}, 2);
  Zone(f, {7, 7}, 2);
  Zone(f, {7, 8}, 2);
  Local(f, 1);
  Npc(f, 0, 2);
  Npc(f, 1, 2);
  Npc(f, 2, 2);
  Npc(f, 3, 2, 41395);  // a structure keeps its own cell
  f.sideBExpected = 4;
  Place(f);
  EXPECT_EQ(f.sideB[0].cellX, 7);
  EXPECT_EQ(f.sideB[1].cellX, 8);
  // War kind 6 takes the unplaced NPCs out and lowers the expected number.
  EXPECT_EQ(f.sideB[2].inUse, 0);
  EXPECT_EQ(f.sideB[3].inUse, 0);
  EXPECT_EQ(f.sideBExpected, 2);
  EXPECT_EQ(f.countB, 2);
}

TEST_F(PlacementWorld, InWarKindOneAnNpcMayStandNextToAStartCellOfItsCamp) {
  for (uint8_t warKind : {1, 6}) {
    TVH_Fight& f = Battle(warKind);
    Zone(f, {12, 12}, 2);
    Local(f, 1);
    Human& a = Npc(f, 0, 2);
    Human& b = Npc(f, 1, 2);
    Place(f);
    EXPECT_EQ(a.cellY, warKind == 1 ? 11 : 12) << int(warKind);
    EXPECT_EQ(a.cellX, warKind == 1 ? 11 : 12) << int(warKind);
    // War kind 1: b takes the next neighbour; 6: no cell is left and it is
    // taken out.
    EXPECT_EQ(b.placed, warKind == 1 ? 1 : 0) << int(warKind);
    EXPECT_EQ(b.inUse, warKind == 1 ? 1 : 0) << int(warKind);
  }
}

TEST_F(PlacementWorld, TheUnplacedStayInTheWarKindsThatKeepThemOrWithStartLayoutOne) {
  struct Case {
    uint8_t warKind, layout, view;
    uint8_t inUse;
  } cases[] = {{1, 0, 0, 0}, {4, 0, 0, 1}, {1, 1, 0, 1}, {1, 0, 6, 1}, {26, 0, 0, 0}, {27, 0, 0, 1}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    f.startLayout = c.layout;
    f.viewMode = c.view;
    Local(f, 1);
    Npc(f, 0, 2);
    f.sideBExpected = 5;
    Place(f);
    EXPECT_EQ(f.sideB[0].inUse, c.inUse) << int(c.warKind) << " " << int(c.layout) << " " << int(c.view);
    EXPECT_EQ(f.sideBExpected, c.inUse ? 5 : 0) << int(c.warKind);
  }
}

// --- The spread ----------------------------------------------------------------------

TEST_F(PlacementWorld, TheSpreadOfFoesStopsAtTheGridsEdge) {
  // q = 2 (every shared random number is 6); h = (7 - expected) div 2.
  struct Case {
    const char* what;
    uint8_t warKind, thousands, expected, boat;
    TCellAt start, want;
  } cases[] = {
      {"war kind 8 moves q + 4 columns left", 8, 0, 1, 4, {5, 20}, {5, 14}},
      {"war kind 8 past column 0 stops there", 8, 0, 1, 3, {5, 2}, {5, 0}},
      {"war kind 8 without the boats moving", 8, 0, 1, 2, {5, 2}, {5, 2}},
      // War kinds 4 and 9 start on columns 17 and 31 (thousands 0) or rows
      // 17 and 31 (thousands 1); war kind 10 anywhere.
      {"thousands 0: h rows, q + 3 columns", 4, 0, 3, 0, {10, 17}, {12, 22}},
      {"thousands 1: q + 3 rows, h columns", 9, 1, 3, 0, {17, 10}, {22, 12}},
      {"a negative h passing column 0", 10, 1, 20, 0, {10, 3}, {15, 0}},
      {"a negative h passing row 0", 4, 0, 20, 0, {3, 17}, {0, 22}},
      {"past the last column", 10, 0, 3, 0, {20, 48}, {22, 50}},
      {"thousands 2: no spread", 10, 2, 3, 0, {10, 10}, {10, 10}},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    f.mapDigitThousands = c.thousands;
    f.sideBExpected = c.expected;
    SetBoatBattleState(c.boat);
    Zone(f, c.start, 2);
    Local(f, 1);
    Human& npc = Npc(f, 0, 2);
    Place(f);
    EXPECT_EQ(npc.cellY, c.want.row) << c.what;
    EXPECT_EQ(npc.cellX, c.want.col) << c.what;
    EXPECT_EQ(npc.stepTargetY, c.want.row) << c.what;
    EXPECT_EQ(npc.stepTargetX, c.want.col) << c.what;
    EXPECT_EQ(std::pair(npc.drawX, npc.drawY), SpriteOf(f, c.want)) << c.what;
    EXPECT_EQ(f.PresenceAt(c.want.row, c.want.col, 2), 99) << c.what;
  }
}

TEST_F(PlacementWorld, FriendsAndTheOffSwitchesKeepTheStartCell) {
  struct Case {
    const char* what;
    uint8_t npcCamp, layout;
    int32_t hundreds;
  } cases[] = {{"a friend", 1, 0, 0}, {"start layout 1", 2, 1, 0}, {"hundreds digit 3", 2, 0, 3}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(4);
    f.startLayout = c.layout;
    f.mapDigitHundreds = c.hundreds;
    f.sideBExpected = 3;
    Zone(f, {10, 17}, c.npcCamp);  // column 17: a start column of war kind 4
    Local(f, 1).inUse = 0;  // its camp counts; it takes no cell before the NPC
    Human& npc = Npc(f, 0, c.npcCamp);
    Place(f);
    EXPECT_EQ(npc.placed, 1) << c.what;
    EXPECT_EQ(npc.cellY, 10) << c.what;
    EXPECT_EQ(npc.cellX, 17) << c.what;
  }
}

TEST_F(PlacementWorld, InWarKindEightAStructureFighterTakesItsOwnStartCell) {
  struct Case {
    const char* what;
    int32_t map, kind;
    TCellAt want;
  } cases[] = {
      {"50002 in slot 0 on 990200", 990200, 50002, {35, 37}},
      {"50003 in slot 0 on 990300", 990300, 50003, {50, 50}},  // row 53 is past this 51-cell area
      {"an ordinary NPC keeps the start mark", 990200, 700, {10, 10}},
      {"no start cells on 990000", 990000, 50002, {10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle(8, c.map);
    Zone(f, {10, 10}, 2);
    Local(f, 1);
    Human& npc = Npc(f, 0, 2, c.kind);
    Place(f);
    EXPECT_EQ(npc.placed, 1);
    EXPECT_EQ(npc.cellY, c.want.row);
    EXPECT_EQ(npc.cellX, c.want.col);
    EXPECT_EQ(npc.stepTargetY, c.want.row);
    EXPECT_EQ(npc.stepTargetX, c.want.col);
    EXPECT_EQ(std::pair(npc.drawX, npc.drawY), SpriteOf(f, c.want));
    EXPECT_EQ(f.PresenceAt(c.want.row, c.want.col, 2), 99);
  }
}

// --- War kind 3 ----------------------------------------------------------------------

TEST_F(PlacementWorld, WarKindThreePutsTheNextNpcOnEverySpawnCellAndTheLocalFighterOnItsCampCell) {
  TVH_Fight& f = Battle(3);
  Zone(f, {2, 2}, 1);
  Zone(f, {10, 40}, 2);
  f.CellAt(5, 6)->placedKind = 700;
  f.CellAt(5, 9)->placedKind = 701;
  f.CellAt(5, 7)->placedKind = 0;
  Local(f, 1);
  Human& a = Npc(f, 0, 2);
  Human& b = Npc(f, 1, 1);
  Place(f);
  EXPECT_EQ(std::pair(int(a.cellY), int(a.cellX)), std::pair(5, 6));
  EXPECT_EQ(std::pair(int(b.cellY), int(b.cellX)), std::pair(5, 9));
  EXPECT_EQ(a.placed + b.placed, 2);
  EXPECT_EQ(std::pair(a.drawX, a.drawY), SpriteOf(f, {5, 6}));
  // The foe faces the camp-1 start point from the camp-2 one (up left), the
  // friend the other way (down right).
  EXPECT_EQ(a.facing, 1);
  EXPECT_EQ(b.facing, 5);
  const Human& local = f.sideA[0];
  EXPECT_EQ(std::pair(int(local.cellY), int(local.cellX)), std::pair(2, 2));
  EXPECT_EQ(local.placed, 1);
  EXPECT_EQ(local.facing, 5);
  EXPECT_EQ(f.PresenceAt(2, 2, 1), 99);
  EXPECT_EQ(Asked(), 1);
}

TEST_F(PlacementWorld, OnBattleMaps5601To5603TheLocalFighterTakesACampOneCellWhateverItsCamp) {
  for (int32_t map : {5602, 5604}) {
    TVH_Fight& f = Battle(3, map);
    Zone(f, {2, 2}, 1);
    Zone(f, {30, 30}, 2);
    Local(f, 2);
    Place(f);
    EXPECT_EQ(f.sideA[0].cellY, map == 5602 ? 2 : 30) << map;
  }
}

// --- Fixed starts, the off-grid fighters and the facing rules ------------------------

TEST_F(PlacementWorld, FixedStartsByWarKindMapAndCamp) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    uint8_t camp;
    TCellAt want;  // row, column
  } cases[] = {
      {7, 0, 1, {45, 47}},      {7, 0, 2, {62, 48}},      {5, 0, 1, {20, 60}},     {5, 0, 3, {93, 60}},
      {12, 9601, 1, {20, 60}},  {13, 9601, 2, {93, 60}},  {13, 100, 1, {26, 20}},  {13, 100, 2, {27, 32}},
      {5, 9606, 1, {74, 101}},  {5, 9607, 1, {75, 104}},  {5, 9609, 1, {77, 101}}, {5, 9613, 2, {162, 105}},
      {5, 9611, 1, {74, 102}},  {22, 0, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    f.mapPixelHeight = 3200;
    f.SetUpCellAnchors();
    Local(f, c.camp);
    BattleCommandCounts = {};
    f.PlaceLocalAtFixedStart(300, 900, 300, 100);
    const Human& h = f.sideA[0];
    EXPECT_EQ(h.cellY, c.want.row) << int(c.warKind) << " " << c.map << " " << int(c.camp);
    EXPECT_EQ(h.cellX, c.want.col) << int(c.warKind) << " " << c.map << " " << int(c.camp);
    EXPECT_EQ(std::pair(h.drawX, h.drawY), SpriteOf(f, c.want));
    EXPECT_EQ(std::pair(h.screenX, h.screenY), SpriteOf(f, c.want));
    EXPECT_EQ(h.placed, 1);
    EXPECT_EQ(f.PresenceAt(c.want.row, c.want.col, c.camp), 99);
    // Camp 1 looks from its point (300, 100) down to camp 2's; others up.
    EXPECT_EQ(h.facing, c.camp == 1 ? 4 : 0);
    EXPECT_EQ(Asked(), 1);
  }
}

TEST_F(PlacementWorld, TwoFacingTargetsOnOnePixelKeepTheFacing) {
  TVH_Fight& f = Battle(7);
  Human& h = Local(f, 2);
  h.facing = 6;
  f.PlaceLocalAtFixedStart(250, 250, 250, 250);
  EXPECT_EQ(h.facing, 6);
  // Without start marks both start points stay at (-100, -100).
  TVH_Fight& k = Battle(3);
  Human& l3 = Local(k, 0);
  l3.facing = 2;
  Place(k);  // camp 0 takes the first cell that is no start cell
  EXPECT_EQ(k.startPoints[1].x, -100);
  EXPECT_EQ(k.startPoints[2].y, -100);
  EXPECT_EQ(l3.placed, 1);
  EXPECT_EQ(l3.facing, 2);
}

TEST_F(PlacementWorld, PlaceAtStartRunsTheFixedStartOnlyForAnUnplacedLocalFighterOnCellZero) {
  struct Case {
    uint8_t warKind, view, placement;
    uint8_t cellX;
    bool fixed;
  } cases[] = {{7, 0, 0, 0, true}, {7, 6, 0, 0, false}, {7, 0, 0, 3, false}, {2, 0, 0, 0, false}, {22, 5, 0, 0, true}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    Human& h = Local(f, 2);
    h.cellX = c.cellX;
    f.viewMode = c.view;
    Place(f);
    EXPECT_EQ(h.placed, c.fixed ? 1 : 0) << int(c.warKind) << " " << int(c.view) << " " << int(c.cellX);
    if (c.warKind == 7 && c.fixed) { EXPECT_EQ(std::pair(int(h.cellY), int(h.cellX)), std::pair(62, 48)); }
  }
}

TEST_F(PlacementWorld, SideAFightersWaitingOffTheGridGetCellZero) {
  TVH_Fight& f = Battle(2);
  Local(f, 1);
  Human& waiting = f.sideA[3];
  waiting.inUse = 1;
  waiting.placement = 2;
  waiting.cellX = 14;
  waiting.cellY = 9;
  Place(f);
  EXPECT_EQ(std::pair(int(waiting.cellY), int(waiting.cellX)), std::pair(0, 0));
  EXPECT_EQ(std::pair(int(waiting.previousCellY), int(waiting.previousCellX)), std::pair(9, 14));
}

TEST_F(PlacementWorld, WarKindsThirteenAndFifteenTurnTheirFighters) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    uint8_t local, kind58130, kind58128, kind58129, placed58130;
  } cases[] = {
      {15, 0, 7, 0, 0, 0, 0}, {13, 0, 5, 1, 3, 3, 0}, {13, 9602, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    Human& local = Local(f, 1);
    local.drawFrame = 9;
    local.placement = 1;  // keeps it off the fixed start
    Npc(f, 0, 2, 58130);
    Npc(f, 1, 2, 58128);
    Npc(f, 2, 2, 58129);
    Npc(f, 3, 2, 58130).placed = 1;
    for (int32_t s = 0; s < 4; ++s) f.sideB[static_cast<size_t>(s)].drawFrame = 9;
    Place(f);
    EXPECT_EQ(local.facing, c.local) << int(c.warKind) << " " << c.map;
    EXPECT_EQ(f.sideB[0].facing, c.kind58130) << int(c.warKind) << " " << c.map;
    EXPECT_EQ(f.sideB[1].facing, c.kind58128) << int(c.warKind) << " " << c.map;
    EXPECT_EQ(f.sideB[2].facing, c.kind58129) << int(c.warKind) << " " << c.map;
    EXPECT_EQ(f.sideB[3].facing, c.placed58130) << "a placed NPC is not turned";
    EXPECT_EQ(f.sideB[0].drawFrame, c.kind58130 ? 0 : 9);
    EXPECT_EQ(local.drawFrame, c.warKind == 13 && c.map == 0 ? 0 : 9);
  }
}

TEST_F(PlacementWorld, ThePlacementRecountsAndRemarksAPendingMove) {
  TVH_Fight& f = Battle(2);
  Human& local = Local(f, 1);
  local.arrived = 1;
  local.moveRange = 2;
  Npc(f, 4, 2);
  f.countA = f.countB = 0;
  f.commandUi.pendingCommand = 1;
  for (int32_t r = 0; r <= f.areaSizeMinus1; ++r)
    for (int32_t c = 0; c <= f.areaSizeMinus1; ++c) f.CellAt(r, c)->reachCost = 7;
  f.PlaceAtStart();
  EXPECT_EQ(f.countA, 1);
  EXPECT_EQ(f.countB, 5);
  // The move range is marked again from a reach area around the local
  // fighter: the cells next to it, never its own.
  EXPECT_EQ(f.CellAt(local.cellY, local.cellX)->reachCost, 99);
  int32_t marked = 0;
  for (int32_t r = 0; r <= f.areaSizeMinus1; ++r)
    for (int32_t c = 0; c <= f.areaSizeMinus1; ++c) {
      if (f.CellAt(r, c)->moveMark == 0) continue;
      ++marked;
      EXPECT_LE(std::max(std::abs(r - local.cellY), std::abs(c - local.cellX)), 2) << r << "," << c;
    }
  EXPECT_GT(marked, 0);
  EXPECT_EQ(f.CellAt(local.cellY, local.cellX)->moveMark, 0);
}

// --- TurnToward ------------------------------------------------------------------------

TEST_F(PlacementWorld, TurnTowardFacesTheNamedFighterOnEventElevenOnly) {
  struct Case {
    const char* what;
    uint8_t side, event;
    int32_t slot;
    uint8_t thinker;
    uint8_t facing;
    int32_t asked;
  } cases[] = {
      {"side A local", 0, 11, 0, 0, 2, 1},  {"side A other", 0, 11, 2, 1, 6, 0},
      {"side B thinker", 1, 11, 1, 1, 6, 1}, {"side B not thinker", 1, 11, 1, 0, 6, 0},
      {"another event", 0, 12, 0, 1, 0, 0},  {"a slot outside", 0, 11, 250, 1, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(2);
    f.isThinker = c.thinker;
    auto& side = c.side == 0 ? f.sideA : f.sideB;
    for (int32_t s = 0; s < 3; ++s) {
      Human& h = side[static_cast<size_t>(s)];
      h.inUse = 1;
      h.fighterId = 500 + s;
      h.drawX = 100;
      h.drawY = 100;
      h.facing = 0;
    }
    side[2].drawX = side[1].drawX = 50;
    side[0].drawX = 200;  // the target: slot 0 faces itself (same point) in no case
    f.RecountFighters();
    BattleCommandCounts = {};
    const std::string message = std::string(6, '\0') + Int32ToBytes(c.side == 0 && c.slot == 0 ? 501 : 500);
    const int32_t slot = c.slot;
    f.TurnToward(c.side, c.event, slot, message);
    if (slot < 3) { EXPECT_EQ(side[static_cast<size_t>(slot)].facing, c.facing) << c.what; }
    EXPECT_EQ(Asked(), c.asked) << c.what;
  }
}

TEST_F(PlacementWorld, TurnTowardAnUnknownFighterOrACutMessageChangesNothing) {
  TVH_Fight& f = Battle(2);
  Human& h = Local(f, 1);
  h.facing = 3;
  f.RecountFighters();
  for (const std::string& message : {std::string(10, '\x7F'), std::string(), std::string(7, '\0')}) {
    f.TurnToward(0, 11, 0, message);
    EXPECT_EQ(h.facing, 3);
  }
  EXPECT_EQ(Asked(), 0);
}

}  // namespace start_placement_test
