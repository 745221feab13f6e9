// The zodiac windows: the delayed close, the choice window's rows,
// scrolling and request, and the draw band's turn, reveal, notices, prize
// flag and hiding on the game clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "platform/Input.h"
#include "scene/TN_WeatherManager.h"
#include "session/Tqo_GameSet.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TFal_Scroll2.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/events/TFal_BallForm.h"
#include "windows/events/TFal_SelBallForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "support/ScreenInput.h"

namespace zodiac_test {

using C = TFal_SelBallForm;
using B = TFal_BallForm;

constexpr int32_t kEffectsSwitch = 12;

class Zodiac : public command_test::CommandWorld {
 protected:
  Zodiac() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(B::kPrizeItem, "生肖宝箱"));
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  static C& OpenChoice() {
    C::Open();
    return *SelBallForm;
  }
  // Points at the row's text and paints, so that the row is hovered.
  void HoverRow(const C& w, int32_t visibleRow) {
    MoveTo(w.Left + C::kRowLeft + 4, w.Top + C::kRowTop + C::kRowHeight * visibleRow + 4);
  }
  static void SetEffects(bool on) { GameSet->OptionSwitches[kEffectsSwitch - 1] = on ? 1 : 0; }
  static void Draw(int32_t animal) { B::ShowDraw(animal); }
};

TEST_F(Zodiac, ConfirmingWithoutARowSendsZeroAndClosesAQuarterSecondLater) {
  C& w = OpenChoice();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.ScrollBar->Max, 4);
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 C0 01 00]")});
  Frame();
  ASSERT_NE(SelBallForm, nullptr) << "the close waits 250 ms";
  Wait(250);
  Frame();
  ASSERT_NE(SelBallForm, nullptr);
  Wait(1);
  Frame();
  EXPECT_EQ(SelBallForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(Zodiac, TheNinthAnimalAfterScrollingOneRowIsSentAsNine) {
  C& w = OpenChoice();
  w.ScrollBar->SetPosition(1);
  HoverRow(w, 7);
  EXPECT_EQ(w.HoveredRow, 8);
  w.MouseDown(platform::mbLeft, 0, MenuHandler->MouseX, MenuHandler->MouseY);
  EXPECT_EQ(w.ChosenRow, 8);
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 C0 01 09]")});
}

TEST_F(Zodiac, RowsOutsideTheHitAreaPickNothing) {
  C& w = OpenChoice();
  EXPECT_EQ(w.RowAt(C::kRowLeft - 1, C::kRowTop), -1);
  EXPECT_EQ(w.RowAt(C::kRowRight + 1, C::kRowTop), -1);
  EXPECT_EQ(w.RowAt(C::kRowLeft, C::kRowTop - 1), -1);
  EXPECT_EQ(w.RowAt(C::kRowLeft, C::kRowTop + 8 * C::kRowHeight), -1) << "eight rows show";
  EXPECT_EQ(w.RowAt(C::kRowRight, C::kRowTop + 8 * C::kRowHeight - 1), 7);
  w.ScrollBar->SetPosition(4);
  EXPECT_EQ(w.RowAt(C::kRowLeft, C::kRowTop + 7 * C::kRowHeight), 11);
  MoveTo(w.Left + 20, w.Top + 20);
  w.MouseDown(platform::mbLeft, 0, MenuHandler->MouseX, MenuHandler->MouseY);
  EXPECT_EQ(w.ChosenRow, -1);
}

