// The requirement table of creating a self-made martial art.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Lifetime.h"
#include "world/arts/SkillCreationRules.h"
#include "world/role/Tqo_Role.h"

namespace {

class SkillCreationRules : public ::testing::Test {
 protected:
  SkillCreationRules() { CreateGlobal(StageLifetime(), Role, "Role"); }
  ~SkillCreationRules() override { EndAllLifetimes(); }
  // The own character meeting every requirement of the level exactly.
  static void MeetLevel(int32_t level) {
    static constexpr uint32_t kCombat[] = {5000000, 10000000, 20000000};
    static constexpr uint16_t kInner[] = {60, 80, 100};
    static constexpr uint32_t kFame[] = {2000, 5000, 10000};
    static constexpr uint8_t kComprehension[] = {45, 50, 55};
    const size_t i = static_cast<size_t>(level - 1);
    Role->CombatExp = kCombat[i];
    Role->BasicSkills[5].Level = kInner[i];
    Role->Fame = kFame[i];
    Role->Worldliness = kFame[i];
    Role->Comprehension = kComprehension[i];
    Role->LearningPoints = 65200;
  }
};

}  // namespace

TEST_F(SkillCreationRules, TheFirstMissingRequirementDecidesInTableOrder) {
  for (int32_t level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    MeetLevel(level);
    EXPECT_EQ(CheckSkillCreationLevel(level), 0);
    if (level < 3) { EXPECT_NE(CheckSkillCreationLevel(level + 1), 0); }
    // Each requirement one short, the later ones short too: the earliest
    // shortfall is the result.
    struct Short {
      int32_t result;
      void (*lower)();
    } shorts[] = {
        {6, [] { --Role->LearningPoints; }},
        {5, [] { --Role->Comprehension; }},
        {4, [] { --Role->Worldliness; }},
        {3, [] { --Role->Fame; }},
        {2, [] { --Role->BasicSkills[5].Level; }},
        {1, [] { --Role->CombatExp; }},
    };
    for (const Short& s : shorts) {
      s.lower();
      EXPECT_EQ(CheckSkillCreationLevel(level), s.result);
    }
  }
}

TEST_F(SkillCreationRules, LevelTwoWithEnoughCombatButInnerSkill79FailsOnTheInnerSkill) {
  MeetLevel(2);
  Role->BasicSkills[5].Level = 79;
  EXPECT_EQ(CheckSkillCreationLevel(2), 2);
  EXPECT_EQ(SkillCreationShortfallNotice(2), "基本内功不足");
  // Another basic skill is not the inner skill.
  Role->BasicSkills[5].Level = 80;
  Role->BasicSkills[4].Level = 0;
  EXPECT_EQ(CheckSkillCreationLevel(2), 0);
}

TEST_F(SkillCreationRules, OtherLevelsAndNoCharacterPassAndOnlyResultsHaveNotices) {
  for (int32_t level : {0, 4, -1}) EXPECT_EQ(CheckSkillCreationLevel(level), 0) << level;
  EndAllLifetimes();
  EXPECT_EQ(CheckSkillCreationLevel(1), 0);
  const char* const notices[] = {"实战经验不足", "基本内功不足", "名声不足", "江湖历练不足", "悟性不足", "学习点数不足"};
  for (int32_t result = 1; result <= 6; ++result) EXPECT_EQ(SkillCreationShortfallNotice(result), notices[result - 1]);
  EXPECT_EQ(SkillCreationShortfallNotice(0), "");
  EXPECT_EQ(SkillCreationShortfallNotice(7), "");
}
