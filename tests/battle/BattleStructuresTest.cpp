// The siege maps' structures (loading them from the battle scene, the cells
// they block, which one stands on a cell, the cursor, attack and area
// flags) and the large structure fighters of side B (start cells, move
// goal, body hit tests, the structure they aim at).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/ProgramRandom.h"
#include "platform/Files.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "support/TestSupport.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"

namespace battle_structures_test {

constexpr int32_t kLast = 100;  // the last grid index of the test battles
constexpr size_t kLayer3 = 1;   // layer 3 in the scene's element arrays (layers 2..5)

struct TRect {
  int32_t top, left, bottom, right;  // rows top..bottom, columns left..right
};

class StructuresWorld : public battle_end_test::BattleEndWorld {
 protected:
  StructuresWorld() {
    CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
    std::string file = testkit::NpcFileHeader();
    for (uint16_t kind : {uint16_t{700}, uint16_t{50021}, uint16_t{50022}, uint16_t{50023}, uint16_t{50024}})
      file += testkit::NpcFileRecord(kind, "npc" + std::to_string(kind));
    dir.Write("Dat\\Npc3.Dat", file);
    LoadNpcTable(0);
    BuildNpcIdIndex();
  }
  ~StructuresWorld() override {
    SetProgramRandomHook(nullptr);
    if (VH_Fight) VH->LeaveBattle();
  }

  // A battle of the war kind on the map, 101 x 101 cells (0..100).
  TVH_Fight& Battle(int32_t map, uint8_t warKind = 8) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    f.warKind = warKind;
    f.battleMapId = map;
    f.mapPixelWidth = 1600;
    f.mapPixelHeight = 1600;
    f.SetUpCellAnchors();
    // The scene stands off the battle view, as a listed scene's does; its
    // elements keep scene pixels >= 0 while the top cells lie above 0.
    f.sceneOffsetX = f.sceneOffsetY = -1000;
    for (Human& h : f.sideA) h.inUse = 0;
    for (Human& h : f.sideB) h.inUse = 0;
    f.sideA[0].inUse = 1;
    f.sideA[0].camp = 1;
    return f;
  }
  static TMapStructure& Put(TVH_Fight& f, int32_t index, int32_t row, int32_t col, int32_t rows = 1, int32_t cols = 1,
                            uint8_t camp = 2) {
    TMapStructure& s = f.mapStructures[static_cast<size_t>(index)];
    s.inUse = 1;
    s.cellRow = row, s.cellCol = col;
    s.footRows = rows, s.footCols = cols;
    s.ownerCamp = camp;
    f.mapStructureCount = std::max(f.mapStructureCount, index + 1);
    return s;
  }
  static Human& Fighter(TVH_Fight& f, int32_t slot, int32_t kind, uint8_t row, uint8_t col, uint8_t camp = 2) {
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.characterId = kind;
    h.cellY = row, h.cellX = col;
    h.camp = camp;
    h.targetIndex = -1;
    return h;
  }
  // Layer-3 element `slot` of the scene: its picture name and size, its
  // top-left corner placed so that the structure's anchor point falls on
  // the centre of cell (row, col) (the view at its origin, the scene off it).
  static void Element(int32_t slot, const std::string& name, uint16_t w, uint16_t h, int32_t pixelX, int32_t pixelY,
                      int32_t row, int32_t col) {
    const TVH_Fight& f = *VH_Fight;
    const TVH::TPoint p = TVH::CellToScreen(row, col, 0, 0, f.mapPixelWidth, f.mapPixelHeight);
    TElmHandle& e = *SceneHandle->Elements[kLayer3][static_cast<size_t>(slot)];
    e.PicName = name;
    e.FrameWidth = w;
    e.FrameHeight = h;
    e.X = static_cast<uint16_t>(p.x - pixelX - f.sceneOffsetX);
    e.Y = static_cast<uint16_t>(p.y - pixelY - f.sceneOffsetY);
    SceneHandle->LayerCount[kLayer3] = std::max<uint16_t>(SceneHandle->LayerCount[kLayer3], uint16_t(slot + 1));
  }
  // The cells of the grid that cost 99, as the smallest rectangle holding
  // them, and their number.
  static int32_t BlockedCells(const TVH_Fight& f, TRect& box) {
    int32_t n = 0;
    box = {INT32_MAX, INT32_MAX, -1, -1};
    for (int32_t r = 0; r <= 250; ++r)
      for (int32_t c = 0; c <= 250; ++c)
        if (f.TerrainAt(r, c)->obstacle == 99) {
          ++n;
          box = {std::min(box.top, r), std::min(box.left, c), std::max(box.bottom, r), std::max(box.right, c)};
        }
    return n;
  }
};

