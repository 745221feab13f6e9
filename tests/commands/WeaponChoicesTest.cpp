// The cultivated weapon's, the prize exchange's and the renaming choices:
// the questions, what OK sends or opens, and that Cancel sends nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/TGameSession.h"
#include "net/Tqo_Commute.h"
#include "testkit/WorldTableWriters.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/WeaponChoices.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

using command_test::CommandWorld;
using command_test::kOwnId;

using testing_support::Bytes;

class WeaponChoicesTest : public CommandWorld {
 protected:
  WeaponChoicesTest() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(27173, "神兵", 20);
    file += testkit::ItemFileRecord(58592, "奖品二", 20);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    TakeRequests();
    TakeNotices();
  }
  // Nurtured weapon record n with its serial and first and second
  // attribute pairs.
  static void Nurtured(size_t n, uint16_t serial, std::array<uint8_t, 4> pairs) {
    TGameSession::TRaisedWeapon& w = Session->RaisedWeapons[n];
    w.Serial = serial;
    w.Attribute1Kind = pairs[0], w.Attribute1Level = pairs[1], w.Attribute2Kind = pairs[2], w.Attribute2Level = pairs[3];
  }
  // The burst-skill list (kind 7) is shown for the tag.
  static void ExpectBurstSkillList(int32_t tag) {
    EXPECT_TRUE(Dru_Form->Shown);
    EXPECT_EQ(Dru_Form->Title, "请设定『爆』搭配的武功");
    EXPECT_EQ(Dru_Form->UserValue1, tag);
  }
  // Answers the open yes/no question.
  static void Answer(bool ok) { ok ? OKCancelForm->Confirm() : OKCancelForm->Cancel(); }
};

TEST_F(WeaponChoicesTest, APlayerOutsideTheTitlePlacesChoosingPrizeSevenSendsOnlyThePrize) {
  AskPrize(7);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「神兵」");
  EXPECT_EQ(OKCancelForm->IntTag, 37);
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x32, 7})});
  EXPECT_FALSE(Dru_Form->Shown);
  // A title holder gets the bonus choice instead, with the prize number.
  PlayerManager->FirstMarkedIds = {9, kOwnId, 0};
  AskPrize(7);
  Answer(true);
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "请选择要兑换的奖品");
  EXPECT_EQ(Dru_Form->UserValue1, 7);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"", "奖品二"})) << "58591 is not in the item table";
  Dru_Form->Close();
  PlayerManager->FirstMarkedIds = {};
  // Outside the table the question is empty.
  AskPrize(11);
  EXPECT_EQ(OKCancelForm->Prompt, "");
  Answer(false);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(WeaponChoicesTest, TheBonusPrizesSendThePrizeThenTheBonus) {
  Dru_Form->UserValue1 = 3;
  AskBonusPrize(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「奖品二」");
  Answer(true);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bytes({0x31, 0x32, 3}), Bytes({0x31, 0x34, 2})}));
  AskFixedBonusPrize(1);
  Answer(true);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bytes({0x31, 0x32, 1}), Bytes({0x31, 0x34, 1})}));
}

TEST_F(WeaponChoicesTest, CategoriesAndAttributesSendTheirCodes) {
  AskWeaponCategory(4);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择制作『剑』类武器_");
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x35, 4})});
  OKCancelForm->Prompt.clear();
  AskWeaponCategory(7);
  EXPECT_EQ(OKCancelForm->Prompt, "") << "no question outside the categories";

  Dru_Form->UserValue1 = 0x0102;
  const struct {
    int32_t line;
    int code;
  } rows[] = {{4, 4}, {6, 12}, {11, 17}, {1, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    AskWeaponAttribute(row.line);
    Answer(true);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x36, row.code, 0x02, 0x01})});
  }
  AskWeaponAttribute(6);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「回」？");
  Answer(false);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(WeaponChoicesTest, TheBurstLineWithoutNinePointsOpensTheArtChoiceAtOnce) {
  Dru_Form->UserValue1 = 77;
  Role->Equipment[6] = {15903, 5, 0, 0};
  Nurtured(2, 5, {11, 8, 0, 0});
  AskWeaponAttribute(5);
  Answer(true);
  ExpectBurstSkillList(77);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(WeaponChoicesTest, CancelOnTheBurstWarningSendsAndOpensNothing) {
  Dru_Form->UserValue1 = 77;
  Role->Equipment[6] = {15903, 5, 0, 0};
  Nurtured(1, 5, {3, 1, 11, 9});
  AskWeaponAttribute(5);
  Answer(true);
  EXPECT_EQ(OKCancelForm->Prompt, "投第10点后将无法更换「爆」属性武功！");
  Answer(false);
  EXPECT_FALSE(Dru_Form->Shown);
  EXPECT_TRUE(TakeRequests().empty());
  // OK goes on to the art choice.
  AskWeaponAttribute(5);
  Answer(true);
  Answer(true);
  ExpectBurstSkillList(77);
}

TEST_F(WeaponChoicesTest, BurstArtsAndForgottenAttributesReadTheLineTags) {
  Dru_Form->ClearLines();
  Dru_Form->AddLine("1.降龙掌");
  Dru_Form->AddLine("2.太极拳");
  Dru_Form->Tags1 = {0x0203, 0x0405};
  Dru_Form->UserValue1 = 0x0A0B;
  AskBurstSkill(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「太极拳」？");
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  Answer(true);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bytes({0x31, 0x36, 0x0B, 0x0B, 0x0A}),
                                                      Bytes({0x31, 0x38, 0x05, 0x04, 0x0B, 0x0A})}));
  AskNewBurstSkill(1);
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x74, 0x03, 0x02, 0x0B, 0x0A})});
  AskBurstSkill(3);  // no such line: nothing asked
  EXPECT_NE(OKCancelForm->IntTag, 2);

  Dru_Form->LineData = {"攻", "防"};
  Role->Equipment[6] = {15901, 0x0306, 0, 0};
  AskForgetAttribute(2);
  EXPECT_EQ(OKCancelForm->Prompt, "确定选择「防」？");
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x31, 0x76, 0x06, 0x03, 0x05, 0x04})});
}

TEST_F(WeaponChoicesTest, RenamingAsksForTheNicknameAndTheNameOnlyOnTheMainConnection) {
  RenameChoice(1);
  EXPECT_EQ(TextInputForm->Prompt, "请输入新的外号");
  TextInputForm->Prompt.clear();
  Commute->UseAlternate = true;
  RenameChoice(2);
  EXPECT_EQ(TextInputForm->Prompt, "");
  Commute->UseAlternate = false;
  RenameChoice(2);
  EXPECT_EQ(TextInputForm->Prompt, "确定选择「更改名称」(确认后,将扣除游戏点数100点)");
}

}  // namespace
