// The decisions of the computer's fighters: who thinks, resting, the target
// choice with its walks and overrides, acting or walking up, the special
// and basic moves, wandering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAI.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"
#include "testkit/SkillTables.h"
#include "world/arts/LBW_KFManager.h"
#include "world/npcs/NpcTable.h"

namespace battle_ai_test {

using namespace fighter_ai;

constexpr int32_t kLocalId = 5001;
constexpr int32_t kArea = 40;
constexpr int32_t kRowKind = 700;  // every NPC reads this kind's NPC row
constexpr int32_t kNpc = 0;        // the thinking side-B slot
constexpr int32_t kUnthought = 77;

class BattleAITest : public battle_end_test::BattleEndWorld {
 protected:
  BattleAITest() { ClearRow(); }
  ~BattleAITest() override { SetProgramRandomHook(nullptr); }

  // The thinker's battle: the local fighter (camp 1) on (30, 30), and side-B
  // slot 0 (camp 2) on (10, 10) ready to act with a block that sees 20
  // cells, engages at 2 and chases 20. Random numbers are 0 unless queued.
  TVH_Fight& Battle(uint8_t warKind = 3, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    f.isThinker = 1;
    f.areaSizeMinus1 = kArea;
    for (int32_t r = 0; r <= kArea; ++r)
      for (int32_t c = 0; c <= kArea; ++c) f.TerrainAt(r, c)->inPlay = 1;
    f.countA = 1;
    Human& local = f.sideA[0];
    local.inUse = local.arrived = 1;
    local.fighterId = local.characterId = kLocalId;
    local.camp = 1;
    local.curHp = local.maxHp = 100;
    local.companionSlot = -1;
    Put(local, 30, 30);
    f.countB = 1;
    Npc(kNpc, kRowKind, 10, 10);
    f.BuildCombinedList();
    ClearAskedBattleCommands();
    SetProgramRandomHook([](int32_t) { return 0; });
    return f;
  }
  static Human& Npc(int32_t slot, int32_t kind, int32_t row, int32_t col) {
    TVH_Fight& f = *VH_Fight;
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = h.arrived = 1;
    h.characterId = kind;
    h.npcIndex = NpcIndexOf(kRowKind);
    h.fighterId = 100000000 + slot * 100000 + kind;
    h.camp = 2;
    h.curHp = h.maxHp = 100;
    h.moveRange = 3;
    h.targetIndex = -1;
    h.actionGauge = 35;
    h.ownerSlot = -1;
    h.aiParams.fill(0);
    for (Field field : {kSightRange, kChaseRange}) h.aiParams[field] = 20;
    h.aiParams[kEngageRange] = 2;
    h.aiParams[kSeeksTargets] = 1;
    f.aiBlocks[static_cast<size_t>(slot)] = h.aiParams;
    Put(h, row, col);
    f.countB = static_cast<uint8_t>(std::max<int32_t>(f.countB, slot + 1));
    return h;
  }
  // A side-A fighter in slot `slot` (camp 1).
  static Human& Player(int32_t slot, int32_t row, int32_t col) {
    TVH_Fight& f = *VH_Fight;
    Human& h = f.sideA[static_cast<size_t>(slot)];
    h.inUse = h.arrived = 1;
    h.fighterId = h.characterId = kLocalId + slot;
    h.camp = 1;
    h.curHp = h.maxHp = 100;
    Put(h, row, col);
    f.countA = static_cast<uint8_t>(std::max<int32_t>(f.countA, slot + 1));
    return h;
  }
  // Cell and a drawn position that follows it on the screen.
  static void Put(Human& h, int32_t row, int32_t col) {
    h.cellY = static_cast<uint8_t>(row);
    h.cellX = static_cast<uint8_t>(col);
    h.drawX = 48 * (col - row);
    h.drawY = 24 * (col + row);
  }
  static Human& F() { return VH_Fight->sideB[kNpc]; }
  static int32_t Combined(int32_t sideBSlot) { return VH_Fight->countA + sideBSlot; }

