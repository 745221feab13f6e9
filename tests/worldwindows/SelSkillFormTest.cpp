// The pet life-skill choice: the rows' press rectangles (as wide as their
// text), the refusal of a skill the pet has, the request of one it lacks,
// and the window freed at the end of the frame that closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "support/WindowFrame.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/pets/Tmek_SelSkillForm.h"
#include "world/role/Tqo_Role.h"

namespace sel_skill_test {

using W = Tmek_SelSkillForm;

constexpr const char* kHadText = "你的Q宝已开发过此生活技能";

class SelSkill : public window_test::BagWindowWorld {
 protected:
  SelSkill() {
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    Role->Pets[1].Carried = 1;
    Role->CurrentPet = 1;
    Role->SetPetKind(52001);
    CreateGlobalWindow(SelSkillForm, "SelSkillForm", false);
    SelSkillForm->Show();
    TakeQueued();
  }
  void Frame() {
    testing_support::WindowsFrame(frame_);
    MenuHandler->ProcessDeferred();
  }
  // A press at the screen point, through the window manager.
  void Click(int32_t x, int32_t y) {
    MenuHandler->MouseMove(0, x, y);
    Frame();
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  }
  // A point inside row r, `dx` pixels right of its text's start.
  static TPoint RowPoint(int32_t row, int32_t dx) {
    return {W::kLeft + W::kRowLeft + dx, W::kTop + W::kRowTop + W::kRowStep * row + 8};
  }
  size_t Notices() const { return NoteLog->SystemMessages.size(); }

