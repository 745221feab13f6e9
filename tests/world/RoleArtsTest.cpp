// The own role's attribute codes, arts and skill tests: code folding, the
// code-driven set and test, the art updates, increments, study results and
// scalings, the sects' art-place rules, and the practice entries.
#include <gtest/gtest.h>

#include "session/TNoteLog.h"
#include "support/RoleWorld.h"

using role_test::RoleWorld;

namespace {

void LearnArts(Tqo_Role& r, std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
  r.Arts = {};
  r.ArtCount = 0;
  for (auto [id, level] : arts) r.SetArt(id, level, 1);
}

std::vector<uint16_t> ArtIds(const Tqo_Role& r) {
  std::vector<uint16_t> out;
  for (int i = 0; i < r.ArtCount; ++i) out.push_back(r.Arts[i].SkillId);
  return out;
}

}  // namespace

TEST(RoleCodes, FoldingMapsTheFourRunsAndKeepsTheRest) {
  struct Case {
    uint8_t code, folded;
  } cases[] = {{120, 110}, {125, 115}, {130, 116}, {133, 119}, {144, 120}, {145, 121}, {155, 122},
               {162, 129}, {119, 119}, {126, 126}, {134, 134}, {146, 146}, {163, 163}, {22, 22}};
  for (const Case& c : cases) EXPECT_EQ(Tqo_Role::FoldAttributeCode(c.code), c.folded) << int(c.code);
}

