// The ultimate arts in a battle: their costs by level, the marked players'
// fixed table, the raising slot, the reduced-cost mode, the items' needs
// and the weapon categories the skill choice sends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BattleEndWorld.h"
#include "requests/UltimateSkillCategory.h"
#include "scene/BattleItemRequirements.h"
#include "session/TGameSession.h"
#include "world/role/Tqo_Role.h"
#include "world/battle/UltimateSkillCosts.h"

namespace ultimate_art_costs_test {

class UltimateArtCostsTest : public battle_end_test::BattleEndWorld {
 protected:
  UltimateArtCostsTest() { fight = &Enter(1); }
  Human& Own() { return fight->sideA[0]; }
  // The fighter has exactly `inner` inner power and the character exactly
  // `kill` killing spirit.
  void Hold(int32_t inner, int32_t kill) {
    Own().energy = inner;
    Role->KillingSpirit = kill;
  }
  // The art at `level` is allowed with exactly (inner, kill) and refused
  // with one point less of either.
  void ExpectCost(int32_t skill, uint16_t level, int32_t inner, int32_t kill) {
    Hold(inner, kill);
    EXPECT_EQ(UltimateSkillUseText(skill, level), "") << skill << " " << level;
    Hold(inner - 1, kill);
    EXPECT_EQ(UltimateSkillUseText(skill, level), "内力不足") << skill << " " << level;
    Hold(inner, kill - 1);
    EXPECT_EQ(UltimateSkillUseText(skill, level), "杀气不足") << skill << " " << level;
  }
  TVH_Fight* fight = nullptr;
};

TEST_F(UltimateArtCostsTest, TheCostParametersFollowTheArtsGroups) {
  struct Case {
    int32_t skill;
    uint16_t minimum;
    int32_t inner, perLevel, kill;
  } cases[] = {{5500, 150, 200, 80, 2000}, {5502, 150, 200, 80, 2000}, {5510, 150, 200, 80, 2000},
               {5522, 150, 200, 80, 2000}, {5529, 150, 200, 80, 2000}, {5503, 150, 225, 40, 1000},
               {5521, 150, 225, 40, 1000}, {5527, 150, 225, 40, 1000}, {5505, 150, 250, 20, 500},
               {5508, 150, 175, 80, 3000}, {5506, 600, 0, 0, 0},       {5511, 600, 0, 0, 0},
               {5520, 600, 0, 0, 0},       {1006, 600, 0, 0, 0},       {0, 600, 0, 0, 0}};
  for (const Case& c : cases) {
    const TUltimateSkillCostParams p = UltimateSkillCostParams(c.skill);
    EXPECT_EQ(p.MinimumLevel, c.minimum) << c.skill;
    EXPECT_EQ(p.BaseInner, c.inner) << c.skill;
    EXPECT_EQ(p.KillPerLevel, c.perLevel) << c.skill;
    EXPECT_EQ(p.BaseKill, c.kill) << c.skill;
  }
}

TEST_F(UltimateArtCostsTest, LevelsUpTo150CountAs150ButLevel0IsRefused) {
  Hold(100000, 1000000);
  EXPECT_EQ(UltimateSkillUseText(5505, 0), "等级不符");
  ExpectCost(5505, 150, 250, 500);
  ExpectCost(5505, 1, 250, 500);
  ExpectCost(5505, 151, 251, 520);
  ExpectCost(5500, 200, 250, 6000);
  ExpectCost(5508, 250, 275, 11000);
}

TEST_F(UltimateArtCostsTest, AnArtOutsideTheTableNeedsLevel600AndCostsNothing) {
  Hold(0, 0);
  EXPECT_EQ(UltimateSkillUseText(5506, 599), "等级不符");
  EXPECT_EQ(UltimateSkillUseText(5506, 600), "");
  EXPECT_EQ(UltimateSkillUseText(4000, 599), "等级不符");
  EXPECT_EQ(UltimateSkillUseText(4000, 600), "");
}

TEST_F(UltimateArtCostsTest, SlotTwentyThreeRaisesTheInnerPowerByFivePercent) {
  Role->EquipmentSlots[23] = 1;
  ExpectCost(5505, 150, 262, 500);
  ExpectCost(5500, 150, 210, 2000);
  Role->EquipmentSlots[23] = 0;
  Role->EquipmentSlots[22] = 1;
  ExpectCost(5505, 150, 250, 500);
}

TEST_F(UltimateArtCostsTest, EitherReducedCostSwitchDividesBothByTen) {
  for (int which : {1, 2}) {
    Session->ReducedCostFirst = which == 1;
    Session->ReducedCostSecond = which == 2;
    ExpectCost(5505, 150, 25, 50);
    ExpectCost(5500, 155, 20, 240);  // 205 and 2400
    Role->EquipmentSlots[23] = 1;
    ExpectCost(5505, 150, 26, 50);  // 262 first, then a tenth
    Role->EquipmentSlots[23] = 0;
  }
}

TEST_F(UltimateArtCostsTest, AMarkedPlayerPaysTheFixedTableFromLevel251) {
  Role->MarkedPlayer = true;
  ExpectCost(5508, 250, 275, 11000);  // the level formula still
  struct Case {
    int32_t skill;
    int32_t inner, kill, reducedInner, reducedKill;
  } cases[] = {{5508, 75, 11000, 8, 1100},    {5500, 100, 10000, 10, 1000}, {5529, 100, 10000, 10, 1000},
               {5503, 125, 5000, 13, 500},    {5527, 125, 5000, 13, 500},   {5505, 150, 2500, 15, 250}};
  for (const Case& c : cases) {
    Session->ReducedCostFirst = 0;
    ExpectCost(c.skill, 251, c.inner, c.kill);
    ExpectCost(c.skill, 600, c.inner, c.kill);
    Session->ReducedCostFirst = 1;
    ExpectCost(c.skill, 251, c.reducedInner, c.reducedKill);
  }
  Session->ReducedCostFirst = 0;
  Role->EquipmentSlots[23] = 1;
  ExpectCost(5505, 251, 157, 2500);
}

TEST_F(UltimateArtCostsTest, AMarkedPlayerUsesTheOtherArtsFreelyFromLevel251) {
  Role->MarkedPlayer = true;
  Hold(0, 0);
  for (int32_t skill : {5506, 5511, 5515, 5520, 5499, 5530, 1006})
    EXPECT_EQ(UltimateSkillUseText(skill, 251), "") << skill;
  EXPECT_EQ(UltimateSkillUseText(5511, 250), "等级不符");
}

TEST_F(UltimateArtCostsTest, BothValuesShortGiveTheKillingSpiritText) {
  Hold(0, 0);
  EXPECT_EQ(UltimateSkillUseText(5505, 150), "杀气不足");
  Role->MarkedPlayer = true;
  EXPECT_EQ(UltimateSkillUseText(5505, 300), "杀气不足");
}

TEST_F(UltimateArtCostsTest, OutsideABattleEveryArtIsAllowed) {
  Hold(0, 0);
  VH->LeaveBattle();
  ASSERT_EQ(VH_Fight, nullptr);
  EXPECT_EQ(UltimateSkillUseText(5505, 0), "");
  EXPECT_EQ(UltimateSkillUseText(5505, 150), "");
  EXPECT_EQ(SkillItemRequirementText(58605), "");
}

TEST_F(UltimateArtCostsTest, TheItemsReducedModeLowersOnlyTheirInnerPower) {
  struct Case {
    uint16_t item;
    int32_t inner, kill;
  } cases[] = {{58603, 250, 10000}, {58604, 300, 15000}, {58605, 350, 20000}, {58635, 350, 20000}, {58633, 250, 10000}, {58634, 300, 15000}};
  for (bool reduced : {false, true}) {
    Session->ReducedCostSecond = reduced;
    for (const Case& c : cases) {
      const int32_t inner = reduced ? c.inner / 10 : c.inner;
      Hold(inner - 1, c.kill);
      EXPECT_EQ(SkillItemRequirementText(c.item), "内力不足") << c.item << " " << reduced;
      Hold(inner, c.kill - 1);
      EXPECT_EQ(SkillItemRequirementText(c.item), "杀气不足") << c.item << " " << reduced;
    }
  }
  fight->warKind = 10;
  Hold(0, 0);
  EXPECT_EQ(SkillItemRequirementText(58605), "门派比武,无法使用");
}

TEST(UltimateSkillCategory, TheArtsCarryTheirWeaponCategoryAndTheOthersKeepTheirs) {
  struct Case {
    int16_t skill;
    uint8_t category;
  } cases[] = {{5500, 11}, {5502, 11}, {5504, 11}, {5508, 11}, {5511, 11}, {5513, 11}, {5515, 11}, {5518, 11},
               {5523, 11}, {5524, 11}, {5525, 11}, {5527, 11}, {5529, 11}, {5501, 2},  {5503, 2},  {5505, 2},
               {5512, 2},  {5514, 2},  {5516, 2},  {5526, 2},  {5507, 0},  {5517, 0},  {5509, 3},  {5519, 3},
               {5528, 3},  {5510, 4},  {5520, 4},  {5521, 4},  {5522, 1},  {5506, 77}, {5499, 77}, {5530, 77},
               {0, 77},    {-5500, 77}};
  for (const Case& c : cases) EXPECT_EQ(UltimateSkillCategory(c.skill, 77), c.category) << c.skill;
}

}  // namespace ultimate_art_costs_test