  static uint8_t* Row() { return NpcTable[NpcIndexOf(kRowKind)].Bytes; }
  static void ClearRow() {
    for (size_t at = 73; at <= 134; ++at) Row()[at] = 0;
  }
  static void Put16(size_t at, uint16_t v) {
    Row()[at] = static_cast<uint8_t>(v);
    Row()[at + 1] = static_cast<uint8_t>(v >> 8);
  }
  static bool Asked(uint8_t opcode, uint8_t sub, int32_t value) {
    const auto& asked = AskedBattleCommands();
    return std::find(asked.begin(), asked.end(), TAskedBattleCommand{opcode, sub, value}) != asked.end();
  }
  // Whether the step reached its end (it leaves the target it chose, or -1,
  // in place of the sentinel).
  static bool Thinks(int32_t slot = kNpc) {
    Human& h = VH_Fight->sideB[static_cast<size_t>(slot)];
    h.targetIndex = kUnthought;
    h.lastTargetClass = 0;
    AIThinkStep(slot);
    return h.targetIndex != kUnthought;
  }
};

// --- Who thinks -------------------------------------------------------------------------

TEST_F(BattleAITest, WhoThinksByThinkerFlagCompanionKnockOutModeAndBattleState) {
  struct Case {
    const char* name;
    std::function<void(TVH_Fight&)> arrange;
    bool thinks;
  } cases[] = {
      {"an NPC on the thinker", [](TVH_Fight&) {}, true},
      {"an NPC elsewhere", [](TVH_Fight& f) { f.isThinker = 0; }, false},
      {"the own companion elsewhere",
       [](TVH_Fight& f) {
         f.isThinker = 0;
         F().characterId = 38179;
         F().ownerId = kLocalId;
       },
       true},
      {"the own companion while the owner has 1 hit point",
       [](TVH_Fight& f) {
         f.isThinker = 0;
         F().characterId = 38179;
         F().ownerId = kLocalId;
         f.sideA[0].curHp = 1;
       },
       false},
      {"another player's companion on the thinker",
       [](TVH_Fight&) {
         F().characterId = 38179;
         F().ownerId = kLocalId + 1;
       },
       false},
      {"knock-out mode 1 with 1 hit point",
       [](TVH_Fight& f) {
         f.endRules[0].ruleMode = 1;
         F().curHp = 1;
       },
       false},
      {"knock-out mode 1 with 2 hit points",
       [](TVH_Fight& f) {
         f.endRules[0].ruleMode = 1;
         F().curHp = F().maxHp = 2;
       },
       true},
      {"knock-out mode 1 after end code 22",
       [](TVH_Fight& f) {
         f.endRules[0].ruleMode = 1;
         f.endCode = 22;
       },
       false},
      {"end code 22 in knock-out mode 0", [](TVH_Fight& f) { f.endCode = 22; }, true},
      {"knock-out mode 2", [](TVH_Fight& f) { f.endRules[0].ruleMode = 2; }, false},
      {"battle state 6", [](TVH_Fight& f) { f.endCode = 6; }, false},
      {"the AI switched off", [](TVH_Fight&) { F().aiOff = 1; }, false},
      {"kind 42102", [](TVH_Fight&) { F().characterId = 42102; }, false},
      {"a gauge of 34", [](TVH_Fight&) { F().actionGauge = 34; }, false},
      {"war kind 29, kind 60991", [](TVH_Fight& f) { f.warKind = 29; F().characterId = 60991; }, true},
      {"war kind 29, another kind", [](TVH_Fight& f) { f.warKind = 29; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle();
    c.arrange(f);
    EXPECT_EQ(Thinks(), c.thinks);
  }
}

TEST_F(BattleAITest, TheWarKindGateDrawsByKind) {
  struct Case {
    uint8_t warKind;
    int32_t map, kind, countB;
    int32_t range;  // the draw's range; 0: no draw, the answer is `fixed`
    bool fixed;
  } cases[] = {
      {3, 0, 700, 1, 5, false},        {3, 0, 700, 57, 10, false},     {14, 1739900, 38779, 1, 0, false},
      {14, 1713400, 60735, 1, 8, false}, {14, 1713400, 60730, 1, 3, false}, {14, 0, 60730, 1, 5, false},
      {19, 0, 60268, 1, 8, false},     {19, 0, 60320, 1, 20, false},   {20, 0, 60979, 1, 8, false},
      {27, 0, 60399, 1, 8, false},     {21, 0, 60455, 1, 8, false},    {29, 0, 60991, 1, 0, true},
      {29, 0, 60990, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.warKind) << " " << c.map << " " << c.kind);
    TVH_Fight& f = Battle(c.warKind, c.map);
    F().characterId = c.kind;
    f.countB = static_cast<uint8_t>(c.countB);
    std::vector<int32_t> ranges;
    for (int32_t answer : {1, 2}) {
      SetProgramRandomHook([&ranges, answer](int32_t range) {
        ranges.push_back(range);
        return answer;
      });
      // Below 2 thinks; 2 does not.
      EXPECT_EQ(AIMayThink(kNpc), c.range == 0 ? c.fixed : answer < 2);
    }
    if (c.range == 0) EXPECT_TRUE(ranges.empty());
    else EXPECT_EQ(ranges, (std::vector<int32_t>{c.range, c.range}));
  }
}

// --- Resting ----------------------------------------------------------------------------

TEST_F(BattleAITest, AWoundedFighterRestsWithCommand222AndAnEmptyGauge) {
  Battle();
  F().aiMode = 3;  // no first draw
  F().curHp = 9;   // 100 div 10 = 10 > 0 + 1
  ASSERT_TRUE(WantsRest(kNpc));
  AIThinkStep(kNpc);
  EXPECT_TRUE(Asked(222, 1, kNpc));
  EXPECT_EQ(F().actionGauge, 0);
  EXPECT_EQ(F().actionSubState, 0);
  EXPECT_EQ(AskedBattleCommands().size(), 1u) << "a rest ends the step";

  // Kinds 44001, 44002, 44008 and every fighter of war kind 19 lose the step.
  for (auto [warKind, kind] : {std::pair{3, 44001}, {3, 44002}, {3, 44008}, {19, 700}}) {
    SCOPED_TRACE(kind);
    Battle(static_cast<uint8_t>(warKind));
    F().characterId = kind;
    F().curHp = 9;
    F().aiMode = 3;
    AIRest(kNpc);
    EXPECT_TRUE(AskedBattleCommands().empty());
    EXPECT_EQ(F().actionGauge, 35);
  }
}

TEST_F(BattleAITest, RestingNeedsFewHitPointsAndNeverDividesByZero) {
  struct Case {
    int32_t kind, hp, maxHp;
    uint8_t aiMode;
    std::vector<int32_t> draws;
    bool rests;
  } cases[] = {
      {700, 9, 100, 3, {0}, true},           // 1 < 10
      {700, 9, 100, 3, {8}, true},           // 9 < 10
      {700, 10, 100, 3, {8}, false},         // 9 < 9 fails
      {700, 9, 100, 0, {1, 0}, false},       // the first draw of 6 must be 0
      {700, 9, 100, 0, {0, 0}, true},
      {700, -1, 100, 3, {0}, false},         // divisor 0
      {700, -50, 100, 3, {0}, false},        // divisor below 0
      {38179, 0, 100, 3, {0}, false},        {48004, 0, 100, 3, {0}, false},
      {44005, 0, 100, 3, {0}, false},        {44010, 0, 100, 3, {0}, false},
      {41395, 0, 100, 3, {0}, false},        {40500, 0, 100, 3, {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.hp << "/" << c.maxHp);
    Battle();
    F().characterId = c.kind;
    F().curHp = c.hp;
    F().maxHp = c.maxHp;
    F().aiMode = c.aiMode;
    character_test::QueueProgramRandom(c.draws);
    EXPECT_EQ(WantsRest(kNpc), c.rests);
  }
  for (int32_t status : {2, 8}) {
    Battle();
    F().curHp = 0;
    F().aiMode = 3;
    F().status[static_cast<size_t>(status)] = 1;
    EXPECT_FALSE(WantsRest(kNpc)) << status;
  }
}

TEST_F(BattleAITest, TheOwnCompanionLetsItsOwnerRest) {
  TVH_Fight& f = Battle();
  Human& companion = F();
  companion.characterId = 38179;
  companion.ownerId = kLocalId;
  companion.ownerSlot = 0;
  f.sideA[0].actionGauge = 35;
  ASSERT_TRUE(CompanionWantsRest(kNpc));
  AIThinkStep(kNpc);
  EXPECT_TRUE(Asked(222, 0, 0));
  EXPECT_EQ(f.sideA[0].actionSubState, 0);
  EXPECT_EQ(f.sideA[0].actionGauge, 0);
  EXPECT_EQ(companion.actionGauge, 0);

  // Confused: a small chance, and only while the owner is badly hurt; an
  // owner below -1 hit points never rests.
  f.sideA[0].status[10] = 1;
  Role->Essence = Role->MaxEssence = Role->Spirit = Role->MaxSpirit = 100;
  f.sideA[0].curHp = 9;
  f.BuildCombinedList();
  character_test::QueueProgramRandom({0, 0, 0});
  EXPECT_TRUE(CompanionWantsRest(kNpc));
  character_test::QueueProgramRandom({1});
  EXPECT_FALSE(CompanionWantsRest(kNpc));
  Role->Essence = 19;  // below a fifth
  character_test::QueueProgramRandom({0, 0, 0});
  EXPECT_FALSE(CompanionWantsRest(kNpc));
  Role->Essence = 100;
  f.sideA[0].curHp = -3;
  f.BuildCombinedList();
  character_test::QueueProgramRandom({0, 0, 0});
  EXPECT_FALSE(CompanionWantsRest(kNpc));
}

// --- The target -------------------------------------------------------------------------

TEST_F(BattleAITest, TiesKeepTheLaterEntryUpwardsAndTheEarlierDownwards) {
  TVH_Fight& f = Battle();
  Npc(1, kRowKind, 10, 14).camp = 3;  // distance 4
  Npc(2, kRowKind, 14, 10).camp = 3;  // distance 4
  f.BuildCombinedList();
  int32_t d = 0;
  EXPECT_EQ(AIChooseTarget(kNpc, d), Combined(2));
  EXPECT_EQ(d, 4);
  EXPECT_EQ(F().lastTargetClass, 2);

  // The downward walk of kind 44001 ends at the first side-A entry it
  // passes once it has a target.
  F().characterId = 44001;
  F().targetIndex = -1;
  Player(1, 10, 20);         // distance 10: passed, and the walk ends
  Put(f.sideA[0], 10, 12);  // distance 2, never reached
  f.BuildCombinedList();
  EXPECT_EQ(AIChooseTarget(kNpc, d), Combined(1));
  EXPECT_EQ(d, 4);
}

TEST_F(BattleAITest, WhomTheChoiceTakes) {
  struct Case {
    const char* name;
    std::function<void(TVH_Fight&)> arrange;
    int32_t target;
  } cases[] = {
      {"the nearest enemy", [](TVH_Fight&) {}, 1},
      {"knock-out mode 1 passes over 1 hit point",
       [](TVH_Fight& f) {
         f.endRules[0].ruleMode = 1;
         f.sideA[1].curHp = 1;
       },
       2},
      {"a fallen, hidden or same-camp entry is passed over",
       [](TVH_Fight& f) {
         f.sideA[1].placement = 1;
         f.sideA[2].camp = 2;
       },
       0},
      {"camp 0 fights nobody", [](TVH_Fight&) { F().camp = 0; }, -1},
      {"AI mode 1 takes the weakest in sight",
       [](TVH_Fight& f) {
         F().aiMode = 1;
         f.sideA[0].curHp = 5;
       },
       0},
      {"AI mode 2 takes the strongest in sight",
       [](TVH_Fight& f) {
         F().aiMode = 2;
         f.sideA[1].curHp = 50;
         f.sideA[2].curHp = 500;
       },
       2},
      {"a siege fighter counts as eight cells nearer",
       [](TVH_Fight& f) { f.sideA[0].characterId = 50001; },
       0},
      {"sight 3 sees nobody", [](TVH_Fight&) { F().aiParams[kSightRange] = 3; }, -1},
      {"seeking nothing", [](TVH_Fight&) { F().aiParams[kSeeksTargets] = 0; }, -1},
      {"chase range 3", [](TVH_Fight&) { F().aiParams[kChaseRange] = 3; }, -1},
      {"the remembered target when none is in sight",
       [](TVH_Fight&) {
         F().aiParams[kSightRange] = 3;
         F().targetIndex = 2;
         F().lastTargetClass = 1;
       },
       2},
      {"a fallen remembered target is forgotten",
       [](TVH_Fight& f) {
         f.sideA[2].fallen = 1;
         F().targetIndex = 2;
         F().lastTargetClass = 1;
       },
       -1},
      {"war kind 3 on map 19002 goes for the tally",
       [](TVH_Fight& f) {
         f.warKind = 3;
         f.battleMapId = 19002;
         f.sideA[0].holdsTally = 1;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TVH_Fight& f = Battle();
    Player(1, 10, 14);  // distance 4
    Player(2, 10, 16);  // distance 6
    Put(f.sideA[0], 10, 19);  // the local fighter at distance 9
    c.arrange(f);
    f.BuildCombinedList();
    int32_t d = 0;
    EXPECT_EQ(AIChooseTarget(kNpc, d), c.target);
  }
}

TEST_F(BattleAITest, Kind60442GoesFor60445FromAfarAndFightsNearIt) {
  TVH_Fight& f = Battle();
  Player(1, 10, 12);
  Human& leader = Npc(1, 60445, 10, 25);  // 15 cells from the fighter
  leader.camp = 2;
  F().characterId = 60442;
  f.BuildCombinedList();
  int32_t d = 0;
  EXPECT_EQ(AIChooseTarget(kNpc, d), Combined(1));
  EXPECT_EQ(d, 15);
  EXPECT_EQ(F().aiParams[kPassive], 1);
  EXPECT_EQ(f.aiBlocks[kNpc][kPassive], 1);
  // Walking towards it, it begins no action.
  F().targetIndex = Combined(1);
  F().lastTargetClass = 2;
  ClearAskedBattleCommands();
  AIThinkStep(kNpc);
  EXPECT_FALSE(Asked(215, 1, kNpc));

  Put(F(), 10, 10);
  Put(leader, 10, 17);  // 7 cells
  f.BuildCombinedList();
  EXPECT_EQ(AIChooseTarget(kNpc, d), 1);
  EXPECT_EQ(F().aiParams[kPassive], 0);
  EXPECT_EQ(f.aiBlocks[kNpc][kPassive], 0);
}

TEST_F(BattleAITest, TheNearestEnemyObjectOtherThanATrap) {
  TVH_Fight& f = Battle();
  f.objectCount = 4;
  auto object = [&](int32_t i, uint16_t kind, int32_t row, int32_t col, uint8_t camp) -> TBattleObject& {
    TBattleObject& o = f.objects[static_cast<size_t>(i)];
    o.inUse = 1;
    o.kind = kind;
    o.anchorRow = static_cast<uint16_t>(row);
    o.anchorCol = static_cast<uint16_t>(col);
    o.ownerCamp = camp;
    return o;
  };
  object(0, 46005, 10, 11, 1);  // a trap
  object(1, 40000, 10, 12, 2);  // own side
  object(2, 40000, 10, 15, 1);
  object(3, 40000, 15, 10, 1);  // as near: the later wins
  int32_t d = 0;
  EXPECT_EQ(AIChooseObjectTarget(kNpc, d), 3);
  EXPECT_EQ(d, 5);
  EXPECT_EQ(F().lastTargetClass, 3);

  f.objects[3].state = 2;  // destroyed: remembered, it is forgotten
  F().targetIndex = 3;
  EXPECT_EQ(AIChooseObjectTarget(kNpc, d), -1);
  EXPECT_EQ(F().targetIndex, -1);
  F().aiParams[kChaseRange] = 4;
  EXPECT_EQ(AIChooseObjectTarget(kNpc, d), -1) << "beyond the chase range";
}

// --- Acting or walking ------------------------------------------------------------------

TEST_F(BattleAITest, RangeShapeZeroActsFromOneToTheEngageRangeAndWalksOtherwise) {
  struct Case {
    int32_t col;  // the enemy's column; the fighter stands on (10, 10)
    bool acts;
  } cases[] = {{13, false}, {12, true}, {11, true}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    TVH_Fight& f = Battle();
    Player(1, 10, c.col);
    f.BuildCombinedList();
    AIThinkStep(kNpc);
    EXPECT_EQ(Asked(215, 1, kNpc), c.acts);
    EXPECT_EQ(F().actionState == 2, c.acts);
    EXPECT_EQ(F().targetIndex, 1);
    if (c.acts) {
      EXPECT_EQ(F().actionGauge, 0);
      EXPECT_EQ(F().actionPhase, 1);
      EXPECT_EQ(F().targetX, c.col);
      EXPECT_EQ(F().target2X, c.col);
      EXPECT_EQ(F().moveCode, TVH_Fight::BasicAttackMove(true, 0));
    }
  }
}

TEST_F(BattleAITest, AnotherRangeShapeActsOnlyAlongItsRowOrColumn) {
  for (auto [row, col, acts] : {std::tuple{10, 12, true}, {12, 10, true}, {11, 11, false}}) {
    SCOPED_TRACE(testing::Message() << row << "," << col);
    TVH_Fight& f = Battle();
    Player(1, row, col);
    f.BuildCombinedList();
    F().actionLevel = 3;
    F().targetIndex = 1;  // remembered from the last step
    F().lastTargetClass = 1;
    int32_t d = 2;
    AIActOnTarget(kNpc, 1, d);
    EXPECT_EQ(Asked(215, 1, kNpc), acts);
  }
}

TEST_F(BattleAITest, AFighterAlreadyActingTurnsAndResendsItsAction) {
  TVH_Fight& f = Battle();
  Player(1, 10, 12);
  f.BuildCombinedList();
  F().actionState = 4;
  F().moveCode = 123456;
  F().facing = 3;
  int32_t d = 2;
  AIActOnTarget(kNpc, 1, d);
  EXPECT_TRUE(Asked(215, 1, kNpc));
  EXPECT_EQ(F().moveCode, 123456) << "no new action";
  EXPECT_EQ(F().facing, TVH_Fight::DirectionTo(f.sideA[1].drawX, f.sideA[1].drawY, 3, F().drawX, F().drawY));

  ClearAskedBattleCommands();
  F().actionState = 1;  // walking: turns, sends nothing
  AIActOnTarget(kNpc, 1, d);
  EXPECT_TRUE(AskedBattleCommands().empty());
}

TEST_F(BattleAITest, HoldingOrRootedFightersNeitherApproachNorWander) {
  for (Field field : {kHoldPosition, kRooted}) {
    for (bool withTarget : {true, false}) {
      SCOPED_TRACE(testing::Message() << int(field) << " " << withTarget);
      TVH_Fight& f = Battle();
      if (withTarget) Player(1, 10, 16);
      f.BuildCombinedList();
      F().aiParams[kWanderWhenIdle] = 1;
      F().aiParams[field] = 1;
      AIThinkStep(kNpc);
      EXPECT_TRUE(AskedBattleCommands().empty());
      EXPECT_EQ(F().cellX, 10);
      EXPECT_EQ(F().cellY, 10);
    }
  }
}

TEST_F(BattleAITest, AnApproachAimsNextToTheTarget) {
  TVH_Fight& f = Battle();
  Player(1, 10, 16);
  f.BuildCombinedList();
  // r1 = 2 (column + 1), r2 = 0 (row - 1); then the mover steps one cell
  // each way towards (9, 17).
  auto draws = std::make_shared<int32_t>(0);
  SetProgramRandomHook([draws](int32_t) {
    const int32_t n = (*draws)++;
    return n == 0 ? 2 : n == 1 ? 0 : 1;
  });
  int32_t d = 6;
  F().targetIndex = -1;
  F().lastTargetClass = 1;
  AIActOnTarget(kNpc, 1, d);
  EXPECT_TRUE(Asked(212, 1, kNpc));
  EXPECT_EQ(F().cellX, 11);
  EXPECT_EQ(F().cellY, 9);
}

TEST_F(BattleAITest, GuardsNeverAttackAndWalkUpTheirMoveRange) {
  TVH_Fight& f = Battle(14, 1713400);
  F().characterId = 60725;
  F().aiParams[kWanderWhenIdle] = 1;
  Put(F(), 20, 10);
  Player(1, 20, 11);  // next to it
  f.BuildCombinedList();
  SetProgramRandomHook([](int32_t range) { return range > 1 ? 1 : 0; });
  EXPECT_TRUE(Thinks());
  EXPECT_EQ(F().targetIndex, -1);
  EXPECT_FALSE(Asked(215, 1, kNpc));
  EXPECT_TRUE(Asked(212, 1, kNpc));
  EXPECT_EQ(F().cellY, 19) << "up towards row 17";
  EXPECT_EQ(F().cellX, 10);
}

TEST_F(BattleAITest, WanderingStaysWithinTheMoveRange) {
  for (int32_t kind : {700, 50001}) {
    SCOPED_TRACE(kind);
    TVH_Fight& f = Battle();
    F().characterId = kind;
    F().aiParams[kWanderWhenIdle] = 1;
    Put(F(), 20, 20);
    f.BuildCombinedList();
    // Row: 2 steps down; column: 2 steps right; the mover then steps one
    // cell each way towards the cell.
    auto draws = std::make_shared<int32_t>(0);
    const int32_t wanderDraws = kind == 50001 ? 2 : 4;
    SetProgramRandomHook([draws, wanderDraws](int32_t) { return (*draws)++ < wanderDraws ? 2 : 1; });
    AIWander(kNpc);
    EXPECT_EQ(F().cellY, kind == 50001 ? 20 : 21);
    EXPECT_EQ(F().cellX, 21);
  }
}

// --- The command and the move -----------------------------------------------------------

TEST_F(BattleAITest, TheNpcValuesPickTheBasicCommand) {
  struct Case {
    uint16_t a, b, c;
    int32_t kind;
    uint8_t command;
    int32_t move;
  } cases[] = {
      {5, 1, 1, 700, 5, 800901},   {1, 1, 5, 700, 4, 801401},   {1, 5, 1, 700, 2, 0},
      {0, 0, 0, 700, 2, 0},        {0, 0, 0, 60000, 4, 801401}, {1, 5, 1, 60000, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.kind);
    ClearRow();
    Put16(109, c.a);
    Put16(119, c.b);
    Put16(121, c.c);
    Row()[81] = 3;  // the weapon class of the basic attack
    TVH_Fight& f = Battle();
    F().characterId = c.kind;
    Player(1, 10, 12);
    f.BuildCombinedList();
    int32_t d = 2;
    AIActOnTarget(kNpc, 1, d);
    EXPECT_EQ(F().actionState, c.command);
    EXPECT_EQ(F().moveCode, c.move != 0 ? c.move : TVH_Fight::BasicAttackMove(true, 3));
  }
}

TEST_F(BattleAITest, TheSpecialSearchTriesTheNpcSkillsAndFallsBackToTheBasicMove) {
  CreateGlobal(StageLifetime(), KFManager, "KFManager");
  // Skill 1201 is a proper special (byte 4 = 1); 1202 is not.
  KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes({{.id = 1201, .battleByte = 1}, {.id = 1202}}));
  struct Case {
    uint16_t first, second, third;
    int32_t move;  // 0: the basic attack
    uint8_t tries;
  } cases[] = {
      {1201, 0, 0, 120100, 0},
      {1202, 1201, 0, 120100, 1},
      {1202, 0, 1202, 0, 2},       // an empty slot tries the first again
      {1202, 0, 1201, 120100, 2},
      {1202, 1202, 1202, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    ClearRow();
    Put16(123, c.first);
    Put16(127, c.second);
    Put16(131, c.third);
    TVH_Fight& f = Battle();
    Player(1, 10, 12);
    f.BuildCombinedList();
    F().aiParams[kPreferredCommand] = 3;
    int32_t d = 2;
    AIActOnTarget(kNpc, 1, d);
    if (c.move != 0) {
      EXPECT_EQ(F().actionState, 3);
      EXPECT_EQ(F().moveCode / 100, c.move / 100);
      EXPECT_EQ(F().targetX, 10) << "a special starts on the fighter's own cell";
      EXPECT_EQ(F().target2X, 12);
    } else {
      EXPECT_EQ(F().actionState, 2);
      EXPECT_EQ(F().moveCode, TVH_Fight::BasicAttackMove(true, 0));
    }
    EXPECT_EQ(F().skillTry, c.tries);
    EXPECT_TRUE(Asked(215, 1, kNpc));
  }
}

}  // namespace battle_ai_test