// --- Loading --------------------------------------------------------------------------

TEST_F(StructuresWorld, TheLoadBuildsARecordForEveryStructureElement) {
  TVH_Fight& f = Battle(990000);
  ASSERT_EQ(f.areaSizeMinus1, kLast);
  // slot, name, w, h, anchor offsets, cell; kind 50 is no structure.
  Element(0, "5201", 40, 50, 20, 27, 60, 70);
  Element(1, "3050", 40, 50, 14, 35, 61, 71);
  Element(2, "1205", 30, 60, 9, 25, 62, 72);
  Element(3, "250", 11, 14, 0, -1, 63, 73);
  LoadBattleStructures();
  EXPECT_EQ(f.mapStructureCount, 4);
  struct Want {
    int32_t slot;
    uint16_t kind;
    int32_t type, pixelX, pixelY, row, col;
  } wants[] = {
      {0, 50023, 201, 20, 27, 60, 70},
      {2, 50022, 205, 9, 25, 62, 72},
      {3, 0, 250, 0, -1, 63, 73},  // (11 - 12) div 2 rounds toward zero
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.slot);
    const TMapStructure& s = f.mapStructures[static_cast<size_t>(w.slot)];
    EXPECT_EQ(s.inUse, 1);
    EXPECT_EQ(s.type, w.type);
    EXPECT_EQ(s.kind, w.kind);
    EXPECT_EQ(s.id, w.kind + w.slot * 100000 + 200000000);
    EXPECT_EQ(s.npcIndex, w.kind ? NpcIndexOf(w.kind) : NpcIdIndex[0]);
    if (w.kind) {
      EXPECT_NE(s.npcIndex, 0);
    }
    EXPECT_EQ(s.pixelX, w.pixelX);
    EXPECT_EQ(s.pixelY, w.pixelY);
    EXPECT_EQ(s.cellRow, w.row);
    EXPECT_EQ(s.cellCol, w.col);
    // A single-cell structure blocks its own cell.
    EXPECT_EQ(s.footRows, 1);
    EXPECT_EQ(s.footCols, 1);
    EXPECT_EQ(f.TerrainAt(w.row, w.col)->obstacle, 99);
  }
  EXPECT_EQ(f.mapStructures[1].inUse, 0);
  EXPECT_EQ(f.TerrainAt(61, 71)->obstacle, 0);
  TRect box{};
  EXPECT_EQ(BlockedCells(f, box), 3);
}

