// The skill catalogue: names by the id's digit count, the unique skills'
// move names, indexes, kinds, categories and window flags, the power, the
// stages of the own character and of a level, the lightness class, and the
// tables read from damaged or missing files.
#include <gtest/gtest.h>

#include <cmath>

#include "media/DataFolders.h"
#include "platform/headless/HeadlessHost.h"
#include "testkit/LittleEndian.h"
#include "world/arts/TROV_PureShow.h"
#include "world/SkillCatalogueWorld.h"

using skill_test::SkillCatalogueWorld;

namespace {

std::string Name(int32_t id, int32_t group = 0) { return KFManager->SkillName(id, group); }

}  // namespace

TEST_F(SkillCatalogueWorld, NamesFollowTheDigitCount) {
  ServerArts(testkit::SampleSelfMadeArts());
  EXPECT_EQ(Name(1915), "恒山剑法");
  EXPECT_EQ(Name(1915 * 100 + 1), Name(1915)) << "a move code names its skill";
  EXPECT_EQ(Name(550003), "招式2") << "entry 2 of the combo-move table";
  EXPECT_EQ(Name(550616), "") << "stage 16 of 5506 has no name";
  EXPECT_EQ(Name(5500), "独孤九剑") << "the 4-digit unique skill keeps its catalogue name";
  EXPECT_EQ(Name(12345), "逍遥游龙掌");
  EXPECT_EQ(Name(1234567), "逍遥游龙掌") << "a 7-digit move code of a self-made art";
  EXPECT_EQ(Name(123), "");
  EXPECT_EQ(K().SkillIndexOf(123), -1);
  EXPECT_EQ(Name(-1915), "") << "a negative id is no skill";
  EXPECT_EQ(Name(12345678), "");
  EXPECT_EQ(Name(9999), "") << "an id the table lacks";

  K().LoadSelfMadeChunk(0, std::string());
  EXPECT_EQ(Name(12345), "") << "an empty server list";

  // An empty list before any storage: nothing is copied.
  LBW_KFManager fresh;
  fresh.LoadSelfMadeChunk(0, std::string());
  EXPECT_EQ(fresh.SelfMadeCount, 0u);
  EXPECT_EQ(fresh.SkillName(12345), "");
}

TEST_F(SkillCatalogueWorld, GroupTablesAnswerForTheirGroupOnly) {
  K().PutGroupArt(7, 0, testkit::SelfMadeArt(23456, 3, "群英掌"));
  EXPECT_EQ(Name(23456, 7), "群英掌");
  EXPECT_EQ(Name(2345601, 7), "群英掌");
  EXPECT_EQ(Name(23456, 8), "");
  EXPECT_EQ(Name(23456, 0), "") << "group 0 reads the own list";
  K().PutGroupArt(201, 0, testkit::SelfMadeArt(23457, 3, "x"));
  EXPECT_EQ(Name(23457, 201), "") << "groups run 1..200";
}

TEST_F(SkillCatalogueWorld, ComboMoveNamesFollowTheBaseAndMovesTable) {
  struct Case {
    int32_t code;
    std::string name;
  } cases[] = {{550001, "招式0"},  {550015, "招式4"},  {550506, "招式25"}, {550601, "招式30"}, {550606, "招式30"},
               {550602, ""},       {550701, "招式31"}, {550809, "招式38"}, {550810, ""},       {551701, "招式79"},
               {551803, "招式86"}, {552005, "招式96"}, {552116, "招式102"}, {552117, "招式103"}, {552118, ""},
               {552205, "招式108"}, {552305, "招式112"}, {552304, "招式112"}, {552801, "招式129"}, {552915, "招式137"},
               {552900, ""},       {552916, ""}};
  for (const Case& c : cases) EXPECT_EQ(Name(c.code), c.name) << c.code;
}

