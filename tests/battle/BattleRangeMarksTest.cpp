// The range marks of the local fighter's command: the cursor cell, the move
// and light-foot marks with the camps' presence, the attack and area marks
// with their flags, the windows that bound each mode, and the hooks of the
// headquarters and siege battles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BattleEndWorld.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleRangeMarks.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

namespace battle_range_marks_test {

constexpr uint8_t kMove = 1, kAttack = 2, kSpecial = 3, kJump = 18, kUltimate = 27;
constexpr uint8_t kOwnCamp = 1, kEnemyCamp = 2;
constexpr int32_t kRow = 20, kCol = 20;  // the local fighter's cell
constexpr int32_t kLast = 120;

class BattleRangeMarksTest : public battle_end_test::BattleEndWorld {
 protected:
  // A battle of the war kind whose cells 0..kLast are in play with a step
  // cost of 1; the local fighter stands ready on (20, 20) in camp 1 with
  // move range 3, light-foot range 3, attack range 3 and shape 0.
  TVH_Fight& Battle(uint8_t warKind = 1, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    f.warKind = warKind;
    f.battleMapId = map;
    f.areaSizeMinus1 = kLast;
    for (int32_t r = 0; r <= kLast; ++r)
      for (int32_t c = 0; c <= kLast; ++c) {
        f.TerrainAt(r, c)->inPlay = 1;
        f.TerrainAt(r, c)->obstacle = 1;
      }
    Human& local = f.sideA[0];
    local.inUse = 1;
    local.camp = kOwnCamp;
    local.cellY = kRow, local.cellX = kCol;
    local.arrived = 1;
    local.moveRange = local.lightFootRange = local.attackRange = 3;
    local.actionLevel = 0;
    f.countA = 1;
    f.highestCamp = kEnemyCamp;
    f.AddCellPresence(1, kRow, kCol, kOwnCamp, 0);
    return f;
  }
  static int32_t Count(const TVH_Fight& f, uint8_t TBattleCell::*mark) {
    int32_t n = 0;
    for (int32_t r = 0; r <= kLast; ++r)
      for (int32_t c = 0; c <= kLast; ++c) n += f.CellAt(r, c)->*mark != 0 ? 1 : 0;
    return n;
  }
  static void MarkEverything(TVH_Fight& f) {
    for (int32_t r = 0; r <= kLast; ++r)
      for (int32_t c = 0; c <= kLast; ++c) {
        TBattleCell& cell = *f.CellAt(r, c);
        cell.moveMark = cell.aimMark = cell.areaMark = 1;
      }
  }
  static int32_t Chebyshev(int32_t r, int32_t c) { return std::max(std::abs(r - kRow), std::abs(c - kCol)); }
  // The pointer over the cell.
  static void PointAt(TVH_Fight& f, int32_t row, int32_t col) {
    const TVH::TPoint p = TVH::CellToScreen(row, col, f.viewX, f.viewY, f.mapPixelWidth, f.mapPixelHeight);
    f.mouseX = p.x;
    f.mouseY = p.y;
  }
};

// --- The cursor ------------------------------------------------------------------

TEST_F(BattleRangeMarksTest, TheCursorModeKeepsThePreviousCellAndTakesTheOneUnderThePointer) {
  TVH_Fight& f = Battle();
  f.viewX = -300;
  f.viewY = -200;
  f.clickedCellY = 3, f.clickedCellX = 4;
  f.commandUi.pendingCommand = kAttack;
  f.CellAt(kRow, kCol + 1)->moveMark = 7;
  PointAt(f, 7, 8);
  MarkRangeCells(0);
  EXPECT_EQ(f.lastHoverCellY, 3);
  EXPECT_EQ(f.lastHoverCellX, 4);
  EXPECT_EQ(f.clickedCellY, 7);
  EXPECT_EQ(f.clickedCellX, 8);
  EXPECT_EQ(f.CellAt(kRow, kCol + 1)->moveMark, 7) << "nothing else changes";
  EXPECT_EQ(Count(f, &TBattleCell::aimMark), 0);
  // A pointer past the battle area keeps the cursor cell.
  f.mouseX = f.mouseY = 100000;
  MarkRangeCells(0);
  EXPECT_EQ(f.lastHoverCellY, 7);
  EXPECT_EQ(f.clickedCellY, 7);
  EXPECT_EQ(f.clickedCellX, 8);
}

// --- Move and jump marks ---------------------------------------------------------

TEST_F(BattleRangeMarksTest, MoveMarksSkipTheOwnCellAndTheCampsFightersButReachBesideAnEnemy) {
  TVH_Fight& f = Battle();
  // A fighter of the own camp two cells below, an enemy three cells right.
  f.AddCellPresence(1, kRow + 2, kCol, kOwnCamp, 0);
  f.AddCellPresence(1, kRow, kCol + 3, kEnemyCamp, 0);
  f.commandUi.pendingCommand = kMove;
  ComputeReachArea(kRow, kCol, kOwnCamp, 13, 0);
  MarkRangeCells(1);
  EXPECT_EQ(f.CellAt(kRow, kCol)->moveMark, 0) << "the own cell";
  EXPECT_EQ(f.CellAt(kRow + 2, kCol)->moveMark, 0) << "the camp's fighter";
  EXPECT_EQ(f.CellAt(kRow, kCol + 3)->moveMark, 0) << "the enemy";
  const TBattleCell& beside = *f.CellAt(kRow, kCol + 2);
  ASSERT_LE(beside.reachCost, 3);
  EXPECT_EQ(beside.moveMark, 1) << "next to the enemy, within the move range";
  EXPECT_EQ(f.moveMarksPresent[0], 1);
  // Every mark lies within the move range's window and within reach.
  for (int32_t r = 0; r <= kLast; ++r)
    for (int32_t c = 0; c <= kLast; ++c)
      if (f.CellAt(r, c)->moveMark) {
        EXPECT_LE(Chebyshev(r, c), 3) << r << "," << c;
        EXPECT_LE(f.CellAt(r, c)->reachCost, 3) << r << "," << c;
      }
  // A cell the reach cost puts out of range is not marked.
  f.TerrainAt(kRow - 3, kCol)->obstacle = 5;
  ComputeReachArea(kRow, kCol, kOwnCamp, 13, 0);
  MarkRangeCells(1);
  EXPECT_GT(f.CellAt(kRow - 3, kCol)->reachCost, 3);
  EXPECT_EQ(f.CellAt(kRow - 3, kCol)->moveMark, 0);
  EXPECT_EQ(f.CellAt(kRow - 3, kCol + 1)->moveMark, 1);
}

TEST_F(BattleRangeMarksTest, MoveMarksNeedTheCommandAClosedMenuAndAStandingFighter) {
  struct Case {
    const char* name;
    uint8_t command, menu, arrived, fallen, terrainKind;
    uint8_t mark;
  } cases[] = {
      {"all hold", kMove, 0, 1, 0, 0, 1},      {"light ground", kMove, 0, 1, 0, 1, 1},
      {"terrain kind 5", kMove, 0, 1, 0, 5, 1}, {"an obstacle", kMove, 0, 1, 0, 2, 0},
      {"another command", kAttack, 0, 1, 0, 0, 0}, {"the menu open", kMove, 1, 1, 0, 0, 0},
      {"walking", kMove, 0, 0, 0, 0, 0},        {"fallen", kMove, 0, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& local = f.sideA[0];
    f.commandUi.pendingCommand = c.command;
    f.commandUi.screenReady = c.menu;
    local.arrived = c.arrived;
    local.fallen = c.fallen;
    ComputeReachArea(kRow, kCol, kOwnCamp, 13, 0);
    f.CellAt(kRow, kCol + 1)->terrainKind = c.terrainKind;
    MarkMoveCell(kRow, kCol + 1);
    EXPECT_EQ(f.CellAt(kRow, kCol + 1)->moveMark, c.mark) << c.name;
    EXPECT_EQ(f.moveMarksPresent[0], c.mark) << c.name;
  }
}

TEST_F(BattleRangeMarksTest, AJumpMarkNeedsTheTerrainCostWithinTheMoveRangeToo) {
  TVH_Fight& f = Battle();
  Human& local = f.sideA[0];
  local.moveRange = 2;
  local.lightFootRange = 3;
  f.TerrainAt(kRow, kCol + 2)->obstacle = 5;  // dear ground, within the jump
  f.commandUi.pendingCommand = kJump;
  ComputeReachArea(kRow, kCol, kOwnCamp, local.lightFootRange, 1);
  MarkRangeCells(8);
  EXPECT_EQ(f.CellAt(kRow, kCol + 3)->moveMark, 1) << "three cells off: the light-foot range, not the move range";
  EXPECT_EQ(f.CellAt(kRow, kCol + 2)->moveMark, 0) << "its terrain costs more than the move range";
  EXPECT_EQ(f.CellAt(kRow, kCol + 4)->moveMark, 0) << "beyond the light-foot range";
  // The jump's window leaves the screen positions alone.
  EXPECT_EQ(f.CellAt(kRow, kCol + 3)->screenX, 0);
}

TEST_F(BattleRangeMarksTest, DuelsAndStoryFightsMarkNoMoves) {
  for (uint8_t kind : {6, 10}) {
    for (int32_t mode : {1, 8}) {
      TVH_Fight& f = Battle(kind);
      f.commandUi.pendingCommand = mode == 1 ? kMove : kJump;
      ComputeReachArea(kRow, kCol, kOwnCamp, 13, mode == 1 ? 0 : 1);
      f.CellAt(kRow, kCol + 1)->moveMark = 7;
      f.CellAt(kRow, kCol + 2)->moveMark = 0;
      MarkRangeCells(mode);
      EXPECT_EQ(f.CellAt(kRow, kCol + 1)->moveMark, 7) << int{kind} << " " << mode;
      EXPECT_EQ(f.CellAt(kRow, kCol + 2)->moveMark, 0) << int{kind} << " " << mode;
    }
  }
}

// --- Attack and area marks -------------------------------------------------------

TEST_F(BattleRangeMarksTest, AttackMarksFollowTheRangeAndSetTheirFlags) {
  TVH_Fight& f = Battle();
  f.commandUi.pendingCommand = kSpecial;
  ComputeAttackReach(kRow, kCol, kOwnCamp, 3, 0);
  MarkRangeCells(2);
  EXPECT_EQ(f.CellAt(kRow, kCol + 3)->aimMark, 1);
  EXPECT_EQ(f.CellAt(kRow + 1, kCol + 2)->aimMark, 1);
  EXPECT_EQ(f.CellAt(kRow + 2, kCol + 2)->aimMark, 0) << "shape 0 reaches a diamond";
  EXPECT_EQ(f.attackMarksPresent[0], 1);
  EXPECT_EQ(f.targetFlags[1], 1);
  EXPECT_EQ(f.targetFlags[0] + f.targetFlags[2] + f.attackMarksPresent[1] + f.moveMarksPresent[0], 0);
  // A cell the attack cannot reach is not marked.
  f.CellAt(kRow, kCol + 3)->attackReachCost = 100;
  MarkAttackCell(kRow, kCol + 3);
  EXPECT_EQ(f.CellAt(kRow, kCol + 3)->aimMark, 0);
  // While the fighter acts, its marks stay as they were.
  f.sideA[0].actionState = 3;
  f.CellAt(kRow, kCol + 3)->aimMark = 1;
  f.commandUi.pendingCommand = 0;
  MarkRangeCells(2);
  EXPECT_EQ(f.CellAt(kRow, kCol + 3)->aimMark, 1);
}

TEST_F(BattleRangeMarksTest, WithoutACommandModeThreeClearsItsWindowOnly) {
  for (uint8_t acting : {0, 3}) {
    TVH_Fight& f = Battle();
    Human& local = f.sideA[0];
    local.moveRange = 2;
    local.attackRange = 4;
    local.actionState = acting;
    MarkEverything(f);
    f.TerrainAt(kRow + 1, kCol + 1)->inPlay = 0;  // off the field: kept
    MarkRangeCells(3);
    for (int32_t r = 0; r <= kLast; ++r)
      for (int32_t c = 0; c <= kLast; ++c) {
        const TBattleCell& cell = *f.CellAt(r, c);
        const bool cleared = Chebyshev(r, c) <= 4 && !(r == kRow + 1 && c == kCol + 1);
        ASSERT_EQ(cell.moveMark, cleared ? 0 : 1) << r << "," << c;
        ASSERT_EQ(cell.areaMark, cleared ? 0 : 1) << r << "," << c;
        ASSERT_EQ(cell.aimMark, cleared && !acting ? 0 : 1) << r << "," << c << " acting " << int{acting};
      }
  }
}

TEST_F(BattleRangeMarksTest, AreaModeWithTheCursorOffTheAttackMarksClearsTheWholeWindow) {
  TVH_Fight& f = Battle();
  f.commandUi.pendingCommand = kSpecial;
  ComputeAttackReach(kRow, kCol, kOwnCamp, 3, 0);
  MarkRangeCells(2);
  MarkEverything(f);
  f.CellAt(kRow + 5, kCol)->aimMark = 0;
  f.clickedCellY = kRow + 5, f.clickedCellX = kCol;  // no attack mark
  MarkRangeCells(5);
  for (int32_t r = 0; r <= kLast; ++r)
    for (int32_t c = 0; c <= kLast; ++c)
      ASSERT_EQ(f.CellAt(r, c)->areaMark, Chebyshev(r, c) <= 3 ? 0 : 1) << r << "," << c;
}

TEST_F(BattleRangeMarksTest, TheAreaIsLaidAroundTheCursorOrReachesOutFromTheFighter) {
  // Shape 4 with area range 1 spreads around the cursor; shape 1 (a line)
  // runs from the fighter toward the cursor. Only attack-marked cells (the
  // diamond of range 3 around the fighter) take an area mark.
  struct Case {
    const char* name;
    uint8_t command;
    int32_t shape;
    int32_t row, col;
    uint8_t mark;
  } cases[] = {
      {"the cursor", kSpecial, 4, kRow, kCol + 3, 1},
      {"next to the cursor", kSpecial, 4, kRow, kCol + 2, 1},
      {"two off the cursor", kSpecial, 4, kRow + 1, kCol + 2, 0},
      {"next to the fighter", kSpecial, 4, kRow, kCol + 1, 0},
      {"a line from the fighter", kSpecial, 1, kRow, kCol + 1, 1},
      {"a line, the ultimate", kUltimate, 1, kRow, kCol + 2, 1},
      {"off the line", kSpecial, 1, kRow + 1, kCol + 1, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& local = f.sideA[0];
    local.actionLevel = c.shape;
    local.areaRange = 1;
    f.commandUi.pendingCommand = c.command;
    ComputeAttackReach(kRow, kCol, kOwnCamp, 3, c.shape);
    MarkRangeCells(2);
    f.clickedCellY = kRow, f.clickedCellX = kCol + 3;
    ASSERT_EQ(f.CellAt(kRow, kCol + 3)->aimMark, 1) << c.name;
    MarkRangeCells(5);
    EXPECT_EQ(f.CellAt(c.row, c.col)->areaMark, c.mark) << c.name;
  }
}

// --- War kinds ---------------------------------------------------------------------

TEST_F(BattleRangeMarksTest, NoAttackReachesIntoTheSafeZoneFromOutside) {
  // War kind 5 off the camps' own maps: rows past 89 are the safe zone.
  for (int32_t fighterRow : {87, 91}) {
    TVH_Fight& f = Battle(5);
    Human& local = f.sideA[0];
    local.cellY = static_cast<uint8_t>(fighterRow);
    f.commandUi.pendingCommand = kSpecial;
    ComputeAttackReach(fighterRow, kCol, kOwnCamp, 3, 0);
    MarkRangeCells(2);
    const bool outside = fighterRow == 87;
    EXPECT_EQ(f.CellAt(90, kCol)->aimMark, outside ? 0 : 1) << fighterRow;
    EXPECT_EQ(f.CellAt(89, kCol)->aimMark, 1) << fighterRow;
    EXPECT_EQ(f.attackNoticeFlag, outside ? 1 : 0) << fighterRow;
  }
}

TEST_F(BattleRangeMarksTest, AnEnemyStructureUnderAnAttackMarkBecomesATarget) {
  for (uint8_t command : {kAttack, kSpecial, kUltimate, uint8_t{4}}) {
    TVH_Fight& f = Battle(8);
    f.sideA[0].attackRange = 3;
    f.mapStructureCount = 2;
    TMapStructure& enemy = f.mapStructures[0];
    enemy.inUse = 1, enemy.cellRow = kRow, enemy.cellCol = kCol + 1, enemy.footRows = enemy.footCols = 1;
    enemy.ownerCamp = kEnemyCamp;
    TMapStructure& own = f.mapStructures[1];
    own.inUse = 1, own.cellRow = kRow + 1, own.cellCol = kCol, own.footRows = own.footCols = 1;
    own.ownerCamp = kOwnCamp;
    f.commandUi.pendingCommand = command;
    ComputeAttackReach(kRow, kCol, kOwnCamp, 3, 0);
    MarkRangeCells(2);
    ASSERT_EQ(f.CellAt(kRow, kCol + 1)->aimMark, 1) << int{command};
    EXPECT_EQ(enemy.attackTarget, command == 4 ? 0 : 1) << int{command};
    EXPECT_EQ(own.attackTarget, 0) << int{command};
  }
}

TEST_F(BattleRangeMarksTest, TheFormationModeVisitsTheFiveByFiveAroundTheNamedFighter) {
  TVH_Fight& f = Battle();
  Human& mate = f.sideA[3];
  mate.inUse = 1;
  mate.camp = kOwnCamp;
  mate.cellY = 60, mate.cellX = 60;
  f.countA = 4;
  f.sideA[0].moveRange = f.sideA[0].attackRange = 0;  // the local ranges do not matter
  f.viewX = 5, f.viewY = 7;
  MarkRangeCells(4, 3);
  for (int32_t r = 55; r <= 65; ++r)
    for (int32_t c = 55; c <= 65; ++c) {
      const bool inside = std::abs(r - 60) <= 2 && std::abs(c - 60) <= 2;
      const TBattleCell& cell = *f.CellAt(r, c);
      EXPECT_EQ(cell.screenX == cell.anchorX + 5 && cell.screenY == cell.anchorY + 7, inside) << r << "," << c;
    }
  // A slot outside side A marks nothing.
  MarkRangeCells(4, 250);
  MarkRangeCells(4, -1);
}

TEST_F(BattleRangeMarksTest, WindowsAreClippedToTheGrid) {
  TVH_Fight& f = Battle();
  Human& local = f.sideA[0];
  local.cellY = 0, local.cellX = static_cast<uint8_t>(kLast);
  local.moveRange = local.attackRange = 200;
  f.commandUi.pendingCommand = kMove;
  ComputeReachArea(0, kLast, kOwnCamp, 13, 0);
  MarkRangeCells(3);
  EXPECT_GT(f.moveMarksPresent[0], 0);
  // Past the last grid index nothing was written.
  EXPECT_EQ(f.CellAt(0, kLast + 1)->moveMark, 0);
  EXPECT_EQ(f.CellAt(-1, kLast)->moveMark, 0);
  MarkMoveCell(-1, 0);
  MarkAttackCell(0, 251);
  MarkAreaCell(251, 251);
  MarkJumpCell(-5, -5);
}

}  // namespace battle_range_marks_test
