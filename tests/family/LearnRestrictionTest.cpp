// The learning conditions of a taught art: the presets by the art's power
// and for finishing moves, claiming or loading a record, the save's rules
// in their order, the request's bytes, the reload and the field moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/TNoteLog.h"
#include "testkit/SkillTables.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/Tmek_LearnRestriction.h"
#include "world/arts/LBW_KFManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace learn_restriction_test {

using command_test::kOwnId;
using L = Tmek_LearnRestriction;

constexpr uint16_t kStrongArt = 1201;   // power 40, related basic art 3 (field 2)
constexpr uint16_t kHighArt = 1202;     // power 28
constexpr uint16_t kMiddleArt = 1203;   // power 22
constexpr uint16_t kWeakArt = 1204;     // power 10
constexpr uint16_t kFinishing = 1005;   // a finishing move of power 20, related basic art 1 (field 0)
constexpr uint16_t kSelfMade = 10023;

struct TestArt {
  uint16_t id;
  float power;
  uint8_t related;
};
const TestArt kArts[] = {{kStrongArt, 40, 3}, {kHighArt, 28, 0}, {kMiddleArt, 22, 0}, {kWeakArt, 10, 0}, {kFinishing, 20, 1}};

class LearnConditions : public command_test::CommandWorld {
 protected:
  LearnConditions() {
    std::vector<testkit::SkillNameSpec> names;
    std::vector<testkit::SkillAttributeSpec> attributes;
    for (const TestArt& a : kArts) {
      names.push_back({a.id, "武" + std::to_string(a.id)});
      testkit::SkillAttributeSpec record;
      record.id = a.id;
      record.factor = 0;
      record.offset = a.power;
      record.kind = 3;
      record.weaponClasses = {0, a.related, 0};
      attributes.push_back(record);
    }
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));
    PlayerManager->AddPlayer(kOwnId);
    Tqo_Role& r = *Role;
    for (TBasicSkill& b : r.BasicSkills) b = {150, 0};
    r.LiteracyLevel = 50;
    r.ArmStrength = r.Courage = r.Comprehension = r.Fortune = r.Concentration = r.Agility = r.Constitution = 30;
    r.Fame = 1000;
    r.Worldliness = 2000;
    r.CombatExp = 10000000;
  }
  static L& Open(uint16_t id) {
    if (!mek_LearnRestriction) CreateGlobalWindow(mek_LearnRestriction, "mek_LearnRestriction", false);
    mek_LearnRestriction->Open(id, "武" + std::to_string(id));
    return *mek_LearnRestriction;
  }
  // The last notice and its colour, and no other since the last call.
  std::pair<std::string, int> OnlyNotice() {
    const auto& all = NoteLog->SystemMessages;
    std::pair<std::string, int> last;
    size_t n = 0;
    for (size_t i = seen_; i < all.size(); ++i, ++n) last = {all[i].Text, all[i].Colour};
    seen_ = all.size();
    TakeNotices();
    EXPECT_EQ(n, 1u);
    return last;
  }
  size_t seen_ = 0;
};

TEST_F(LearnConditions, AnArtOfPowerFortyPresetsItsCombatAndRelatedFieldsAndHoldsThem) {
  L& w = Open(kStrongArt);
  EXPECT_EQ(w.FieldText(25), "8000000");
  EXPECT_EQ(w.RelatedField, 2);
  EXPECT_EQ(w.FieldText(2), "80");
  EXPECT_EQ(w.FieldText(0), "0");
  EXPECT_EQ(w.ClaimedRecord, 0);
  EXPECT_EQ(KFManager->LearnConditionTable[0].SkillId, kStrongArt);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  w.SetFieldText(25, "7999999");
  w.Save();
  EXPECT_EQ(OnlyNotice(), (std::pair<std::string, int>{
                              "依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级", 1}));
  w.SetFieldText(25, "8000000");
  w.SetFieldText(2, "79");
  w.Save();
  OnlyNotice();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(KFManager->LearnConditionTable[0].Values[25], 0) << "a refused save writes nothing";
  w.Close();
  Frame();
}

