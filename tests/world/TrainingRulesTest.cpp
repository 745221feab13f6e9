// The training rules: the arts barred for castrated characters, the arts
// the banned map trains, the stone-wall table, the level caps, the held
// weapon's class, the weapon-class rule with and without a weapon, the last
// tests before a request and the requirements of the arts of kinds 1 and 2.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/CharacterWorld.h"
#include "testkit/SkillTables.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillIdLists.h"
#include "world/role/Tqo_Role.h"
#include "world/arts/TrainingRules.h"

namespace training_rules_test {

constexpr uint16_t kSword = 16001;  // category 2
constexpr uint16_t kStaff = 16003;  // category 3
constexpr uint16_t kOddWeapon = 16009;  // category 9: kept
constexpr uint16_t kRatioWaiver = 40787;
constexpr uint8_t kBag3Kind = 20;

class TrainingRules : public character_test::CharacterWorld {
 protected:
  TrainingRules() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(kSword, "剑", 2);
    file += testkit::ItemFileRecord(kStaff, "棍", 3);
    file += testkit::ItemFileRecord(kOddWeapon, "器", 9);
    file += testkit::ItemFileRecord(kRatioWaiver, "令", kBag3Kind);
    file += testkit::ItemFileRecord(15903, "养成枪", 2);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    for (TBasicSkill& b : R().BasicSkills) b = {150, 1};
    for (int16_t& art : R().EquippedArts) art = 1;
  }
  static Tqo_Role& R() { return *Role; }
  static void Hold(uint16_t weapon) { Role->Equipment[6].ItemId = weapon; }
  static void Untrain(int32_t basicClass) { Role->BasicSkills[static_cast<size_t>(basicClass - 1)] = {0, 0}; }
  static TTrainingClassChoice Choose(std::vector<int32_t> classes) { return ChooseTrainingClass(*Role, classes); }
};

TEST_F(TrainingRules, TheCastrationBarsTheCastrationListAndAFewArtsMore) {
  const std::set<int32_t> beyond = {3827, 4018, 4019, 4020, 4021, 4023, 4024, 4025, 4026, 4027, 4028, 4031};
  for (int32_t id = 0; id <= 10000; ++id)
    EXPECT_EQ(IsBarredForCastrated(id), OnCastrationList(id) || beyond.count(id) == 1) << id;
  for (int32_t id : {1001, 1017, 1019, 2300, 2308, 3406, 3409, 3891})
    EXPECT_TRUE(IsBarredForCastrated(id)) << id;
  for (int32_t id : {1000, 1003, 1016, 1020, 2299, 2309, 3826, 4022, 4029, 4032, -1001})
    EXPECT_FALSE(IsBarredForCastrated(id)) << id;
}

TEST_F(TrainingRules, ExactlyTwoHundredFifteenArtsAreTrainable) {
  int32_t count = 0;
  for (int32_t id = -1; id <= 70000; ++id) count += IsTrainableSkill(id) ? 1 : 0;
  EXPECT_EQ(count, 215);
}

TEST_F(TrainingRules, TheTrainingMapListsOnlyTrainableArtsFromLevel200) {
  constexpr int32_t kTrainingMap = 10718, kOtherMap = 1001;
  struct Case {
    int32_t skill;
    uint16_t level;
    bool onTrainingMap, elsewhere;
  } cases[] = {{1006, 200, true, true},  {1006, 199, false, true}, {1006, 65535, true, true}, {1026, 300, false, true},
               {3704, 200, true, true},  {5505, 400, false, true}, {0, 300, false, false},    {1006, 0, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsTrainingListArt(c.skill, c.level, kTrainingMap), c.onTrainingMap) << c.skill << " " << c.level;
    EXPECT_EQ(IsTrainingListArt(c.skill, c.level, kOtherMap), c.elsewhere) << c.skill << " " << c.level;
  }
}

TEST_F(TrainingRules, TheBannedMapTrainsTheListedArtsOnly) {
  for (int32_t id : {1006, 1025, 1027, 1049, 1050, 1105, 1123, 1125, 1129, 1306, 1914, 2612, 2621, 3207, 3616, 3704})
    EXPECT_TRUE(IsTrainableSkill(id)) << id;
  for (int32_t id : {1005, 1026, 1030, 1037, 1045, 1048, 1051, 1104, 1124, 1126, 1305, 2611, 2622, 3703, 3705, 0})
    EXPECT_FALSE(IsTrainableSkill(id)) << id;
}

