// The multi-purpose window: the timed question's header, reward rows and
// countdown, the item groups, the inner pill's rows and its six actions
// with their refusals, prompts, lowered amounts and requests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/shops/TFal_ItemImage.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"
#include "support/ScreenInput.h"

namespace normal_form_test {

using W = TFal_NormalForm;

class NormalForm : public command_test::CommandWorld {
 protected:
  NormalForm() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  }
  static TInnerPill& Pill() { return Session->InnerPill; }
  static W& OpenPill(bool details) {
    W::ShowInnerCores(details);
    return *Fal_NormalForm;
  }
  // Answers the open number prompt with the text.
  static void AnswerNumber(const std::string& text) {
    ASSERT_TRUE(TextInputForm->Visible);
    TextInputForm->Editor->SetText(text);
    TextInputForm->Confirm();
  }
  static std::vector<std::string> Texts(const TFal_StrList& list) {
    std::vector<std::string> out;
    for (const TFal_StrRow& row : list.Rows) out.push_back(row.Text);
    return out;
  }
};

TEST_F(NormalForm, QuestionTwelveDoubledShowsItsNumberMarkAndRewards) {
  W::ShowQuestion(12, true, "What is it?");
  ASSERT_NE(Fal_NormalForm, nullptr);
  W& w = *Fal_NormalForm;
  EXPECT_EQ(w.Kind, W::kQuestion);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->FocusWidget, &w);
  EXPECT_NE(MenuHandler->ModalWindow, &w) << "a question is not modal";
  EXPECT_EQ(w.CloseBox, nullptr);
  EXPECT_EQ((std::vector<int32_t>{w.Left, w.Top, w.Width, w.Height}), (std::vector<int32_t>{160, 20, 480, 133}));
  const std::string reward = "名声:40 江湖历练:40";
  EXPECT_EQ(Texts(w.Rows), (std::vector<std::string>{"第12题", "Q:What is it?", "倒数5", "(奖励加倍)", reward}));
  EXPECT_EQ(w.Rows.Rows[3].X, 8 * static_cast<int32_t>(std::string("第12题").size()) + 17);
  EXPECT_EQ(w.Rows.Rows[4].X, 470 - 8 * static_cast<int32_t>(reward.size()));
  EXPECT_EQ(w.Rows.Rows[0].Colour, 31);
  EXPECT_EQ(w.Rows.Rows[3].Colour, 0xFC00);
  EXPECT_TRUE(w.Rows.Rows[1].LargeFont);
  EXPECT_EQ(w.Rows.Rows[1].Colour, 2113);
}

TEST_F(NormalForm, RewardsFollowTheQuestionNumber) {
  const struct {
    int32_t number, reward;
  } cases[] = {{0, 0},    {1, 20},   {10, 20},  {11, 40},  {20, 40},  {21, 60},  {25, 60},
               {26, 100}, {27, 120}, {28, 140}, {29, 160}, {30, 200}, {31, 0},   {-3, 0}};
  for (const auto& c : cases) EXPECT_EQ(W::QuestionReward(c.number), c.reward) << c.number;
  W::ShowQuestion(31, false, "x");
  EXPECT_FALSE(Fal_NormalForm->HasRewardRow);
  EXPECT_EQ(Fal_NormalForm->Rows.Text(4), "");
  EXPECT_EQ(Fal_NormalForm->Rows.Text(3), "") << "no doubled mark without the flag";
}

TEST_F(NormalForm, TheCountdownClosesTheWindowAfterFiveSeconds) {
  W::ShowQuestion(3, false, "q");
  Frame();
  Wait(1001);
  Frame();
  ASSERT_NE(Fal_NormalForm, nullptr);
  EXPECT_EQ(Fal_NormalForm->Rows.Text(2), "倒数4");
  Wait(2500);
  Frame();
  ASSERT_NE(Fal_NormalForm, nullptr);
  EXPECT_EQ(Fal_NormalForm->SecondsLeft, 2);
  Wait(1000);
  Frame();
  ASSERT_NE(Fal_NormalForm, nullptr) << "exactly a second is not more than one";
  Wait(1600);
  Frame();
  EXPECT_EQ(Fal_NormalForm, nullptr) << "closed at 0, about five seconds after the show";
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(NormalForm, ANewQuestionReplacesTheOpenWindow) {
  W::ShowNew(W::kItemGroup, 1);
  W* first = Fal_NormalForm;
  W::ShowQuestion(1, false, "q");
  EXPECT_NE(Fal_NormalForm, nullptr);
  EXPECT_EQ(Fal_NormalForm->Kind, W::kQuestion);
  EXPECT_FALSE(MenuHandler->HasWindow(first) && first != Fal_NormalForm);
}

TEST_F(NormalForm, ItemGroupsFillTheEightCells) {
  W& w = *W::ShowNew(W::kItemGroup, 2);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ASSERT_NE(w.Cells[7], nullptr);
  EXPECT_EQ(w.Cells[0]->ItemId, 34744);
  EXPECT_EQ(w.Cells[7]->ItemId, 34804);
  EXPECT_EQ(w.Cells[7]->Left, 392);
  EXPECT_EQ(w.Cells[7]->Top, 300);
  w.ShowItemGroup(4);
  EXPECT_EQ(w.Cells[0]->ItemId, 34744) << "another group changes nothing";
  w.ShowItemGroup(3);
  EXPECT_EQ(w.Cells[4]->ItemId, 34463);
}

TEST_F(NormalForm, ThePillWindowAsksForItsRecordAndShowsItsRows) {
  W& w = OpenPill(false);
  EXPECT_EQ(w.Kind, W::kPill);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 AF 02]")});
  Pill().Element = 3;
  Pill().LevelValue = 512;
  Pill().Effect = 35;
  Pill().Value = 4200;
  W::RefreshPill();
  EXPECT_EQ(Texts(w.PillRows), (std::vector<std::string>{"内丹属性:土", "内丹等级:5级12%", "内丹效果:增加攻击威力35%",
                                                          "内丹值:4200"}));
  EXPECT_EQ(w.PillRows.Rows[3].Y, 55 + 90);
  EXPECT_EQ(w.Cells[0]->ItemId, 37311);
  ASSERT_NE(w.ActionButtons[3], nullptr);
  EXPECT_EQ(w.ActionButtons[4], nullptr) << "four actions in kind 3";
  EXPECT_EQ(w.ActionButtons[3]->Hint, "卸除内劲效果");
}