TEST_F(LearnConditions, TheLowerTiersNeedTheirCombatExperience) {
  struct Case {
    uint16_t art;
    const char* preset;
    int32_t below;
    const char* notice;
  };
  const Case cases[] = {{kHighArt, "4000000", 3999999, "依据此武功的强度系数 实战经验条件设定需大于4000000"},
                        {kMiddleArt, "2000000", 1999999, "依据此武功的强度系数 实战经验条件设定需大于2000000"}};
  for (const Case& c : cases) {
    L& w = Open(c.art);
    EXPECT_EQ(w.FieldText(25), c.preset);
    w.SetFieldText(25, std::to_string(c.below));
    w.Save();
    EXPECT_EQ(OnlyNotice(), (std::pair<std::string, int>{c.notice, 1}));
    EXPECT_TRUE(TakeRequests().empty());
    w.SetFieldText(25, c.preset);
    w.Save();
    EXPECT_EQ(TakeRequests().size(), 1u) << c.art;
    TakeNotices();
    seen_ = NoteLog->SystemMessages.size();
  }
  // Below 21 nothing is required.
  L& w = Open(kWeakArt);
  w.SetFieldText(25, "0");
  w.Save();
  EXPECT_EQ(TakeRequests().size(), 1u);
  w.Close();
  Frame();
}

TEST_F(LearnConditions, AFinishingMoveOfPowerTwentyStillNeedsEightMillionAndEighty) {
  L& w = Open(kFinishing);
  EXPECT_EQ(w.RelatedField, 0);
  EXPECT_EQ(w.FieldText(25), "8000000");
  EXPECT_EQ(w.FieldText(0), "80");
  w.SetFieldText(0, "79");
  w.Save();
  EXPECT_EQ(OnlyNotice(), (std::pair<std::string, int>{"必杀技 相对应基本武功条件设定需大于80级", 1}));
  w.SetFieldText(0, "80");
  w.SetFieldText(25, "7999999");
  w.Save();
  EXPECT_EQ(OnlyNotice(), (std::pair<std::string, int>{"必杀技 实战经验条件设定需大于8000000", 1}));
  EXPECT_TRUE(TakeRequests().empty());
  w.Close();
  Frame();
}

TEST_F(LearnConditions, ASuccessfulSaveWritesTheRecordAndSendsTheArtAndItsPairs) {
  L& w = Open(kMiddleArt);
  for (int32_t f = 0; f < L::kFields; ++f) w.SetFieldText(f, "");
  w.SetFieldText(0, "100");
  w.SetFieldText(16, "-5");
  w.SetFieldText(25, "02500000");
  w.Save();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request(
                                "[99 0E] + uint32 1203 + uint8 0 + int32 100 + uint8 16 + int32 -5 + uint8 25 + int32 2500000")}));
  EXPECT_EQ(OnlyNotice(), (std::pair<std::string, int>{"你要传授的武功学习条件已经设定成功", 1}));
  const TLearnConditionRecord& record = KFManager->LearnConditionTable[0];
  EXPECT_EQ(record.SkillId, kMiddleArt);
  EXPECT_EQ(record.Values[0], 100);
  EXPECT_EQ(record.Values[16], -5);
  EXPECT_EQ(record.Values[25], 2500000);
  EXPECT_EQ(w.FieldText(25), "2500000") << "re-shown as a plain decimal";
  // Opened again, the art's record is loaded.
  w.Close();
  Frame();
  L& again = Open(kMiddleArt);
  EXPECT_EQ(again.ClaimedRecord, 0);
  EXPECT_EQ(again.FieldText(0), "100");
  EXPECT_EQ(again.FieldText(1), "0");
  again.Close();
  Frame();
}

TEST_F(LearnConditions, EachFieldIsCheckedAgainstTheMastersOwnValueInOrder) {
  struct Case {
    int32_t field;
    int64_t value;
    const char* notice;
  };
  const Case cases[] = {
      {0, 151, "你设定基本刀法的级数不能大于自己的级数"}, {12, 151, "你设定闪躲跳跃的级数不能大于自己的级数"},
      {15, 51, "你设定读书识字的级数不能大于自己的级数"}, {20, 31, "你设定定力的级数不能大于自己的级数"},
      {21, 31, "你设定机敏的级数不能大于自己的级数"},     {23, 1001, "你设定名声的级数不能大于自己的级数"},
      {24, 2001, "你设定江湖历练的级数不能大于自己的级数"}, {25, 10000001, "你设定实战经验不能大于自己的实战经验"},
      {0, 150, ""}, {25, -1, ""}, {23, 1000, ""}};
  for (const Case& c : cases) EXPECT_EQ(L::CheckField(c.field, c.value), c.notice) << c.field << " " << c.value;
  // A master of 3,000,000 cannot ask 3,000,001 for an art of power 22;
  // the first failing field is the only notice and nothing is written.
  Role->CombatExp = 3000000;
  L& w = Open(kMiddleArt);
  w.SetFieldText(3, "151");
  w.SetFieldText(25, "3000001");
  w.Save();
  EXPECT_EQ(OnlyNotice(), (std::pair<std::string, int>{"你设定基本鞭法的级数不能大于自己的级数", 1}));
  w.SetFieldText(3, "0");
  w.Save();
  EXPECT_EQ(OnlyNotice(), (std::pair<std::string, int>{"你设定实战经验不能大于自己的实战经验", 1}));
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(KFManager->LearnConditionTable[0].Values[3], 0);
  w.Close();
  Frame();
}

