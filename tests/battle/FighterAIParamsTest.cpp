// The behaviour block of computer-controlled fighters: the defaults, the
// engage range from the NPC record, the war-kind and battle-map presets,
// the kind table (first match), the AI-mode presets and war kind 29's wide
// sight; bytes 13..31 and bad indexes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "BattleEndWorld.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH_Fight.h"
#include "world/npcs/NpcTable.h"
#include "world/role/Tqo_Role.h"

namespace fighter_ai_params_test {

using Block = std::array<uint8_t, fighter_ai::kWrittenBytes>;
// The defaults with the engage range of an NPC record whose value at 73
// lies below 10000 (an empty record): 1.
constexpr Block kPlain = {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};
constexpr int32_t kRowKind = 700;  // the kind whose NPC row the tests fill
constexpr uint8_t kFill = 0xC3;    // the pattern of bytes 13..31

class FighterAIParamsTest : public battle_end_test::BattleEndWorld {
 protected:
  FighterAIParamsTest() { ClearRow(); }

  // A battle of war kind `warKind` on battle map `map`, with side-B slot
  // `slot` holding kind `kind` whose NPC row is kind 700's.
  Human& Fighter(int32_t kind, uint8_t warKind = 1, int32_t map = 0, int32_t slot = 5) {
    if (VH_Fight) VH->LeaveBattle();
    TVH_Fight& f = Enter(warKind, map);
    for (auto& block : f.aiBlocks) block.fill(kFill);
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.characterId = kind;
    h.npcIndex = NpcIndexOf(kRowKind);
    return h;
  }
  static Block Head(int32_t slot = 5) {
    Block b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = VH_Fight->aiBlocks[static_cast<size_t>(slot)][i];
    return b;
  }
  static Block With(Block b, std::initializer_list<std::pair<fighter_ai::Field, uint8_t>> changes) {
    for (auto [field, value] : changes) b[field] = value;
    return b;
  }

