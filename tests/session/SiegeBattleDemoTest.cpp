// The siege battle "#siege" over the loopback, as the README's client
// command starts it: war kind 8 on the siege map 990200, whose scene holds
// a wall, a gatehouse and a post; the structures are loaded from the scene
// and block their cells, the ram (a structure fighter of kind 50001) starts
// on its fixed cell and picks the nearest enemy structure as its target,
// and a hit on the ram is found on its body.
#include <gtest/gtest.h>

#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/TVH_Fight.h"
#include "testkit/BattleFighterList.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/BattleScript.h"

namespace siege_battle_demo {

class SiegeBattleDemo : public ::testing::Test {
 protected:
  void EnterSiege() {
    ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
    demo.Type("#siege");
    ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->cellOverlayShown; }, 300)) << world.ErrorLog();
  }
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
};

TEST_F(SiegeBattleDemo, TheStructuresStandOnTheSiegeMapAndBlockTheirCells) {
  EnterSiege();
  const TVH_Fight& f = *VH_Fight;
  EXPECT_EQ(f.warKind, testkit::BattleScript::kSiegeWarKind);
  EXPECT_EQ(f.battleMapId, testkit::kSiegeMap);
  EXPECT_EQ(f.areaSizeMinus1, testkit::kSiegeAreaSide - 1);
  ASSERT_EQ(f.mapStructureCount, 3);
  // The wall (101) and the gatehouse (107) take the map's fixed rectangles
  // (the gatehouse its own cell), the post (201) its own cell.
  struct Expected {
    uint16_t kind;
    int32_t type, row, col, rows, cols;
  } expected[] = {{50024, 101, 44, 44, 2, 3}, {50021, 107, 50, 56, 3, 2}, {50023, 201, 56, 62, 1, 1}};
  for (int32_t i = 0; i < 3; ++i) {
    const TMapStructure& s = f.mapStructures[static_cast<size_t>(i)];
    const Expected& e = expected[i];
    EXPECT_EQ(s.inUse, 1) << i;
    EXPECT_EQ(s.kind, e.kind) << i;
    EXPECT_EQ(s.type, e.type) << i;
    EXPECT_EQ(s.cellRow, e.row) << i;
    EXPECT_EQ(s.cellCol, e.col) << i;
    EXPECT_EQ(s.footRows, e.rows) << i;
    EXPECT_EQ(s.footCols, e.cols) << i;
    EXPECT_EQ(s.id, e.kind + i * 100000 + 200000000) << i;
    for (int32_t r = e.row - e.rows + 1; r <= e.row; ++r)
      for (int32_t c = e.col - e.cols + 1; c <= e.col; ++c) {
        EXPECT_EQ(f.TerrainAt(r, c)->obstacle, 99) << i << ": " << r << "," << c;
        EXPECT_EQ(StructureAt(r, c), i) << r << "," << c;
      }
  }
  EXPECT_EQ(f.TerrainAt(57, 62)->obstacle, 1);
  EXPECT_EQ(StructureAt(57, 62), -1);
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST_F(SiegeBattleDemo, TheRamStartsOnItsFixedCellAndIsHitOnItsBody) {
  EnterSiege();
  TVH_Fight& f = *VH_Fight;
  Human& ram = f.sideB[0];
  ASSERT_EQ(ram.characterId, testkit::SiegeBattleFighters::kRamKind);
  // Kind 50001 in side-B slot 0 on map 990200: column 0 + 49, row 68.
  EXPECT_EQ(ram.cellY, 68);
  EXPECT_EQ(ram.cellX, 49);
  // Drawn in pose 4 its body covers rows fy - 20 .. fy - 14 of columns
  // fx - 11 .. fx - 8.
  ram.pose = 4;
  EXPECT_TRUE(IsOnStructureFighter(0, 68 - 17, 49 - 9));
  EXPECT_FALSE(IsOnStructureFighter(0, 68 - 21, 49 - 9));
  EXPECT_FALSE(IsOnStructureFighter(0, 68, 49));
}

}  // namespace siege_battle_demo