TEST_F(NormalForm, TheDetailsShowTheStrengtheningEffectAndBonus) {
  W& w = OpenPill(true);
  Pill().Strengthening = 9;
  Pill().Element = 0;
  Pill().LevelValue = 100;
  Pill().Effect = 11;
  W::RefreshPill(true);
  const std::vector<std::string> rows = Texts(w.PillRows);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3], "增加攻130");
  EXPECT_EQ(w.PillRows.Rows[3].X, 236);
  EXPECT_EQ(rows[5], "(+12%)");
  EXPECT_EQ(w.PillRows.Rows[5].Y, 97);
  EXPECT_EQ(w.Cells[0]->ItemId, 0) << "no element, no pill item";
  EXPECT_EQ(w.ActionButtons[5]->Left, 186);
  EXPECT_EQ(w.ActionButtons[5]->Top, 250);
  // A stage byte out of the table reads as level 12's texts, not past it.
  Pill().Strengthening = 200;
  w.ShowPillDetails();
  EXPECT_EQ(Texts(w.PillRows)[3], "增加攻250");
}

TEST_F(NormalForm, TrainingIsLoweredToTheLevelCap) {
  W& w = OpenPill(false);
  TakeRequests();
  Pill().LevelValue = 850;
  Role->KnowledgePoints = 400;
  w.PillAction(1);
  AnswerNumber("300");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 AF 03 96 00]")});
  w.PillAction(1);
  AnswerNumber("401");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"学识点数不足"});
  EXPECT_TRUE(TakeRequests().empty());
  Frame();
  Pill().LevelValue = 1000;
  w.PillAction(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"等级已达上限"});
  Pill().LevelValue = 0;
  Role->KnowledgePoints = 0;
  TextInputForm->SetVisible(false);
  w.PillAction(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"学识点数不足"});
  EXPECT_FALSE(TextInputForm->Visible);
}

TEST_F(NormalForm, StoringIsLoweredToThePillRoom) {
  W& w = OpenPill(false);
  TakeRequests();
  Pill().Value = 4999000;
  Role->LearningPoints = 3000;
  w.PillAction(2);
  AnswerNumber("2500");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 AF 04 E8 03]")});
  w.PillAction(2);
  AnswerNumber("3001");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"学点不足"});
  Pill().Value = 5000000;
  w.PillAction(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"内丹值已满"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(NormalForm, GatherAndReleaseCloseTheWindow) {
  const struct {
    int32_t action;
    uint8_t state;
    std::vector<std::string> sent;
  } cases[] = {{3, 0, {Request("[31 AF 05]")}}, {3, 1, {}}, {4, 1, {Request("[31 AF 06]")}}, {4, 0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action * 10 + c.state);
    OpenPill(true);
    TakeRequests();
    Pill().GatherState = c.state;
    Fal_NormalForm->PillAction(c.action);
    Frame();
    EXPECT_EQ(TakeRequests(), c.sent);
    EXPECT_EQ(Fal_NormalForm, nullptr);
  }
}

TEST_F(NormalForm, StrengtheningChecksStateLevelAndBeads) {
  W& w = OpenPill(true);
  TakeRequests();
  data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(W::kFirmBead, "定性珠", 34) +
                                    testkit::ItemFileRecord(W::kBodhiBead, "菩提珠", 34));
  LoadItemTable(0);
  BuildItemIdIndex();
  ASSERT_TRUE(Role->AddItem(W::kFirmBead, 0, 0, 0));
  ASSERT_TRUE(Role->AddItem(W::kBodhiBead, 0, 0, 0));
  Pill().Strengthening = 12;
  w.PillAction(5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已达最大上限"}) << "even with beads in the bags";
  Pill().Strengthening = 3;
  Pill().GatherState = 1;
  w.PillAction(6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"卸劲状态下才可强化"});
  Pill().GatherState = 0;
  w.PillAction(6);
  ASSERT_TRUE(OKCancelForm->Visible);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 AF 08 9F 92]")});
  EXPECT_NE(Fal_NormalForm, nullptr);
}

TEST_F(NormalForm, StrengtheningWithoutABeadIsRefused) {
  W& w = OpenPill(true);
  TakeRequests();
  OKCancelForm->SetVisible(false);
  w.PillAction(5);
  w.PillAction(6);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"无足够定性珠", "无足够菩提珠"}));
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(OKCancelForm->Visible);
}

TEST_F(NormalForm, TheCloseBoxClosesTheWindow) {
  W& w = *W::ShowNew(W::kPill, 0);
  ASSERT_NE(w.CloseBox, nullptr);
  EXPECT_EQ(w.CloseBox->Left, 379);
  testing_support::ClickCentreOf(*w.CloseBox);
  Frame();
  EXPECT_EQ(Fal_NormalForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

}  // namespace normal_form_test