TEST_F(LearnConditions, AFieldThatIsNotAWholeNumberEndsTheSave) {
  L& w = Open(kWeakArt);
  for (const char* text : {"12a", "+5", "-", "99999999999", "1 2"}) {
    w.SetFieldText(4, text);
    w.Save();
    EXPECT_TRUE(TakeRequests().empty()) << text;
    EXPECT_TRUE(TakeNotices().empty()) << text;
  }
  EXPECT_EQ(KFManager->LearnConditionTable[0].Values, (std::array<int32_t, 26>{}));
  int32_t value = 0;
  EXPECT_TRUE(L::ParseFieldValue("-2147483648", value));
  EXPECT_EQ(value, INT32_MIN);
  EXPECT_FALSE(L::ParseFieldValue("2147483648", value));
  w.Close();
  Frame();
}

TEST_F(LearnConditions, WithAllRecordsHeldByOtherArtsNothingIsLoadedOrSent) {
  for (size_t i = 0; i < KFManager->LearnConditionTable.size(); ++i) {
    KFManager->LearnConditionTable[i].SkillId = static_cast<uint16_t>(2000 + i);
    KFManager->LearnConditionTable[i].Values.fill(7);
  }
  CreateGlobalWindow(mek_LearnRestriction, "mek_LearnRestriction", false);
  L& w = *mek_LearnRestriction;
  w.SetFieldText(5, "33");
  w.Open(kWeakArt, "武1204");
  EXPECT_EQ(w.ClaimedRecord, -1);
  EXPECT_EQ(w.FieldText(5), "33");
  EXPECT_EQ(w.FieldText(6), "0");
  w.Save();
  w.Reload();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  for (const TLearnConditionRecord& record : KFManager->LearnConditionTable) {
    EXPECT_NE(record.SkillId, kWeakArt);
    EXPECT_EQ(record.Values[5], 7);
  }
  w.Close();
  Frame();
}

TEST_F(LearnConditions, ReloadReleasesTheRecordAndShowsItsValues) {
  KFManager->LearnConditionTable[3].SkillId = kWeakArt;
  KFManager->LearnConditionTable[3].Values[7] = 42;
  L& w = Open(kWeakArt);
  EXPECT_EQ(w.ClaimedRecord, 3) << "the art's own record, not the first free one";
  EXPECT_EQ(w.FieldText(7), "42");
  w.SetFieldText(7, "9");
  w.Reload();
  EXPECT_EQ(KFManager->LearnConditionTable[3].SkillId, 0);
  EXPECT_EQ(w.FieldText(7), "42");
  w.Close();
  Frame();
}

TEST_F(LearnConditions, TabMovesThroughTheFieldsAndAPressPicksOne) {
  L& w = Open(kWeakArt);
  EXPECT_EQ(w.CurrentField, 0);
  EXPECT_EQ(MenuHandler->FocusWidget, w.Fields[0]);
  for (int32_t i = 1; i < L::kFields; ++i) w.NextField();
  EXPECT_EQ(w.CurrentField, 25);
  w.NextField();
  EXPECT_EQ(w.CurrentField, 0);
  w.PickField(17);
  EXPECT_EQ(w.CurrentField, 17);
  w.PickField(26);
  EXPECT_EQ(w.CurrentField, 17);
  EXPECT_EQ(L::FieldLeft(14), 438);
  EXPECT_EQ(L::FieldTop(14), 86);
  EXPECT_EQ(L::FieldLeft(25), 585);
  EXPECT_EQ(L::FieldTop(25), 86 + 33 * 4);
  EXPECT_EQ(w.Fields[25]->Left, 585);
  Frame();
  w.Close();
  Frame();
}

}  // namespace learn_restriction_test