  Tqo_PlainPic frame_{800, 600};
};

TEST_F(SelSkill, TheWindowIsPlacedAndItsRowsAreTheSixLifeSkills) {
  EXPECT_EQ(SelSkillForm->Left, 300);
  EXPECT_EQ(SelSkillForm->Top, 200);
  EXPECT_EQ(SelSkillForm->Width, 254);
  EXPECT_EQ(SelSkillForm->Height, 240);
  EXPECT_EQ(SelSkillForm->BorderWidth, 8);
  EXPECT_EQ(MenuHandler->ModalWindow, SelSkillForm);
  const std::vector<std::string> rows = {"贩卖物品技能", "购买物品技能", "寄放物品技能",
                                         "修复物品技能", "送东西技能",   "寻人技能"};
  for (int32_t r = 0; r < W::kRows; ++r) EXPECT_EQ(W::RowText(r), rows[static_cast<size_t>(r)]);
  EXPECT_STREQ(W::RowText(6), "");
  EXPECT_STREQ(W::RowText(-1), "");
}

struct HitCase {
  const char* name;
  int32_t x;  // from the window's left
  int32_t y;  // from the window's top
  int32_t row;
};

class SelSkillHits : public SelSkill, public ::testing::WithParamInterface<HitCase> {};

// Each row is 12 pixels a byte of its text wide ("送东西技能": 10 bytes,
// 28..148) and 16 high (row r from 45 + 23 r).
TEST_P(SelSkillHits, ThePointChoosesTheRowItLiesIn) {
  const HitCase c = GetParam();
  EXPECT_EQ(SelSkillForm->RowAt(W::kLeft + c.x, W::kTop + c.y), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SelSkillHits,
    ::testing::Values(HitCase{"firstRowStart", 28, 45, 0}, HitCase{"firstRowEnd", 28 + 144, 61, 0},
                      HitCase{"justRightOfFirstRow", 28 + 145, 50, -1}, HitCase{"justLeftOfRows", 27, 50, -1},
                      HitCase{"shortRowEnd", 28 + 120, 45 + 23 * 4 + 3, 4},
                      HitCase{"justRightOfShortRow", 28 + 121, 45 + 23 * 4 + 3, -1},
                      HitCase{"lastRowEnd", 28 + 96, 45 + 23 * 5 + 16, 5},
                      HitCase{"justRightOfLastRow", 28 + 97, 45 + 23 * 5 + 5, -1},
                      HitCase{"gapBetweenRows", 60, 62, -1}, HitCase{"title", 60, 20, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelSkill, AClickJustRightOfARowsTextChoosesNothing) {
  const TPoint p = RowPoint(3, 12 * 12 + 1);
  Click(p.X, p.Y);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Notices(), 0u);
  Frame();
  ASSERT_NE(SelSkillForm, nullptr);
  EXPECT_TRUE(SelSkillForm->Visible);
}

TEST_F(SelSkill, ASkillThePetHasIsRefusedWithTheNoticeAndTheWindowStays) {
  Role->SetPetSkill3(1);  // "购买物品技能", proficiency 1
  const TPoint p = RowPoint(1, 10);
  Click(p.X, p.Y);
  ASSERT_EQ(Notices(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, kHadText);
  EXPECT_TRUE(TakeQueued().empty());
  Frame();
  ASSERT_NE(SelSkillForm, nullptr);
  EXPECT_TRUE(SelSkillForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, SelSkillForm);
}

TEST_F(SelSkill, AClickOnRowThreeSendsTheRequestAndClosesTheWindow) {
  Role->SetPetSkill3(1);  // another skill does not matter
  const Tqo_GrBasic* window = SelSkillForm;
  const TPoint p = RowPoint(3, 10);
  Click(p.X, p.Y);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{std::string("\x97\x1B\x04", 3)});
  EXPECT_EQ(SelSkillForm, nullptr);
  EXPECT_FALSE(MenuHandler->HasWindow(window));
  EXPECT_FALSE(MenuHandler->ModalOn);
  EXPECT_EQ(Notices(), 0u);
  Frame();
  EXPECT_EQ(SelSkillForm, nullptr);
}

// Row r tests the pet's life skill r + 2 (the job skill is 1) and sends
// r + 1.
class SelSkillRows : public SelSkill, public ::testing::WithParamInterface<int32_t> {};

TEST_P(SelSkillRows, EachRowSendsItsSkillUnlessThePetHasIt) {
  const int32_t row = GetParam();
  for (int32_t skill = 1; skill <= 7; ++skill) Role->SetPetSkill(skill, skill == row + 2 ? 5 : 0);
  SelSkillForm->ChooseRow(row);
  EXPECT_EQ(Notices(), 1u);
  EXPECT_TRUE(TakeQueued().empty());
  ASSERT_NE(SelSkillForm, nullptr);
  // Another row the pet lacks goes out.
  const int32_t other = (row + 1) % W::kRows;
  SelSkillForm->ChooseRow(other);
  const std::string expected{'\x97', '\x1B', static_cast<char>(other + 1)};
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{expected});
  EXPECT_EQ(SelSkillForm, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, SelSkillRows, ::testing::Range(0, W::kRows));

TEST_F(SelSkill, TheCancelButtonClosesWithoutARequest) {
  ASSERT_NE(SelSkillForm->CancelButton, nullptr);
  const TPoint at = SelSkillForm->CancelButton->ScreenPos();
  EXPECT_EQ(at.X, W::kLeft + 8 + 90);
  EXPECT_EQ(at.Y, W::kTop + 8 + 198);
  for (int i = 0; i < 20 && SelSkillForm; ++i) {
    if (i == 0) Click(at.X + 10, at.Y + 10);
    Advance(50);
    Frame();
  }
  EXPECT_EQ(SelSkillForm, nullptr);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_FALSE(MenuHandler->ModalOn);
}

TEST_F(SelSkill, WithoutACarriedPetEveryRowIsSent) {
  Role->CurrentPet = 0;
  SelSkillForm->ChooseRow(5);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{std::string("\x97\x1B\x06", 3)});
}

TEST_F(SelSkill, ARowOutsideTheSixDoesNothing) {
  SelSkillForm->ChooseRow(-1);
  SelSkillForm->ChooseRow(6);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_NE(SelSkillForm, nullptr);
}

}  // namespace sel_skill_test
