// The practice choice of the crafting advanced skills: the commands that
// open it, its lines by the grades held, the choice of a line and the close
// box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TN_PracticeSKillForm.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace practice_choice_test {

using Form = TN_PracticeSKillForm;

class PracticeChoice : public command_test::CommandWorld {
 protected:
  PracticeChoice() {
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    InstallCraftWindowHooks();
  }
  static void Hold(size_t slot, uint8_t grade, uint8_t kind, uint16_t level) {
    Role->SecondTierSkills[slot] = {grade, kind, level, 0};
  }
  static void Click(int32_t x, int32_t y) { testing_support::PressAt(x, y); }
  static void ClickLine(int32_t grade) {
    const TRect& r = N_PracticeSKillForm->Lines[static_cast<size_t>(grade - 1)].Bounds;
    Click(r.Left + 2, r.Top + 2);
  }
};

TEST_F(PracticeChoice, TheCommandsNeedARecordOfTheirKind) {
  const std::pair<int32_t, uint8_t> commands[] = {{2028, 8}, {2029, 4}, {2030, 2}, {2031, 3}, {2032, 7}};
  for (const auto& [command, kind] : commands) {
    Role->SecondTierSkills = {};
    EXPECT_TRUE(Tqo_CommandForm::PracticeCommand(command));
    EXPECT_EQ(N_PracticeSKillForm, nullptr) << command;
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"职业不符"}) << command;
    Hold(2, 3, kind, 40);
    EXPECT_TRUE(Tqo_CommandForm::PracticeCommand(command));
    ASSERT_NE(N_PracticeSKillForm, nullptr) << command;
    EXPECT_EQ(N_PracticeSKillForm->Kind, kind);
    EXPECT_TRUE(N_PracticeSKillForm->Visible);
    EXPECT_EQ(MenuHandler->ModalWindow, N_PracticeSKillForm);
    EXPECT_TRUE(TakeNotices().empty());
    N_PracticeSKillForm->Close();
    Frame();
    EXPECT_EQ(N_PracticeSKillForm, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  }
  EXPECT_FALSE(Tqo_CommandForm::PracticeCommand(2033));
}

TEST_F(PracticeChoice, OnlyTheGradesHeldHaveLines) {
  Hold(0, 2, 4, 50);  // tailoring: the moon grade only
  Tqo_CommandForm::PracticeCommand(2029);
  ASSERT_NE(N_PracticeSKillForm, nullptr);
  const Form& f = *N_PracticeSKillForm;
  EXPECT_TRUE(f.Lines[0].Text.empty());
  EXPECT_TRUE(f.Lines[2].Text.empty());
  EXPECT_EQ(f.Lines[1].Text, "练习月系进阶裁缝");
  const int32_t bytes = static_cast<int32_t>(f.Lines[1].Text.size());
  EXPECT_EQ(f.Lines[1].Bounds, Rect(305, 180, 305 + bytes * 8 + 8, 200)) << "at top + 80, 8 pixels a byte";
  N_PracticeSKillForm->Close();
  Frame();

  Hold(1, 1, 2, 20);  // the craftsman's sun and star grades: 16 pixels a byte
  Hold(3, 3, 2, 70);
  Tqo_CommandForm::PracticeCommand(2030);
  ASSERT_NE(N_PracticeSKillForm, nullptr);
  EXPECT_EQ(N_PracticeSKillForm->Lines[0].Text, "练习日系进阶工匠");
  EXPECT_TRUE(N_PracticeSKillForm->Lines[1].Text.empty());
  EXPECT_EQ(N_PracticeSKillForm->Lines[2].Text, "练习星系进阶工匠");
  const int32_t sun = static_cast<int32_t>(N_PracticeSKillForm->Lines[0].Text.size());
  EXPECT_EQ(N_PracticeSKillForm->Lines[0].Bounds, Rect(305, 150, 305 + sun * 16 + 8, 170));
  EXPECT_EQ(N_PracticeSKillForm->Lines[2].Bounds.Top, 210);
  // Opening again only shows the choice made for its first kind.
  Hold(4, 1, 4, 10);
  Tqo_CommandForm::PracticeCommand(2029);
  EXPECT_EQ(N_PracticeSKillForm->Kind, 2);
  N_PracticeSKillForm->Close();
  Frame();
}

