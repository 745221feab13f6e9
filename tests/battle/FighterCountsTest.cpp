// The fighters of a battle: the set-up of the own fighter and side B, the
// footprints, the recount and the look-ups of the combined list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "battle/model/BattleAiServices.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "BattleEndWorld.h"
#include "world/battle/EventFightRoles.h"
#include "world/role/Tqo_Role.h"

namespace fighter_counts_test {

using battle_end_test::BattleEndWorld;

TEST_F(BattleEndWorld, RecountGivesTheSideCountsAndTheListLimit) {
  struct Case {
    uint8_t kind;
    int32_t map;
    int32_t lastA, lastB;  // highest slot in use, -1 none
    uint8_t countA, countB, limit;
    int32_t result;
  } cases[] = {
      {2, 0, -1, -1, 50, 50, 50, 0},          {12, 9602, -1, -1, 250, 250, 250, 0},
      {12, 9604, -1, -1, 50, 50, 50, 0},      {28, 0, -1, -1, 250, 250, 250, 0},
      {2, 0, 7, 199, 8, 200, 208, 208},       {2, 0, 149, 149, 150, 150, 250, 300},
      {2, 0, 249, 249, 250, 250, 250, 500},   {2, 0, 0, -1, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Enter(c.kind, c.map);
    for (Human& h : f.sideA) h.inUse = 0;
    for (Human& h : f.sideB) h.inUse = 0;
    if (c.lastA >= 0) f.sideA[0].inUse = f.sideA[static_cast<size_t>(c.lastA)].inUse = 1;
    for (int32_t s = 0; s <= c.lastB; ++s) f.sideB[static_cast<size_t>(s)].inUse = 1;
    EXPECT_EQ(f.RecountFighters(), c.result) << int(c.kind) << " " << c.lastA << " " << c.lastB;
    EXPECT_EQ(f.countA, c.countA) << int(c.kind) << " " << c.lastA;
    EXPECT_EQ(f.countB, c.countB) << int(c.kind) << " " << c.lastB;
    EXPECT_EQ(f.fighterLimit, c.limit) << int(c.kind) << " " << c.lastA << " " << c.lastB;
    VH->LeaveBattle();
  }
}

TEST_F(BattleEndWorld, RecountInWarKind29CountsTheStandingTorches) {
  TVH_Fight& f = Enter(29);
  f.sideB[0].inUse = f.sideB[3].inUse = f.sideB[4].inUse = 1;
  f.sideB[0].curHp = 5;
  f.sideB[3].curHp = 0;
  f.sideB[4].curHp = 1;
  f.sideB[6].curHp = 9;  // not in use
  f.RecountFighters();
  EXPECT_EQ(VH->torchCount, 2);
}

TEST_F(BattleEndWorld, TheFootprintFollowsTheSizeCodeAndTheStructureKinds) {
  struct Case {
    int32_t kind;
    uint8_t sizeByte;
    uint8_t rows, cols, sizeCode, units;
  } cases[] = {
      {50003, 31, 21, 21, 4, 2}, {50001, 0, 21, 21, 4, 2}, {50006, 31, 2, 2, 3, 1}, {700, 62, 0, 0, 0, 2},
      {700, 31, 2, 2, 3, 1},     {700, 40, 1, 1, 4, 0},    {700, 52, 2, 1, 5, 2},   {700, 80, 0, 7, 8, 0},
      {700, 93, 0, 2, 9, 3},     {700, 0, 0, 0, 0, 0},     {700, 255, 0, 0, 0, 5},
  };
  TVH_Fight& f = Enter(2);
  for (const Case& c : cases) {
    Human& h = f.sideB[4];
    h.characterId = c.kind;
    h.footRows = h.footCols = 77;
    h.npcSizeByte = c.sizeByte;
    h.npcSizeUnits = static_cast<uint8_t>(c.sizeByte % 10);
    h.sizeCode = static_cast<uint8_t>(c.sizeByte / 10);
    f.SetFootprint(4);
    EXPECT_EQ(h.footRows, c.rows) << c.kind << " " << int(c.sizeByte);
    EXPECT_EQ(h.footCols, c.cols) << c.kind << " " << int(c.sizeByte);
    EXPECT_EQ(h.sizeCode, c.sizeCode) << c.kind << " " << int(c.sizeByte);
    EXPECT_EQ(h.npcSizeUnits, c.units) << c.kind << " " << int(c.sizeByte);
  }
  f.SetFootprint(250);  // outside side B: nothing, logged
  f.SetFootprint(-1);
}

TEST_F(BattleEndWorld, TheCombinedListLookUpsSkipIdZeroFallenAndUnplacedEntries) {
  TVH_Fight& f = Enter(2);
  f.fighterLimit = 10;
  f.combined[0].inUse = 1;  // fighter id 0, character id 0
  f.combined[1].inUse = 1;
  f.combined[1].fighterId = 77;
  f.combined[1].characterId = 900;
  f.combined[1].placement = 2;
  f.combined[2].inUse = 1;
  f.combined[2].fighterId = 77;
  f.combined[2].characterId = 900;
  f.combined[2].fallen = 1;
  f.combined[3].inUse = 1;
  f.combined[3].characterId = 900;
  f.combined[11].inUse = 1;  // beyond fighterLimit
  f.combined[11].fighterId = 88;
  EXPECT_EQ(f.FindInCombinedList(0), -1);
  EXPECT_EQ(f.FindInCombinedList(77), 1);
  EXPECT_EQ(f.FindInCombinedList(88), -1);
  EXPECT_EQ(f.FindCharacterInCombinedList(900), 3);
  EXPECT_EQ(f.FindCharacterInCombinedList(0), 0);
  f.combined[3].placement = 1;
  EXPECT_EQ(f.FindCharacterInCombinedList(900), -1);
}

TEST_F(BattleEndWorld, TheOwnFighterTakesTheRolesValuesAndTheWarKindsHitPoints) {
  Role->Qi = 321;
  Role->MaxQi = 654;
  Role->InnerForce = 77;
  Role->Money = 1234;
  Role->Look = 3;
  Role->BattleLook = 9;
  struct Case {
    uint8_t kind;
    uint8_t classIndex;
    int32_t hp, maxHp, energy;
  } cases[] = {
      {2, 30, 321, 654, 77},        {11, 30, 20000, 20000, 1000}, {11, 37, 321, 654, 1000},
      {11, 0, 321, 654, 1000},      {11, 1, 40000, 40000, 1000},  {11, 24, 30000, 30000, 1000},
      {11, 28, 12000, 12000, 1000}, {11, 36, 50000, 50000, 1000}, {15, 3, 1000, 1000, 1000},
      {13, 2, 30000, 30000, 2000},  {13, 23, 90000, 90000, 1500}, {13, 24, 321, 654, 77},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Enter(c.kind);
    f.sideA[0].classIndex = c.classIndex;
    const int32_t before = f.SkillAssignments;
    f.SetUpLocalFighter();
    const Human& h = f.sideA[0];
    EXPECT_EQ(h.inUse, 1);
    EXPECT_EQ(h.fighterId, character_test::kOwnId);
    EXPECT_EQ(h.characterId, character_test::kOwnId);
    EXPECT_EQ(h.curHp, c.hp) << int(c.kind) << " class " << int(c.classIndex);
    EXPECT_EQ(h.maxHp, c.maxHp) << int(c.kind) << " class " << int(c.classIndex);
    EXPECT_EQ(h.energy, c.energy) << int(c.kind) << " class " << int(c.classIndex);
    EXPECT_EQ(h.look1, 9);
    EXPECT_EQ(h.look2, 3);
    EXPECT_EQ(h.moneyMark, 1234u);
    EXPECT_EQ(f.SkillAssignments, before + 1);
    VH->LeaveBattle();
  }
}

TEST_F(BattleEndWorld, WarKind19KeepsTheStartIdsAndClearsTheStatus) {
  TVH_Fight& f = Enter(19);
  f.sideA[0].fighterId = 4242;
  f.sideA[0].status[5] = 3;
  f.sideA[0].curHp = 17;
  f.SetUpLocalFighter();
  EXPECT_EQ(f.sideA[0].characterId, 4242);
  EXPECT_EQ(f.sideA[0].status[5], 0);
  EXPECT_EQ(f.sideA[0].curHp, 17);
  EXPECT_EQ(f.sideA[0].inUse, 1);
}

TEST_F(BattleEndWorld, AWatchersOwnFighterIsNotPlaced) {
  TVH_Fight& f = Enter(2);
  f.viewMode = 6;
  f.SetUpLocalFighter();
  EXPECT_EQ(f.sideA[0].placement, 1);
}

TEST_F(BattleEndWorld, WarKind3FillsTheSlotsFromThePlacedKindsInRowOrder) {
  SetNpcValues(700, 300, 400, 31);
  SetNpcValues(701, 50, 60, 0);
  TVH_Fight& f = Enter(3);
  f.areaSizeMinus1 = 20;
  f.sideBExpected = 9;
  f.CellAt(5, 2)->placedKind = 701;
  f.CellAt(5, 2)->placedValue = 4;
  f.CellAt(1, 9)->placedKind = 700;
  f.CellAt(1, 9)->placedValue = 3;
  f.CellAt(5, 1)->placedKind = 700;
  f.CellAt(5, 1)->placedValue = 3;
  f.CellAt(21, 0)->placedKind = 700;  // past the area
  f.SetUpSideB();
  EXPECT_EQ(f.sideBExpected, 3);
  const int32_t kinds[] = {700, 700, 701};
  for (int32_t s = 0; s < 3; ++s) {
    const Human& h = f.sideB[static_cast<size_t>(s)];
    EXPECT_EQ(h.characterId, kinds[s]) << s;
    EXPECT_EQ(h.fighterId, 100000000 + s * 100000 + kinds[s]) << s;
    EXPECT_EQ(h.inUse, 1) << s;
    EXPECT_EQ(h.name, "npc" + std::to_string(kinds[s])) << s;
  }
  EXPECT_EQ(f.sideB[0].camp, 3);
  EXPECT_EQ(f.sideB[2].camp, 4);
  EXPECT_EQ(f.highestCamp, 4);
  EXPECT_EQ(f.sideB[0].curHp, 300);
  EXPECT_EQ(f.sideB[0].maxHp, 400);
  EXPECT_EQ(f.sideB[0].sizeCode, 3);
  EXPECT_EQ(f.sideB[0].npcSizeUnits, 1);
  EXPECT_EQ(f.sideB[0].footRows, 2);  // the footprint follows
  EXPECT_EQ(f.sideB[2].curHp, 50);
  EXPECT_EQ(f.sideB[3].inUse, 0);
  EXPECT_TRUE(AiServiceCalls().empty());  // war kind 3 keeps the placed camps
}

// Start-zone cells 2 of the area, all in play.
void OpenStartZone(TVH_Fight& f, int32_t firstRow, int32_t rows, int32_t firstCol, int32_t cols) {
  for (int32_t r = firstRow; r < firstRow + rows; ++r)
    for (int32_t c = firstCol; c < firstCol + cols; ++c) {
      f.TerrainAt(r, c)->inPlay = 1;
      f.TerrainAt(r, c)->startZone = 2;
    }
}

TEST_F(BattleEndWorld, WarKind10WithAServerLayoutPutsNoSideBFighterInUse) {
  TVH_Fight& f = Enter(10);
  f.areaSizeMinus1 = 40;
  f.startLayout = 1;
  f.sideBExpected = 5;
  OpenStartZone(f, 10, 3, 10, 3);
  f.npcGroups = {TBattleEnemy{0, 700, 0, "", 0, 5}};
  f.SetUpSideB();
  EXPECT_EQ(f.sideBExpected, 0);
  for (const Human& h : f.sideB) ASSERT_EQ(h.inUse, 0);
  EXPECT_EQ(f.sideB[0].characterId, 700);  // the group list still names its NPCs
}

TEST_F(BattleEndWorld, TheFirstClusterCountsTheStartCellAndItsNeighboursInPlay) {
  SetNpcValues(700, 10, 10, 0);
  TVH_Fight& f = Enter(10);
  f.areaSizeMinus1 = 40;
  f.sideBExpected = 20;
  OpenStartZone(f, 10, 2, 10, 2);  // the first cell (10, 10) has 3 neighbours in play
  f.TerrainAt(9, 9)->inPlay = 1;   // and a fourth
  f.npcGroups = {TBattleEnemy{0, 700, 0, "", 0, 20}};
  f.SetUpSideB();
  EXPECT_EQ(f.sideBExpected, 5);
  EXPECT_EQ(f.sideB[4].inUse, 1);
  EXPECT_EQ(f.sideB[5].inUse, 0);
  EXPECT_EQ(f.sideB[4].camp, 2);
}

TEST_F(BattleEndWorld, WarKind9GivesIdsNamesAndAiBlocksWithoutPuttingThemInUse) {
  TVH_Fight& f = Enter(9);
  f.areaSizeMinus1 = 40;
  f.sideBExpected = 3;
  OpenStartZone(f, 5, 1, 5, 4);  // four cells of start zone 2
  f.npcGroups = {TBattleEnemy{0, 0, 0, "", 0, 4}, TBattleEnemy{0, 700, 0, "", 0, 2},
                 TBattleEnemy{0, 701, 0, "Boss", 0, 1}};
  f.aiBlocks[1][0] = 42;   // rewritten
  f.aiBlocks[1][20] = 43;  // kept: the AI fills only bytes 0..12
  f.SetUpSideB();
  EXPECT_EQ(f.sideBExpected, 3);
  EXPECT_EQ(f.sideB[0].fighterId, 100000700);
  EXPECT_EQ(f.sideB[1].fighterId, 100100700);
  EXPECT_EQ(f.sideB[2].fighterId, 100200701);
  EXPECT_EQ(f.sideB[0].name, "npc700");
  EXPECT_EQ(f.sideB[2].name, "Boss");
  // Each gets a plain fighter's block (rows empty at the engage-range
  // fields) and its own copy of it.
  const std::array<uint8_t, 13> plain = {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};
  for (int s = 0; s < 3; ++s) {
    const Human& h = f.sideB[static_cast<size_t>(s)];
    EXPECT_EQ(h.inUse, 0) << s;
    EXPECT_EQ(h.camp, 2) << s;
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), f.aiBlocks[static_cast<size_t>(s)].begin())) << s;
    EXPECT_EQ(h.aiParams, f.aiBlocks[static_cast<size_t>(s)]) << s;
  }
  EXPECT_EQ(f.sideB[1].aiParams[20], 43);
}