TEST_F(StructuresWorld, LargeStructuresBlockTheFixedRectanglesOfTheirMap) {
  struct Case {
    const char* what;
    int32_t map;
    const char* name;
    int32_t row, col;  // where the element's anchor falls
    int32_t blocked;   // cells costing 99 afterwards
    TRect rect;        // their rectangle
  } cases[] = {
      {"990000 gate at row 26 stands high", 990000, "107", 26, 50, 6, {18, 31, 20, 32}},
      {"990000 gate at row 27 stands low", 990000, "107", 27, 50, 6, {38, 31, 40, 32}},
      {"990000 wall 101", 990000, "101", 10, 10, 6, {32, 29, 33, 31}},
      {"990000 tower 103", 990000, "103", 10, 10, 4, {33, 40, 34, 41}},
      {"990000 tower 106", 990000, "106", 10, 10, 4, {22, 38, 23, 39}},
      {"990100 has no 101", 990100, "101", 10, 10, 0, {INT32_MAX, INT32_MAX, -1, -1}},
      {"990100 wall 105", 990100, "105", 10, 10, 3, {25, 32, 25, 34}},
      {"990100 gate on its own cell", 990100, "107", 30, 40, 6, {28, 39, 30, 40}},
      {"990200 wall 102", 990200, "102", 10, 10, 6, {43, 47, 44, 49}},
      {"990200 wall 104", 990200, "104", 10, 10, 3, {54, 42, 54, 44}},
      {"990200 gate on its own cell", 990200, "107", 70, 60, 6, {68, 59, 70, 60}},
      {"990300 blocks no large structure", 990300, "101", 10, 10, 0, {INT32_MAX, INT32_MAX, -1, -1}},
      {"a single-cell structure on any map", 990300, "299", 44, 45, 1, {44, 45, 44, 45}},
      {"kind 108 is no large structure", 990000, "108", 10, 10, 0, {INT32_MAX, INT32_MAX, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle(c.map);
    SceneHandle->LayerCount[kLayer3] = 0;
    Element(0, c.name, 100, 80, c.name == std::string("107") ? 40 : 44, c.name == std::string("107") ? 37 : 65,
            c.row, c.col);
    LoadBattleStructures();
    TRect box{};
    EXPECT_EQ(BlockedCells(f, box), c.blocked);
    EXPECT_EQ(box.top, c.rect.top);
    EXPECT_EQ(box.left, c.rect.left);
    EXPECT_EQ(box.bottom, c.rect.bottom);
    EXPECT_EQ(box.right, c.rect.right);
    const TMapStructure& s = f.mapStructures[0];
    if (c.blocked > 0) {
      // The record covers what it blocks.
      EXPECT_EQ(s.cellRow, c.rect.bottom);
      EXPECT_EQ(s.cellCol, c.rect.right);
      EXPECT_EQ(s.footRows, c.rect.bottom - c.rect.top + 1);
      EXPECT_EQ(s.footCols, c.rect.right - c.rect.left + 1);
    } else {
      EXPECT_EQ(s.cellRow, c.row);
      EXPECT_EQ(s.cellCol, c.col);
    }
  }
}

TEST_F(StructuresWorld, MoreThan256ElementsKeepTheFirst256AndSayItOnce) {
  testing_support::TempDir logs;
  OpenProgramLogs(logs.Path());
  TVH_Fight& f = Battle(990300);
  Element(0, "201", 40, 50, 20, 27, 10, 10);
  SceneHandle->LayerCount[kLayer3] = 300;
  LoadBattleStructures();
  EXPECT_EQ(f.mapStructureCount, 256);
  EXPECT_EQ(f.mapStructures[0].inUse, 1);
  std::string text;
  platform::ReadWholeFile(ErrorLog->CurrentFileName(), text);
  CloseProgramLogs();
  const size_t first = text.find("300 scene elements");
  EXPECT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("300 scene elements", first + 1), std::string::npos) << text;
}

TEST_F(StructuresWorld, WithoutElementsOrScenesThereAreNoStructures) {
  TVH_Fight& f = Battle(990000);
  f.mapStructureCount = 7;
  SceneHandle->LayerCount[kLayer3] = 0;
  LoadBattleStructures();
  EXPECT_EQ(f.mapStructureCount, 0);
  EXPECT_EQ(f.mapStructures[0].inUse, 0);
}

// --- Blocking -------------------------------------------------------------------------

TEST_F(StructuresWorld, BlockingCutsTheRectangleAtTheGridsEdgesAndSparesDestroyedStructures) {
  struct Case {
    const char* what;
    int32_t index;
    uint8_t state;
    int32_t y, x, width, height;
    int32_t blocked;
    TRect rect;
  } cases[] = {
      {"inside", 0, 0, 10, 20, 3, 2, 6, {9, 18, 10, 20}},
      {"a damaged structure still blocks", 0, 1, 10, 20, 1, 1, 1, {10, 20, 10, 20}},
      {"above and left of the grid", 1, 0, 1, 1, 4, 4, 4, {0, 0, 1, 1}},
      {"below and right of the grid", 2, 0, kLast + 5, kLast + 3, 5, 7, 2 * 2, {kLast - 1, kLast - 1, kLast, kLast}},
      {"entirely outside", 3, 0, -5, 40, 2, 2, 0, {INT32_MAX, INT32_MAX, -1, -1}},
      {"huge sizes stop at the grid", 4, 0, kLast, kLast, INT32_MAX, INT32_MAX, 101 * 101, {0, 0, kLast, kLast}},
      {"negative sizes cover nothing", 5, 0, 10, 10, -3, 2, 0, {INT32_MAX, INT32_MAX, -1, -1}},
      {"no record (-1)", -1, 0, 5, 5, 1, 1, 1, {5, 5, 5, 5}},
      {"an index past the records", 999, 0, 5, 5, 1, 1, 1, {5, 5, 5, 5}},
      {"a destroyed structure blocks nothing", 6, 2, 10, 20, 3, 2, 0, {INT32_MAX, INT32_MAX, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle(990000);
    if (c.index >= 0 && c.index < 256) f.mapStructures[static_cast<size_t>(c.index)].state = c.state;
    BlockStructureCells(c.index, c.y, c.x, c.width, c.height);
    TRect box{};
    EXPECT_EQ(BlockedCells(f, box), c.blocked);
    EXPECT_EQ(box.top, c.rect.top);
    EXPECT_EQ(box.left, c.rect.left);
    EXPECT_EQ(box.bottom, c.rect.bottom);
    EXPECT_EQ(box.right, c.rect.right);
    if (c.index >= 0 && c.index < 256) {
      const TMapStructure& s = f.mapStructures[static_cast<size_t>(c.index)];
      EXPECT_EQ(s.cellRow, c.y);
      EXPECT_EQ(s.cellCol, c.x);
      EXPECT_EQ(s.footCols, c.width);
      EXPECT_EQ(s.footRows, c.height);
    }
  }
}

// --- Which structure, and its flags ------------------------------------------------------

TEST_F(StructuresWorld, TheHigherIndexAnswersForACellTwoStructuresCover) {
  TVH_Fight& f = Battle(990000);
  Put(f, 0, 10, 10, 3, 3);  // rows 8..10, columns 8..10
  Put(f, 2, 9, 9, 1, 1);
  Put(f, 3, 10, 10, 1, 1).inUse = 0;
  struct Case {
    int32_t y, x, want;
  } cases[] = {{9, 9, 2}, {10, 10, 0}, {8, 8, 0}, {7, 8, -1}, {8, 7, -1}, {11, 10, -1}, {10, 11, -1}, {-1, -1, -1}};
  for (const Case& c : cases) EXPECT_EQ(StructureAt(c.y, c.x), c.want) << c.y << "," << c.x;
  f.warKind = 5;
  EXPECT_EQ(StructureAt(9, 9), -1) << "outside war kind 8";
}

TEST_F(StructuresWorld, TheCursorFlagFollowsTheCursorCellInWarKindEightOnly) {
  TVH_Fight& f = Battle(990000);
  TMapStructure& wall = Put(f, 0, 10, 10, 2, 3);  // rows 9..10, columns 8..10
  TMapStructure& tower = Put(f, 1, 20, 20);
  TMapStructure& unused = Put(f, 2, 9, 8);
  unused.inUse = 0;
  unused.underCursor = 1;
  tower.underCursor = 1;
  f.clickedCellY = 9, f.clickedCellX = 8;
  UpdateCursorOverStructures();
  EXPECT_EQ(wall.underCursor, 1);
  EXPECT_EQ(tower.underCursor, 0);
  EXPECT_EQ(unused.underCursor, 1) << "records not in use are left alone";
  f.clickedCellY = 11;
  UpdateCursorOverStructures();
  EXPECT_EQ(wall.underCursor, 0);
  f.warKind = 7;
  f.clickedCellY = 10;
  UpdateCursorOverStructures();
  EXPECT_EQ(wall.underCursor, 0) << "outside war kind 8";
}

TEST_F(StructuresWorld, AnEnemyStructureOnAnAttackMarkedCellBecomesTheAttackTarget) {
  struct Case {
    const char* what;
    uint8_t command, acting, aimMark, camp;
    uint8_t otherBefore;  // the flag of a structure elsewhere
    uint8_t want, otherAfter;
  } cases[] = {
      {"normal attack", 2, 0, 1, 2, 1, 1, 1},
      {"special", 3, 0, 1, 2, 0, 1, 0},
      {"command 27", 27, 0, 1, 2, 0, 1, 0},
      {"an own-camp structure", 2, 0, 1, 1, 1, 0, 1},
      {"no attack mark", 2, 0, 0, 2, 1, 0, 1},
      {"the move command clears every flag", 1, 0, 1, 2, 1, 0, 0},
      {"a heal clears every flag", 6, 0, 1, 2, 1, 0, 0},
      {"while acting every flag is cleared", 2, 1, 1, 2, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle(990000);
    f.commandUi.pendingCommand = c.command;
    f.sideA[0].actionState = c.acting;
    TMapStructure& gate = Put(f, 0, 10, 10, 1, 1, c.camp);
    TMapStructure& other = Put(f, 1, 30, 30);
    other.attackTarget = c.otherBefore;
    f.CellAt(10, 10)->aimMark = c.aimMark;
    MarkStructureAttackTarget(10, 10);
    EXPECT_EQ(gate.attackTarget, c.want);
    EXPECT_EQ(other.attackTarget, c.otherAfter);
  }
  TVH_Fight& f = Battle(990000, 5);
  f.commandUi.pendingCommand = 1;
  Put(f, 0, 10, 10).attackTarget = 1;
  MarkStructureAttackTarget(10, 10);
  EXPECT_EQ(f.mapStructures[0].attackTarget, 1) << "outside war kind 8";
}

TEST_F(StructuresWorld, AreaHitsMarkEnemyStructuresOnAreaCellsAndClearTogether) {
  TVH_Fight& f = Battle(990000);
  TMapStructure& enemy = Put(f, 0, 10, 10, 2, 2);
  TMapStructure& own = Put(f, 1, 20, 20, 1, 1, 1);
  f.CellAt(9, 9)->areaMark = 1;
  f.CellAt(20, 20)->areaMark = 1;
  MarkStructureAreaHit(10, 10);
  EXPECT_EQ(enemy.targetable, 0) << "the cell has no area mark";
  MarkStructureAreaHit(9, 9);
  EXPECT_EQ(enemy.targetable, 1);
  MarkStructureAreaHit(20, 20);
  EXPECT_EQ(own.targetable, 0) << "an own-camp structure";
  own.targetable = 1;
  f.warKind = 4;
  ClearStructureAreaHits();
  EXPECT_EQ(enemy.targetable, 1) << "outside war kind 8";
  f.warKind = 8;
  ClearStructureAreaHits();
  EXPECT_EQ(enemy.targetable, 0);
  EXPECT_EQ(own.targetable, 0);
  f.warKind = 4;
  MarkStructureAreaHit(9, 9);
  EXPECT_EQ(enemy.targetable, 0) << "outside war kind 8";
}

// --- Structure fighters ---------------------------------------------------------------

TEST_F(StructuresWorld, StructureFightersStartOnTheFixedCellsOfTheirMap) {
  struct Case {
    const char* what;
    int32_t map, kind, slot;
    int32_t x, y;  // -1: keeps its cell (5, 6)
  } cases[] = {
      {"50001 slot 2 on 990300", 990300, 50001, 2, 52, 53},
      {"50003 slot 0 on 990300", 990300, 50003, 0, 50, 53},
      {"50001 slot 4 on 990200", 990200, 50001, 4, 53, 68},
      {"50003 slot 1 on 990200", 990200, 50003, 1, 50, 68},
      {"50002 slot 0 on 990200", 990200, 50002, 0, 37, 35},
      {"50002 slot 3 on 990200", 990200, 50002, 3, 43, 35},
      {"50002 slot 8 on 990200", 990200, 50002, 8, 48, 35},
      {"50002 slot 0 on 990300", 990300, 50002, 0, 34, 27},
      {"50002 slot 2 on 990300", 990300, 50002, 2, 48, 53},
      {"50002 slot 7 on 990300", 990300, 50002, 7, 53, 53},
      {"50002 slot 9 keeps its cell", 990300, 50002, 9, -1, -1},
      {"50004 keeps its cell", 990300, 50004, 0, -1, -1},
      {"an ordinary NPC keeps its cell", 990200, 700, 0, -1, -1},
      {"map 990000 has no start cells", 990000, 50001, 0, -1, -1},
      {"a high slot stops at the grid's edge", 990300, 50001, 240, kLast, 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle(c.map);
    Human& h = Fighter(f, c.slot, c.kind, 6, 5);
    h.stepTargetX = 5, h.stepTargetY = 6;
    PlaceStructureFighter(c.slot);
    const int32_t x = c.x < 0 ? 5 : c.x, y = c.y < 0 ? 6 : c.y;
    EXPECT_EQ(h.cellX, x);
    EXPECT_EQ(h.cellY, y);
    EXPECT_EQ(h.stepTargetX, x);
    EXPECT_EQ(h.stepTargetY, y);
  }
  PlaceStructureFighter(-1);
  PlaceStructureFighter(250);
}

TEST_F(StructuresWorld, TheMoveGoalLiesBesideTheRememberedTarget) {
  struct Case {
    const char* what;
    uint8_t warKind;
    int32_t kind;
    int32_t target;
    uint8_t targetClass;
    bool rowSet;
    int32_t wantX;  // -1: x is not produced
  } cases[] = {
      {"50001 at a structure", 8, 50001, 3, 4, true, 38},
      {"50002 at a structure", 8, 50002, 3, 4, true, 38},
      {"50003 at a structure", 8, 50003, 3, 4, true, 33},
      {"50001 at a side-A fighter", 8, 50001, 0, 1, true, 20},
      {"50003 at a side-B fighter", 8, 50003, 2, 2, true, 9},
      {"no remembered target", 8, 50001, -1, 4, true, -1},
      {"a battle object is no target here", 8, 50001, 3, 3, true, -1},
      {"50004 has no goal", 8, 50004, 3, 4, false, -1},
      {"outside war kind 8", 4, 50001, 3, 4, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle(990200, c.warKind);
    Put(f, 3, 40, 30);
    f.sideA[0].cellX = 12;
    Fighter(f, 0, 700, 50, 6);  // combined entry 2 (after side A 0..1)
    Human& h = Fighter(f, 1, c.kind, 44, 60);
    h.targetIndex = c.target;
    h.lastTargetClass = c.targetClass;
    h.stepTargetX = 1, h.stepTargetY = 2;
    f.countA = 2;
    f.countB = 2;
    f.BuildCombinedList();
    int32_t y = -7, x = -7;
    StructureMoveGoal(1, y, x);
    EXPECT_EQ(y, c.rowSet ? 44 : -7);
    EXPECT_EQ(h.stepTargetY, c.rowSet ? 44 : 2);
    EXPECT_EQ(x, c.wantX < 0 ? -7 : c.wantX);
    EXPECT_EQ(h.stepTargetX, c.wantX < 0 ? 1 : c.wantX);
  }
}

struct BodyCase {
  int32_t kind;
  uint8_t pose;
  int32_t dy, dx;
  bool on;
};

TEST_F(StructuresWorld, AStructureFightersBodyFollowsItsKindAndPose) {
  const BodyCase cases[] = {
      // 50001, pose 4: rows -20..-14 by columns -11..-8.
      {50001, 4, -17, -9, true},
      {50001, 4, -21, -9, false},
      {50001, 4, -20, -11, true},
      {50001, 4, -14, -8, true},
      {50001, 4, -13, -8, false},
      {50001, 4, -14, -7, false},
      {50001, 4, -14, -12, false},
      // pose 2
      {50001, 2, -21, -10, true},
      {50001, 2, -21, -9, false},
      {50001, 2, -19, -8, true},
      {50001, 2, -17, -7, true},
      {50001, 2, -16, -12, false},
      {50001, 2, -14, -11, true},
      // pose 3
      {50001, 3, -16, -6, true},
      {50001, 3, -15, -7, false},
      {50001, 3, -15, -6, true},
      {50001, 3, -14, -5, true},
      {50001, 3, -21, -9, false},
      // other poses of 50001 have no body
      {50001, 0, -17, -9, false},
      {50001, 5, -17, -9, false},
      // 50003
      {50003, 0, -18, -12, true},
      {50003, 1, -18, -14, false},
      {50003, 1, -17, -15, true},
      {50003, 0, -15, -6, true},
      {50003, 0, -15, -8, false},
      {50003, 3, -16, -9, true},
      {50003, 3, -15, -11, false},
      {50003, 3, -15, -10, true},
      {50003, 3, -14, -10, false},
      {50003, 5, -16, -3, true},
      {50003, 6, -17, -3, false},
      {50003, 4, -14, -15, true},
      {50003, 2, -14, -15, true},
      {50003, 2, -16, -5, false},
      {50003, 9, -17, -12, true},
      {50003, 255, -18, -12, false},
      // every cell of other kinds; never 50002
      {50004, 0, 0, 0, true},
      {50005, 3, 40, -40, true},
      {700, 0, 5, 5, true},
      {50002, 0, 0, 0, false},
      {50002, 4, -17, -9, false},
  };
  for (const BodyCase& c : cases) {
    TVH_Fight& f = Battle(990200);
    Human& h = Fighter(f, 0, c.kind, 60, 60);
    h.pose = c.pose;
    EXPECT_EQ(IsOnStructureFighter(0, 60 + c.dy, 60 + c.dx), c.on)
        << c.kind << " pose " << int(c.pose) << " at " << c.dy << "," << c.dx;
  }
  EXPECT_FALSE(IsOnStructureFighter(-1, 0, 0));
  EXPECT_FALSE(IsOnStructureFighter(250, 0, 0));
}

TEST_F(StructuresWorld, TheLongFighterIsHitOnlyThroughItsLongBodyInSlotsZeroAndThree) {
  struct Case {
    int32_t slot, kind;
    int32_t y, x;
    bool longHit;
  } cases[] = {
      {0, 50002, 20, 30, true},  {0, 50002, 22, 33, true},  {3, 50002, 21, 31, true},
      {0, 50002, 23, 30, false}, {0, 50002, 20, 34, false}, {0, 50002, 19, 30, false},
      {0, 50002, 20, 29, false}, {1, 50002, 20, 30, false}, {2, 50002, 21, 31, false},
      {0, 50001, 20, 30, false}, {3, 700, 20, 30, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(990300);
    Human& h = Fighter(f, c.slot, c.kind, 20, 30);
    h.footRows = 2, h.footCols = 3;
    EXPECT_EQ(IsOnLongStructureFighter(c.slot, c.y, c.x), c.longHit) << c.slot << " " << c.kind << " " << c.y << ","
                                                                    << c.x;
    if (c.kind == 50002) {
      EXPECT_FALSE(IsOnStructureFighter(c.slot, c.y, c.x)) << "never through the body test";
    }
  }
  EXPECT_FALSE(IsOnLongStructureFighter(-1, 0, 0));
  EXPECT_FALSE(IsOnLongStructureFighter(250, 0, 0));
}

TEST_F(StructuresWorld, TheAreaTestNeedsTheAreaMarkTheBodyAndACellOfTheGrid) {
  TVH_Fight& f = Battle(990200);
  Human& big = Fighter(f, 0, 50001, 60, 60);
  big.pose = 4;
  Fighter(f, 1, 700, 10, 10);
  f.CellAt(43, 51)->areaMark = 1;   // on 50001's body (-17, -9)
  f.CellAt(39, 51)->areaMark = 1;   // off it (-21, -9)
  f.CellAt(kLast + 1, 5)->areaMark = 1;  // past the grid
  f.CellAt(5, kLast + 1)->areaMark = 1;
  f.CellAt(kLast, kLast)->areaMark = 1;
  EXPECT_TRUE(IsInStructureFighterArea(0, 43, 51));
  EXPECT_FALSE(IsInStructureFighterArea(0, 39, 51));
  EXPECT_FALSE(IsInStructureFighterArea(0, 44, 51)) << "no area mark";
  EXPECT_TRUE(IsInStructureFighterArea(1, kLast, kLast));
  EXPECT_FALSE(IsInStructureFighterArea(1, kLast + 1, 5));
  EXPECT_FALSE(IsInStructureFighterArea(1, 5, kLast + 1));
  EXPECT_FALSE(IsInStructureFighterArea(1, 400, 400));
}

// --- The structure a fighter aims at -------------------------------------------------------

class ChooseTargetWorld : public StructuresWorld {
 protected:
  ChooseTargetWorld() : f(Battle(990200)), F(Fighter(f, 5, 50001, 50, 50, 2)) {
    F.aiParams[0] = 10;  // sight range
    F.aiParams[8] = 1;   // seeks targets
    F.aiParams[10] = 20;  // chase range
    SetProgramRandomHook([this](int32_t range) {
      ranges.push_back(range);
      return draw;
    });
  }
  TVH_Fight& f;
  Human& F;
  std::vector<int32_t> ranges;
  int32_t draw = 1;
};

TEST_F(ChooseTargetWorld, TheNearestEnemyStructureInSightIsChosenTiesGoingToTheLater) {
  Put(f, 0, 50, 57, 1, 1, 1);  // distance 7
  Put(f, 1, 46, 50, 1, 1, 1);  // 4
  Put(f, 2, 52, 48, 1, 1, 1);  // 4, later: wins the tie
  Put(f, 3, 50, 51, 1, 1, 2);  // 1, own camp
  Put(f, 4, 50, 49, 1, 1, 1).state = 2;  // 1, destroyed
  Put(f, 5, 50, 52, 1, 1, 1).inUse = 0;  // 2, not in use
  Put(f, 6, 50, 53, 1, 1, 1).state = 1;  // 3, damaged: still a target
  int32_t distance = -1;
  EXPECT_EQ(ChooseStructureTarget(5, distance), 6);
  EXPECT_EQ(distance, 3);
  EXPECT_EQ(F.lastTargetClass, 4);
  f.mapStructures[6].inUse = 0;
  EXPECT_EQ(ChooseStructureTarget(5, distance), 2);
  EXPECT_EQ(distance, 4);
  EXPECT_TRUE(ranges.empty()) << "a structure in sight draws nothing";
}

TEST_F(ChooseTargetWorld, NoEnemyInSightGivesNoneAndTheSightRange) {
  Put(f, 0, 50, 61, 1, 1, 1);  // 11: past the sight range of 10
  Put(f, 1, 50, 51, 1, 1, 1).state = 2;
  Put(f, 2, 50, 52, 1, 1, 2);
  F.lastTargetClass = 2;
  int32_t distance = -1;
  EXPECT_EQ(ChooseStructureTarget(5, distance), -1);
  EXPECT_EQ(distance, 10);
  EXPECT_EQ(F.lastTargetClass, 2);
  EXPECT_TRUE(ranges.empty());
  F.aiParams[0] = 11;
  EXPECT_EQ(ChooseStructureTarget(5, distance), 0);
  EXPECT_EQ(distance, 11);
}

TEST_F(ChooseTargetWorld, ARememberedStructureOutOfSightStaysTheAimEightTimesInNine) {
  struct Case {
    const char* what;
    int32_t draw;
    uint8_t state, inUse;
    int32_t want;
    bool drawn;
    int32_t targetAfter;
  } cases[] = {
      {"a draw above 0 keeps it", 8, 0, 1, 3, true, 3},
      {"a draw of 1 keeps it", 1, 1, 1, 3, true, 3},
      {"a draw of 0 drops it", 0, 0, 1, -1, true, 3},
      {"not in use", 5, 0, 0, -1, false, 3},
      {"destroyed: forgotten", 5, 2, 1, -1, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ranges.clear();
    draw = c.draw;
    TMapStructure& far = Put(f, 3, 10, 10, 1, 1, 1);
    far.state = c.state;
    far.inUse = c.inUse;
    F.targetIndex = 3;
    F.lastTargetClass = 4;
    int32_t distance = -1;
    EXPECT_EQ(ChooseStructureTarget(5, distance), c.want);
    EXPECT_EQ(distance, 10);
    EXPECT_EQ(ranges, c.drawn ? std::vector<int32_t>{9} : std::vector<int32_t>{});
    EXPECT_EQ(F.targetIndex, c.targetAfter);
  }
}

TEST_F(ChooseTargetWorld, ARememberedDestroyedStructureClearsEvenANewChoice) {
  Put(f, 0, 50, 52, 1, 1, 1);
  Put(f, 1, 10, 10, 1, 1, 1).state = 2;
  F.targetIndex = 1;
  F.lastTargetClass = 4;
  int32_t distance = -1;
  EXPECT_EQ(ChooseStructureTarget(5, distance), -1);
  EXPECT_EQ(distance, 2);
  EXPECT_EQ(F.targetIndex, -1);
}

TEST_F(ChooseTargetWorld, AFighterThatSeeksNoTargetsOrChasesLessThanTheDistanceGetsNone) {
  Put(f, 0, 50, 56, 1, 1, 1);  // 6
  struct Case {
    const char* what;
    uint8_t seeks, chase;
    int32_t want;
  } cases[] = {{"seeks", 1, 6, 0}, {"seeks nothing", 0, 20, -1}, {"chases 5 < 6", 1, 5, -1}};
  for (const Case& c : cases) {
    F.aiParams[8] = c.seeks;
    F.aiParams[10] = c.chase;
    F.lastTargetClass = 1;
    int32_t distance = -1;
    EXPECT_EQ(ChooseStructureTarget(5, distance), c.want) << c.what;
    EXPECT_EQ(distance, 6) << c.what;
    EXPECT_EQ(F.lastTargetClass, c.want == -1 ? 1 : 4) << c.what;
  }
  int32_t distance = -1;
  EXPECT_EQ(ChooseStructureTarget(-1, distance), -1);
  EXPECT_EQ(ChooseStructureTarget(250, distance), -1);
}

}  // namespace battle_structures_test
