// The appearance and stall-style choice windows: the spinners' steps over
// the missing looks, the thumbs' values and snapping, the clamping of the
// values they are opened with, and what OK sends.
#include <gtest/gtest.h>

#include <string>

#include "CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "ui/PreviewAnimation.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/character/TRov_FaceOffForm.h"

namespace {

using command_test::CommandWorld;

class FaceOffChoiceTest : public CommandWorld {
 protected:
  TRov_FaceOffForm& Appearance(int32_t face, int32_t look) {
    OpenAppearanceChoice(face, look, 0);
    return *Rov_FaceOffForm;
  }
  TRov_FaceOffForm2& Stall() {
    OpenStallStyleChoice();
    return *Rov_FaceOffForm2;
  }
};

TEST_F(FaceOffChoiceTest, TheLookStepsOverFiveBothWays) {
  TRov_FaceOffForm& w = Appearance(1, 4);
  w.SecondUp();
  EXPECT_EQ(w.Look, 6);
  w.SecondDown();
  EXPECT_EQ(w.Look, 4);
  w.ShowChoice(128, 130, 0);
  w.SecondUp();
  EXPECT_EQ(w.Look, 132);
  w.SecondDown();
  EXPECT_EQ(w.Look, 130);
}

TEST_F(FaceOffChoiceTest, TheFaceStopsAtTheTopOfItsRangeAndOpensAtTheBottomWithDownDisabled) {
  TRov_FaceOffForm& w = Appearance(131, 1);
  EXPECT_TRUE(w.FirstUpButton->Enabled);
  w.FirstUp();
  EXPECT_EQ(w.Face, 132);
  EXPECT_FALSE(w.FirstUpButton->Enabled);
  EXPECT_TRUE(w.FirstDownButton->Enabled);
  w.FirstUp();  // at the top: nothing
  EXPECT_EQ(w.Face, 132);
  w.ShowChoice(128, 1, 0);
  EXPECT_FALSE(w.FirstDownButton->Enabled);
  EXPECT_TRUE(w.FirstUpButton->Enabled);
  EXPECT_EQ(w.FirstThumb->Left, TSpinnerChoiceForm::kFirstThumbMin);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
}

TEST_F(FaceOffChoiceTest, DraggingTheLookThumbToFiveSelectsFourAndLettingGoSnaps) {
  TRov_FaceOffForm& w = Appearance(1, 1);
  const int32_t five =
      TSpinnerChoiceForm::ThumbPlace(5, TSpinnerChoiceForm::kSecondThumbMin, TSpinnerChoiceForm::kSecondThumbMax, 1, 8);
  for (int32_t place : {five, five + 1}) {
    SCOPED_TRACE(place);
    w.SecondThumb->SetPosition(place);
    w.SecondThumbMoved();
    EXPECT_EQ(w.Look, 4);
    EXPECT_TRUE(w.SecondUpButton->Enabled);
    EXPECT_TRUE(w.SecondDownButton->Enabled);
  }
  w.PlaceSecondThumb();
  EXPECT_EQ(w.SecondThumb->Left, TSpinnerChoiceForm::ThumbPlace(4, TSpinnerChoiceForm::kSecondThumbMin,
                                                                 TSpinnerChoiceForm::kSecondThumbMax, 1, 8));
  // The far end is the top: up is disabled.
  w.SecondThumb->SetPosition(TSpinnerChoiceForm::kSecondThumbMax);
  w.SecondThumbMoved();
  EXPECT_EQ(w.Look, 8);
  EXPECT_FALSE(w.SecondUpButton->Enabled);
}

TEST_F(FaceOffChoiceTest, ValuesOutsideTheRangesAreClamped) {
  struct {
    int32_t given;
    uint8_t face, look;
  } const rows[] = {{0, 1, 1},   {-7, 1, 1},    {5, 4, 4},     {9, 4, 8},     {127, 4, 8},
                    {131, 131, 130}, {133, 132, 133}, {200, 132, 134}, {128, 128, 128}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.given);
    TRov_FaceOffForm& w = Appearance(row.given, row.given);
    EXPECT_EQ(w.Face, row.face);
    EXPECT_EQ(w.Look, row.look);
    Frame();  // draws with the clamped values
  }
}

TEST_F(FaceOffChoiceTest, OkSendsTheLookAndFaceAndCancelSendsNothing) {
  TRov_FaceOffForm& w = Appearance(2, 7);
  TakeRequests();
  w.Cancel();
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(w.Visible);
  w.ShowChoice(2, 7, 0);
  w.Accept();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  // The face-off request: the look, the face, the sequence and check, kind 2.
  EXPECT_EQ(sent[0].substr(0, 3), std::string("\x91\x07\x02", 3));
  EXPECT_EQ(sent[0].back(), '\x02');
  Frame();
  EXPECT_FALSE(w.Visible);
}

TEST_F(FaceOffChoiceTest, TheCarpetAtTenOnlyDisablesUpAndOkSendsCarpetAndStyle) {
  TRov_FaceOffForm2& w = Stall();
  EXPECT_EQ(w.Carpet, 1);
  EXPECT_EQ(w.Style, 1);
  EXPECT_FALSE(w.FirstDownButton->Enabled);
  for (int i = 0; i < 9; ++i) w.FirstUp();
  EXPECT_EQ(w.Carpet, 10);
  EXPECT_TRUE(w.FirstUpButton->Enabled);
  w.FirstUp();
  EXPECT_EQ(w.Carpet, 10);
  EXPECT_FALSE(w.FirstUpButton->Enabled);
  EXPECT_EQ(w.FirstThumb->Left, TSpinnerChoiceForm::kFirstThumbMax);
  w.ShowChoice(3, 12);
  EXPECT_EQ(TRov_FaceOffForm2::StyleFigure(12), 141);
  EXPECT_EQ(TRov_FaceOffForm2::StyleFigure(8), 18);
  Frame();
  TakeRequests();
  w.Accept();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A0] + uint8 45 + uint8 3 + uint8 12")});
}

TEST_F(FaceOffChoiceTest, TheStallPreviewRunsTheShortCycleAndTheAppearanceOfLookOneTheLongOne) {
  TRov_FaceOffForm2& stall = Stall();
  stall.Animation = {};
  stall.Animation.LastStep = GameClockMs();
  for (int i = 0; i < 6; ++i) {
    Wait(101);
    Frame();
  }
  EXPECT_EQ(stall.Animation.Action, 2);
  EXPECT_EQ(stall.Animation.Frame, 6);
  Wait(50);  // not yet a step
  Frame();
  EXPECT_EQ(stall.Animation.Frame, 6);
  Wait(51);
  Frame();
  EXPECT_EQ(stall.Animation.Action, 4);
  EXPECT_EQ(stall.Animation.Frame, 0);
  // Look 1 stands for twelve steps before it acts.
  TPreviewAnimation longCycle;
  for (uint32_t step = 1; step <= 11; ++step) longCycle.Step(step * 101, true);
  EXPECT_EQ(longCycle.Action, 2);
  longCycle.Step(12 * 101, true);
  EXPECT_GE(longCycle.Action, 4);
  EXPECT_LE(longCycle.Action, 6);
  EXPECT_EQ(longCycle.Frame, 0);
}

}  // namespace