TEST_F(BattleEndWorld, AGroupListOfMoreThan250NpcsStopsAtSlot249) {
  TVH_Fight& f = Enter(4);
  f.areaSizeMinus1 = 149;
  f.sideBExpected = 255;
  OpenStartZone(f, 1, 20, 1, 20);  // 400 cells
  f.npcGroups = {TBattleEnemy{0, 700, 0, "", 0, 200}, TBattleEnemy{0, 701, 0, "", 0, 100}};
  f.SetUpSideB();
  EXPECT_EQ(f.sideBExpected, 255);
  EXPECT_EQ(f.sideB[249].characterId, 701);
  EXPECT_EQ(f.sideB[249].fighterId, 100000000 + 249 * 100000 + 701);
  EXPECT_EQ(f.sideB[249].inUse, 1);
  const std::string errors = logs.ErrorText();
  const std::string line = "more NPCs described than side B";
  ASSERT_NE(errors.find(line), std::string::npos);
  EXPECT_EQ(errors.find(line, errors.find(line) + 1), std::string::npos);  // logged once
}

TEST_F(BattleEndWorld, TheOwnerKindsTakeTheirOwnersHitPointsFromTheBar) {
  SetNpcValues(60236, 10, 10, 0);
  TVH_Fight& f = Enter(3);
  f.areaSizeMinus1 = 10;
  f.CellAt(0, 0)->placedKind = static_cast<int16_t>(60236 - 65536);  // the cell keeps 16 bits
  f.CellAt(0, 1)->placedKind = 700;
  f.sideB[0].ownerId = 55;
  f.sideB[1].ownerId = 55;
  ControlBarState->OwnerTable[2] = {55, 999};
  ControlBarState->OwnerTable[4] = {0, 1};
  ControlBarState->OwnerTable[7] = {55, 1234};
  f.SetUpSideB();
  ASSERT_EQ(f.sideBExpected, 2);
  EXPECT_EQ(f.sideB[0].characterId, 60236);
  EXPECT_EQ(f.sideB[0].maxHp, 1234);  // the last match wins
  EXPECT_EQ(f.sideB[0].curHp, 10);
  EXPECT_EQ(f.sideB[1].maxHp, 0);     // another kind keeps its row's
}

}  // namespace fighter_counts_test