TEST_F(Zodiac, CancelAndTheCloseBoxOnlyClose) {
  for (int32_t which = 0; which < 2; ++which) {
    C& w = OpenChoice();
    Tqo_Button* button = which == 0 ? static_cast<Tqo_Button*>(w.CancelButton) : w.CloseBox;
    ASSERT_NE(button, nullptr);
    testing_support::ClickCentreOf(*button);
    Wait(300);
    Frame();
    EXPECT_EQ(SelBallForm, nullptr) << which;
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(Zodiac, TheNamesAreTheTwelveAnimals) {
  EXPECT_EQ(C::AnimalName(1), "『鼠』来珍宝");
  EXPECT_EQ(C::AnimalName(12), "『猪』事大吉");
  EXPECT_EQ(C::AnimalName(0), "");
  EXPECT_EQ(C::AnimalName(13), "");
}

TEST_F(Zodiac, ADrawTurnsRevealsAndHidesWithTheEffectsOn) {
  SetEffects(true);
  Draw(5);
  ASSERT_NE(Fal_BallForm, nullptr);
  ASSERT_NE(ConfettiManager, nullptr);
  EXPECT_EQ(ConfettiManager->Kind, B::kConfettiKind);
  Frame();
  EXPECT_TRUE(Fal_BallForm->Visible);
  EXPECT_EQ(Fal_BallForm->Animal, 5);
  EXPECT_EQ(Fal_BallForm->AnimalPicture, -1);
  Wait(3001);
  Frame();
  EXPECT_EQ(Fal_BallForm->TurnStart, 0u);
  EXPECT_NE(Fal_BallForm->RevealTime, 0u);
  EXPECT_TRUE(TakeNotices().empty()) << "the burst, not the text, with the effects on";
  Wait(3001);
  Frame();
  Frame();
  EXPECT_FALSE(Fal_BallForm->Visible);
  EXPECT_EQ(ConfettiManager, nullptr);
  EXPECT_NE(Fal_BallForm, nullptr) << "the band stays for the next draw";
}

TEST_F(Zodiac, WithTheEffectsOffTheRevealIsANoticeAndTheBandStillHides) {
  SetEffects(false);
  Draw(3);
  Frame();
  Frame();
  EXPECT_TRUE(Fal_BallForm->Visible);
  EXPECT_EQ(ConfettiManager, nullptr) << "freed while the effects are off";
  Wait(2999);
  Frame();
  EXPECT_TRUE(TakeNotices().empty());
  Wait(2);
  Frame();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"元宵生肖猜猜乐:【『虎』虎生风】！"});
  Wait(3001);
  Frame();
  Frame();
  EXPECT_FALSE(Fal_BallForm->Visible);
}

TEST_F(Zodiac, ASecondDrawWhileShownRestartsTheTurn) {
  SetEffects(false);
  Draw(1);
  Frame();
  Wait(2000);
  Frame();
  Draw(7);
  Wait(2000);
  Frame();
  EXPECT_TRUE(TakeNotices().empty()) << "the turn started again";
  EXPECT_EQ(Fal_BallForm->Animal, 7);
  Wait(1001);
  Frame();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"元宵生肖猜猜乐:【『马』到成功】！"});
}

TEST_F(Zodiac, ThePrizeFlagIsReportedOnceAndCleared) {
  SetEffects(false);
  Own().PrizeFlags = 1;
  Draw(2);
  Frame();
  Wait(3001);
  Frame();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"元宵生肖猜猜乐:【『牛』转乾坤】！", "恭喜获得生肖宝箱"}));
  EXPECT_EQ(Own().PrizeFlags & 1, 0);
  Wait(3001);
  Frame();
  Frame();
  Draw(2);
  Frame();
  Wait(3001);
  Frame();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"元宵生肖猜猜乐:【『牛』转乾坤】！"});
}

TEST_F(Zodiac, TheBandsEndLeavesAnotherWindowModal) {
  SetEffects(false);
  C& choice = OpenChoice();
  Draw(6);
  Frame();
  Wait(3001);
  Frame();
  Wait(3001);
  Frame();
  Frame();
  EXPECT_FALSE(Fal_BallForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &choice);
}

TEST_F(Zodiac, ADrawOutsideTheTwelveIsIgnored) {
  for (int32_t animal : {0, 13, 255, -1}) {
    Draw(animal);
    EXPECT_EQ(Fal_BallForm, nullptr) << animal;
  }
  Draw(12);
  ASSERT_NE(Fal_BallForm, nullptr);
  Fal_BallForm->StartDraw(13);
  EXPECT_EQ(Fal_BallForm->Animal, 12) << "the band refuses it too";
}

}  // namespace zodiac_test
