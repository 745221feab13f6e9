// Movement on the battle grid: the battlefield features, the cells each war
// kind plays on, the reach and attack-reach costs, the straight-line test,
// the step search's path, the walker and the two small move helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleStep.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

namespace battle_movement_test {

constexpr uint8_t kOwnCamp = 1, kEnemyCamp = 2;
constexpr uint8_t kAlways = 1;  // presence mode: every cell, start zones too

class BattleMovementTest : public battle_end_test::BattleEndWorld {
 protected:
  // An open field of war kind `warKind`: cells 0..last in play, every step
  // costing 1, the cells' screen points laid out, camps up to 2 in use.
  TVH_Fight& Field(uint8_t warKind, int32_t last = 60) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind);
    f.warKind = warKind;
    f.mapPixelWidth = f.mapPixelHeight = last * 16;
    f.SetUpCellAnchors();
    for (int32_t r = 0; r <= last; ++r)
      for (int32_t c = 0; c <= last; ++c) {
        TTerrainCell& t = *f.TerrainAt(r, c);
        t.inPlay = 1;
        t.obstacle = 1;
      }
    f.highestCamp = 2;
    return f;
  }
  static uint16_t Reach(const TVH_Fight& f, int32_t r, int32_t c) { return f.CellAt(r, c)->reachCost; }
  static uint16_t AttackReach(const TVH_Fight& f, int32_t r, int32_t c) { return f.CellAt(r, c)->attackReachCost; }
  static void FillReach(TVH_Fight& f, uint16_t value) {
    for (int32_t r = 0; r <= 250; ++r)
      for (int32_t c = 0; c <= 250; ++c) f.CellAt(r, c)->reachCost = value;
  }
  static void FillAttackReach(TVH_Fight& f, uint16_t value) {
    for (int32_t r = 0; r <= 250; ++r)
      for (int32_t c = 0; c <= 250; ++c) f.CellAt(r, c)->attackReachCost = value;
  }
  // A side-A or side-B fighter of camp 1 on the cell.
  static Human& Put(TVH_Fight& f, int32_t side, int32_t slot, uint8_t row, uint8_t col, uint8_t moveRange = 6) {
    Human& h = side == 1 ? f.sideA[static_cast<size_t>(slot)] : f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.camp = kOwnCamp;
    h.cellY = row, h.cellX = col;
    h.moveRange = moveRange;
    return h;
  }
  struct TPoint {
    int32_t row, col;
    bool operator==(const TPoint&) const = default;
  };
  static std::vector<TPoint> Points(const Human& h, int32_t count) {
    std::vector<TPoint> out;
    for (int32_t i = 0; i < count; ++i) {
      const auto& p = h.path[static_cast<size_t>(i)];
      out.push_back({p[1], p[0]});
    }
    return out;
  }
  static TBattleObject& PutObject(TVH_Fight& f, int32_t index, uint8_t row, uint8_t col, uint8_t camp) {
    TBattleObject& o = f.objects[static_cast<size_t>(index)];
    o = TBattleObject{};
    o.inUse = 1;
    o.subId = 1;
    o.kind = 45001;
    o.anchorRow = row, o.anchorCol = col;
    o.footRows = o.footCols = 1;
    o.ownerCamp = camp;
    f.objectCount = std::max(f.objectCount, index + 1);
    return o;
  }
};

// --- Features -----------------------------------------------------------------------

TEST_F(BattleMovementTest, AFeatureSetsTheTerrainKindValueAndCostByKind) {
  struct Case {
    int32_t kind;
    uint8_t cost;  // the terrain cost after it (it starts at 1)
  } cases[] = {{1, 2}, {2, 99}, {3, 99}, {4, 99}, {7, 99}, {8, 1}, {9, 99}, {10, 1}};
  for (const Case& c : cases) {
    TVH_Fight& f = Field(4);
    PlaceBattlefieldFeature(c.kind, 3, 20, 21);
    EXPECT_EQ(f.CellAt(20, 21)->terrainKind, c.kind) << c.kind;
    EXPECT_EQ(f.CellAt(20, 21)->featureValue, 3) << c.kind;
    EXPECT_EQ(f.TerrainAt(20, 21)->obstacle, c.cost) << c.kind;
  }
}

TEST_F(BattleMovementTest, KindZeroStartZonesAndCellsOffTheAreaGetNoFeature) {
  TVH_Fight& f = Field(4, 40);
  PlaceBattlefieldFeature(0, 3, 20, 21);
  f.TerrainAt(22, 22)->startZone = 1;
  PlaceBattlefieldFeature(3, 2, 22, 22);
  for (auto [r, c] : {std::pair{20, 21}, std::pair{22, 22}}) {
    EXPECT_EQ(f.CellAt(r, c)->terrainKind, 0);
    EXPECT_EQ(f.CellAt(r, c)->featureValue, 0);
    EXPECT_EQ(f.TerrainAt(r, c)->obstacle, 1);
  }
  PlaceBattlefieldFeature(3, 2, 41, 5);  // past the area
  PlaceBattlefieldFeature(3, 2, -1, 5);
  PlaceBattlefieldFeature(3, 2, 5, 251);
  EXPECT_EQ(f.CellAt(41, 5)->terrainKind, 0);
  EXPECT_EQ(f.TerrainAt(41, 5)->obstacle, 0);
}

