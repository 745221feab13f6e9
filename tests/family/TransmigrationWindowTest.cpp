// The attribute-point window: the band rule, the plus and minus steps of
// the twelve modes, Reset, OK with points left and the request with the
// mode's item code, the close button, the layout and the drawn numbers.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "platform/Input.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/LBWTransmigration.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/chat/Tqo_NoteForm.h"

namespace transmigration_window_test {

using W = LBWTransmigration;
using Values = std::array<int32_t, W::kRows>;

class TransmigrationWindow : public command_test::CommandWorld {
 protected:
  TransmigrationWindow() {
    // Only the attribute window draws onto the frame.
    ControlForm->SetVisible(false);
    NoteForm->SetVisible(false);
  }

  // The window in `mode` with `points` free points; every row holds `v`.
  static W& Open(uint8_t mode, int32_t points, int32_t v) {
    int32_t values[W::kRows];
    for (int32_t& x : values) x = v;
    OpenTransmigration(mode, points, values);
    return *Transmigration;
  }
  static W& Open(uint8_t mode, int32_t points, const Values& v) {
    int32_t values[W::kRows];
    for (size_t i = 0; i < v.size(); ++i) values[i] = v[i];
    OpenTransmigration(mode, points, values);
    return *Transmigration;
  }
  // Raises (lowers) row 0 until nothing changes; the value it stops at.
  static int32_t RaiseAll(W& w, int32_t row = 0) {
    for (int i = 0; i < 200; ++i) w.PlusClick(row);
    return w.Values[row];
  }
  static int32_t LowerAll(W& w, int32_t row = 0) {
    for (int i = 0; i < 200; ++i) w.MinusClick(row);
    return w.Values[row];
  }
  // Gives the window many free points (the band and floor rules then
  // decide alone).
  static void Plenty(W& w) { w.UnassignedPoints = 1000; }
  static bool StepButtonsShown(const W& w) {
    for (const Tqo_Button* b : w.PlusButtons)
      if (!b || !b->Visible) return false;
    for (const Tqo_Button* b : w.MinusButtons)
      if (!b || !b->Visible) return false;
    return true;
  }
  static bool StepButtonsHidden(const W& w) {
    for (const Tqo_Button* b : w.PlusButtons)
      if (!b || b->Visible) return false;
    for (const Tqo_Button* b : w.MinusButtons)
      if (!b || b->Visible) return false;
    return true;
  }
};

// --- The band rule ---------------------------------------------------------------------------

TEST_F(TransmigrationWindow, TheBandIsFortyPercentUpToTwentyFiveAndTwentyAbove) {
  struct Case {
    int32_t base, highest, lowest;
  } cases[] = {
      {30, 36, 24},  // d = 6
      {20, 28, 15},  // d = 8: the band would allow 12, the floor stops at 15
      {25, 35, 15},  // d = 10
      {26, 31, 21},  // d = 5
      {15, 21, 15},  // a base of 15 never lowers
      {10, 14, 10},
      {100, 120, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    int32_t highest = c.base, lowest = c.base;
    while (WithinTransmigrationBand(c.base, highest, true)) ++highest;
    while (WithinTransmigrationBand(c.base, lowest, false)) --lowest;
    EXPECT_EQ(highest, c.highest);
    EXPECT_EQ(lowest, c.lowest);
  }
}

TEST_F(TransmigrationWindow, AnOpeningValueOfThirtyMovesBetweenTwentyFourAndThirtySixInTheBandModes) {
  for (uint8_t mode : {1, 2, 4, 8, 10, 12}) {
    SCOPED_TRACE(int(mode));
    W& w = Open(mode, 0, 30);
    EXPECT_EQ(LowerAll(w), 24);
    EXPECT_EQ(w.UnassignedPoints, 6);
    Plenty(w);
    EXPECT_EQ(RaiseAll(w), 36);
  }
}

TEST_F(TransmigrationWindow, AValueOfFifteenOrLessNeverLowersInTheBandModes) {
  for (uint8_t mode : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
    for (int32_t v : {15, 12}) {
      SCOPED_TRACE(testing::Message() << int(mode) << " " << v);
      W& w = Open(mode, 0, v);
      TakeNotices();
      w.MinusClick(0);
      EXPECT_EQ(w.Values[0], v);
      EXPECT_EQ(w.UnassignedPoints, 0);
      EXPECT_TRUE(TakeNotices().empty()) << "the band refuses before the refusal notice";
    }
  }
  // An opening value of 20 lowers to 15 and stops there.
  W& w = Open(1, 0, 20);
  EXPECT_EQ(LowerAll(w), 15);
}

TEST_F(TransmigrationWindow, OneHundredCannotBeRaisedAndInModeSevenNeitherCanNinety) {
  struct Case {
    uint8_t mode;
    int32_t value;
    bool raises;
  } cases[] = {{11, 100, false}, {1, 100, false}, {5, 100, false}, {7, 90, false},
               {7, 89, true},    {6, 90, true},   {5, 99, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.value);
    W& w = Open(c.mode, 1, c.value);
    w.PlusClick(0);
    EXPECT_EQ(w.Values[0], c.raises ? c.value + 1 : c.value);
    EXPECT_EQ(w.UnassignedPoints, c.raises ? 0 : 1);
  }
}

// --- The modes -------------------------------------------------------------------------------

TEST_F(TransmigrationWindow, ModeElevenRaisesBetweenFifteenAndTwentyNineAndLowersBetweenSixteenAndThirty) {
  struct Case {
    int32_t value;
    bool raises, lowers;
  } cases[] = {{14, false, false}, {15, true, false}, {16, true, true}, {29, true, true},
               {30, false, true},  {31, false, false}, {60, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    W& up = Open(11, 0, c.value);
    up.UnassignedPoints = 1;
    up.PlusClick(0);
    EXPECT_EQ(up.Values[0], c.raises ? c.value + 1 : c.value);
    W& down = Open(11, 0, c.value);
    down.MinusClick(0);
    EXPECT_EQ(down.Values[0], c.lowers ? c.value - 1 : c.value);
    EXPECT_EQ(down.UnassignedPoints, c.lowers ? 1 : 0);
  }
  // Without the band: an opening value of 16 rises to 30 and falls to 15.
  W& w = Open(11, 0, 16);
  Plenty(w);
  EXPECT_EQ(RaiseAll(w), 30);
  EXPECT_EQ(LowerAll(w), 15);
}

TEST_F(TransmigrationWindow, ModeThreeMovesOnePointThenHidesTheStepButtonsUntilReset) {
  W& w = Open(3, 0, Values{30, 30, 30, 30, 30, 30, 30});
  EXPECT_TRUE(StepButtonsShown(w));
  w.PlusClick(1);
  EXPECT_EQ(w.Values[1], 30) << "no free point yet";
  w.MinusClick(0);
  EXPECT_EQ(w.Values[0], 29);
  EXPECT_EQ(w.UnassignedPoints, 1);
  w.MinusClick(2);
  EXPECT_EQ(w.Values[2], 30) << "one point at a time";
  w.PlusClick(1);
  EXPECT_EQ(w.Values[1], 31);
  EXPECT_EQ(w.UnassignedPoints, 0);
  EXPECT_TRUE(StepButtonsHidden(w));
  w.ResetClick();
  EXPECT_EQ(w.Values[0], 30);
  EXPECT_EQ(w.Values[1], 30);
  EXPECT_EQ(w.UnassignedPoints, 0);
  EXPECT_TRUE(StepButtonsShown(w));
}

TEST_F(TransmigrationWindow, ModeThreeRaisesOnlyBelowSixty) {
  W& w = Open(3, 0, Values{60, 59, 30, 30, 30, 30, 30});
  w.MinusClick(2);
  w.PlusClick(0);
  EXPECT_EQ(w.Values[0], 60);
  EXPECT_EQ(w.UnassignedPoints, 1);
  w.PlusClick(1);
  EXPECT_EQ(w.Values[1], 60);
}

TEST_F(TransmigrationWindow, ModeFiveTakesItsPointBeforeOkAndRefusesLoweringOnlyWhereTheBandAllows) {
  W& w = Open(5, 1, Values{30, 15, 20, 20, 20, 20, 20});
  TakeNotices();
  w.MinusClick(1);  // the band refuses: silent
  EXPECT_TRUE(TakeNotices().empty());
  w.MinusClick(0);  // the band allows: "无法使用"
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"无法使用"}));
  EXPECT_EQ(w.Values[0], 30);
  const int shown = MessageForm->ShownCount;
  w.OkClick();
  EXPECT_EQ(MessageForm->ShownCount, shown + 1);
  EXPECT_EQ(MessageForm->Text, "属性点未分配完毕");
  EXPECT_TRUE(TakeRequests().empty());
  MessageForm->Close();
  EXPECT_EQ(MenuHandler->ModalWindow, &w) << "modal again once the box is closed";
  w.PlusClick(0);
  EXPECT_EQ(w.Values[0], 31);
  EXPECT_EQ(w.UnassignedPoints, 0);
  w.PlusClick(1);
  EXPECT_EQ(w.Values[1], 15) << "no point left";
  w.OkClick();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[8D 1F 0F 14 14 14 14 14 02]")}));
  EXPECT_EQ(Transmigration, &w) << "the window waits for the result";
}