TEST_F(TrainingRules, EachProfessionHasOneStoneWallRow) {
  std::set<int32_t> professions;
  for (const TStoneWallCopyRow& row : StoneWallCopyTable) {
    EXPECT_TRUE(professions.insert(row.Profession).second) << row.Profession;
    EXPECT_EQ(StoneWallCopyRowOf(row.Profession), &row);
  }
  struct Case {
    int32_t profession;
    uint16_t copy;
    std::array<uint16_t, 4> arts;
  } cases[] = {{10, 58184, {1050, 1051, 1052, 1053}}, {26, 58194, {2622, 2623, 2624, 2625}},
               {36, 58192, {3612, 3613, 3614, 3615}}, {14, 33617, {1424, 1425, 1426, 1052}}};
  for (const Case& c : cases) {
    const TStoneWallCopyRow* row = StoneWallCopyRowOf(c.profession);
    ASSERT_NE(row, nullptr) << c.profession;
    EXPECT_EQ(row->CopyItem, c.copy);
    EXPECT_EQ(row->Arts, c.arts);
  }
  for (int32_t profession : {0, 13, 16, 37, -10}) EXPECT_EQ(StoneWallCopyRowOf(profession), nullptr) << profession;
}

TEST_F(TrainingRules, TheLevelCaps) {
  for (int32_t id : {1050, 1915, 2212, 2727, 3314, 3613}) EXPECT_EQ(TrainingLevelCap(id), 200) << id;
  for (int32_t id : {1051, 1336, 1912, 3311, 3614}) EXPECT_EQ(TrainingLevelCap(id), 100) << id;
  for (int32_t id : {1052, 1053, 2225, 3615, 0}) EXPECT_EQ(TrainingLevelCap(id), 0) << id;
}

TEST_F(TrainingRules, TheHeldWeaponsClass) {
  struct Case {
    uint16_t item;
    uint8_t category;
    int32_t held;
  } cases[] = {{16000, 1, 1}, {16000, 2, 3}, {16000, 3, 5}, {16000, 4, 2}, {16000, 5, 4}, {16000, 9, 9},
               {16000, 0, 0}, {15901, 2, 8}, {15902, 2, 1}, {15903, 1, 2}, {15904, 1, 3}, {15905, 1, 4},
               {15906, 1, 5}, {15907, 1, 1}, {15900, 4, 2}};
  for (const Case& c : cases) EXPECT_EQ(HeldWeaponClass(c.item, c.category), c.held) << c.item << " " << int{c.category};
}

TEST_F(TrainingRules, TheClassesOfAnArt) {
  EXPECT_TRUE(TrainingClassesOf(1201).empty()) << "no catalogue";
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  std::vector<testkit::SkillAttributeSpec> records(3);
  records[0].id = 1201;
  records[0].weaponClasses = {12, 0, 3};
  records[1].id = 1202;
  records[2].id = 1203;
  records[2].weaponClasses = {0, 0, 7};
  KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(records));
  KFManager->LoadSelfMadeChunk(0, testkit::EncodeSelfMadeArt(testkit::SelfMadeArt(20001, 4, "自创")));
  EXPECT_EQ(TrainingClassesOf(1201), (std::vector<int32_t>{12, 3}));
  EXPECT_TRUE(TrainingClassesOf(1202).empty());
  EXPECT_EQ(TrainingClassesOf(1203), (std::vector<int32_t>{7}));
  EXPECT_EQ(TrainingClassesOf(20001), (std::vector<int32_t>{5})) << "the server art's slot + 1";
  EXPECT_TRUE(TrainingClassesOf(1999).empty()) << "not in the catalogue";
  EXPECT_TRUE(TrainingClassesOf(20002).empty());
  EXPECT_TRUE(TrainingClassesOf(120101).empty()) << "a move code trains nothing";
}

TEST_F(TrainingRules, BareHandedTheLastClassDecides) {
  Hold(0);
  struct Case {
    std::vector<int32_t> classes;
    int32_t chosen;
    const char* refusal;
  } cases[] = {
      {{12, 3}, 0, "练习武功必须搭配相对应的武器"},
      {{3, 12}, 12, ""},
      {{5}, 0, "练习武功必须搭配相对应的武器"},
      {{1, 7, 12}, 7, ""},
      {{6, 9}, 6, ""},
      {{20}, 0, "无符合的基本武功"},  // no basic skill of that class
      {{}, 0, ""},
  };
  for (const Case& c : cases) {
    const TTrainingClassChoice choice = Choose(c.classes);
    EXPECT_EQ(choice.Class, c.chosen) << testing::PrintToString(c.classes);
    EXPECT_EQ(choice.Refusal, c.refusal) << testing::PrintToString(c.classes);
  }
  Untrain(12);
  EXPECT_EQ(Choose({3, 12}).Refusal, "无符合的基本武功");
  R().BasicSkills[11] = {0, 5};  // proficiency alone counts
  EXPECT_EQ(Choose({3, 12}).Class, 12);
}