  static uint8_t* Row() { return NpcTable[NpcIndexOf(kRowKind)].Bytes; }
  static void ClearRow() {
    for (size_t at = 73; at <= 134; ++at) Row()[at] = 0;
  }
  static void Put16(size_t at, uint16_t v) {
    Row()[at] = static_cast<uint8_t>(v);
    Row()[at + 1] = static_cast<uint8_t>(v >> 8);
  }
  static void Put32(size_t at, uint32_t v) {
    Put16(at, static_cast<uint16_t>(v));
    Put16(at + 2, static_cast<uint16_t>(v >> 16));
  }
  // The fifteen attributes summing to 15 * average + extra (extra < 15
  // leaves the average) and the three skill levels likewise.
  static void Averages(uint16_t attribute, uint16_t extraAttribute, uint16_t level, uint16_t extraLevel) {
    for (int i = 0; i < 15; ++i) Put16(93 + 2 * static_cast<size_t>(i), attribute);
    Put16(93, static_cast<uint16_t>(attribute + extraAttribute));
    for (size_t at : {125u, 129u, 133u}) Put16(at, level);
    Put16(125, static_cast<uint16_t>(level + extraLevel));
  }
};

// --- Steps 1 and 2: defaults and the NPC record -----------------------------------------

TEST_F(FighterAIParamsTest, APlainNpcGetsTheDefaultsAndItsReachValuePicksEngageOneOrTwo) {
  struct Case {
    uint32_t reach;
    uint8_t engage;
  } cases[] = {{0, 1}, {9999, 1}, {10000, 2}, {0xFFFFFFFF, 2}};
  for (const Case& c : cases) {
    Put32(73, c.reach);
    Averages(10, 0, 20, 0);  // low skill levels
    Fighter(kRowKind);
    InitFighterAI(5);
    EXPECT_EQ(Head(), With(kPlain, {{fighter_ai::kEngageRange, c.engage}})) << c.reach;
  }
}

TEST_F(FighterAIParamsTest, StrongAttributesAndSkillsTakeTheEngageRangeFromTheNpcLevelBand) {
  struct Case {
    uint16_t attribute, extraAttribute, level, extraLevel;
    uint32_t reach;
    uint8_t engage;
  } cases[] = {
      {30, 0, 130, 0, 0, 5},     {30, 0, 130, 0, 20000, 5}, {29, 14, 130, 0, 0, 1},   {29, 14, 200, 0, 20000, 2},
      {29, 14, 1000, 0, 0, 1},   {30, 0, 129, 2, 0, 1},     {30, 0, 159, 0, 0, 5},    {30, 0, 160, 0, 0, 6},
      {30, 0, 169, 2, 0, 6},     {30, 0, 170, 0, 0, 7},     {31, 0, 180, 0, 0, 8},    {65535, 0, 65535, 0, 0, 8},
  };
  for (const Case& c : cases) {
    Put32(73, c.reach);
    Averages(c.attribute, c.extraAttribute, c.level, c.extraLevel);
    Fighter(kRowKind);
    InitFighterAI(5);
    EXPECT_EQ(Head(), With(kPlain, {{fighter_ai::kEngageRange, c.engage}}))
        << c.attribute << "+" << c.extraAttribute << " " << c.level << "+" << c.extraLevel;
  }
}

TEST_F(FighterAIParamsTest, AnNpcIndexOutsideTheTableReadsAsAnEmptyRecord) {
  Put32(73, 50000);
  Averages(40, 0, 200, 0);
  for (int32_t index : {-1, 0, static_cast<int32_t>(NpcCount) + 1, 10000, 10001, 1 << 30}) {
    Human& h = Fighter(kRowKind);
    h.npcIndex = index;
    InitFighterAI(5);
    EXPECT_EQ(Head(), kPlain) << index;
  }
  Fighter(kRowKind);  // the row itself gives 8
  InitFighterAI(5);
  EXPECT_EQ(Head()[fighter_ai::kEngageRange], 8);
}

TEST_F(FighterAIParamsTest, OnlyBytesZeroToTwelveAreWrittenAndTheFighterIsNotCopied) {
  Human& h = Fighter(kRowKind);
  h.aiParams.fill(0x11);
  InitFighterAI(5);
  const auto& block = VH_Fight->aiBlocks[5];
  EXPECT_EQ(Head(), kPlain);
  for (size_t i = fighter_ai::kWrittenBytes; i < block.size(); ++i) EXPECT_EQ(block[i], kFill) << i;
  for (size_t s : {4u, 6u}) EXPECT_EQ(VH_Fight->aiBlocks[s][0], kFill) << "another slot " << s;
  std::array<uint8_t, 32> copy;
  copy.fill(0x11);
  EXPECT_EQ(h.aiParams, copy) << "the caller copies the block";
}

TEST_F(FighterAIParamsTest, ASlotOutsideSideBOrNoBattleChangesNothing) {
  Fighter(kRowKind);
  std::array<uint8_t, 32> untouched;
  untouched.fill(kFill);
  for (int32_t slot : {-1, 250, 1000}) {
    InitFighterAI(slot);
    for (const auto& block : VH_Fight->aiBlocks) ASSERT_EQ(block, untouched) << slot;
  }
  VH->LeaveBattle();
  InitFighterAI(5);  // no battle: nothing to write
}

// --- Steps 3 and 4: war kinds and battle maps --------------------------------------------

TEST_F(FighterAIParamsTest, WarKindAndBattleMapPresets) {
  using namespace fighter_ai;
  struct Case {
    int32_t kind;
    uint8_t warKind;
    int32_t map;
    Block head;
    uint8_t modeBefore, modeAfter;
  } cases[] = {
      {58058, 13, 0, {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, 3, 1},
      {58072, 13, 0, {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, 0, 1},
      {58097, 13, 0, {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, 0, 1},
      {58060, 13, 0, kPlain, 0, 0},
      {58058, 14, 0, kPlain, 0, 0},
      {57017, 13, 0, {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 100}, 0, 0},
      {57016, 13, 0, kPlain, 0, 0},
      {60701, 14, 211600, With(kPlain, {{kHoldPosition, 1}, {kPassive, 1}}), 0, 0},
      {60701, 14, 211601, kPlain, 0, 0},
      {60725, 14, 1713400, With(kPlain, {{kPassive, 1}}), 0, 0},
      {60734, 14, 1713400, With(kPlain, {{kPassive, 1}}), 0, 0},
      {60735, 14, 1713400, With(kPlain, {{kEngageRange, 5}, {kSightRange, 40}, {kChaseRange, 30}}), 0, 0},
      {60738, 19, 1713400, kPlain, 0, 0},
      // Mode 0 replaces mode 3, whose preset then does not apply.
      {58136, 14, 0, With(kPlain, {{kHoldPosition, 1}, {kEngageRange, 8}}), 3, 0},
      {58143, 14, 5, With(kPlain, {{kHoldPosition, 1}, {kEngageRange, 8}}), 0, 0},
      {60853, 19, 0, With(kPlain, {{kHoldPosition, 1}, {kPassive, 1}}), 0, 0},
      {60880, 19, 0, {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 100}, 0, 0},
      {60880, 14, 0, kPlain, 0, 0},
  };
  for (const Case& c : cases) {
    Human& h = Fighter(c.kind, c.warKind, c.map);
    h.aiMode = c.modeBefore;
    InitFighterAI(5);
    EXPECT_EQ(Head(), c.head) << c.kind << " war kind " << int{c.warKind} << " map " << c.map;
    EXPECT_EQ(h.aiMode, c.modeAfter) << c.kind;
  }
}

TEST_F(FighterAIParamsTest, Kind58120InWarKind14EndsWithTheModeEightPreset) {
  Human& h = Fighter(58120, 14);
  InitFighterAI(5);
  EXPECT_EQ(h.aiMode, 8);
  EXPECT_EQ(Head(), (Block{20, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100}));
  Human& elsewhere = Fighter(58120, 13);
  InitFighterAI(5);
  EXPECT_EQ(elsewhere.aiMode, 0);
  EXPECT_EQ(Head(), kPlain);
}

// --- Step 5: the kind table -----------------------------------------------------------

TEST_F(FighterAIParamsTest, KindRowsApplyTheirSettingsAndTheFirstMatchEndsTheSearch) {
  using namespace fighter_ai;
  const Block inert = {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 100};
  struct Case {
    int32_t kind;
    int32_t map;
    Block head;
  } cases[] = {
      {42102, 0, With(kPlain, {{kHoldPosition, 1}, {kPassive, 1}})},
      {60882, 0, With(kPlain, {{kHoldPosition, 1}, {kPassive, 1}})},
      {44003, 0, With(kPlain, {{kHoldPosition, 1}, {kEngageRange, 17}})},
      {44999, 0, With(kPlain, {{kHoldPosition, 1}, {kEngageRange, 17}})},
      {41395, 0, With(kPlain, {{kHoldPosition, 1}, {kEngageRange, 17}})},
      // 44008 is left out of the held range and has its own row.
      {44008, 0, With(kPlain, {{kEngageRange, 6}, {kSightRange, 60}, {kChaseRange, 10}})},
      {60319, 0, With(kPlain, {{kSightRange, 60}, {kEngageRange, 5}, {kChaseRange, 30}})},
      {60320, 0, kPlain},
      {60455, 0, With(kPlain, {{kEngageRange, 5}})},
      {60330, 0, inert},
      {60445, 0, inert},
      {60677, 0, inert},
      {40117, 0, kPlain},  // no owner (the owned case is its own test)
      {38179, 0, With(kPlain, {{kEngageRange, 1}, {kSightRange, 30}})},
      {38286, 0, With(kPlain, {{kEngageRange, 2}, {kSightRange, 30}})},
      {39783, 0, With(kPlain, {{kEngageRange, 6}, {kSightRange, 30}, {kHoldPosition, 1}})},
      {60236, 0, With(kPlain, {{kEngageRange, 1}, {kSightRange, 30}, {kPassive, 1}})},
      {60237, 0, With(kPlain, {{kEngageRange, 1}, {kSightRange, 30}, {kPassive, 1}})},
      {60444, 0, With(kPlain, {{kEngageRange, 1}, {kSightRange, 30}, {kPassive, 1}})},
      {60443, 0, With(kPlain, {{kEngageRange, 8}, {kSightRange, 10}})},
      {44001, 0, With(kPlain, {{kEngageRange, 3}, {kSightRange, 60}, {kChaseRange, 10}})},
      {44002, 0, With(kPlain, {{kEngageRange, 3}, {kSightRange, 60}, {kChaseRange, 10}})},
      {47001, 0, With(kPlain, {{kEngageRange, 1}, {kSightRange, 40}, {kChaseRange, 10}})},
      {49999, 0, With(kPlain, {{kEngageRange, 1}, {kSightRange, 40}, {kChaseRange, 10}})},
      {22074, 0, With(kPlain, {{kEngageRange, 12}, {kSightRange, 13}, {kWanderWhenIdle, 0}, {kChaseRange, 30}})},
      {22076, 0, With(kPlain, {{kEngageRange, 12}, {kSightRange, 15}, {kWanderWhenIdle, 0}, {kChaseRange, 30}})},
      {22082, 0, With(kPlain, {{kEngageRange, 12}, {kSightRange, 14}, {kWanderWhenIdle, 0}, {kChaseRange, 30}})},
      {22085, 0, With(kPlain, {{kEngageRange, 12}, {kSightRange, 14}, {kWanderWhenIdle, 0}, {kChaseRange, 30}})},
      {22077, 0, With(kPlain, {{kEngageRange, 10}, {kSightRange, 15}, {kWanderWhenIdle, 0}, {kChaseRange, 30}})},
      {22090, 0, With(kPlain, {{kEngageRange, 10}, {kSightRange, 15}, {kWanderWhenIdle, 0}, {kChaseRange, 30}})},
      {22091, 0, With(kPlain, {{kSightRange, 40}, {kChaseRange, 20}})},
      {22108, 0, With(kPlain, {{kSightRange, 40}, {kChaseRange, 20}})},
      {22109, 0, kPlain},
      // Structure fighters by battle map; elsewhere and the rest of 50001..50999 keep the block.
      {50001, 990200, With(kPlain, {{kEngageRange, 25}, {kSightRange, 25}, {kChaseRange, 25}})},
      {50003, 990300, With(kPlain, {{kEngageRange, 20}, {kSightRange, 22}, {kChaseRange, 22}})},
      {50002, 990200, With(kPlain, {{kEngageRange, 23}, {kSightRange, 23}, {kChaseRange, 23}})},
      {50002, 990300, With(kPlain, {{kEngageRange, 20}, {kSightRange, 20}, {kChaseRange, 20}})},
      {50001, 990000, kPlain},
      {50500, 990200, kPlain},
  };
  for (const Case& c : cases) {
    Fighter(c.kind, 1, c.map);
    InitFighterAI(5);
    EXPECT_EQ(Head(), c.head) << c.kind << " map " << c.map;
  }
}

TEST_F(FighterAIParamsTest, Kinds39035To39037StopSeekingWaitForAStatusAndMoveTwo) {
  for (int32_t kind : {39035, 39037}) {
    Human& h = Fighter(kind);
    h.moveRange = 6;
    InitFighterAI(5);
    EXPECT_EQ(Head(), With(kPlain, {{fighter_ai::kSeeksTargets, 0}, {fighter_ai::kStatusGate, 1}})) << kind;
    EXPECT_EQ(h.moveRange, 2) << kind;
  }
  Human& other = Fighter(39038);
  other.moveRange = 6;
  InitFighterAI(5);
  EXPECT_EQ(other.moveRange, 6) << "no other kind's move range is written";
}

TEST_F(FighterAIParamsTest, OwnedWildHorsesHoldAndWaitForAStatus) {
  using namespace fighter_ai;
  Human& h = Fighter(40122);
  h.ownerId = 4711;
  InitFighterAI(5);
  EXPECT_EQ(Head(), With(kPlain, {{kHoldPosition, 1}, {kEngageRange, 2}, {kStatusGate, 1}}));
}

TEST_F(FighterAIParamsTest, ACompanionThatDoesNotFollowKeepsTheRecordsValues) {
  Put32(73, 10000);  // engage 2 from the record
  for (int32_t kind : {60236, 60237}) {
    Human& h = Fighter(kind);
    h.noFollow = 1;
    InitFighterAI(5);
    EXPECT_EQ(Head(), With(kPlain, {{fighter_ai::kEngageRange, 2}})) << kind;
  }
}

TEST_F(FighterAIParamsTest, TheBoundCompanionsEngageRangeIsTheBandOfTheOwnSpecialSkillsLevel) {
  constexpr int32_t kBound = 38520, kSkill = 3001;
  Role->ArtCount = 1;
  Role->Arts[0].SkillId = kSkill;
  struct Case {
    uint8_t count;       // button 3's entries; the last one holds the skill
    uint16_t level;      // the own level of the skill
    uint8_t engage;
  } cases[] = {{1, 0, 1}, {1, 3, 2}, {16, 9, 4}, {5, 33, 6}, {5, 129, 8}, {5, 1000, 8}, {0, 129, 1}, {17, 129, 1},
               {255, 129, 1}};
  for (const Case& c : cases) {
    Fighter(kBound);
    TableStructure& button = VH_Fight->buttons[3];
    button.entryCount = c.count;
    for (auto& entry : button.entries) entry.skillId = 9999;  // a skill the character lacks
    if (c.count >= 1 && c.count <= 16) button.entries[c.count].skillId = kSkill;
    Role->Arts[0].Level = c.level;
    InitFighterAI(5);
    EXPECT_EQ(Head(), With(kPlain, {{fighter_ai::kEngageRange, c.engage}}))
        << int{c.count} << " " << c.level;
  }
  // A skill id that is no skill number reads level 0.
  Fighter(kBound);
  VH_Fight->buttons[3].entryCount = 1;
  VH_Fight->buttons[3].entries[1].skillId = kSkill + 65536;
  Role->Arts[0].Level = 129;
  InitFighterAI(5);
  EXPECT_EQ(Head()[fighter_ai::kEngageRange], 1);
}

// --- Step 7: AI modes; step 8: war kind 29 ------------------------------------------------

TEST_F(FighterAIParamsTest, AiModePresets) {
  struct Case {
    uint8_t mode;
    Block head;
  } cases[] = {
      {0, kPlain},
      {1, kPlain},
      {2, {30, 1, 2, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}},
      {3, {5, 1, 1, 0, 0, 0, 0, 0, 1, 0, 8, 0, 100}},
      {4, {20, 1, 0, 0, 0, 1, 0, 0, 1, 0, 20, 0, 100}},
      {5, {4, 1, 1, 0, 0, 0, 0, 0, 1, 0, 4, 0, 100}},
      {6, {2, 1, 1, 0, 0, 0, 0, 0, 1, 1, 2, 0, 100}},
      {7, {20, 1, 0, 0, 0, 1, 0, 0, 0, 0, 20, 0, 100}},
      {8, {20, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100}},
      {9, kPlain},
      {255, kPlain},
  };
  for (const Case& c : cases) {
    Human& h = Fighter(kRowKind);
    h.aiMode = c.mode;
    InitFighterAI(5);
    EXPECT_EQ(Head(), c.head) << int{c.mode};
    EXPECT_EQ(h.aiMode, c.mode);
  }
  // Mode 6 lets a held kind walk again.
  Human& held = Fighter(42102);
  held.aiMode = 6;
  InitFighterAI(5);
  EXPECT_EQ(Head()[fighter_ai::kHoldPosition], 0);
  EXPECT_EQ(Head()[fighter_ai::kPassive], 1);
}

TEST_F(FighterAIParamsTest, ModeOneKeepsTheValuesOfTheEarlierSteps) {
  // War kind 13's escorts get mode 1 with their block, and it stays.
  Human& escort = Fighter(58066, 13);
  InitFighterAI(5);
  EXPECT_EQ(escort.aiMode, 1);
  EXPECT_EQ(Head(), (Block{35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}));
  // A kind row's values stay under mode 1.
  Human& companion = Fighter(38179);
  companion.aiMode = 1;
  InitFighterAI(5);
  EXPECT_EQ(Head(), With(kPlain, {{fighter_ai::kSightRange, 30}}));
}

TEST_F(FighterAIParamsTest, WarKind29AlwaysEndsWithSightAndChaseForty) {
  using namespace fighter_ai;
  struct Case {
    int32_t kind;
    uint8_t mode;
    Block head;
  } cases[] = {
      {kRowKind, 0, With(kPlain, {{kSightRange, 40}, {kChaseRange, 40}})},
      {42102, 0, With(kPlain, {{kSightRange, 40}, {kChaseRange, 40}, {kHoldPosition, 1}, {kPassive, 1}})},
      {60330, 0, {40, 0, 0, 0, 1, 1, 0, 0, 0, 0, 40, 0, 100}},
      {kRowKind, 8, {40, 0, 0, 0, 0, 1, 0, 0, 0, 0, 40, 0, 100}},
      {kRowKind, 3, {40, 1, 1, 0, 0, 0, 0, 0, 1, 0, 40, 0, 100}},
  };
  for (const Case& c : cases) {
    Human& h = Fighter(c.kind, 29);
    h.aiMode = c.mode;
    InitFighterAI(5);
    EXPECT_EQ(Head(), c.head) << c.kind << " mode " << int{c.mode};
  }
}

}  // namespace fighter_ai_params_test
