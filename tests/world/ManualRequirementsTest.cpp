// The reading rules of the martial-art manuals, special-art books and art
// books: each manual row at its two grades (every value and the
// prerequisite asked), 58668's middle grade, the online-hour manuals, the
// ultimate arts' prerequisite rows, the special-art books' three stages
// and the art books' steps against the art-slot limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/RoleWorld.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/arts/ManualRequirements.h"
#include "world/role/Tqo_Role.h"

namespace manual_requirements_test {

enum class F { Strength, Agility, Courage, Comprehension, Fortune, Composure, Constitution, Combat, World,
               Blade, Spear, Sword, Whip, Staff, Stab, Fist, Inner, Parry, Castrated };

using Values = std::vector<std::pair<F, uint32_t>>;
using Arts = std::vector<std::pair<uint16_t, uint16_t>>;

constexpr uint32_t kMost = 0x80000000u;  // marks an "at most" value in the tables below

class ManualRules : public role_test::RoleWorld {
 protected:
  ManualRules() {
    // The items the special-art books' third stage counts: a bag-3 kind.
    std::string file = testkit::ItemFileHeader();
    for (const role_test::TestItem& item : role_test::kTestItems)
      file += testkit::ItemFileRecord(item.id, "item", item.kind);
    for (uint16_t id = 28206; id <= 28215; ++id) file += testkit::ItemFileRecord(id, "token", 20);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    Reset();
  }