TEST_F(TrainingRules, WithAWeaponTheHeldClassDecides) {
  struct Case {
    const char* label;
    uint16_t weapon;
    std::vector<int32_t> classes;
    int32_t untrained;  // a class without basic skill, 0 none
    int32_t chosen;
    const char* refusal;
  } cases[] = {
      {"the sword", kSword, {3}, 0, 3, ""},
      {"the staff", kStaff, {3, 5}, 0, 5, "练习武功必须搭配相对应的武器"},
      {"a sword art with a staff", kStaff, {3}, 0, 0, "练习武功必须搭配相对应的武器"},
      {"untrained last", kStaff, {3, 1}, 1, 0, "无符合的基本武功"},
      {"a mismatch last", kStaff, {1, 3}, 1, 0, "练习武功必须搭配相对应的武器"},
      {"a class above five", kSword, {1, 9}, 0, 9, ""},
      {"the fist needs the free hand", kSword, {3, 12}, 0, 0, "练习武功必须搭配相对应的武器"},
      {"the stab needs the free hand", kSword, {7}, 0, 0, "练习武功必须搭配相对应的武器"},
      {"a free-hand weapon", 18000, {12}, 0, 12, ""},
      {"the last free-hand weapon", 18999, {7}, 0, 7, ""},
      {"the first attribute weapon leaves the hand free", 15901, {12}, 0, 12, ""},
      {"the attribute spear holds class 2", 15903, {2}, 0, 2, ""},
      {"the attribute spear and the fist", 15903, {12}, 0, 0, "练习武功必须搭配相对应的武器"},
      {"a category kept as it is", kOddWeapon, {9}, 0, 9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (TBasicSkill& b : R().BasicSkills) b = {150, 1};
    if (c.untrained) Untrain(c.untrained);
    Hold(c.weapon);
    const TTrainingClassChoice choice = Choose(c.classes);
    EXPECT_EQ(choice.Class, c.chosen);
    EXPECT_EQ(choice.Refusal, c.chosen ? "" : c.refusal);
  }
}

TEST_F(TrainingRules, TheLastTestsBeforeTheRequest) {
  struct Case {
    const char* label;
    int32_t level;
    uint16_t basic;
    uint32_t combat;
    int16_t equipped;
    bool waiver;
    const char* shortfall;
  } cases[] = {
      {"passes", 100, 150, 50000, 1, false, ""},
      {"not equipped", 100, 150, 50000, 0, false, "必须先装备该武功才可以练习"},
      {"194 against 129", 194, 129, 1000000, 1, false, "基本武功等级不足"},
      {"194 against 130", 194, 130, 1000000, 1, false, ""},
      {"195 needs no ratio", 195, 1, 1000000, 1, false, ""},
      {"one short of 5 x 100 x 100", 100, 150, 49999, 1, false, "实战经验不足"},
      {"the waiver spares the ratio and the experience", 194, 1, 0, 1, true, ""},
      {"the waiver spares no equipping", 194, 1, 0, 0, true, "必须先装备该武功才可以练习"},
      // 5 x 65535 x 65535 is above 32 bits: a 32-bit product would wrap
      // below the experience.
      {"a level whose product needs 64 bits", 65535, 65535, 4294967295u, 1, false, "实战经验不足"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    R().BasicSkills[2].Level = c.basic;
    R().CombatExp = c.combat;
    R().EquippedArts[2] = c.equipped;
    R().Bags[3] = {};
    if (c.waiver) {
      R().Bags[3].Slots[0] = {kRatioWaiver, 0, 200, 1, 0, 0};
      R().Bags[3].Length = 1;
    }
    EXPECT_EQ(TrainingClassShortfall(R(), 3, c.level), c.shortfall);
  }
  EXPECT_EQ(TrainingClassShortfall(R(), 16, 1), "必须先装备该武功才可以练习") << "a class without a place";
}

TEST_F(TrainingRules, TheStoneWallArtsRequirementsInOrder) {
  auto meet = [] {
    Role->MaxEssence = 888;
    Role->MaxQi = 8888;
    Role->MaxSpirit = 888;
    Role->CombatExp = 10000000;
    Role->SectSkillLevel = 100;
    for (TBasicSkill& b : Role->BasicSkills) b = {100, 0};
  };
  meet();
  EXPECT_EQ(TrainingRequirementShortfall(R(), 1, 1051, 0).Notice, "");
  struct Lower {
    void (*lower)();
    const char* notice;
  } lowers[] = {
      {[] { Role->BasicSkills[12].Level = 99; }, "闪躲纵跃等级不足"},
      {[] { Role->BasicSkills[13].Level = 99; }, "拆招卸力等级不足"},
      {[] { Role->BasicSkills[7].Level = 99; }, "基本身法等级不足"},
      {[] { Role->BasicSkills[5].Level = 99; }, "基本内功等级不足"},
      {[] { Role->SectSkillLevel = 99; }, "门派技能等级不足"},
      {[] { Role->CombatExp = 9999999; }, "实战经验不足"},
      {[] { Role->MaxSpirit = 887; }, "神最大值不够喔"},
      {[] { Role->MaxQi = 8887; }, "气最大值不够喔"},
      {[] { Role->MaxEssence = 887; }, "精最大值不够喔"},
  };
  // Each shortfall added to the ones after it: the earliest decides.
  for (const Lower& l : lowers) {
    l.lower();
    const TRequirementShortfall s = TrainingRequirementShortfall(R(), 1, 1051, 0);
    EXPECT_EQ(s.Notice, l.notice);
    EXPECT_FALSE(s.OnlineTime);
  }
  EXPECT_EQ(TrainingRequirementShortfall(R(), 3, 1051, 0).Notice, "") << "other kinds have none";
}

TEST_F(TrainingRules, TheKindTwoArtsRequirements) {
  // Nothing met: the two free arts pass all the same.
  R().CombatExp = 0;
  R().Worldliness = 0;
  R().Concentration = 0;
  R().Agility = 0;
  for (TBasicSkill& b : R().BasicSkills) b = {0, 0};
  for (int32_t art : {3862, 3801}) EXPECT_EQ(TrainingRequirementShortfall(R(), 2, art, 0).Notice, "") << art;

  // Art 2203: inner power, parry, experience 1,500,000, then dodge.
  auto check = [](int32_t art, int64_t online) { return TrainingRequirementShortfall(*Role, 2, art, online).Notice; };
  EXPECT_EQ(check(2203, 0), "基本内功等级不足");
  R().BasicSkills[5].Level = 100;
  EXPECT_EQ(check(2203, 0), "拆招卸力等级不足");
  R().BasicSkills[13].Level = 100;
  EXPECT_EQ(check(2203, 0), "实战经验不足");
  R().CombatExp = 1500000;
  EXPECT_EQ(check(2203, 0), "闪躲踪跃等级不足");
  R().BasicSkills[12].Level = 100;
  EXPECT_EQ(check(2203, 0), "");

  // Another art: composure, alertness, inner power, experience 4,000,000,
  // world experience 27,000.
  R().BasicSkills[5].Level = 0;
  R().CombatExp = 0;
  EXPECT_EQ(check(3900, 0), "定力不足");
  R().Concentration = 20;
  EXPECT_EQ(check(3900, 0), "机敏不足");
  R().Agility = 25;
  EXPECT_EQ(check(3900, 0), "基本内功等级不足");
  R().BasicSkills[5].Level = 100;
  EXPECT_EQ(check(3900, 0), "实战经验不足");
  R().CombatExp = 4000000;
  EXPECT_EQ(check(3900, 0), "江湖历练不足");
  R().Worldliness = 27000;
  EXPECT_EQ(check(3900, 0), "");
}

TEST_F(TrainingRules, ArtThreeNineSevenTwoNeedsFifteenHundredHoursOnline) {
  R().Concentration = 20;
  R().Agility = 25;
  R().CombatExp = 4000000;
  R().Worldliness = 27000;
  struct Case {
    int64_t counter;  // 75-second units
    bool refused;
  } cases[] = {{0, true}, {71999, true}, {72000, false},
               // The units in seconds leave 32 bits far behind.
               {2147483647, false}, {-1, true}};
  for (const Case& c : cases) {
    const TRequirementShortfall s = TrainingRequirementShortfall(R(), 2, 3972, c.counter);
    EXPECT_EQ(s.OnlineTime, c.refused) << c.counter;
    EXPECT_EQ(s.Notice, c.refused ? "你在线时间还不够喔！" : "") << c.counter;
  }
  // The hours come first; the rest follows once they are met.
  R().Agility = 0;
  EXPECT_EQ(TrainingRequirementShortfall(R(), 2, 3972, 0).Notice, "你在线时间还不够喔！");
  const TRequirementShortfall s = TrainingRequirementShortfall(R(), 2, 3972, 72000);
  EXPECT_EQ(s.Notice, "机敏不足");
  EXPECT_FALSE(s.OnlineTime);
}

}  // namespace training_rules_test