TEST_F(SkillCatalogueWorld, IndexesKindsAndCategories) {
  ServerArts(testkit::SampleSelfMadeArts());
  EXPECT_EQ(K().SkillIndexOf(1001), 0);
  EXPECT_EQ(K().SkillIndexOf(100101), 0);
  EXPECT_EQ(K().SkillIndexOf(1022), 12);
  EXPECT_EQ(K().SkillIndexOf(12346), 1) << "the server record's slot";
  EXPECT_EQ(K().SkillIndexOf(1234601), 1);
  EXPECT_EQ(K().SkillIndexOf(12347), -1);
  EXPECT_EQ(K().ServerSkillSlot(12346), 2);
  EXPECT_EQ(K().ServerSkillSlot(1234601), 2);
  EXPECT_EQ(K().ServerSkillSlot(12347), 0);

  EXPECT_EQ(K().SkillKind(12345), 3) << "no lookup for 5 digits";
  EXPECT_EQ(K().SkillCategory(12345), 7);
  EXPECT_EQ(K().SkillWindowFlag(12345), 0);
  EXPECT_EQ(K().SkillKind(1201), 2);
  EXPECT_EQ(K().SkillKind(120107), 2);
  EXPECT_EQ(K().SkillCategory(2709), 3);
  EXPECT_EQ(K().SkillWindowFlag(5500), 1);
  EXPECT_EQ(K().SkillKind(9999), 0) << "absent";
  EXPECT_EQ(K().SkillCategory(9999), 0);

  EXPECT_TRUE(K().SkillNameExists("九阴真经"));
  EXPECT_TRUE(K().SkillNameExists("踏雪无痕"));
  EXPECT_FALSE(K().SkillNameExists("九阴"));
  EXPECT_FALSE(K().SkillNameExists("")) << "the table's zero record names nothing";
}

TEST_F(SkillCatalogueWorld, PowerIsAFactorTimesTheBaseToTheLevelPlusTheOffset) {
  EXPECT_DOUBLE_EQ(K().SkillPower(1022, 3), double(4.0f) * std::pow(double(1.1f), 3.0) + 20.0);
  EXPECT_DOUBLE_EQ(K().SkillPower(102205, 0), double(4.0f) + 20.0);
  EXPECT_EQ(K().SkillPower(9999, 3), -1.0);
  ServerArts(testkit::SampleSelfMadeArts());
  EXPECT_EQ(K().SkillPower(12345, 3), -1.0) << "a self-made art has no attribute record";
  EXPECT_EQ(K().SkillPower(1234501, 3), -1.0);
}

TEST_F(SkillCatalogueWorld, TheLightnessClassIsThePowerFactorRounded) {
  K().LoadAttributeTable(testkit::EncodeSkillAttributes(
      {{3000, 2.6f}, {3001, 2.4f}, {3002, std::nanf("")}, {3003, -0.4f}}));
  EXPECT_EQ(K().LightnessClass(3000), 3);
  EXPECT_EQ(K().LightnessClass(3001), 2);
  EXPECT_EQ(K().LightnessClass(3002), -1) << "no number is no class";
  EXPECT_EQ(K().LightnessClass(3003), 0);
  EXPECT_EQ(K().LightnessClass(3004), -1);
}

TEST_F(SkillCatalogueWorld, OwnStagesFollowTheSkillsClass) {
  struct Case {
    int32_t skill;
    uint16_t level;  // 0: not learned
    int32_t stage;
  } cases[] = {{1022, 170, 18}, {1022, 250, 18}, {1022, 169, 17}, {1022, 0, 1},  {2709, 85, 5},  {2709, 90, 6},
               {2709, 19, 1},   {1206, 20, 2},   {1206, 80, 5},   {1027, 39, 1}, {1027, 40, 2},  {1027, 70, 3},
               {5400, 99, 3},   {1915, 49, 1},   {1915, 50, 2},   {1511, 200, 8}, {2308, 200, 7}, {4071, 100, 1},
               {4071, 101, 2},  {1335, 90, 1},   {1201, 99, 1}};
  for (const Case& c : cases) {
    if (c.level) Learn({{1, 1}, {static_cast<uint16_t>(c.skill), c.level}});
    else Learn({});
    EXPECT_EQ(K().OwnSkillStage(c.skill), c.stage) << c.skill << " at " << c.level;
  }
  Learn({{1022, 0}});
  EXPECT_EQ(K().OwnSkillStage(1022), 1) << "level 0 counts as 1";
  Learn({{1022, 35}, {1022, 120}});
  EXPECT_EQ(K().OwnSkillStage(1022), 4) << "the first slot of the skill";
  EXPECT_EQ(K().OwnSkillLevel(1022), 35);
  EXPECT_EQ(K().OwnSkillLevel(1023), 0);
}

TEST_F(SkillCatalogueWorld, StagesAtALevelLieTenLevelsHigher) {
  struct Case {
    int32_t id, level, stage;
  } cases[] = {{1915, 49, 1},   {1915, 50, 2},   {191503, 50, 2}, {1335, 60, 2},  {1335, 49, 1},  {2618, 59, 1},
               {2618, 60, 2},   {1027, 49, 1},   {1027, 50, 2},   {1027, 80, 3},  {1206, 29, 1},  {1206, 30, 2},
               {1206, 90, 5},   {2709, 99, 5},   {2709, 100, 6},  {1022, 0, 1},   {1022, 9, 1},   {1022, 170, 17},
               {1022, 180, 18}, {1022, 500, 18}, {3703, 300, 8},  {2308, 300, 7}, {4071, 101, 2}, {1201, 300, 1}};
  for (const Case& c : cases) EXPECT_EQ(K().StageAtLevel(c.id, c.level), c.stage) << c.id << " at " << c.level;
  Learn({});
  EXPECT_EQ(K().OwnSkillStage(1335), 1);
}