TEST_F(TransmigrationWindow, TheAddOnlyModesRefuseEveryAllowedLowering) {
  for (uint8_t mode : {5, 6, 7, 9}) {
    SCOPED_TRACE(int(mode));
    W& w = Open(mode, 1, 40);
    TakeNotices();
    w.MinusClick(3);
    EXPECT_EQ(w.Values[3], 40);
    EXPECT_EQ(w.UnassignedPoints, 1);
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"无法使用"}));
  }
}

TEST_F(TransmigrationWindow, TheFloorModesStopAtFifteenAndSpendOnlyFreePoints) {
  for (uint8_t mode : {4, 8, 10}) {
    SCOPED_TRACE(int(mode));
    W& w = Open(mode, 0, Values{20, 20, 20, 20, 20, 20, 20});
    w.PlusClick(0);
    EXPECT_EQ(w.Values[0], 20) << "no free point";
    EXPECT_EQ(LowerAll(w, 1), 15);
    EXPECT_EQ(w.UnassignedPoints, 5);
    EXPECT_EQ(RaiseAll(w, 0), 25);
    EXPECT_EQ(w.UnassignedPoints, 0);
  }
}

TEST_F(TransmigrationWindow, ResetRestoresTheValuesWithTheFreePointOfTheAddOnlyModes) {
  struct Case {
    uint8_t mode;
    int32_t opening, reset;
  } cases[] = {{1, 0, 0},  {2, 0, 0}, {4, 0, 0}, {5, 1, 1},  {6, 1, 1},  {7, 1, 1},
               {8, 0, 0},  {9, 1, 1}, {10, 0, 0}, {11, 0, 0}, {12, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    W& w = Open(c.mode, c.opening, Values{30, 31, 32, 33, 34, 35, 36});
    w.Values[2] = 50;
    w.UnassignedPoints = 7;
    w.ResetClick();
    EXPECT_EQ(w.Values[2], 32);
    EXPECT_EQ(w.Values[6], 36);
    EXPECT_EQ(w.UnassignedPoints, c.reset);
  }
}

// --- OK and the request ----------------------------------------------------------------------

TEST_F(TransmigrationWindow, OkSendsTheSevenValuesWithTheModesItemCode) {
  const char* const codes[] = {"", " 01", " 03", " 04", " 02", " 05", " 06", " 07", " 08", " 09", " 0A", " 0B"};
  for (uint8_t mode = 1; mode <= 12; ++mode) {
    SCOPED_TRACE(int(mode));
    W& w = Open(mode, 0, Values{10, 20, 30, 40, 50, 60, 70});
    w.OkClick();
    EXPECT_EQ(TakeRequests(),
              (std::vector<std::string>{Request(std::string("[8D 0A 14 1E 28 32 3C 46") + codes[mode - 1] + "]")}));
  }
}

// --- Layout, close and drawing ---------------------------------------------------------------

TEST_F(TransmigrationWindow, TheWindowAndItsButtonsAreLaidOut) {
  W& w = Open(1, 0, 30);
  EXPECT_EQ(w.Left, 250);
  EXPECT_EQ(w.Top, 50);
  EXPECT_EQ(w.Width, 411);
  EXPECT_EQ(w.Height, 368);
  ASSERT_NE(w.OkButton, nullptr);
  EXPECT_EQ(w.OkButton->Left, 88);
  EXPECT_EQ(w.ResetButton->Left, 185);
  EXPECT_EQ(w.CloseBox->Left, 300);
  EXPECT_EQ(w.CloseBox->Width, 20);
  for (int32_t r = 0; r < W::kRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(w.PlusButtons[static_cast<size_t>(r)]->Left, 216);
    EXPECT_EQ(w.MinusButtons[static_cast<size_t>(r)]->Left, 247);
    EXPECT_EQ(w.PlusButtons[static_cast<size_t>(r)]->Top, 68 + 34 * r);
    EXPECT_EQ(w.MinusButtons[static_cast<size_t>(r)]->Width, 15);
  }
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
}

TEST_F(TransmigrationWindow, ThePlusButtonOfARowRaisesThatRow) {
  W& w = Open(6, 1, 30);
  MoveTo(w.Left + 216 + 5, w.Top + 68 + 34 * 3 + 5);
  MenuHandler->MouseDown(platform::mbLeft, 0, w.Left + 216 + 5, w.Top + 68 + 34 * 3 + 5);
  EXPECT_EQ(w.Values[3], 31);
  EXPECT_EQ(w.UnassignedPoints, 0);
}

TEST_F(TransmigrationWindow, TheCloseButtonClosesWithoutSending) {
  W& w = Open(1, 0, 30);
  MoveTo(w.Left + 305, w.Top + 25);
  MenuHandler->MouseDown(platform::mbLeft, 0, w.Left + 305, w.Top + 25);
  EXPECT_EQ(Transmigration, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
  // A new opening makes a new window.
  Open(2, 0, 20);
  ASSERT_NE(Transmigration, nullptr);
  EXPECT_EQ(Transmigration->Mode, 2);
}

TEST_F(TransmigrationWindow, PaintDrawsTheEightNumbersInTheirColour) {
  W& w = Open(5, 1, 30);
  Frame();
  for (int32_t row = 0; row <= W::kRows; ++row) {
    SCOPED_TRACE(row);
    const int32_t left = w.Left + 175, top = w.Top + 68 + 34 * row;
    EXPECT_GT(LitPixels(left, top, 30, 16), 0);
    for (int32_t y = top; y < top + 16; ++y)
      for (int32_t x = left; x < left + 30; ++x)
        if (frame_.Pixel(x, y) != 0) ASSERT_EQ(frame_.Pixel(x, y), 2113) << x << "," << y;
  }
  w.SetVisible(false);
  Frame();
  EXPECT_EQ(LitPixels(w.Left + 175, w.Top + 68, 30, 16), 0) << "a hidden window draws nothing";
}

}  // namespace transmigration_window_test