TEST_F(RoleWorld, CodesSetAndTestTheirFields) {
  // 121 folds to 111: basic skill 5's experience.
  R().BasicSkills[5].Exp = 5;
  EXPECT_TRUE(R().TestAttribute(121, 0, 5));
  R().BasicSkills[5].Exp = 4;
  EXPECT_FALSE(R().TestAttribute(121, 0, 5));
  EXPECT_TRUE(R().TestAttribute(121, 1, 5));

  // 230 is set only.
  EXPECT_TRUE(R().SetAttributeByCode(230, 131));
  EXPECT_EQ(R().Look, 131);
  EXPECT_FALSE(R().TestAttribute(230, 2, 131));
  EXPECT_FALSE(R().TestAttribute(231, 3, 7));

  struct Case {
    uint8_t code;
    int64_t value;
    std::function<int64_t()> get;
  } cases[] = {
      {53, 300, [] { return Role->LoadBonus; }},
      {85, 1201, [] { return Role->EquippedArts[0]; }},
      {99, 3805, [] { return Role->EquippedArts[14]; }},
      {100, 44, [] { return Role->BasicSkills[0].Level; }},
      {129, -3, [] { return Role->BasicSkills[14].Exp; }},
      {190, 12, [] { return Role->WorkSkills[0].Level; }},
      {211, 900, [] { return Role->WorkSkills[10].Exp; }},
      {160, 31, [] { return Role->BasicSkills[13].Exp; }},  // 160 folds to 127
      {70, 88, [] { return Role->OrgId(); }},
      {60, 4000000000LL, [] { return Role->Money; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    EXPECT_TRUE(R().SetAttributeByCode(c.code, c.value));
    EXPECT_EQ(c.get(), c.value);
    if (c.code != 53) {
      EXPECT_TRUE(R().TestAttribute(c.code, 2, c.value));
      EXPECT_FALSE(R().TestAttribute(c.code, 3, c.value));
    }
  }
  // Out of range or no field: nothing stored.
  EXPECT_FALSE(R().SetAttributeByCode(30, 300));
  EXPECT_FALSE(R().SetAttributeByCode(190, 256));
  EXPECT_FALSE(R().SetAttributeByCode(29, 1));
  EXPECT_FALSE(R().TestAttribute(29, 3, 1));
  EXPECT_EQ(R().ArmStrength, 0);
  // Unsigned 32-bit fields compare unsigned.
  EXPECT_TRUE(R().TestAttribute(60, 0, 3000000000LL));
  EXPECT_FALSE(R().TestAttribute(60, 1, 5));
  // Code 53 sets the load bonus and tests the carrying capacity it is part
  // of (arm strength x 5 + constitution x 3 + the bonus).
  R().ArmStrength = 200;
  R().Constitution = 100;
  R().SetAttributeCode(0);
  EXPECT_TRUE(R().TestAttribute(53, 2, 1300));
  R().SetAttributeCode(17);
  EXPECT_EQ(R().LoadBonus, 17);
  EXPECT_TRUE(R().TestAttribute(53, 2, 1317));
  EXPECT_TRUE(R().TestAttribute(53, 1, 1318));
  EXPECT_FALSE(R().TestAttribute(53, 0, 1318));
}

TEST_F(RoleWorld, SkillTestsOfLearnedAndUnlearnedArts) {
  LearnArts(R(), {{1201, 30}, {10005, 80}, {10006, 20}});
  EXPECT_TRUE(R().TestSkill(4444, 1, 10));
  EXPECT_TRUE(R().TestSkill(4444, 3, 10));
  EXPECT_FALSE(R().TestSkill(4444, 0, 10));
  EXPECT_FALSE(R().TestSkill(4444, 2, 10));
  EXPECT_TRUE(R().TestSkill(1201, 0, 30));
  EXPECT_FALSE(R().TestSkill(1201, 1, 30));
  EXPECT_FALSE(R().TestSkill(1201, 7, 30));

  EXPECT_TRUE(R().SkillLevelIs(4444, 10, 1));
  EXPECT_TRUE(R().SkillLevelIs(1201, 31, 1));
  EXPECT_FALSE(R().SkillLevelIs(1201, 30, 1));
  EXPECT_TRUE(R().SkillLevelIs(1201, 30, 2));
  EXPECT_TRUE(R().SkillLevelIs(1201, 30, 3));
  EXPECT_FALSE(R().SkillLevelIs(4444, 0, 3));
  EXPECT_EQ(R().CountArtsAtLevel(20), 2);
  EXPECT_EQ(R().CountArtsAtLevel(21), 1);
  EXPECT_TRUE(R().HasArt(10006));
  EXPECT_FALSE(R().HasArt(10007));
}

TEST_F(RoleWorld, SetArtUpdatesAddsAndRemoves) {
  LearnArts(R(), {{1201, 30}, {1202, 40}, {1203, 50}});
  R().EquippedArts[0] = 1202;
  R().EquippedArts[7] = 1202;
  std::vector<int32_t> takenOff;
  Tqo_Role::EquipRequirementHook = [](int32_t place) { return place != 6; };
  Tqo_Role::UnequipHook = [&](int32_t place) { takenOff.push_back(place); };
  R().Equipment[6].ItemId = 18000;
  R().Equipment[2].ItemId = 12020;

  R().SetArt(1202, 0, 0);
  EXPECT_EQ(ArtIds(R()), (std::vector<uint16_t>{1201, 1203}));
  EXPECT_EQ(R().Arts[1].Level, 50);
  EXPECT_EQ(R().Arts[2].SkillId, 0);
  EXPECT_EQ(R().EquippedArts[0], 0);
  EXPECT_EQ(R().EquippedArts[7], 0);
  EXPECT_EQ(takenOff, (std::vector<int32_t>{6}));

  R().SetArt(1203, 55, 9);
  EXPECT_EQ(R().Arts[1].Level, 55);
  EXPECT_EQ(R().ArtCount, 2);
  R().SetArt(1300, 1, 0);
  EXPECT_EQ(ArtIds(R()), (std::vector<uint16_t>{1201, 1203, 1300}));
  // With 50 arts a new one is dropped.
  R().ArtCount = 50;
  R().SetArt(1400, 1, 1);
  EXPECT_FALSE(R().HasArt(1400));
}

TEST_F(RoleWorld, AddToArtSaturates) {
  LearnArts(R(), {{1201, 65530}});
  R().AddToArt(1201, 10, -5);
  EXPECT_EQ(R().Arts[0].Level, 65535);
  EXPECT_EQ(R().Arts[0].Exp, 0);
  R().AddToArt(1201, -70000, 2147483647);
  EXPECT_EQ(R().Arts[0].Level, 0);
  EXPECT_EQ(R().Arts[0].Exp, 2147483647);
  R().AddToArt(1201, 0, 10);
  EXPECT_EQ(R().Arts[0].Exp, 2147483647);
  R().AddToArt(1500, 3, 4);
  EXPECT_EQ(R().ArtCount, 2);
  EXPECT_EQ(R().Arts[1].Level, 3);
}

TEST_F(RoleWorld, StudyResults) {
  EXPECT_TRUE(R().ApplyStudyResult("8003@25@0@120@60@", false));
  EXPECT_EQ(R().BasicSkills[2].Level, 25);
  EXPECT_EQ(R().LearningPoints, 120);
  EXPECT_EQ(R().Essence, 60);
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "研读后，目前的精：60");

  EXPECT_TRUE(R().ApplyStudyResult("55555@7@70@1@2@", true));
  EXPECT_EQ(R().LiteracyLevel, 7);
  EXPECT_EQ(R().LiteracyExp, 70);
  EXPECT_EQ(NoteLog->SystemMessages.size(), 1u) << "quiet";

  R().Arts[3].SkillId = 1201;
  EXPECT_TRUE(R().ApplyStudyResult("1201@9@3@1@2@", true));
  EXPECT_EQ(R().Arts[3].Level, 9);
  EXPECT_TRUE(R().ApplyStudyResult("1777@4@3@1@2@", true));
  EXPECT_EQ(R().Arts[0].SkillId, 1777);
  EXPECT_EQ(R().ArtCount, 2);

  // Fewer than five numbers: refused whole.
  R().LearningPoints = 500;
  R().Essence = 90;
  for (const char* bad : {"8003@25@0@120@", "8003@25@0@120@60", "", "a@b@c@d@e@", "8003@@0@1@2@"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(R().ApplyStudyResult(bad, false));
    EXPECT_EQ(R().LearningPoints, 500);
    EXPECT_EQ(R().Essence, 90);
  }
}

TEST_F(RoleWorld, AStudyResultParsesOnceAndReachesEverySlotHoldingTheArt) {
  Tqo_Role::TStudyResult r;
  ASSERT_TRUE(Tqo_Role::ParseStudyResult("8015@70000@-3@65537@9@", r));
  EXPECT_EQ(r.SkillId, 8015);
  EXPECT_EQ(r.Level, 65535) << "held to 16 bits";
  EXPECT_EQ(r.Exp, -3);
  EXPECT_EQ(r.Points, 1) << "the low 16 bits";
  EXPECT_EQ(r.Essence, 9);
  EXPECT_FALSE(Tqo_Role::ParseStudyResult("1@2@3@4@", r));
  // Two slots holding one art both take the result; no free slot is used.
  R().Arts[1].SkillId = 1201;
  R().Arts[4].SkillId = 1201;
  R().ApplyStudyResult(Tqo_Role::TStudyResult{1201, 12, 34, 5, 6}, true);
  EXPECT_EQ(R().Arts[1].Level, 12);
  EXPECT_EQ(R().Arts[4].Level, 12);
  EXPECT_EQ(R().Arts[4].Exp, 34);
  EXPECT_EQ(R().Arts[0].SkillId, 0);
  // A basic code goes to the class its last two digits name.
  R().ApplyStudyResult(Tqo_Role::TStudyResult{8015, 3, 4, 5, 6}, true);
  EXPECT_EQ(R().BasicSkills[14].Level, 3);
  EXPECT_EQ(R().BasicSkills[13].Level, 0);
}

TEST_F(RoleWorld, ScaleArtsRemovesWhatFallsToZeroAndTheListedArts) {
  int refreshed = 0;
  Tqo_Role::RefreshSkillsHook = [&] { ++refreshed; };
  LearnArts(R(), {{1201, 1}, {1202, 10}, {1050, 90}, {5510, 80}, {1203, 2}, {1204, 5}});
  R().BasicSkills[0] = {10, 99};
  R().ScaleArts(4, 5);
  EXPECT_EQ(ArtIds(R()), (std::vector<uint16_t>{1202, 1203, 1204}));
  EXPECT_EQ(R().Arts[0].Level, 8);
  EXPECT_EQ(R().Arts[1].Level, 1);
  EXPECT_EQ(R().Arts[2].Level, 4);
  EXPECT_EQ(R().Arts[0].Exp, 0);
  EXPECT_EQ(R().Arts[3].SkillId, 0);
  EXPECT_EQ(R().BasicSkills[0].Level, 8);
  EXPECT_EQ(R().BasicSkills[0].Exp, 0);
  EXPECT_EQ(refreshed, 1);
  // A denominator of 0 scales nothing.
  R().ScaleArts(1, 0);
  EXPECT_EQ(R().Arts[0].Level, 8);
  EXPECT_EQ(refreshed, 1);
}

TEST_F(RoleWorld, ForeignArtsAndArtPlaces) {
  Own().Player->SectId = 19;
  EXPECT_TRUE(R().CanPlaceArt(0));
  EXPECT_TRUE(R().CanPlaceArt(1905));
  EXPECT_FALSE(R().CanPlaceArt(1205));
  Own().Player->SectId = 12;
  EXPECT_TRUE(R().CanPlaceArt(1210));
  EXPECT_FALSE(R().CanPlaceArt(3831));
  EXPECT_FALSE(R().CanPlaceArt(2305));
  EXPECT_TRUE(R().CanPlaceArt(4001));
  Own().Player->SectId = 23;
  EXPECT_TRUE(R().CanPlaceArt(3800));
  EXPECT_FALSE(R().CanPlaceArt(3801));
  StartBattle(10);
  EXPECT_TRUE(R().CanPlaceArt(3801));
  Own().Player->SectId = 40;
  EXPECT_TRUE(R().CanPlaceArt(1205));

  // Sect 15 in a sect competition: a foreign sect art is emptied, and a
  // forbidden art stops the routine after its own request.
  TakeQueued();
  Own().Player->SectId = 15;
  R().EquippedArts = {};
  R().EquippedArts[1] = 1505;  // own
  R().EquippedArts[2] = 2305;  // sect 23
  R().EquippedArts[3] = 4001;  // no sect
  R().EquippedArts[4] = 3832;  // forbidden
  R().EquippedArts[5] = 1105;  // not reached
  R().DropForeignEquippedArts();
  std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], std::string("\x61\x02\x00\x00", 4));
  EXPECT_EQ(sent[1], std::string("\x61\x04\x00\x00", 4));
  Own().Player->SectId = 10;
  R().DropForeignEquippedArts();
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(RoleWorld, PracticeEntriesAndUniquePoints) {
  R().Practice[0] = {1, 5, 0, 0};
  R().Practice[2] = {2, 6, 0, 0};
  R().Practice[4] = {3, 7, 0, 0};
  EXPECT_EQ(R().PracticeCount(), 3);
  R().DeletePractice(2, 6);
  EXPECT_EQ(R().PracticeCount(), 2);
  EXPECT_EQ(R().Practice[0].Index, 5);
  EXPECT_EQ(R().Practice[1].Index, 7);
  EXPECT_EQ(R().Practice[2].Index, 0);
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "删除成功");
  R().DeletePractice(9, 9);
  EXPECT_EQ(NoteLog->SystemMessages.size(), 1u);

  R().UniqueSkillPoints = {99, 100, 50, 60, 40, 10};
  EXPECT_EQ(R().UniquePointsUsed(), 260) << "places 1..5 only";
}