TEST_F(SkillCatalogueWorld, ShortTablesKeepTheirWholeRecordsAndLogOnce) {
  std::string names = testkit::EncodeSkillNames({{1001, "甲"}, {1002, "乙"}});
  names[0] = 9;  // nine stated, two there
  names += "12345";
  K().LoadNameTable(names);
  EXPECT_EQ(K().NameTable().size(), 3u) << "two records and the zero record";
  EXPECT_EQ(Name(1002), "乙");
  const std::string log = logs.ErrorText();
  EXPECT_NE(log.find("KFName.dat states 9 records but holds 2"), std::string::npos) << log;
  EXPECT_EQ(log.find("KFName", log.find("KFName") + 1), std::string::npos) << "one line";

  // A length byte above the 30-byte field reads 30 bytes.
  K().LoadNameTable(testkit::EncodeSkillNames({{1003, std::string(40, 'x')}}));
  EXPECT_EQ(Name(1003), std::string(30, 'x'));

  std::string attributes = testkit::EncodeSkillAttributes({{1001, 1, 1, 0, 0, 5, 6}});
  attributes[0] = 3;
  K().LoadAttributeTable(attributes.substr(0, attributes.size() - 1));
  EXPECT_EQ(K().AttributeCount(), 0) << "the one record is cut";
  EXPECT_EQ(K().SkillKind(1001), 0);
  EXPECT_EQ(K().SkillPower(1001, 1), -1.0);
  EXPECT_EQ(K().AttributeRecord(0), nullptr);
  K().LoadAttributeTable("\1");
  EXPECT_EQ(K().AttributeCount(), 0);

  // The server record's name length above its 14 bytes reads 14.
  TSelfMadeArt art = testkit::SelfMadeArt(12345, 0, std::string(14, 'y'));
  art.NameLength = 200;
  ServerArts({art});
  EXPECT_EQ(Name(12345), std::string(14, 'y'));
}

TEST_F(SkillCatalogueWorld, TheFirstRecordOfAnIdAnswers) {
  K().LoadNameTable(testkit::EncodeSkillNames({{1001, "first"}, {1001, "second"}}));
  EXPECT_EQ(Name(1001), "first");
  K().LoadAttributeTable(testkit::EncodeSkillAttributes({{1001, 1, 1, 0, 0, 5}, {1001, 1, 1, 0, 0, 9}}));
  EXPECT_EQ(K().SkillKind(1001), 5);
  ServerArts({testkit::SelfMadeArt(12345, 4, "one"), testkit::SelfMadeArt(12345, 5, "two")});
  EXPECT_EQ(K().SkillIndexOf(12345), 4);
  K().PutSelfMadeArt(testkit::SelfMadeArt(12345, 6, "three"));
  EXPECT_EQ(Name(12345), "three") << "the put replaces the first record of the id";
}

TEST_F(SkillCatalogueWorld, CreateReadsTheDataFolderAndAMissingAttributeFileIsLogged) {
  std::string error;
  ASSERT_TRUE(testkit::WriteSampleSkillTables(dir.Path(), error)) << error;
  dir.Write("Dat\\KFAtr.dat", "");  // the folder the role world's item file made
  platform::headless().ClearMessageBoxes();
  K().Create();
  EXPECT_EQ(Name(2709), "降龙十八掌");
  EXPECT_EQ(K().AttributeCount(), 0);
  EXPECT_EQ(K().SkillKind(2709), 0);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
  EXPECT_NE(logs.ErrorText().find("KFAtr.dat is empty"), std::string::npos);
  ASSERT_NE(ROV_PureShow, nullptr) << "the catalogue makes the show panel";
}

TEST_F(SkillCatalogueWorld, WithoutALearnFileTheBoxShowsAndEverySkillPasses) {
  platform::headless().ClearMessageBoxes();
  K().Create();
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].text, "no KFLearn.dat");
  EXPECT_TRUE(K().LearnTable().empty());
  EXPECT_EQ(Name(1201), "") << "no name table: empty names, without a box";
  Role->Sex = 2;
  EXPECT_EQ(K().CheckSkillLearnable(1201), "");
  EXPECT_NE(logs.ErrorText().find("KFAtr.dat"), std::string::npos);
}