TEST_F(PracticeChoice, AGradeAtTheTopLevelKeepsTheChoice) {
  Hold(0, 1, 8, 100);
  Hold(1, 2, 8, 99);
  Tqo_CommandForm::PracticeCommand(2028);
  ASSERT_NE(N_PracticeSKillForm, nullptr);
  ClickLine(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"技能等级已是最高级，无需再练习"});
  Frame();
  ASSERT_NE(N_PracticeSKillForm, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(mek_HighLevelSkill->CraftPracticePending, 0);

  ClickLine(2);
  Frame();
  EXPECT_EQ(N_PracticeSKillForm, nullptr);
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 61292);
  EXPECT_TRUE(Zil_ComChooseForm2->Visible);
  EXPECT_EQ(mek_HighLevelSkill->CraftPracticePending, 1);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PracticeChoice, EachLineOpensItsPracticeCode) {
  const struct {
    uint8_t kind;
    int32_t command, codes[3];
  } crafts[] = {{2, 2030, {61442, 61472, 61502}},
                {3, 2031, {61634, 61664, 61694}},
                {4, 2029, {61352, 61382, 61412}},
                {7, 2032, {61544, 61574, 61604}},
                {8, 2028, {61262, 61292, 61322}}};
  for (const auto& c : crafts)
    for (int32_t grade = 1; grade <= 3; ++grade) {
      Role->SecondTierSkills = {};
      Hold(5, static_cast<uint8_t>(grade), c.kind, 1);
      Tqo_CommandForm::PracticeCommand(c.command);
      ASSERT_NE(N_PracticeSKillForm, nullptr);
      ClickLine(grade);
      Frame();
      EXPECT_EQ(N_PracticeSKillForm, nullptr);
      ASSERT_NE(Zil_ComChooseForm2, nullptr);
      EXPECT_EQ(Zil_ComChooseForm2->Kind, c.codes[grade - 1]) << int(c.kind) << " " << grade;
    }
}

TEST_F(PracticeChoice, ClicksBesideTheLinesAndUnknownTextsDoNothing) {
  Hold(0, 1, 7, 30);
  Hold(1, 2, 7, 30);
  Tqo_CommandForm::PracticeCommand(2032);
  ASSERT_NE(N_PracticeSKillForm, nullptr);
  const TRect first = N_PracticeSKillForm->Lines[0].Bounds;
  Click(first.Left + 2, first.Bottom + 4);  // between the first and the second line
  Click(first.Right + 1, first.Top + 2);
  N_PracticeSKillForm->ChooseLine("练习日系进阶烹饪");
  N_PracticeSKillForm->ChooseLine("");
  Frame();
  ASSERT_NE(N_PracticeSKillForm, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  // The close box closes it.
  ASSERT_NE(N_PracticeSKillForm->CloseBox, nullptr);
  testing_support::ClickCentreOf(*N_PracticeSKillForm->CloseBox);
  Frame();
  EXPECT_EQ(N_PracticeSKillForm, nullptr);
}

TEST_F(PracticeChoice, TheLinesDrawAndTheHoveredOneLightsUp) {
  Hold(0, 1, 3, 30);
  Tqo_CommandForm::PracticeCommand(2031);
  ASSERT_NE(N_PracticeSKillForm, nullptr);
  const TRect line = N_PracticeSKillForm->Lines[0].Bounds;
  MoveTo(0, 0);
  Frame();
  const int plain = LitPixels(line.Left, line.Top, line.Width(), line.Height());
  EXPECT_GT(plain, 0);
  MoveTo(line.Left + 1, line.Top + 1);
  Frame();
  EXPECT_GT(LitPixels(line.Left, line.Top, line.Width(), line.Height()), plain);
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(N_PracticeSKillForm));
  N_PracticeSKillForm->Close();
  Frame();
}

}  // namespace practice_choice_test
