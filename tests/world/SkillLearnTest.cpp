// Whether the own character may learn a skill: the learn record's steps in
// order, each step's notice, and the first failure alone.
#include <gtest/gtest.h>

#include <functional>

#include "world/SkillCatalogueWorld.h"

using skill_test::SkillCatalogueWorld;

namespace {

// A record of skill 3001 that every plain character passes: any
// profession, no sex rule, wide morality bounds.
LearnRecord Open() {
  LearnRecord l;
  l.SkillId = 3001;
  l.SexRule = 4;
  l.LowestMorality = -1000;
  l.HighestMorality = 1000;
  return l;
}

class SkillLearn : public SkillCatalogueWorld {
 protected:
  SkillLearn() {
    Role->Sex = 1;
    Role->SetProfession(5);
  }
  std::string Check(const LearnRecord& l) {
    K().LoadLearnTable(testkit::EncodeLearnRecords({l}));
    return K().CheckSkillLearnable(l.SkillId);
  }
};

}  // namespace

TEST_F(SkillLearn, ASkillWithoutARecordPasses) {
  Role->Sex = 2;
  Role->GoodEvil = -30000;
  EXPECT_EQ(K().CheckSkillLearnable(2201), "") << "whatever the character";
  Role->GoodEvil = 0;
  EXPECT_EQ(Check(Open()), "");
  EXPECT_EQ(K().CheckSkillLearnable(3002), "");
}

TEST_F(SkillLearn, ProfessionAndSexComeFirst) {
  LearnRecord l = Open();
  l.Profession = 6;
  l.BasicCodes = {3, 0};
  l.BasicLevels = {50, 0};
  EXPECT_EQ(Check(l), "门派不符,无法学习") << "only the first failure";
  Role->SetProfession(6);
  EXPECT_EQ(Check(l), "基本剑法等级需要50级");

  l = Open();
  l.SexRule = 0;
  l.RequiredSkills = {1022, 0, 0};
  l.RequiredLevels = {10, 0, 0};
  l.AttributeCodes[0] = 30;
  l.AttributeNeeds[0] = 99;
  Role->Sex = 2;
  EXPECT_EQ(Check(l), "性别不符,无法学习") << "before any skill or attribute test";
  l.SexRule = 1;
  Role->Sex = 1;
  EXPECT_EQ(Check(l), "性别不符,无法学习");

  l = Open();
  l.SkillId = 2303;  // on the castration list
  l.SexRule = 2;
  Role->Castrated = 1;
  EXPECT_EQ(Check(l), "自宫者无法学习");
  l.SkillId = 2310;
  EXPECT_EQ(Check(l), "") << "not on the list";
  l.SexRule = 3;
  Role->Castrated = 0;
  EXPECT_EQ(Check(l), "自宫者才可学习");
}

TEST_F(SkillLearn, RequiredSkillsPassOnAnySlotReachingTheNeed) {
  LearnRecord l = Open();
  l.RequiredSkills = {0, 1022, 0};
  l.RequiredLevels = {0, 40, 0};
  Learn({{1022, 20}, {1201, 99}, {1022, 40}});
  EXPECT_EQ(Check(l), "") << "the second slot holding 1022 reaches 40";
  Learn({{1022, 20}, {1022, 39}});
  EXPECT_EQ(Check(l), "九阴真经等级需要40级");
  Learn({});
  l.RequiredSkills = {1022, 1915, 0};
  l.RequiredLevels = {0, 5, 0};
  EXPECT_EQ(Check(l), "九阴真经等级需要0级") << "need 0 still needs the skill";
}

