// The hero-role choice: the countdown and the time-out, the page arrows,
// the rows a press selects, the request of every press, the individual
// contest's refusal, the taken list with the members' names (the own
// character's choice drawn but never taken, slots outside the roles and
// characters off the map skipped) and the buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SocialWorld.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "text/StringTables.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "windows/contests/Trov_SelectNpcRole.h"
#include "world/characters/Tqo_Man.h"

namespace select_npc_role_test {

using namespace social_test;

using W = Trov_SelectNpcRole;

class HeroRoles : public SocialWorld {
 protected:
  HeroRoles() {
    if (!StringTables) CreateGlobal(StageLifetime(), StringTables, "StringTables");
    for (size_t i = 0; i < StringTables->RovNpcMartials.size(); ++i)
      StringTables->RovNpcMartials[i] = {"英雄" + std::to_string(i + 1), "绝技" + std::to_string(i + 1)};
  }
  W& Open(int32_t mode) {
    CreateGlobalWindow(Rov_SelectNpcRole, "Rov_SelectNpcRole", false);
    Rov_SelectNpcRole->Show(mode);
    Frame();
    return *Rov_SelectNpcRole;
  }
  // A left press at the screen point (the window takes every press not on
  // its buttons).
  void PressAt(int32_t x, int32_t y) {
    testing_support::ClickAt(x, y);
    Frame();

  }
  // A press on row i (1..9) of the shown page.
  void PressRow(int32_t i) { PressAt(W::kLeft + 80 + 4, W::kTop + 80 + 25 * i + 4); }
  void PressDown() { PressAt(W::kArrowX + 3, W::kDownArrowY + 3); }
  void PressUp() { PressAt(W::kArrowX + 3, W::kUpArrowY + 3); }
  static std::string Choice(int32_t role) { return Request("[9B 0F] + uint8 " + std::to_string(role)); }
  static void Slot(size_t s, int32_t id, int32_t role) { SceneCtrl->TeamSlots[s - 1] = {id, role}; }
  // The frame's text, with the mouse away from the rows (std::nullopt when
  // not drawn).
  static std::optional<TDrawnText> Text(const W& w, const std::string& text, int32_t x = 0, int32_t y = 0) {
    const std::vector<TDrawnText> texts = w.FrameTexts(x, y);
    const TDrawnText* found = FindDrawnText(texts, text);
    return found ? std::optional<TDrawnText>(*found) : std::nullopt;
  }
};

TEST_F(HeroRoles, TheCountdownShowsTwoDigitsAndTheWindowFinishesAt46Seconds) {
  W& w = Open(0);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ASSERT_NE(Text(w, "剩余: 45秒"), std::nullopt);
  EXPECT_EQ(Text(w, "剩余: 45秒")->X, 570);
  EXPECT_EQ(Text(w, "剩余: 45秒")->Colour, W::kYellow);
  Wait(44900);
  Frame();
  EXPECT_NE(Text(w, "剩余: 01秒"), std::nullopt);
  Wait(100);
  Frame();
  EXPECT_NE(Text(w, "剩余: 00秒"), std::nullopt);
  Wait(999);
  Frame();
  EXPECT_EQ(Rov_SelectNpcRole, &w) << "open until the 46th second";
  EXPECT_TRUE(TakeRequests().empty());
  Wait(1);
  Frame();
  EXPECT_EQ(Rov_SelectNpcRole, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 13]")});
  Wait(5000);
  Frame();
  EXPECT_TRUE(TakeRequests().empty()) << "sent once";
}

TEST_F(HeroRoles, TheArrowsTurnThePagesRoundAndEveryPressSendsTheChoice) {
  W& w = Open(0);
  PressUp();
  EXPECT_EQ(w.Page, 4) << "page 1 turns to 4";
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Choice(0)}) << "nothing chosen yet";
  EXPECT_NE(Text(w, "4/4"), std::nullopt);
  EXPECT_NE(Text(w, "英雄28"), std::nullopt);
  PressDown();
  EXPECT_EQ(w.Page, 1) << "page 4 turns to 1";
  PressDown();
  EXPECT_EQ(w.Page, 2);
  PressRow(3);
  EXPECT_EQ(w.SelectedRole, 12);
  TakeRequests();
  PressDown();
  EXPECT_EQ(w.Page, 3);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Choice(12)}) << "an arrow sends the current choice";
  PressAt(W::kLeft + 300, W::kTop + 20);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Choice(12)});
  EXPECT_EQ(w.SelectedRole, 12);
  // Any press chooses, the right button's as well.
  testing_support::ClickAt(W::kLeft + 80 + 4, W::kTop + 80 + 25 * 2 + 4, platform::mbRight);
  Frame();
  EXPECT_EQ(w.SelectedRole, 20);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Choice(20)});
}