class ScatterTest : public BattleMovementTest {
 protected:
  // War kind 4 on a field whose shared random table is a fixed pattern.
  TVH_Fight& ScatterField(int32_t seed, int32_t layout, uint8_t orientation) {
    TVH_Fight& f = Field(4, 40);
    for (size_t i = 0; i < VH->randomTable.size(); ++i)
      VH->randomTable[i] = static_cast<uint8_t>((i * 37 + i / 256) % 251);
    f.battleSeed = seed;
    f.mapDigitHundreds = layout;
    f.mapDigitThousands = orientation;
    return f;
  }
  struct TFeature {
    int32_t row, col, kind, value, cost;
    bool operator==(const TFeature&) const = default;
  };
  static std::vector<TFeature> Features(const TVH_Fight& f) {
    std::vector<TFeature> out;
    // The battle area and a margin past it, where a band that overran its
    // edge would show; the untouched rest of the grid is not read (its pages
    // would be made only to be read as zero).
    const int32_t last = std::min(250, f.areaSizeMinus1 + 8);
    for (int32_t r = 0; r <= last; ++r) {
      // A row's cells and terrain lie side by side in the grids.
      const TBattleCell* cells = f.CellAt(r, 0);
      const TTerrainCell* terrain = f.TerrainAt(r, 0);
      for (int32_t c = 0; c <= last; ++c)
        if (cells[c].terrainKind != 0)
          out.push_back({r, c, cells[c].terrainKind, cells[c].featureValue, terrain[c].obstacle});
    }
    return out;
  }
};

TEST_F(ScatterTest, FeaturesLieOnTheBandsLinesWithTheirCosts) {
  for (uint8_t orientation : {uint8_t{0}, uint8_t{1}}) {
    for (int32_t layout : {0, 2}) {
      bool any = false;
      for (int32_t seed = 0; seed < 40; ++seed) {
        TVH_Fight& f = ScatterField(seed, layout, orientation);
        ScatterBattlefieldFeatures();
        for (const TFeature& t : Features(f)) {
          any = true;
          const int32_t line = orientation == 0 ? t.row : t.col, band = orientation == 0 ? t.col : t.row;
          EXPECT_TRUE(band >= 19 && band <= 29) << band;
          EXPECT_TRUE(line == 19 || line == 20 || line == 21 || line == 28) << line;
          EXPECT_TRUE((t.row != 28 && t.col != 28) || (t.row + t.col) % 4 == 3);
          EXPECT_TRUE(t.kind == 1 || t.kind == 2 || t.kind == 3 || t.kind == 9) << t.kind;
          EXPECT_LE(t.value, 3);
          EXPECT_EQ(t.cost, t.kind == 1 ? 2 : 99);
          EXPECT_TRUE(t.kind != 9 || line == 20 || line == 21) << line;
          EXPECT_TRUE(t.kind != 2 || layout != 2 || (line == 20 && band % 2 == 0)) << line << " " << band;
          EXPECT_TRUE(t.kind != 2 || layout == 2 || line == 19 || line == 20) << line;
        }
      }
      EXPECT_TRUE(any) << int{orientation} << " " << layout;
    }
  }
}

TEST_F(ScatterTest, LayoutThreeAnOddOrientationAndStartZonesPlaceNothing) {
  for (int32_t seed = 0; seed < 20; ++seed) {
    ScatterField(seed, 3, 0);
    ScatterBattlefieldFeatures();
    EXPECT_TRUE(Features(*VH_Fight).empty()) << seed;
    ScatterField(seed, 0, 2);
    ScatterBattlefieldFeatures();
    EXPECT_TRUE(Features(*VH_Fight).empty()) << seed;
    TVH_Fight& f = ScatterField(seed, 0, 0);
    for (int32_t r = 0; r <= 40; ++r)
      for (int32_t c = 0; c <= 40; ++c) f.TerrainAt(r, c)->startZone = static_cast<uint8_t>(1 + (r + c) % 2);
    ScatterBattlefieldFeatures();
    EXPECT_TRUE(Features(f).empty()) << seed;
  }
}

TEST_F(ScatterTest, TheSameBattleSeedBuildsTheSameField) {
  for (int32_t seed : {0, 7, 200}) {
    ScatterField(seed, 0, 0);
    ScatterBattlefieldFeatures();
    const std::vector<TFeature> first = Features(*VH_Fight);
    ScatterField(seed, 0, 0);
    ScatterBattlefieldFeatures();
    EXPECT_EQ(Features(*VH_Fight), first) << seed;
  }
}

TEST_F(ScatterTest, OnlyInPlayCellsFromRowAndColumnTwoOn) {
  for (int32_t seed = 0; seed < 30; ++seed) {
    TVH_Fight& f = ScatterField(seed, 0, 1);
    for (int32_t r = 0; r <= 40; ++r)
      for (int32_t c = 0; c <= 40; ++c) f.TerrainAt(r, c)->inPlay = r % 3 != 0;
    ScatterBattlefieldFeatures();
    for (const TFeature& t : Features(f)) EXPECT_NE(t.row % 3, 0);
  }
}

// --- Cells in play per war kind ------------------------------------------------------

