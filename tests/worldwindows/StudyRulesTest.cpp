// The inventory object's study, practice and confirmation rules and the
// contents list of a pack with its choice.
#include <gtest/gtest.h>

#include <cstring>

#include "WindowWorlds.h"
#include "battle/model/TVH_Fight.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tqo_ItemForm.h"

namespace {

constexpr uint16_t kScroll = 30802;  // bag 3

class StudyRules : public window_test::BagWindowWorld {
 protected:
  StudyRules() {
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
    Item({kScroll, 20, 0, 100, 1});
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  // Everything the secret-book test asks, met.
  void Ready() {
    R().Arts[0] = {0, 150, 0, 4501};
    R().ArtCount = 1;
    R().CombatExp = 10000000;
    R().LearningPoints = 65200;
    R().MaxEssence = R().Essence = 888;
    R().MaxQi = 8888;
    R().MaxSpirit = R().Spirit = 888;
    for (size_t s : {5, 7, 12, 13}) R().BasicSkills[s].Level = 100;
    R().SectSkillLevel = 100;
  }
  size_t seen_ = 0;
};

TEST_F(StudyRules, TheSecretBookStopsAtTheFirstFailingTest) {
  struct Case {
    const char* notice;
    void (*spoil)(Tqo_Role&);
  } cases[] = {
      {"等级不足", [](Tqo_Role& r) { r.Arts[0].Level = 201; }},
      {"实战不足", [](Tqo_Role& r) { r.CombatExp = 9999999; }},
      {"学点不足", [](Tqo_Role& r) { r.LearningPoints = 65199; }},
      {"精最大值不够喔", [](Tqo_Role& r) { r.MaxEssence = r.Essence = 887; }},
      {"气最大值不够喔", [](Tqo_Role& r) { r.MaxQi = 8887; }},
      {"神最大值不够喔", [](Tqo_Role& r) { r.MaxSpirit = r.Spirit = 887; }},
      {"精需要全满", [](Tqo_Role& r) { r.Essence = 887; }},
      {"神需要全满", [](Tqo_Role& r) { r.MaxSpirit = 900; }},
      {"基本内功等级不足", [](Tqo_Role& r) { r.BasicSkills[5].Level = 99; }},
      {"闪躲踪跃等级不足", [](Tqo_Role& r) { r.BasicSkills[12].Level = 99; }},
      {"门派技能等级不足", [](Tqo_Role& r) { r.SectSkillLevel = 99; }},
  };
  for (const Case& c : cases) {
    Ready();
    c.spoil(R());
    EXPECT_FALSE(Tqo_ItemForm::CanStudyBook(4501)) << c.notice;
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
    EXPECT_NE(R().Essence, 0) << c.notice;
  }
  Ready();
  EXPECT_TRUE(Tqo_ItemForm::CanStudyBook(4501));
  EXPECT_EQ(R().Essence, 0);
  EXPECT_EQ(R().Spirit, 0);
  EXPECT_EQ(Cursor->Kind, 65);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(StudyRules, PracticeByGrade) {
  R().LearningPoints = 1999;
  EXPECT_FALSE(Tqo_ItemForm::CanPractise(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"学习点数不足"});
  R().LearningPoints = 2000;
  R().MaxEssence = 1000;
  R().Essence = 799;
  EXPECT_FALSE(Tqo_ItemForm::CanPractise(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"「精」必须800以上"});
  R().Essence = 1000;
  R().MaxSpirit = R().Spirit = 500;
  R().LiteracyLevel = 39;
  EXPECT_FALSE(Tqo_ItemForm::CanPractise(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"读书识字必须40级以上"});
  R().LiteracyLevel = 40;
  R().CombatExp = 4999999;
  EXPECT_FALSE(Tqo_ItemForm::CanPractise(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"实战经验必须500万以上"});
  R().CombatExp = 5000000;
  StartBattle();
  EXPECT_FALSE(Tqo_ItemForm::CanPractise(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"目前状态无法修练"});
  FreeGlobal(&VH_Fight);
  EXPECT_FALSE(Tqo_ItemForm::CanPractise(3));
  EXPECT_TRUE(Tqo_ItemForm::CanPractise(1));
  EXPECT_EQ(R().Essence, 200);
  EXPECT_EQ(R().Spirit, 100);
  EXPECT_EQ(Cursor->Kind, 47);
}

TEST_F(StudyRules, ConfirmationsUseTheSlotAndKeepTheirFieldsInRange) {
  Hold(kScroll);
  struct Case {
    void (*answer)(bool, int32_t);
    int32_t points, spirit;
    int32_t pointsAfter, spiritAfter;
  } cases[] = {
      {Tqo_ItemForm::ConfirmTakeStudyPoints10000, 100, 0, 10100, 0},
      {Tqo_ItemForm::ConfirmTakeStudyPoints25000, 60000, 0, 65535, 0},
      {Tqo_ItemForm::ConfirmStoreStudyPoints10000, 5000, 0, 0, 0},
      {Tqo_ItemForm::ConfirmStoreStudyPoints25000, 30000, 0, 5000, 0},
      {Tqo_ItemForm::ConfirmSwapStudyPoints, 30000, 0, 30000, 0},
      {Tqo_ItemForm::ConfirmSwapStudyPoints, 65200, 0, 0, 0},
      {Tqo_ItemForm::ConfirmSwapStudyPoints, 0, 0, 65200, 0},
      {Tqo_ItemForm::ConfirmStoreKillingSpirit, 0, INT32_MIN + 10, 0, INT32_MIN},
      {Tqo_ItemForm::ConfirmTakeKillingSpirit, 0, INT32_MAX - 10, 0, INT32_MAX},
  };
  for (const Case& c : cases) {
    R().LearningPoints = static_cast<uint16_t>(c.points);
    R().KillingSpirit = c.spirit;
    c.answer(false, 0);
    EXPECT_EQ(R().LearningPoints, c.points) << "declined";
    EXPECT_TRUE(TakeQueued().empty());
    R().Bags[3].Slots[0].State = 0;
    c.answer(true, 0);
    EXPECT_EQ(R().LearningPoints, c.pointsAfter) << c.points;
    EXPECT_EQ(R().KillingSpirit, c.spiritAfter);
    EXPECT_EQ(TakeQueued().size(), 1u) << "the slot is used";
  }
  Tqo_ItemForm::ConfirmUseItem(true, 515);
  EXPECT_TRUE(TakeQueued().empty()) << "no slot beyond the bag";
}

TEST_F(StudyRules, TheGoldenKeyShowsThePictureInModeThree) {
  Tqo_ItemForm::ConfirmOpenChestGoldenKey(true, 0);
  ASSERT_NE(Rov_ShowBmp, nullptr);
  EXPECT_EQ(Rov_ShowBmp->Mode, 3);
  EXPECT_EQ(R().ChestKeyItem, 37333);
  Tqo_ItemForm::ConfirmOpenChestClassicKey(true, 1);
  EXPECT_EQ(Rov_ShowBmp->Mode, 2);
  Tqo_ItemForm::ConfirmOpenChestUltimateKey(true, 0);
  EXPECT_EQ(Rov_ShowBmp->Mode, 1);
}

TEST_F(StudyRules, PackContentsListTheComponentsAndTheChoiceIsSent) {
  CreateGlobal(StageLifetime(), Dru_Form, "Dru_Form");
  Item({28315, 30, 0, 100, 1});
  ShowPackContents(Dru_Form, 2, 28315);
  EXPECT_TRUE(Dru_Form->Lines.empty());
  SendPackChoice(Dru_Form, 1);
  EXPECT_TRUE(TakeQueued().empty()) << "no line shown";
  TItemRecord& pack = Item({28315, 30, 0, 100, 1});
  for (uint16_t i = 0; i < 15; ++i) {
    const uint16_t part = kScroll;
    std::memcpy(pack.Bytes + 472 + 2 * i, &part, 2);
    pack.Bytes[502 + i] = static_cast<uint8_t>(i + 1);
  }
  Dru_Form->ClearLines();
  ShowPackContents(Dru_Form, 2, 28315);
  ASSERT_EQ(Dru_Form->Lines.size(), 15u);
  EXPECT_EQ(Dru_Form->Lines[2], "x3");
  SendPackChoice(Dru_Form, 3);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{std::string("\xA2\x33\x9B\x6E\x03", 5)});
  SendPackChoice(Dru_Form, 16);
  SendPackChoice(Dru_Form, 0);
  Dru_Form->UserValue1 = 0;
  SendPackChoice(Dru_Form, 3);
  EXPECT_TRUE(TakeQueued().empty());
}

}  // namespace