TEST_F(HeroRoles, ARowIsHitOnlyOverItsName) {
  W& w = Open(0);
  // "英雄1" is 5 bytes: 80 pixels wide, 16 high.
  const int32_t left = W::kLeft + 80, top = W::kTop + 80 + 25;
  PressAt(left + 79, top + 15);
  EXPECT_EQ(w.SelectedRole, 1);
  PressAt(left + 80, top + 5);
  PressAt(left + 5, top + 16);
  PressAt(left - 1, top + 5);
  EXPECT_EQ(w.SelectedRole, 1);
  PressRow(9);
  EXPECT_EQ(w.SelectedRole, 9);
  // The chosen role drawn again in red, its name and skill beside.
  const std::vector<TDrawnText> texts = w.FrameTexts(0, 0);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts.back().Text, "1/4");
  EXPECT_EQ(texts[texts.size() - 2].Text, "英雄9");
  EXPECT_EQ(texts[texts.size() - 2].Colour, W::kRed);
  ASSERT_NE(Text(w, "绝技9"), std::nullopt);
  EXPECT_TRUE(Text(w, "绝技9")->Large);
  EXPECT_EQ(Text(w, "英雄9")->Colour, W::kGreen) << "the chosen name beside";
  EXPECT_EQ(Text(w, "英雄9")->X, 390);
  // Rows under the mouse turn red.
  const auto rowColour = [&w](int32_t i, int32_t x, int32_t y) {
    for (const TDrawnText& t : w.FrameTexts(x, y))
      if (t.X == W::kLeft + 80 && t.Y == W::kTop + 80 + 25 * i) return t.Colour;
    return uint16_t{0};
  };
  EXPECT_EQ(rowColour(2, 0, 0), W::kYellow);
  EXPECT_EQ(rowColour(2, left + 2, W::kTop + 80 + 50 + 2), W::kRed);
  EXPECT_EQ(rowColour(2, left + 2, W::kTop + 80 + 50 + 16), W::kYellow);
}

TEST_F(HeroRoles, AnIndividualContestRefusesTheLastThreeRoles) {
  W& w = Open(1);
  EXPECT_TRUE(w.Individual);
  PressUp();
  TakeRequests();
  TakeNotices();
  PressRow(8);  // role 35
  EXPECT_EQ(w.SelectedRole, 35);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"个人赛不能使用此角色"});
  EXPECT_TRUE(TakeRequests().empty());
  PressRow(6);  // role 33
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Choice(33)});
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(HeroRoles, ATeamContestSendsTheLastThreeRoles) {
  W& w = Open(0);
  PressUp();
  TakeRequests();
  PressRow(9);
  EXPECT_EQ(w.SelectedRole, 36);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Choice(36)});
}

TEST_F(HeroRoles, OtherMembersRolesAreTakenAndTheOwnChoiceIsOnlyDrawn) {
  Own().SetPlayerName("Me");
  Slot(1, kOwnId, 2);
  Slot(2, kAnnId, 3);
  Slot(3, kBoId, 12);
  Slot(4, 7777, 4);       // not on the map
  Slot(5, kAnnId, 37);    // no such role
  SceneCtrl->TeamSlots[5] = {kBoId, 5};  // slot 6 is no member
  W& w = Open(0);
  EXPECT_EQ(w.TakenRoles, (std::vector<int32_t>{3, 12}));
  const std::optional<TDrawnText> ann = Text(w, kAnn);
  ASSERT_NE(ann, std::nullopt);
  EXPECT_EQ(ann->X, 250);
  EXPECT_EQ(ann->Y, W::kTop + 80 + 25 * 3);
  EXPECT_EQ(ann->Colour, W::kMemberColour);
  EXPECT_EQ(ann->Back, W::kWhite);
  ASSERT_NE(Text(w, "Me"), std::nullopt) << "the own choice is drawn";
  EXPECT_EQ(Text(w, "Me")->Y, W::kTop + 80 + 25 * 2);
  EXPECT_EQ(Text(w, kBo), std::nullopt) << "role 12 lies on page 2";
  TakeNotices();
  PressRow(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Choice(2)});
  EXPECT_TRUE(TakeNotices().empty()) << "the own role is no other's";
  PressRow(3);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Choice(3)});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此角色已有人使用"});
  PressRow(4);
  EXPECT_TRUE(TakeNotices().empty()) << "a member off the map takes nothing";
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Choice(4)});
  PressDown();
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_NE(Text(w, kBo), std::nullopt);
  EXPECT_EQ(Text(w, kBo)->Y, W::kTop + 80 + 25 * 3);
  EXPECT_EQ(Text(w, kAnn), std::nullopt);
  PressRow(3);
  EXPECT_EQ(w.SelectedRole, 12);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此角色已有人使用"});
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Choice(4), Choice(12)}));
}

TEST_F(HeroRoles, EitherButtonFinishesTheWindowOnce) {
  for (int button = 0; button < 2; ++button) {
    W& w = Open(0);
    Press(button == 0 ? w.OkButton : w.CancelButton);
    EXPECT_EQ(Rov_SelectNpcRole, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 13]")});
  }
}

}  // namespace select_npc_role_test