TEST_F(BattleMovementTest, TheCellsInPlayFollowTheWarKind) {
  struct Case {
    uint8_t warKind;
    int32_t layout;
    uint8_t orientation;
    int32_t row, col;
    bool inPlay;
  } cases[] = {
      {1, 0, 0, 0, 0, true},      {3, 0, 0, 250, 250, true}, {22, 0, 0, 5, 9, true},  {32, 0, 0, 5, 9, true},
      {0, 0, 0, 5, 9, false},     {2, 0, 0, 5, 9, false},    {16, 0, 0, 5, 9, false}, {28, 0, 0, 5, 9, false},
      {30, 0, 0, 5, 9, false},    {4, 3, 0, 5, 9, true},     {9, 3, 0, 5, 9, false},  {4, 0, 0, 5, 17, true},
      {4, 0, 0, 5, 31, true},     {4, 0, 0, 17, 5, false},   {9, 2, 1, 31, 5, true},  {9, 2, 1, 5, 31, false},
      {4, 0, 2, 17, 17, false},   {1, 0, 0, -1, 0, false},   {1, 0, 0, 0, 251, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Field(c.warKind);
    f.mapDigitHundreds = c.layout;
    f.mapDigitThousands = c.orientation;
    EXPECT_EQ(IsCellInPlay(c.row, c.col), c.inPlay) << int{c.warKind} << " " << c.row << "," << c.col;
  }
}

TEST_F(BattleMovementTest, TheHeadquartersKindsPlayOnRowsTwentyAndNinetyThreeOnly) {
  for (uint8_t warKind : {uint8_t{5}, uint8_t{11}, uint8_t{13}, uint8_t{15}}) {
    Field(warKind);
    for (int32_t row = 0; row <= 250; ++row)
      for (int32_t col = 0; col <= 250; ++col)
        ASSERT_EQ(IsCellInPlay(row, col), row == 20 || row == 93) << int{warKind} << " " << row << "," << col;
  }
  VH->LeaveBattle();
  EXPECT_FALSE(IsCellInPlay(20, 20));  // no battle
}

// --- Reach costs ---------------------------------------------------------------------

TEST_F(BattleMovementTest, TheOtherCampsPresenceMakesACellDearer) {
  TVH_Fight& f = Field(1);
  f.AddCellPresence(kAlways, 10, 10, kEnemyCamp, 0);  // 99 on its cell, less beside it
  f.AddCellPresence(kAlways, 10, 10, kOwnCamp, 0);
  const uint16_t enemy = f.PresenceAt(10, 10, kEnemyCamp), own = f.PresenceAt(10, 10, kOwnCamp);
  ASSERT_GT(enemy, 0);
  f.CellAt(10, 10)->reachCost = 4;
  AddOtherCampsPresence(10, 10, kOwnCamp);
  EXPECT_EQ(f.CellAt(10, 10)->totalPresence, enemy + own);
  EXPECT_EQ(f.CellAt(10, 10)->otherPresence, enemy);
  EXPECT_EQ(Reach(f, 10, 10), 4 + enemy);
  // A camp above the highest in use does not count.
  f.highestCamp = 1;
  f.CellAt(10, 10)->reachCost = 4;
  AddOtherCampsPresence(10, 10, kOwnCamp);
  EXPECT_EQ(f.CellAt(10, 10)->otherPresence, 0);
  EXPECT_EQ(Reach(f, 10, 10), 4);
  // The sum stops at 65535.
  f.highestCamp = 2;
  f.CellAt(10, 10)->reachCost = 65500;
  AddOtherCampsPresence(10, 10, kOwnCamp);
  EXPECT_EQ(Reach(f, 10, 10), 65535);
  // Off the area or the grid: nothing.
  f.CellAt(61, 10)->reachCost = 4;
  f.AddCellPresence(kAlways, 61, 10, kEnemyCamp, 0);
  AddOtherCampsPresence(61, 10, kOwnCamp);
  EXPECT_EQ(Reach(f, 61, 10), 4);
  EXPECT_EQ(f.CellAt(61, 10)->totalPresence, 0);
  AddOtherCampsPresence(-1, 10, kOwnCamp);
  AddOtherCampsPresence(10, 251, kOwnCamp);
}

TEST_F(BattleMovementTest, TheStartCellOfAReachAreaEndsAtNinetyNine) {
  struct Case {
    uint8_t warKind;
    int32_t radius, mode;
    int32_t row, col;
  } cases[] = {{1, 13, 0, 30, 30}, {19, 4, 0, 30, 30}, {1, 0, 1, 30, 30}, {1, 13, 0, 0, 0}, {19, 0, 0, 60, 60}};
  for (const Case& c : cases) {
    TVH_Fight& f = Field(c.warKind);
    f.sideA[0].lightFootRange = 5;
    ComputeReachArea(c.row, c.col, kOwnCamp, c.radius, c.mode);
    EXPECT_EQ(Reach(f, c.row, c.col), 99) << int{c.warKind} << " " << c.mode;
  }
}

TEST_F(BattleMovementTest, WalkingCostsGrowRingByRingWithTheTerrain) {
  TVH_Fight& f = Field(1);
  ComputeReachArea(30, 30, kOwnCamp, 5, 0);  // not war kind 19: radius 13
  EXPECT_EQ(Reach(f, 30, 31), 1);
  EXPECT_EQ(Reach(f, 29, 29), 1);
  EXPECT_EQ(Reach(f, 32, 32), 2);
  EXPECT_EQ(Reach(f, 30, 40), 10);
  EXPECT_EQ(Reach(f, 17, 43), 13);
  // A wall in front: the cells behind it cost more than those beside.
  TVH_Fight& g = Field(1);
  for (int32_t r = 28; r <= 32; ++r) g.TerrainAt(r, 32)->obstacle = 99;
  ComputeReachArea(30, 30, kOwnCamp, 13, 0);
  EXPECT_GE(Reach(g, 30, 32), 99);
  // Straight behind the wall: 6 (three rings out, learned down the wall's
  // far side from its top end), where the open field gave 3.
  EXPECT_EQ(Reach(g, 30, 33), 6);
  EXPECT_EQ(Reach(g, 26, 33), 4);
}

TEST_F(BattleMovementTest, AnEnemyBesideTheStartMakesItsCellDear) {
  TVH_Fight& f = Field(1);
  f.AddCellPresence(kAlways, 30, 31, kEnemyCamp, 0);
  f.AddCellPresence(kAlways, 30, 30, kOwnCamp, 0);  // the mover's own presence costs it nothing
  ComputeReachArea(30, 30, kOwnCamp, 13, 0);
  EXPECT_EQ(Reach(f, 30, 31), 1 + f.PresenceAt(30, 31, kEnemyCamp));
  EXPECT_GE(Reach(f, 30, 31), 99);
  EXPECT_EQ(Reach(f, 29, 30), 1 + f.PresenceAt(29, 30, kEnemyCamp));  // not beside the enemy: 1
  EXPECT_EQ(Reach(f, 29, 30), 1);
  // The enemy computing its own area: the mover's camp makes its cells dear.
  ComputeReachArea(30, 31, kEnemyCamp, 13, 0);
  EXPECT_EQ(Reach(f, 30, 30), 1 + f.PresenceAt(30, 30, kOwnCamp));
}

TEST_F(BattleMovementTest, LightFootCellsCostOnePlusTheOtherCampsPresence) {
  TVH_Fight& f = Field(1);
  f.sideA[0].lightFootRange = 4;
  for (int32_t r = 20; r <= 40; ++r)
    for (int32_t c = 20; c <= 40; ++c) f.TerrainAt(r, c)->obstacle = static_cast<uint8_t>((r * 7 + c) % 40 + 1);
  f.AddCellPresence(kAlways, 28, 32, kEnemyCamp, 0);
  f.AddCellPresence(kAlways, 33, 30, kOwnCamp, 0);
  ComputeReachArea(30, 30, kOwnCamp, 13, 1);  // the light-foot range, not 13
  for (int32_t r = 26; r <= 34; ++r)
    for (int32_t c = 26; c <= 34; ++c) {
      if (r == 30 && c == 30) continue;
      EXPECT_EQ(Reach(f, r, c), 1 + f.PresenceAt(r, c, kEnemyCamp)) << r << "," << c;
    }
  EXPECT_EQ(Reach(f, 30, 35), 0);  // outside the range: untouched
}

TEST_F(BattleMovementTest, CellsOutsideTheSquareKeepTheirOlderValue) {
  struct Case {
    uint8_t warKind;
    int32_t radius;
    int32_t reach;  // the square's half side
  } cases[] = {{1, 3, 13}, {19, 3, 3}, {19, 20, 20}, {19, -5, -1}};
  for (const Case& c : cases) {
    TVH_Fight& f = Field(c.warKind);
    FillReach(f, 1234);
    ComputeReachArea(30, 30, kOwnCamp, c.radius, 0);
    for (int32_t r = 0; r <= 60; ++r)
      for (int32_t col = 0; col <= 60; ++col) {
        const bool inside = std::abs(r - 30) <= c.reach && std::abs(col - 30) <= c.reach;
        if (inside) {
          ASSERT_NE(Reach(f, r, col), 1234) << r << "," << col;
        } else if (!(r == 30 && col == 30)) {
          ASSERT_EQ(Reach(f, r, col), 1234) << r << "," << col;
        }
      }
    EXPECT_EQ(Reach(f, 61, 61), 1234);
  }
}

TEST_F(BattleMovementTest, SquaresAreClippedToTheArea) {
  TVH_Fight& f = Field(19, 20);
  FillReach(f, 1234);
  ComputeReachArea(18, 18, kOwnCamp, 400, 0);
  EXPECT_EQ(Reach(f, 0, 0), 18);  // the far corner, 18 rings from the start
  EXPECT_EQ(Reach(f, 21, 21), 1234);
  EXPECT_EQ(Reach(f, 18, 21), 1234);
  ComputeReachArea(-5, 300, kOwnCamp, 400, 0);  // a start off the grid writes only the area
  EXPECT_EQ(Reach(f, 21, 0), 1234);
  ComputeAttackReach(-5, 300, kOwnCamp, 1000000000, 3);
  ComputeUnitAttackReach(400, -400, kOwnCamp, -1000000000, 3);
}

// --- Attack reach --------------------------------------------------------------------

TEST_F(BattleMovementTest, AttackReachCoversTheRadiusDoubledForShapeThree) {
  struct Case {
    int32_t radius, shape, reach;
  } cases[] = {{2, 7, 2}, {2, 3, 4}, {1, 0, 1}, {0, 3, 0}, {5, 3, 10}};
  for (const Case& c : cases) {
    TVH_Fight& f = Field(1);
    FillAttackReach(f, 7777);
    ComputeAttackReach(30, 30, kOwnCamp, c.radius, c.shape);
    for (int32_t r = 15; r <= 45; ++r)
      for (int32_t col = 15; col <= 45; ++col) {
        const int32_t ring = std::max(std::abs(r - 30), std::abs(col - 30));
        const uint16_t v = AttackReach(f, r, col);
        if (ring > c.reach) {
          ASSERT_EQ(v, 7777) << c.radius << " " << r << "," << col;
        } else if (ring <= 2) {
          ASSERT_EQ(v, ring == 0 ? 99 : ring) << c.shape << " " << r << "," << col;
        } else {
          // Further out the diagonal two cells in may cut a corner: never
          // dearer than the ring.
          ASSERT_TRUE(v >= 1 && v <= ring) << c.shape << " " << r << "," << col << " " << v;
        }
      }
  }
}

TEST_F(BattleMovementTest, AnIntactOwnObjectBlocksTheAttackInTheHeadquartersKinds) {
  struct Case {
    uint8_t warKind;
    uint8_t objectCamp;
    uint16_t beside, diagonal;
  } cases[] = {
      {5, kOwnCamp, 100, 101}, {11, kOwnCamp, 100, 101}, {13, kOwnCamp, 100, 101}, {15, kOwnCamp, 100, 101},
      {5, kEnemyCamp, 1, 2},   {1, kOwnCamp, 1, 2},      {12, kOwnCamp, 1, 2},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Field(c.warKind);
    PutObject(f, 0, 31, 31, c.objectCamp);
    ComputeAttackReach(30, 30, kOwnCamp, 3, 7);
    EXPECT_EQ(AttackReach(f, 31, 31), c.beside) << int{c.warKind};
    // The diagonal cell behind it keeps the object's cost once it learned it;
    // a cell off the diagonal still finds its way around.
    EXPECT_EQ(AttackReach(f, 32, 32), c.diagonal) << int{c.warKind};
    EXPECT_EQ(AttackReach(f, 32, 31), 2) << int{c.warKind};
  }
}

TEST_F(BattleMovementTest, ADiagonalTwoStepsInTakesPrecedence) {
  TVH_Fight& f = Field(1);
  f.TerrainAt(29, 29)->obstacle = 50;
  ComputeAttackReach(30, 30, kOwnCamp, 3, 7);
  EXPECT_EQ(AttackReach(f, 29, 29), 50);
  EXPECT_EQ(AttackReach(f, 28, 28), 51);  // (28, 28) has only dear or unreached neighbours when its turn comes
  // (27, 27) would take 52 from (28, 28); the diagonal two cells in gives 51.
  EXPECT_EQ(AttackReach(f, 27, 27), 51);
  EXPECT_EQ(AttackReach(f, 28, 29), 2);  // beside the dear cell, off the diagonal
}

TEST_F(BattleMovementTest, CellsOutOfPlayKeepTheirAttackReach) {
  TVH_Fight& f = Field(1);
  FillAttackReach(f, 7777);
  f.TerrainAt(31, 30)->inPlay = 0;
  f.TerrainAt(30, 30)->inPlay = 0;
  ComputeAttackReach(30, 30, kOwnCamp, 2, 7);
  EXPECT_EQ(AttackReach(f, 31, 30), 7777);
  EXPECT_EQ(AttackReach(f, 30, 30), 1);  // the start out of play stays at 1
  EXPECT_EQ(AttackReach(f, 32, 30), 2);
}

TEST_F(BattleMovementTest, UnitAttackReachStepsOneACellWithoutTerrainOrObjects) {
  TVH_Fight& f = Field(5);
  PutObject(f, 0, 31, 31, kOwnCamp);
  f.TerrainAt(29, 30)->obstacle = 99;
  FillAttackReach(f, 7777);
  ComputeUnitAttackReach(30, 30, kOwnCamp, 2, 3);  // shape 3 does not double here
  EXPECT_EQ(AttackReach(f, 30, 30), 99);
  EXPECT_EQ(AttackReach(f, 31, 31), 1);
  EXPECT_EQ(AttackReach(f, 29, 30), 1);
  EXPECT_EQ(AttackReach(f, 28, 30), 2);
  EXPECT_EQ(AttackReach(f, 32, 32), 2);
  EXPECT_EQ(AttackReach(f, 33, 33), 7777);
}

// --- The straight line --------------------------------------------------------------

TEST_F(BattleMovementTest, AStraightLineIsClearUntilADearCellLiesOnIt) {
  TVH_Fight& f = Field(1);
  int32_t oy = -1, ox = -1;
  EXPECT_TRUE(IsLineClear(30, 36, 30, 30, 1, oy, ox));
  EXPECT_EQ(oy, 30);  // the last probe but one, on the destination's row
  EXPECT_TRUE(ox >= 35 && ox <= 36) << ox;
  f.CellAt(30, 33)->reachCost = 10;
  EXPECT_TRUE(IsLineClear(30, 36, 30, 30, 1, oy, ox));
  f.CellAt(30, 33)->reachCost = 11;
  EXPECT_FALSE(IsLineClear(30, 36, 30, 30, 1, oy, ox));
  EXPECT_EQ(oy, 30);
  EXPECT_EQ(ox, 32);  // the cell before the blocking one
  // The two ends themselves never block.
  f.CellAt(30, 33)->reachCost = 0;
  f.CellAt(30, 30)->reachCost = f.CellAt(30, 36)->reachCost = 99;
  EXPECT_TRUE(IsLineClear(30, 36, 30, 30, 1, oy, ox));
}

TEST_F(BattleMovementTest, ProbesOffTheAreaBlockTheLine) {
  TVH_Fight& f = Field(1);
  int32_t oy = 0, ox = 0;
  f.viewY = -4000;  // the probes now convert to rows past the area
  EXPECT_FALSE(IsLineClear(30, 36, 30, 30, 1, oy, ox));
  f.viewY = 0;
  EXPECT_FALSE(IsLineClear(30, 61, 30, 30, 1, oy, ox));  // an end off the area
  EXPECT_EQ(oy, 0);
  EXPECT_EQ(ox, 0);
  EXPECT_FALSE(IsLineClear(-1, 5, 30, 30, 1, oy, ox));
}

TEST_F(BattleMovementTest, TheLineWalkEndsAfterEightHundredAndOneSteps) {
  TVH_Fight& f = Field(1, 250);
  FillReach(f, 0);
  int32_t oy = 0, ox = 0;
  // 12,000 pixels at 9 a step: the walk gives up about 7,200 pixels out.
  EXPECT_TRUE(IsLineClear(0, 250, 0, 0, 1, oy, ox));
  EXPECT_EQ(oy, 0);
  EXPECT_TRUE(ox >= 149 && ox <= 151) << ox;
}

// --- The step search ----------------------------------------------------------------

TEST_F(BattleMovementTest, AStraightScreenLineGivesDestinationDestinationAndTheFighterCell) {
  struct Case {
    int32_t side, slot;
    uint8_t row, col, toRow, toCol;
  } cases[] = {{1, 0, 30, 30, 30, 35}, {2, 7, 30, 30, 26, 30}, {1, 3, 10, 12, 14, 16}};
  for (const Case& c : cases) {
    TVH_Fight& f = Field(1);
    Human& h = Put(f, c.side, c.slot, c.row, c.col);
    ComputeReachArea(c.row, c.col, kOwnCamp, 13, 0);
    FindMoveStep(0, c.toRow, c.toCol, c.row, c.col, c.side, c.slot);
    EXPECT_EQ(h.pathCount, 2);
    EXPECT_EQ(h.pathStep, 2);
    EXPECT_EQ(Points(h, 3), (std::vector<TPoint>{{c.toRow, c.toCol}, {c.toRow, c.toCol}, {c.row, c.col}}));
  }
}

// A field whose reach costs are set by hand: every cell 99 (a line from
// the fighter on row 0 is blocked at once, so the costs are used as they
// are) but the chain given, 11 + its index from the fighter.
class HandCostTest : public BattleMovementTest {
 protected:
  TVH_Fight& Chain(const std::vector<TPoint>& fromFighter) {
    TVH_Fight& f = Field(1);
    FillReach(f, 99);
    for (size_t i = 0; i < fromFighter.size(); ++i)
      f.CellAt(fromFighter[i].row, fromFighter[i].col)->reachCost = static_cast<uint16_t>(11 + i);
    return f;
  }
};

TEST_F(HandCostTest, TheSearchRecordsEachTurnOfTheDownhillChain) {
  // Fighter (0, 5); the chain runs down column 5 to row 4, then right to 8.
  TVH_Fight& f = Chain({{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {4, 6}, {4, 7}, {4, 8}});
  Human& h = Put(f, 2, 4, 0, 5);
  FindMoveStep(0, 4, 8, 0, 5, 2, 4);
  EXPECT_EQ(h.pathCount, 2);
  EXPECT_EQ(h.pathStep, 2);
  EXPECT_EQ(Points(h, 3), (std::vector<TPoint>{{4, 8}, {4, 5}, {0, 5}}));
}

TEST_F(HandCostTest, ADestinationNextToTheFighterIsReachedAtOnce) {
  TVH_Fight& f = Chain({});
  Human& h = Put(f, 1, 0, 0, 5);
  FindMoveStep(0, 1, 5, 0, 5, 1, 0);  // no cell between the two: the line is clear
  EXPECT_EQ(h.pathCount, 2);
  EXPECT_EQ(h.pathStep, 2);
  EXPECT_EQ(Points(h, 3), (std::vector<TPoint>{{1, 5}, {1, 5}, {0, 5}}));
}

TEST_F(HandCostTest, WithoutADownhillChainThePathStaysPartial) {
  // The chain from the destination stops at (4, 5): nothing lower beside it.
  TVH_Fight& f = Chain({{0, 5}, {1, 5}, {2, 5}, {9, 9}, {4, 5}, {4, 6}, {4, 7}, {4, 8}});
  Human& h = Put(f, 1, 0, 0, 5);
  h.pathStep = 0;
  FindMoveStep(0, 4, 8, 0, 5, 1, 0);
  EXPECT_EQ(h.pathCount, 2);
  EXPECT_EQ(Points(h, 2), (std::vector<TPoint>{{4, 8}, {4, 5}}));
  EXPECT_EQ(h.pathStep, 0);  // the step index stays as it was
  // With no lower neighbour at all only the destination is recorded, and the
  // walker heads for it, the path's last point.
  TVH_Fight& g = Chain({{0, 5}});
  Human& w = Put(g, 1, 0, 0, 5);
  FindMoveStep(0, 4, 8, 0, 5, 1, 0);
  EXPECT_EQ(w.pathCount, 1);
  EXPECT_EQ(Points(w, 6), (std::vector<TPoint>{{4, 8}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
  AdvanceAlongPath(1, 0);
  const TBattleCell& d = *g.CellAt(4, 8);
  EXPECT_EQ(w.waypointX, d.screenX - battle_step::kSpriteFootX - g.viewX);
  EXPECT_EQ(w.waypointY, d.screenY - battle_step::kSpriteFootY - g.viewY);
}

TEST_F(HandCostTest, ASearchRecordsAtMostSevenPoints) {
  // A staircase from the fighter on (0, 0) to (10, 10): a turn on every cell.
  std::vector<TPoint> stairs{{0, 0}};
  for (int32_t i = 1; i <= 10; ++i) {
    stairs.push_back({i - 1, i});
    stairs.push_back({i, i});
  }
  TVH_Fight& f = Chain(stairs);
  Human& h = Put(f, 1, 0, 0, 0);
  h.pathStep = 5;
  FindMoveStep(0, 10, 10, 0, 0, 1, 0);
  EXPECT_EQ(h.pathCount, 7);
  EXPECT_EQ(h.pathStep, 5);
  EXPECT_EQ(Points(h, 7), (std::vector<TPoint>{{10, 10}, {9, 10}, {9, 9}, {8, 9}, {8, 8}, {7, 8}, {7, 7}}));
}

TEST_F(BattleMovementTest, ABlockedLineSearchesFromTheCellBeforeTheBlock) {
  TVH_Fight& f = Field(1);
  for (int32_t r = 27; r <= 33; ++r) f.TerrainAt(r, 33)->obstacle = 99;
  Human& h = Put(f, 1, 0, 30, 30, 6);
  ComputeReachArea(30, 30, kOwnCamp, 13, 0);
  FindMoveStep(0, 30, 36, 30, 30, 1, 0);
  // The line stopped at the wall: the costs now count from (30, 32), the
  // cell before it, which leads on to the destination.
  EXPECT_EQ(Reach(f, 30, 32), 99);
  EXPECT_EQ(Reach(f, 30, 30), 2);
  // A ring learns only from the ring inside it, so the cells right behind
  // the wall stay dear; the chain from the destination runs up column 36
  // and ends on (27, 36), where no neighbour is cheaper: a partial path.
  EXPECT_EQ(Reach(f, 30, 35), 100);
  EXPECT_EQ(h.pathCount, 2);
  EXPECT_EQ(Points(h, 2), (std::vector<TPoint>{{30, 36}, {27, 36}}));
  EXPECT_EQ(h.pathStep, 0);
}

TEST_F(BattleMovementTest, ASearchForNoFighterRecordsNothing) {
  TVH_Fight& f = Field(1);
  Human& h = Put(f, 1, 0, 30, 30);
  for (auto [side, slot] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{1, -1}, std::pair{1, 250}}) {
    FindMoveStep(0, 30, 35, 30, 30, side, slot);
    EXPECT_EQ(h.pathCount, 0);
  }
  FindMoveStep(9, 30, 35, 30, 30, 1, 0);  // no such direction
  EXPECT_EQ(h.pathCount, 0);
  FindMoveStep(0, 400, -3, 1000, 30, 1, 0);  // coordinates held to the grid
  EXPECT_LE(h.pathCount, 7);
}

// --- The walker ----------------------------------------------------------------------

TEST_F(BattleMovementTest, TheWalkerAimsAtTheCurrentPointAndStepsDownWhenNear) {
  TVH_Fight& f = Field(1);
  f.viewX = 7, f.viewY = -3;
  Human& h = Put(f, 2, 3, 30, 30);
  h.path[0] = {35, 30, 0};
  h.path[1] = {35, 30, 0};
  h.path[2] = {30, 30, 0};
  h.pathCount = 2;
  h.pathStep = 2;
  h.facing = 0;
  const TBattleCell& own = *f.CellAt(30, 30);
  const TBattleCell& dest = *f.CellAt(30, 35);
  h.drawX = own.screenX - 81 - f.viewX - 50;  // far from its cell
  h.drawY = own.screenY - 91 - f.viewY;
  AdvanceAlongPath(2, 3);
  EXPECT_EQ(h.waypointX, own.screenX - 81 - f.viewX);
  EXPECT_EQ(h.waypointY, own.screenY - 91 - f.viewY);
  EXPECT_EQ(h.pathStep, 2);
  h.drawX = h.waypointX - 10;  // within 10 pixels
  h.drawY = h.waypointY + 10;
  AdvanceAlongPath(2, 3);
  EXPECT_EQ(h.pathStep, 1);
  EXPECT_EQ(h.facing, TVH_Fight::DirectionTo(dest.screenX, dest.screenY, 0, own.screenX, own.screenY));
  AdvanceAlongPath(2, 3);
  EXPECT_EQ(h.waypointX, dest.screenX - 81 - f.viewX);
  EXPECT_EQ(h.pathStep, 1);
  h.drawX = h.waypointX, h.drawY = h.waypointY;
  AdvanceAlongPath(2, 3);
  AdvanceAlongPath(2, 3);
  EXPECT_EQ(h.pathStep, 0);  // the walk is over
  AdvanceAlongPath(2, 3);
  EXPECT_EQ(h.pathStep, 0);
}

TEST_F(BattleMovementTest, ABadPointSendsTheWalkerToItsOwnCell) {
  struct Case {
    uint8_t x, y, step;
    bool outOfPlay;
  } cases[] = {{0, 0, 1, false}, {40, 40, 1, true}, {40, 40, 8, false}, {40, 40, 255, false}};
  for (const Case& c : cases) {
    TVH_Fight& f = Field(1);
    Human& h = Put(f, 1, 2, 30, 31);
    h.path[1] = {c.x, c.y, 0};
    if (c.outOfPlay) f.TerrainAt(c.y, c.x)->inPlay = 0;
    h.pathStep = c.step;
    AdvanceAlongPath(1, 2);
    EXPECT_EQ(h.pathStep, 0);
    EXPECT_EQ(Points(h, 1), (std::vector<TPoint>{{30, 31}}));
    EXPECT_EQ(h.waypointX, f.CellAt(30, 31)->screenX - 81);
  }
  TVH_Fight& f = Field(1);
  Human& h = Put(f, 1, 0, 30, 31);
  h.waypointX = 5;
  for (int32_t side : {0, 3, -1}) AdvanceAlongPath(side, 0);
  AdvanceAlongPath(1, 250);
  AdvanceAlongPath(2, -1);
  EXPECT_EQ(h.waypointX, 5);
}

// --- The 3 x 3 block and the single step ---------------------------------------------

TEST_F(BattleMovementTest, TheClearBlockCellIsTheCheapestWholeBlockLastOnTies) {
  struct Case {
    uint16_t first, second;  // the costs of the blocks around (18, 18) and (22, 22)
    int32_t row, col;
  } cases[] = {{5, 5, 22, 22}, {5, 6, 18, 18}, {6, 5, 22, 22}, {99, 99, 0, 0}};
  for (const Case& c : cases) {
    TVH_Fight& f = Field(1);
    FillReach(f, 99);
    Put(f, 2, 9, 20, 20, 3);
    for (int32_t d = -1; d <= 1; ++d)
      for (int32_t e = -1; e <= 1; ++e) {
        f.CellAt(18 + d, 18 + e)->reachCost = c.first;
        f.CellAt(22 + d, 22 + e)->reachCost = c.second;
      }
    int32_t y = -1, x = -1;
    FindClearBlockCell(9, y, x);
    EXPECT_EQ(y, c.row) << c.first << " " << c.second;
    EXPECT_EQ(x, c.col) << c.first << " " << c.second;
  }
  int32_t y = -1, x = -1;
  FindClearBlockCell(250, y, x);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(x, 0);
}

TEST_F(BattleMovementTest, TheClearBlockCellLooksOnlyWithinTheMoveRange) {
  TVH_Fight& f = Field(1);
  FillReach(f, 5);
  f.TerrainAt(0, 0)->inPlay = 1;
  Put(f, 2, 0, 0, 0, 2);
  int32_t y = -1, x = -1;
  FindClearBlockCell(0, y, x);  // the corner's neighbours off the grid are not tested
  EXPECT_EQ(y, 2);
  EXPECT_EQ(x, 2);
}

TEST_F(BattleMovementTest, AStepGoesInOneOfEightDirectionsOrBackOffTheField) {
  struct Case {
    int32_t dir, row, col;
    int32_t toRow, toCol;
  } cases[] = {
      {0, 10, 10, 11, 11}, {1, 10, 10, 10, 11}, {2, 10, 10, 9, 11}, {3, 10, 10, 9, 10}, {4, 10, 10, 9, 9},
      {5, 10, 10, 10, 9},  {6, 10, 10, 11, 9},  {7, 10, 10, 11, 10}, {4, 0, 0, 0, 0},   {3, 0, 7, 0, 7},
      {0, 40, 40, 39, 39},  // past the area's last cell: the opposite way
      {9, 10, 10, 10, 11},  // directions wrap
  };
  for (const Case& c : cases) {
    Field(1, 40);
    int32_t y = c.row, x = c.col;
    StepInDirection(c.dir, y, x);
    EXPECT_EQ(y, c.toRow) << c.dir << " " << c.row << "," << c.col;
    EXPECT_EQ(x, c.toCol) << c.dir << " " << c.row << "," << c.col;
  }
  TVH_Fight& f = Field(1);
  f.TerrainAt(11, 11)->inPlay = 0;
  f.TerrainAt(9, 9)->inPlay = 0;  // the way back is taken without a test
  int32_t y = 10, x = 10;
  StepInDirection(0, y, x);
  EXPECT_EQ(y, 9);
  EXPECT_EQ(x, 9);
}

}  // namespace battle_movement_test