TEST_F(SkillLearn, SpecialBasicAndAttributeCodesInRecordOrder) {
  struct Case {
    std::function<void(LearnRecord&)> set;
    std::string notice;
  } cases[] = {
      {[](LearnRecord& l) { l.SpecialCodes = {9, 73, 0}, l.SpecialLevels = {50, 3, 0}; }, "门派技能等级需要3级"},
      {[](LearnRecord& l) { l.SpecialCodes = {170, 0, 0}, l.SpecialLevels = {4, 0, 0}; }, "读书识字等级需要4级"},
      {[](LearnRecord& l) { l.SpecialCodes = {172, 0, 0}, l.SpecialLevels = {1, 0, 0}; }, "交易之道等级需要1级"},
      {[](LearnRecord& l) { l.BasicCodes = {16, 15}, l.BasicLevels = {9, 2}; }, "基本暗器等级需要2级"},
      {[](LearnRecord& l) { l.BasicCodes = {8, 0}, l.BasicLevels = {1, 0}; }, "基本轻功等级需要1级"},
      {[](LearnRecord& l) { l.AttributeCodes = {29, 31}, l.AttributeNeeds = {99, 1}; }, "胆识等级需要1级"},
      {[](LearnRecord& l) { l.AttributeCodes = {34}, l.AttributeNeeds = {1}; }, "定力等级需要1级"},
      {[](LearnRecord& l) { l.AttributeCodes = {35}, l.AttributeNeeds = {1}; }, "机敏等级需要1级"},
      {[](LearnRecord& l) { l.AttributeCodes = {41}, l.AttributeNeeds = {1}; }, "攻击力等级需要1级"},
      {[](LearnRecord& l) { l.AttributeCodes = {43}, l.AttributeNeeds = {5}; }, "实战经验需要5"},
      {[](LearnRecord& l) { l.AttributeCodes = {43}, l.AttributeNeeds = {-1}; }, ""},
      {[](LearnRecord& l) { l.AttributeCodes = {55}, l.AttributeNeeds = {1}; }, "杀气需要1"},
      {[](LearnRecord& l) { l.AttributeCodes = {61}, l.AttributeNeeds = {1}; }, "名声需要1"},
      {[](LearnRecord& l) { l.AttributeCodes = {68}, l.AttributeNeeds = {1}; }, "江湖历练需要1"},
      {[](LearnRecord& l) { l.AttributeCodes = {80}, l.AttributeNeeds = {1}; }, "武功顷向不符无法学习"},
      {[](LearnRecord& l) { l.ForbiddenSkill = 172; }, ""},
  };
  for (const Case& c : cases) {
    LearnRecord l = Open();
    c.set(l);
    EXPECT_EQ(Check(l), c.notice) << c.notice;
  }
}

TEST_F(SkillLearn, LargeValuesCompareWithoutWrapping) {
  LearnRecord l = Open();
  l.AttributeCodes = {43, 61, 68};
  l.AttributeNeeds = {2000000000, 2000000000, 2000000000};
  Role->CombatExp = 4000000000u;
  Role->Fame = 4000000000u;
  Role->Worldliness = 4000000000u;
  EXPECT_EQ(Check(l), "") << "unsigned values above the signed range pass";
  Role->Worldliness = 5;
  EXPECT_EQ(Check(l), "江湖历练需要2000000000");

  l = Open();
  l.AttributeCodes = {56};
  l.AttributeNeeds = {10};
  Role->PkValue = 11;
  EXPECT_EQ(Check(l), "pk值不可高于10");
  Role->PkValue = 10;
  EXPECT_EQ(Check(l), "");
}

TEST_F(SkillLearn, ForbiddenSkillsMoralityAndItems) {
  LearnRecord l = Open();
  l.ForbiddenSkill = 73;
  Role->SectSkillLevel = 1;
  EXPECT_EQ(Check(l), "不可以有门派技能");
  l.ForbiddenSkill = 170;
  Role->LiteracyLevel = 1;
  EXPECT_EQ(Check(l), "不可以有读书识字技能");

  l = Open();
  l.LowestMorality = -10;
  l.HighestMorality = 20;
  Role->GoodEvil = 21;
  EXPECT_EQ(Check(l), "善恶值不可高于20");
  Role->GoodEvil = -11;
  EXPECT_EQ(Check(l), "善恶值不可低于-10");
  Role->GoodEvil = 0;

  l.LowestItem = 58119;
  l.HighestItem = 58140;
  EXPECT_EQ(Check(l), "缺少item");
  ASSERT_TRUE(Role->AddItem(58137, 1, 0, 200));
  EXPECT_EQ(Check(l), "") << "an item inside the range";
  l.LowestItem = 58138;
  EXPECT_EQ(Check(l), "缺少") << "an item id the table lacks has no name";
}

TEST_F(SkillLearn, TheItemNoticeIsCutOnACharacterBoundary) {
  std::string file = testkit::ItemFileHeader();
  file += testkit::ItemFileRecord(51000, "a" + std::string(70, '\xB0'), 20);
  dir.Write("Dat\\Item3.dat", file);
  LoadItemTable(0);
  BuildItemIdIndex();
  LearnRecord l = Open();
  l.LowestItem = 51000;
  l.HighestItem = 51010;
  const std::string notice = Check(l);
  // "缺少" is four bytes, "a" one: the pairs after it end at byte 67.
  EXPECT_EQ(notice.size(), 67u);
  EXPECT_EQ(notice.substr(0, 5), std::string("缺少") + "a");
}