  static void Reset() {
    Tqo_Role& r = *Role;
    r.ArmStrength = r.Agility = r.Courage = r.Comprehension = r.Fortune = r.Concentration = r.Constitution = 0;
    r.CombatExp = r.Worldliness = 0;
    r.Castrated = 0;
    r.SectSkillLevel = 0;
    r.BasicSkills = {};
    r.Arts = {};
    r.ArtCount = 0;
    r.SetProfession(0);
    r.Bags[3].Slots[0] = {};
    Session->OnlineCounter = 0;
  }
  static void Set(F f, uint32_t v) {
    Tqo_Role& r = *Role;
    const auto byte = static_cast<uint8_t>(v);
    const auto word = static_cast<uint16_t>(v);
    switch (f) {
      case F::Strength: r.ArmStrength = byte; break;
      case F::Agility: r.Agility = byte; break;
      case F::Courage: r.Courage = byte; break;
      case F::Comprehension: r.Comprehension = byte; break;
      case F::Fortune: r.Fortune = byte; break;
      case F::Composure: r.Concentration = byte; break;
      case F::Constitution: r.Constitution = byte; break;
      case F::Combat: r.CombatExp = v; break;
      case F::World: r.Worldliness = v; break;
      case F::Blade: r.BasicSkills[0].Level = word; break;
      case F::Spear: r.BasicSkills[1].Level = word; break;
      case F::Sword: r.BasicSkills[2].Level = word; break;
      case F::Whip: r.BasicSkills[3].Level = word; break;
      case F::Staff: r.BasicSkills[4].Level = word; break;
      case F::Inner: r.BasicSkills[5].Level = word; break;
      case F::Stab: r.BasicSkills[6].Level = word; break;
      case F::Fist: r.BasicSkills[11].Level = word; break;
      case F::Parry: r.BasicSkills[13].Level = word; break;
      case F::Castrated: r.Castrated = byte; break;
    }
  }
  static void SetAll(const Values& values) {
    for (const auto& [f, v] : values) Set(f, v & ~kMost);
  }
  static void Learn(const Arts& arts) {
    for (const auto& [skill, level] : arts) Role->SetArt(skill, level, 1);
  }
  static void UseArtEntries(int n) {
    for (int i = 0; i < n; ++i) Role->SetArt(static_cast<uint16_t>(1001 + i), 1, 1);
  }
  static void Carry(uint16_t item) {
    TBagSlot& s = Role->Bags[3].Slots[0];
    s.ItemId = item;
    s.Count = 1;
    Role->Bags[3].Length = std::max(Role->Bags[3].Length, 1);
  }
  static void StartBattle() { CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight"); }
};

// --- Manuals -----------------------------------------------------------------------------------

struct ManualRow {
  int32_t Item;
  uint16_t Profession;
  Arts Prerequisite;  // meets both tiers with the sect skill at 100
  Values Grade200, Grade150;
};

const std::vector<ManualRow>& ManualTable() {
  static const std::vector<ManualRow> rows = {
      {33613, 10, {{1054, 200}},
       {{F::Strength, 60}, {F::Fortune, 55}, {F::Constitution, 55}, {F::World, 60000}, {F::Fist, 130}},
       {{F::Strength, 50}, {F::Fortune, 50}, {F::Constitution, 45}, {F::World, 60000}, {F::Fist, 130}}},
      {33615, 32, {{3210, 200}},
       {{F::Strength, 60}, {F::Comprehension, 50}, {F::Fortune, 35}, {F::Constitution, 40}, {F::World, 60000},
        {F::Fist, 130}},
       {{F::Strength, 50}, {F::Comprehension, 40}, {F::Fortune, 30}, {F::Constitution, 40}, {F::World, 60000},
        {F::Fist, 130}}},
      {33705, 14, {{1422, 200}},
       {{F::Strength, 60}, {F::Fortune, 50}, {F::Agility, 45}, {F::World, 45000}, {F::Sword, 130}},
       {{F::Strength, 55}, {F::Fortune, 40}, {F::Agility, 40}, {F::World, 45000}, {F::Sword, 130}}},
      {33707, 11, {{1129, 200}},
       {{F::Strength, 60}, {F::Comprehension, 50}, {F::Composure, 40}, {F::Constitution, 50}, {F::World, 60000},
        {F::Fist, 130}},
       {{F::Strength, 55}, {F::Comprehension, 45}, {F::Composure, 30}, {F::Constitution, 45}, {F::World, 60000},
        {F::Fist, 130}}},
      {33709, 12, {{3827, 200}},
       {{F::Strength, 55}, {F::Courage, 30}, {F::Fortune, 35}, {F::Agility, 60}, {F::World, 60000}, {F::Whip, 130}},
       {{F::Strength, 45}, {F::Courage, 20}, {F::Fortune, 30}, {F::Agility, 45}, {F::World, 60000}, {F::Whip, 130}}},
      {33819, 13, {{1337, 200}},
       {{F::Strength, 55}, {F::Comprehension, 30}, {F::Fortune, 35}, {F::Agility, 60}, {F::World, 60000},
        {F::Fist, 130}},
       {{F::Strength, 45}, {F::Comprehension, 20}, {F::Fortune, 30}, {F::Agility, 50}, {F::World, 60000},
        {F::Fist, 130}}},
      {57978, 23, {{4247, 200}},
       {{F::Strength, 60}, {F::Comprehension, 55}, {F::Composure, 35}, {F::Constitution, 50}, {F::World, 50000},
        {F::Spear, 130}},
       {{F::Strength, 55}, {F::Comprehension, 45}, {F::Composure, 30}, {F::Constitution, 50}, {F::World, 50000},
        {F::Spear, 130}}},
      {57980, 22, {{2235, 200}},
       {{F::Strength, 60}, {F::Fortune, 50}, {F::Constitution, 40}, {F::World, 60000}, {F::Fist, 130}},
       {{F::Strength, 50}, {F::Fortune, 40}, {F::Constitution, 35}, {F::World, 60000}, {F::Fist, 130}}},
      {58668, 0, {{1054, 200}},
       {{F::Strength, 40}, {F::Courage, 30}, {F::Fortune, 60}, {F::Agility, 45}, {F::Constitution, 30},
        {F::Combat, 80000000}, {F::World, 100000}, {F::Fist, 130}},
       {{F::Strength, 40}, {F::Courage, 30}, {F::Fortune, 50}, {F::Agility, 45}, {F::Constitution, 30},
        {F::Combat, 80000000}, {F::World, 100000}, {F::Fist, 130}}},
      {58669, 26, {{2626, 200}},
       {{F::Strength, 60}, {F::Comprehension, 25 | kMost}, {F::Fortune, 50}, {F::Constitution, 55},
        {F::Combat, 50000000}, {F::World, 50000}, {F::Fist, 130}},
       {{F::Strength, 50}, {F::Comprehension, 28 | kMost}, {F::Fortune, 40}, {F::Constitution, 45},
        {F::Combat, 50000000}, {F::World, 50000}, {F::Fist, 130}}},
      {58670, 19, {{1526, 200}},
       {{F::Courage, 35}, {F::Comprehension, 65}, {F::Fortune, 45}, {F::Composure, 35}, {F::World, 50000},
        {F::Sword, 130}},
       {{F::Courage, 30}, {F::Comprehension, 60}, {F::Fortune, 40}, {F::Composure, 30}, {F::World, 50000},
        {F::Sword, 130}}},
      {58671, 0, {{2725, 200}},
       {{F::Comprehension, 60}, {F::Fortune, 55}, {F::Composure, 35}, {F::Agility, 50}, {F::World, 50000},
        {F::Stab, 130}},
       {{F::Comprehension, 55}, {F::Fortune, 45}, {F::Composure, 30}, {F::Agility, 50}, {F::World, 50000},
        {F::Stab, 130}}},
      {58672, 36, {{4020, 200}},
       {{F::Courage, 28}, {F::Comprehension, 60}, {F::Fortune, 40}, {F::Agility, 50}, {F::Combat, 45000000},
        {F::World, 50000}, {F::Staff, 130}},
       {{F::Courage, 28}, {F::Comprehension, 50}, {F::Fortune, 30}, {F::Agility, 45}, {F::Combat, 45000000},
        {F::World, 50000}, {F::Staff, 130}}},
      {58673, 0, {{3210, 200}, {3883, 100}, {3887, 100}},
       {{F::Strength, 60}, {F::Comprehension, 50}, {F::Fortune, 35}, {F::Agility, 40}, {F::Combat, 45000000},
        {F::World, 50000}, {F::Blade, 130}},
       {{F::Strength, 50}, {F::Comprehension, 40}, {F::Fortune, 30}, {F::Agility, 40}, {F::Combat, 45000000},
        {F::World, 50000}, {F::Blade, 130}}},
      {58674, 10, {{1019, 200}},
       {{F::Strength, 55}, {F::Courage, 25}, {F::Composure, 35}, {F::Agility, 55}, {F::Combat, 45000000},
        {F::World, 50000}, {F::Whip, 130}},
       {{F::Strength, 45}, {F::Courage, 20}, {F::Composure, 30}, {F::Agility, 40}, {F::Combat, 45000000},
        {F::World, 50000}, {F::Whip, 130}}},
      {58675, 25, {{2517, 200}},
       {{F::Strength, 60}, {F::Fortune, 40}, {F::Constitution, 50}, {F::World, 48000}, {F::Fist, 125}},
       {{F::Strength, 50}, {F::Fortune, 40}, {F::Constitution, 45}, {F::World, 48000}, {F::Fist, 130}}},
      {58676, 0, {{3810, 200}, {1526, 200}},
       {{F::Castrated, 1}, {F::Courage, 30}, {F::Comprehension, 40}, {F::Agility, 50}, {F::World, 48000},
        {F::Sword, 130}},
       {{F::Castrated, 1}, {F::Courage, 25}, {F::Comprehension, 30}, {F::Agility, 45}, {F::World, 48000},
        {F::Sword, 130}}},
      {58677, 33, {{3305, 200}},
       {{F::Strength, 55}, {F::Courage, 25}, {F::Comprehension, 50}, {F::Fortune, 35}, {F::Agility, 45},
        {F::Combat, 45000000}, {F::World, 50000}, {F::Staff, 130}},
       {{F::Strength, 45}, {F::Courage, 25}, {F::Comprehension, 50}, {F::Fortune, 35}, {F::Agility, 45},
        {F::Combat, 45000000}, {F::World, 50000}, {F::Staff, 130}}},
      {58678, 0, {{4018, 200}},
       {{F::Strength, 60}, {F::Fortune, 50}, {F::Agility, 45}, {F::World, 45000}, {F::Sword, 130}},
       {{F::Strength, 55}, {F::Fortune, 40}, {F::Agility, 40}, {F::World, 45000}, {F::Sword, 130}}},
  };
  return rows;
}

// A value one step short of the row's: one below a minimum, one above a
// maximum.
uint32_t Short(uint32_t v) { return (v & kMost) ? (v & ~kMost) + 1 : v - 1; }

TEST_F(ManualRules, EachManualRowGrantsItsGradesOnlyWithEveryValueAndThePrerequisite) {
  for (const ManualRow& row : ManualTable()) {
    SCOPED_TRACE(row.Item);
    auto ready = [&](const Values& values, bool prerequisite) {
      Reset();
      Role->SetProfession(row.Profession);
      Role->SectSkillLevel = 100;
      SetAll(values);
      if (prerequisite) Learn(row.Prerequisite);
    };
    ready(row.Grade200, true);
    EXPECT_EQ(SecretManualLevel(row.Item), 200);
    ready(row.Grade150, true);
    EXPECT_EQ(SecretManualLevel(row.Item), 150);
    ready(row.Grade200, false);
    EXPECT_EQ(SecretManualLevel(row.Item), 0) << "neither grade without the prerequisite";
    for (const Values* grade : {&row.Grade200, &row.Grade150}) {
      for (size_t i = 0; i < grade->size(); ++i) {
        if (grade == &row.Grade200) {
          // A 200 value short: the grade falls to the 150 row when it holds
          // with the shortened value, else to 0 (58668 may stop at 180).
          ready(*grade, true);
          Set((*grade)[i].first, Short((*grade)[i].second));
          EXPECT_NE(SecretManualLevel(row.Item), 200) << "value " << i;
          continue;
        }
        ready(*grade, true);
        Set((*grade)[i].first, Short((*grade)[i].second));
        EXPECT_EQ(SecretManualLevel(row.Item), 0) << "150 value " << i;
      }
    }
  }
}

TEST_F(ManualRules, TheSectSkillAndTheProfessionAreAskedByTheManualsPrerequisite) {
  const ManualRow& row = ManualTable().front();  // 33613: profession 10 with the sect skill
  Role->SetProfession(10);
  SetAll(row.Grade200);
  Learn(row.Prerequisite);
  Role->SectSkillLevel = 99;
  EXPECT_EQ(SecretManualLevel(33613), 0);
  Role->SectSkillLevel = 100;
  EXPECT_EQ(SecretManualLevel(33613), 200);
  Role->SetProfession(11);
  EXPECT_EQ(SecretManualLevel(33613), 0);
}

TEST_F(ManualRules, TheOnlineHourManualsAskFourThousandFiveHundredHours) {
  for (int32_t item : {33612, 33614, 33704, 33706, 33708, 33818, 57967, 57973, 57975, 57977, 57979}) {
    SCOPED_TRACE(item);
    Session->OnlineCounter = 216000;
    EXPECT_EQ(SecretManualLevel(item), 200);
    Session->OnlineCounter = 215999;
    EXPECT_EQ(SecretManualLevel(item), 0);
  }
  Session->OnlineCounter = 1000000;
  EXPECT_EQ(SecretManualLevel(57974), 0) << "not castrated";
  Role->Castrated = 2;
  EXPECT_EQ(SecretManualLevel(57974), 0) << "castrated is the value 1 only";
  Role->Castrated = 1;
  EXPECT_EQ(SecretManualLevel(57974), 200);
  Session->OnlineCounter = 215999;
  EXPECT_EQ(SecretManualLevel(57974), 0);
  Session->OnlineCounter = 1000000;
  for (int32_t other : {0, 33611, 33616, 57966, 58667, 58679, 5500})
    EXPECT_EQ(SecretManualLevel(other), 0) << other;
}

TEST_F(ManualRules, TheMiddleGradeOf58668NeedsNoPrerequisiteButCourageAndConstitution33) {
  const ManualRow& row = ManualTable()[8];
  ASSERT_EQ(row.Item, 58668);
  struct Case {
    uint8_t Courage, Constitution;
    int32_t Level;
  } cases[] = {{33, 33, 180}, {40, 50, 180}, {32, 33, 0}, {33, 32, 0}, {30, 30, 0}, {31, 40, 0}};
  for (const Case& c : cases) {
    Reset();
    SetAll(row.Grade200);
    Role->Courage = c.Courage;
    Role->Constitution = c.Constitution;
    EXPECT_EQ(SecretManualLevel(58668), c.Level) << int(c.Courage) << " " << int(c.Constitution);
  }
  // With the prerequisite the 200 row wins.
  Reset();
  SetAll(row.Grade200);
  Role->Courage = Role->Constitution = 33;
  Learn(row.Prerequisite);
  EXPECT_EQ(SecretManualLevel(58668), 200);
}

TEST_F(ManualRules, The58675RowGrants200WithFist125But150NeedsFist130) {
  Role->SetProfession(25);
  Learn({{2517, 200}});
  SetAll({{F::Strength, 60}, {F::Fortune, 40}, {F::Constitution, 50}, {F::World, 48000}, {F::Fist, 125}});
  EXPECT_EQ(SecretManualLevel(58675), 200);
  Role->ArmStrength = 50;
  EXPECT_EQ(SecretManualLevel(58675), 0);
  Set(F::Fist, 130);
  EXPECT_EQ(SecretManualLevel(58675), 150);
}

TEST_F(ManualRules, TheArtNamesFollowTheNameTable) {
  const std::pair<int32_t, const char*> cases[] = {
      {33612, "大金刚掌"}, {33613, "大金刚掌"}, {33614, "火焰刀法"},   {33707, "太极拳奥义"},
      {33709, "白蟒鞭法"}, {33819, "逍遥御风诀"}, {57967, "降龙十八掌"}, {57968, "独孤九剑"},
      {57974, "真．辟邪剑法"}, {57975, "星宿毒杖"}, {57976, "金蛇剑法"}, {57977, "杨家霸王枪"},
      {57978, "杨家霸王枪"},
      {57980, "冰蚕掌法"}, {58668, "野球拳"},     {58672, "打狗棒法"},   {58678, "金蛇剑法"},
      {33704, ""},         {33705, ""},           {58679, ""},           {57966, ""},
  };
  for (const auto& [item, name] : cases) EXPECT_EQ(SecretManualArtName(item), name) << item;
}

// --- Ultimate-art prerequisites ----------------------------------------------------------------

TEST_F(ManualRules, ThePrerequisiteRowsAskTheirProfessionSectSkillAndArts) {
  struct Case {
    int32_t Skill;
    uint8_t Tier;
    uint16_t Profession;
    uint8_t SectSkill;
    Arts Held;
    bool Expected;
  } cases[] = {
      {5510, 3, 26, 100, {{2621, 80}, {2620, 180}}, true},
      {5510, 3, 26, 100, {{2621, 80}}, false},
      {5510, 3, 26, 100, {{2620, 180}}, false},
      {5510, 1, 26, 100, {{2621, 80}}, true},
      {5510, 1, 26, 100, {{2621, 79}}, false},
      {5510, 1, 21, 100, {{2621, 80}}, false},
      {5510, 1, 21, 100, {{2125, 180}}, true},
      {5510, 3, 36, 100, {{2129, 200}}, true},
      {5510, 1, 36, 99, {{2129, 200}}, false},
      {5509, 1, 10, 100, {{1019, 200}}, true},
      {5509, 1, 10, 99, {{1019, 200}}, false},
      {5509, 1, 11, 100, {{1019, 200}}, false},
      {5509, 1, 10, 100, {{1019, 199}}, false},
      {5507, 1, 0, 0, {{3883, 200}, {3887, 200}}, true},
      {5507, 1, 0, 0, {{3883, 200}}, false},
      {5507, 1, 0, 0, {{3207, 170}}, true},
      {5507, 3, 0, 0, {{3883, 100}, {3887, 100}}, false},
      {5507, 3, 0, 0, {{3883, 100}, {3887, 100}, {3207, 170}}, true},
      {5507, 3, 0, 0, {{3883, 100}, {3207, 170}}, false},
      {5503, 1, 0, 0, {{3810, 200}}, true},
      {5503, 3, 0, 0, {{3810, 150}}, false},
      {5503, 3, 0, 0, {{3810, 150}, {2311, 170}}, true},
      {5503, 3, 0, 0, {{3810, 149}, {2311, 170}}, false},
      {5501, 1, 15, 100, {{1523, 170}}, false},
      {5501, 3, 19, 100, {{1523, 170}}, true},
      {5501, 3, 14, 100, {{1523, 170}}, false},
      {5504, 1, 25, 0, {{2514, 170}}, false},
      {5504, 3, 25, 0, {{2514, 170}}, true},
      {5521, 1, 33, 99, {{3305, 200}}, false},
      {5521, 1, 33, 100, {{3305, 200}}, true},
      {5521, 1, 10, 0, {{3305, 200}}, true},
      {5525, 1, 33, 100, {{3308, 180}}, true},
      {5525, 1, 32, 100, {{3308, 180}}, false},
      {5525, 3, 32, 100, {{3314, 170}}, true},
      {5508, 3, 0, 0, {{3613, 170}}, true},
      {5508, 1, 0, 0, {{3613, 169}}, false},
      {5505, 1, 0, 0, {{1424, 170}}, true},
      {5502, 3, 0, 0, {{2726, 200}}, true},
      {5500, 1, 26, 100, {{2618, 180}}, true},
      {5522, 1, 23, 100, {{4247, 200}}, true},
      {5523, 3, 22, 100, {{2224, 180}}, true},
      {5524, 1, 10, 100, {{1050, 170}}, true},
      {5526, 1, 14, 100, {{1421, 180}}, true},
      {5527, 1, 11, 100, {{1125, 170}}, true},
      {5528, 1, 12, 100, {{1210, 180}}, true},
      {5529, 1, 13, 100, {{1334, 170}}, true},
      {5529, 2, 13, 100, {{1334, 170}}, false},
      {5506, 1, 0, 100, {{1054, 200}}, false},
      {5520, 1, 0, 100, {{1054, 200}}, false},
      {0, 1, 0, 100, {{1054, 200}}, false},
  };
  for (const Case& c : cases) {
    Reset();
    Role->SetProfession(c.Profession);
    Role->SectSkillLevel = c.SectSkill;
    Learn(c.Held);
    EXPECT_EQ(UltimateSkillPrerequisite(c.Skill, c.Tier), c.Expected)
        << c.Skill << " tier " << int(c.Tier) << " profession " << c.Profession;
  }
}

TEST_F(ManualRules, EmptyArtEntriesNeverMatchAndLevelsCompareUnsigned) {
  Role->Arts[3] = {0, 65535, 0, 0};  // an empty entry with a level
  EXPECT_FALSE(HasSkillAtLevel(0, 0));
  EXPECT_FALSE(HasSkillAtLevel(0, 100));
  Role->Arts[4] = {0, 65535, 0, 3810};
  EXPECT_TRUE(HasSkillAtLevel(3810, 65535));
  EXPECT_TRUE(HasSkillAtLevel(3810, 200));
  EXPECT_FALSE(HasSkillAtLevel(3810 + 65536, 0)) << "an id past 16 bits is not cut down";
  EXPECT_FALSE(HasSkillAtLevel(-1, 0));
  // Without a role every rule refuses.
  Tqo_Role* const role = Role;
  Role = nullptr;
  Session->OnlineCounter = 216000;
  EXPECT_FALSE(HasSkillAtLevel(3810, 0));
  EXPECT_EQ(SecretManualLevel(33612), 0);
  EXPECT_FALSE(UltimateSkillPrerequisite(5502, 1));
  EXPECT_EQ(LearnArtRequirementText(4999), "条件不足");
  EXPECT_EQ(SpecialArtItemRequirementText(58998), "『条件不合，无法使用』！");
  Role = role;
}

// --- Special-art books -------------------------------------------------------------------------

TEST_F(ManualRules, TheCanonBookAsksCombatExperienceAndNoArt3801) {
  const std::string refused = "『条件不合，无法使用』！";
  Role->CombatExp = 99999999;
  EXPECT_EQ(SpecialArtItemRequirementText(58998), refused);
  Role->CombatExp = 100000000;
  EXPECT_EQ(SpecialArtItemRequirementText(58998), "");
  for (uint16_t level : {1, 200}) {
    Role->Arts = {};
    Role->ArtCount = 0;
    Learn({{3801, level}});
    EXPECT_EQ(SpecialArtItemRequirementText(58998), refused) << level;
  }
  StartBattle();
  EXPECT_EQ(SpecialArtItemRequirementText(58998), "战斗中不能使用此物品");
}

TEST_F(ManualRules, SpecialArtBooksAskTheFirstStageAndInnerThenTheSecondOrThird) {
  const std::string refused = "『条件不合，无法使用』！";
  auto firstStage = [this] {
    Reset();
    SetAll({{F::Combat, 50000000}, {F::World, 48000}, {F::Inner, 130}});
    Learn({{3805, 100}, {3931, 60}, {3504, 60}});
  };
  firstStage();
  EXPECT_EQ(SpecialArtItemRequirementText(58652), refused) << "neither the second nor the third stage";
  SetAll({{F::Comprehension, 20}, {F::Fortune, 45}, {F::Constitution, 50}});
  EXPECT_EQ(SpecialArtItemRequirementText(58652), "");
  Set(F::Comprehension, 21);
  EXPECT_EQ(SpecialArtItemRequirementText(58652), refused) << "comprehension at most 20";
  Carry(28206);
  EXPECT_EQ(SpecialArtItemRequirementText(58652), "") << "the third stage";
  Set(F::Inner, 129);
  EXPECT_EQ(SpecialArtItemRequirementText(58652), refused) << "basic inner 129";
  Set(F::Inner, 130);
  Role->Castrated = 1;
  EXPECT_EQ(SpecialArtItemRequirementText(58652), refused) << "castrated";
  Role->Castrated = 0;
  Learn({{4023, 1}});
  EXPECT_EQ(SpecialArtItemRequirementText(58652), refused) << "the art is held";
  firstStage();
  Role->SetArt(3931, 59, 1);
  Carry(28206);
  EXPECT_EQ(SpecialArtItemRequirementText(58652), refused) << "one of the arts short";

  struct Case {
    int32_t Item;
    Values First;
    Arts Held;
    uint16_t Token;
    Values Second;
  } cases[] = {
      {58653, {{F::Combat, 48000000}, {F::World, 45000}}, {}, 28207,
       {{F::Comprehension, 70}, {F::Fortune, 50}, {F::Constitution, 48}}},
      {58654, {{F::Combat, 44000000}, {F::World, 35000}}, {}, 28208, {{F::Comprehension, 65}, {F::Constitution, 50}}},
      {58655, {{F::Combat, 44000000}, {F::World, 43000}}, {{3809, 100}}, 28209,
       {{F::Courage, 35}, {F::Constitution, 50}}},
      {58656, {{F::Combat, 45000000}, {F::World, 40000}}, {}, 28210, {{F::Comprehension, 60}, {F::Fortune, 50}}},
      {58657, {{F::Combat, 45000000}, {F::World, 36000}}, {{2708, 150}}, 28211,
       {{F::Strength, 45}, {F::Fortune, 40}, {F::Composure, 40}}},
      {58658, {{F::Combat, 38000000}, {F::World, 33000}, {F::Castrated, 1}}, {}, 28212,
       {{F::Courage, 30}, {F::Fortune, 40}, {F::Agility, 40}}},
      {58659, {{F::Combat, 45000000}, {F::World, 38000}, {F::Castrated, 1}}, {}, 28213,
       {{F::Courage, 28}, {F::Composure, 40}}},
      {58660, {{F::Combat, 40000000}, {F::World, 34000}}, {}, 28214,
       {{F::Strength, 45}, {F::Comprehension, 60}, {F::Constitution, 45}}},
      {58661, {{F::Combat, 43000000}, {F::World, 36000}, {F::Castrated, 1}}, {{3843, 70}}, 28215,
       {{F::Courage, 28}, {F::Comprehension, 50}, {F::Constitution, 45}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Item);
    Reset();
    SetAll(c.First);
    Set(F::Inner, 130);
    Learn(c.Held);
    EXPECT_EQ(SpecialArtItemRequirementText(c.Item), refused);
    SetAll(c.Second);
    EXPECT_EQ(SpecialArtItemRequirementText(c.Item), "");
    for (const auto& [f, v] : c.First) {
      if (f == F::Castrated) continue;
      Set(f, v - 1);
      EXPECT_EQ(SpecialArtItemRequirementText(c.Item), refused);
      Set(f, v);
    }
    Reset();
    SetAll(c.First);
    Set(F::Inner, 130);
    Learn(c.Held);
    Carry(c.Token);
    EXPECT_EQ(SpecialArtItemRequirementText(c.Item), "") << "the third stage";
  }
  EXPECT_EQ(SpecialArtItemRequirementText(58651), refused);
  EXPECT_EQ(SpecialArtItemRequirementText(58662), refused);
}

// --- Art books ---------------------------------------------------------------------------------

TEST_F(ManualRules, ArtBooksAskTheTableAndTheSlotLimitFirst) {
  const std::string full = "身上武功已满,不能习得", held = "身上已有此套武学";
  Learn({{4247, 10}});
  EXPECT_EQ(LearnArtRequirementText(4247), held);
  UseArtEntries(15);  // 16 used: the limit at creation
  EXPECT_EQ(LearnArtRequirementText(4247), full) << "full wins over held";
  EXPECT_EQ(LearnArtRequirementText(4010), full);
  ControlBarState->MaxMartialArts = 17;
  EXPECT_EQ(LearnArtRequirementText(4247), held);
  EXPECT_EQ(LearnArtRequirementText(4010), "条件不足") << "the general needs";
  FreeGlobal(&ControlBarState);
  EXPECT_EQ(LearnArtRequirementText(4010), full) << "the limit at creation without a control bar";
}

TEST_F(ManualRules, ArtBooksAskTheGeneralNeedsThenThoseOfTheirSkill) {
  auto general = [this] {
    Reset();
    Session->OnlineCounter = 192000;
    SetAll({{F::Combat, 40000000}, {F::World, 30000}, {F::Inner, 130}, {F::Parry, 130}});
  };
  general();
  EXPECT_EQ(LearnArtRequirementText(4999), "") << "an unlisted skill: the general needs only";
  for (const auto& [f, v] : Values{{F::Combat, 40000000}, {F::World, 30000}, {F::Inner, 130}, {F::Parry, 130}}) {
    general();
    Set(f, v - 1);
    EXPECT_EQ(LearnArtRequirementText(4999), "条件不足");
  }
  general();
  Session->OnlineCounter = 191999;
  EXPECT_EQ(LearnArtRequirementText(4999), "条件不足");

  struct Case {
    uint16_t Skill;
    F Basic;
    bool NotCastrated;
  } cases[] = {{3827, F::Whip, true},  {4010, F::Fist, false}, {4018, F::Sword, true}, {4019, F::Blade, true},
               {4020, F::Staff, true}, {4021, F::Fist, true},  {4247, F::Spear, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Skill);
    general();
    Set(c.Basic, 129);
    EXPECT_EQ(LearnArtRequirementText(c.Skill), "条件不足");
    Set(c.Basic, 130);
    EXPECT_EQ(LearnArtRequirementText(c.Skill), "");
    Role->Castrated = 1;
    EXPECT_EQ(LearnArtRequirementText(c.Skill), c.NotCastrated ? "条件不足" : "");
  }
  EXPECT_EQ(LearnArtRequirementText(0), "条件不足");
  EXPECT_EQ(LearnArtRequirementText(-4247), "条件不足");
}

TEST_F(ManualRules, TheSwordArtsSucceedBelowSword100AndElseAskMore) {
  auto general = [this] {
    Reset();
    Session->OnlineCounter = 192000;
    SetAll({{F::Combat, 40000000}, {F::Fortune, 30}});
  };
  general();
  Role->Castrated = 1;
  Set(F::Sword, 99);
  EXPECT_EQ(LearnArtRequirementText(3809), "") << "castrated with sword 99";
  EXPECT_EQ(LearnArtRequirementText(3879), "") << "without 3809 with sword 99";
  Set(F::Sword, 100);
  EXPECT_EQ(LearnArtRequirementText(3809), "条件不足");
  EXPECT_EQ(LearnArtRequirementText(3879), "条件不足");
  Role->Castrated = 0;
  EXPECT_EQ(LearnArtRequirementText(3809), "");
  EXPECT_EQ(LearnArtRequirementText(3879), "条件不足") << "3809 not held at 100";
  Learn({{3809, 99}});
  EXPECT_EQ(LearnArtRequirementText(3879), "条件不足");
  Role->SetArt(3809, 100, 1);
  EXPECT_EQ(LearnArtRequirementText(3879), "");
  for (const auto& [f, v] : Values{{F::Combat, 40000000}, {F::Fortune, 30}}) {
    general();
    Set(f, v - 1);
    EXPECT_EQ(LearnArtRequirementText(3809), "条件不足");
  }
  general();
  Session->OnlineCounter = 191999;
  EXPECT_EQ(LearnArtRequirementText(3809), "条件不足");
}

TEST_F(ManualRules, TheArtTableIsFullWithAllFiftyEntriesUsed) {
  UseArtEntries(49);
  EXPECT_EQ(ArtSlotsFullText(), "");
  Role->Arts[49].SkillId = 4999;
  EXPECT_EQ(ArtSlotsFullText(), "身上武功已满,不能习得");
}

}  // namespace manual_requirements_test
