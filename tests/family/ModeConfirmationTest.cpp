// The mode confirmation: its three modes and two styles, their texts and
// requests, mode 1's row flips with the control bar's bytes put back on
// every close, mode 0's animated cursor, mode 2 with the slot machine's
// ready flag, and the openers while one is open.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PointWindowsWorld.h"
#include "core/GameTickMs.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TRov_Laba.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/headquarters/Trov_OkCancelForm.h"

namespace mode_confirmation_test {

using namespace point_windows;
using F = Trov_OkCancelForm;

enum class Close { Ok, Cancel, CloseBox };

class ModeConfirmation : public PointWindowsWorld {
 protected:
  static F& Open(int32_t mode, int32_t value) {
    EXPECT_TRUE(OpenModeConfirmation(mode, value));
    return *rov_OkCancelForm;
  }
  // The screen point of a mode-1 row (1 or 2).
  static TPoint RowPoint(int32_t row) { return {F::kLeft + F::kTextX + 10, F::kTop + F::kTextY + 20 * (row - 1) + 5}; }
  void ClickRow(int32_t row) { ClickAt(RowPoint(row).X, RowPoint(row).Y); }
  // Closes the open confirmation the way given, by a click after a frame.
  void CloseBy(Close how) {
    Frame();
    const F& f = *rov_OkCancelForm;
    const int32_t y = F::kTop + (f.Style == F::kFullStyle ? F::kFullStyleButtonsY : F::kButtonsY) + 5;
    switch (how) {
      case Close::Ok: ClickAt(F::kLeft + F::kOkX + 5, y); break;
      case Close::Cancel: ClickAt(F::kLeft + F::kCancelX + 5, y); break;
      case Close::CloseBox: ClickAt(F::kLeft + 214 + 4, F::kTop + 8 + 4); break;
    }
  }
  static std::string Label(Close how) {
    return how == Close::Ok ? "OK" : how == Close::Cancel ? "cancel" : "close box";
  }
  static std::array<uint8_t, 2>& Bytes() { return ControlForm->PetModeBytes; }
  static TRov_Laba& OpenSlotMachine() {
    CreateGlobalWindow(Rov_Laba, "Rov_Laba", true);
    Rov_Laba->Show();
    return *Rov_Laba;
  }
};

// --- Texts and styles -----------------------------------------------------------------------------

TEST_F(ModeConfirmation, EachModeShowsItsTexts) {
  struct Case {
    int32_t mode, value;
    std::array<uint8_t, 2> bytes;
    const char* row1;
    const char* row2;
  };
  const Case cases[] = {
      {0, 1, {}, "确定增加「抗流血」属性的点数？", ""},
      {0, 5, {}, "确定增加「抗一般毒」属性的点数？", ""},
      {0, 6, {}, "确定增加「太玄经」属性的点数？", ""},
      {0, 7, {}, "确定增加「易筋经」属性的点数？", ""},
      {0, 8, {}, "确定增加「洗髓经」属性的点数？", ""},
      {0, 9, {}, "确定增加「」属性的点数？", ""},
      {1, 0, {0, 0}, "战斗中(不增援)", "行动状态(被动)"},
      {1, 0, {1, 0}, "战斗中(增援)", "行动状态(被动)"},
      {1, 0, {0, 1}, "战斗中(不增援)", "行动状态(主动)"},
      {1, 0, {1, 1}, "战斗中(增援)", "行动状态(主动)"},
      {2, 1, {}, "赌大小输了将没收奖励！是否愿意「赌大小」？", ""},
  };
  MoveTo(0, 0);  // no row under the mouse
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " value " + std::to_string(c.value));
    Bytes() = c.bytes;
    F& f = Open(c.mode, c.value);
    EXPECT_EQ(f.RowText(1), c.row1);
    EXPECT_EQ(f.RowText(2), c.row2);
    Frame();
    EXPECT_TRUE(TextShown(F::kLeft + 26, F::kTop + 25, c.row1, F::kTextColour, 20, 200));
    if (*c.row2 != 0) {
      EXPECT_TRUE(TextShown(F::kLeft + 26, F::kTop + 45, c.row2, F::kTextColour, 20, 200));
    }
    f.Cancel();
    Frame();
  }
}

TEST_F(ModeConfirmation, EachStyleDrawsItsBackgroundAndPlacesItsButtonsEveryFrame) {
  struct Row {
    int32_t y;  // in the window
    uint16_t colour;
  };
  struct Case {
    uint8_t style;
    std::vector<Row> rows;
    int32_t buttonsY, otherButtonsY;
  };
  const Case cases[] = {
      // Compact: the picture's top 50 rows, then its bottom 80 rows.
      {F::kCompactStyle,
       {{10, kConfirmTopColour}, {49, kConfirmTopColour}, {50, kConfirmBottomColour}, {129, kConfirmBottomColour},
        {130, 0}},
       F::kButtonsY, F::kFullStyleButtonsY},
      // Full: the whole picture.
      {F::kFullStyle,
       {{60, kConfirmTopColour}, {159, kConfirmTopColour}, {160, kConfirmBottomColour}, {239, kConfirmBottomColour}},
       F::kFullStyleButtonsY, F::kButtonsY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    F& f = Open(F::kUniquePointMode, 1);
    f.ShowModeChoice(F::kUniquePointMode, c.style, 1);
    for (int32_t frame = 0; frame < 2; ++frame) {
      Frame();
      EXPECT_EQ(f.Style, c.style);
      for (const Row& r : c.rows) EXPECT_EQ(PixelAt(F::kLeft + 240, F::kTop + r.y), r.colour) << r.y;
      EXPECT_EQ(PixelAt(F::kLeft + F::kOkX + 2, F::kTop + c.buttonsY + 2), kOkColour);
      EXPECT_EQ(PixelAt(F::kLeft + F::kCancelX + 2, F::kTop + c.buttonsY + 2), kCancelColour);
      EXPECT_NE(PixelAt(F::kLeft + F::kOkX + 2, F::kTop + c.otherButtonsY + 2), kOkColour);
    }
    // The buttons answer where they are drawn.
    CloseBy(Close::Ok);
    EXPECT_EQ(rov_OkCancelForm, nullptr);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 1E] + uint8 1")});
    Frame();
  }
}

TEST_F(ModeConfirmation, WhileOpenItKeepsTheFocusAndTheModalStateEveryFrame) {
  F& f = Open(F::kCompanionMode, 0);
  Frame();
  MenuHandler->SetModal(false, nullptr);
  MenuHandler->SetFocus(ControlForm);
  Frame();
  EXPECT_EQ(MenuHandler->FocusWidget, &f);
  EXPECT_EQ(MenuHandler->ModalWindow, &f);
}

// --- Mode 1 ---------------------------------------------------------------------------------------

TEST_F(ModeConfirmation, ModeOneFlipsTheRowClickedAndHighlightsTheRowUnderTheMouse) {
  Bytes() = {1, 0};
  Open(F::kCompanionMode, 0);
  Frame();
  ClickRow(1);
  EXPECT_EQ(Bytes(), (std::array<uint8_t, 2>{0, 0}));
  Frame();
  EXPECT_TRUE(TextShown(F::kLeft + 26, F::kTop + 25, "战斗中(不增援)", F::kHighlightColour, 20, 200, F::kHighlightBack));
  EXPECT_TRUE(TextShown(F::kLeft + 26, F::kTop + 45, "行动状态(被动)", F::kTextColour, 20, 200));
  Wait(Tqo_Button::kPressedMs + 1);
  ClickRow(2);
  EXPECT_EQ(Bytes(), (std::array<uint8_t, 2>{0, 1}));
  Frame();
  EXPECT_TRUE(TextShown(F::kLeft + 26, F::kTop + 25, "战斗中(不增援)", F::kTextColour, 20, 200));
  EXPECT_TRUE(TextShown(F::kLeft + 26, F::kTop + 45, "行动状态(主动)", F::kHighlightColour, 20, 200, F::kHighlightBack));
  // A byte of another value counts as set and flips to 0.
  Bytes() = {2, 0};
  ClickRow(1);
  EXPECT_EQ(Bytes(), (std::array<uint8_t, 2>{0, 0}));
  // Clicks off the rows do nothing: right of them, between them, below them.
  for (const TPoint p : {TPoint{F::kLeft + F::kRowRight + 2, F::kTop + 30}, TPoint{F::kLeft + 60, F::kTop + 42},
                         TPoint{F::kLeft + 60, F::kTop + 63}, TPoint{F::kLeft + 20, F::kTop + 30}}) {
    ClickAt(p.X, p.Y);
    EXPECT_EQ(Bytes(), (std::array<uint8_t, 2>{0, 0})) << p.X << "," << p.Y;
  }
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ModeConfirmation, ModeOnePutsBackTheBytesItFoundOnEveryClose) {
  struct Case {
    Close how;
    int row1Flips, row2Flips;
    const char* request;  // "" none
  };
  const Case cases[] = {
      {Close::Cancel, 1, 1, ""},
      {Close::CloseBox, 3, 0, ""},
      // Row 1 flipped twice: OK sends the reinforcement it had.
      {Close::Ok, 2, 0, "[9B 3F] + uint8 1 + uint8 0"},
      {Close::Ok, 1, 1, "[9B 3F] + uint8 0 + uint8 1"},
      {Close::Ok, 0, 0, "[9B 3F] + uint8 1 + uint8 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Label(c.how) + " after " + std::to_string(c.row1Flips) + "/" + std::to_string(c.row2Flips) + " flips");
    Bytes() = {1, 0};
    F& f = Open(F::kCompanionMode, 0);
    EXPECT_EQ(f.ModeBytes, (std::array<uint8_t, 2>{1, 0}));
    Frame();
    for (int i = 0; i < c.row1Flips; ++i) ClickRow(1);
    for (int i = 0; i < c.row2Flips; ++i) ClickRow(2);
    CloseBy(c.how);
    EXPECT_EQ(rov_OkCancelForm, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_EQ(Bytes(), (std::array<uint8_t, 2>{1, 0}));
    const std::vector<std::string> want =
        *c.request ? std::vector<std::string>{Request(c.request)} : std::vector<std::string>{};
    EXPECT_EQ(TakeRequests(), want);
    Frame();
  }
}

// --- Mode 0 ---------------------------------------------------------------------------------------

TEST_F(ModeConfirmation, ModeZeroSendsTheAttributeAndArmsTheExchangeCursor) {
  Wait(1234);
  Open(F::kUniquePointMode, 4);
  CloseBy(Close::Ok);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 1E] + uint8 4")});
  EXPECT_EQ(Cursor->Kind, F::kExchangeCursor);
  EXPECT_TRUE(Cursor->ActionMode);
  EXPECT_EQ(SceneCtrl->ActionRunning, 1);
  EXPECT_EQ(SceneCtrl->ActionStartTime, GameClockMs());
  EXPECT_EQ(rov_OkCancelForm, nullptr);
}

TEST_F(ModeConfirmation, ModeZeroCancelledSendsNothingAndLeavesTheCursor) {
  for (const Close how : {Close::Cancel, Close::CloseBox}) {
    SCOPED_TRACE(Label(how));
    Open(F::kUniquePointMode, 2);
    CloseBy(how);
    EXPECT_EQ(rov_OkCancelForm, nullptr);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_NE(Cursor->Kind, F::kExchangeCursor);
    EXPECT_FALSE(Cursor->ActionMode);
    EXPECT_EQ(SceneCtrl->ActionRunning, 0);
    Frame();
  }
}

// --- Mode 2 and the slot machine ------------------------------------------------------------------

TEST_F(ModeConfirmation, TheSlotMachineAsksForASideFirst) {
  TRov_Laba& laba = OpenSlotMachine();
  laba.AskDouble();
  EXPECT_EQ(LastNotice(), "请压选大或小");
  EXPECT_EQ(rov_OkCancelForm, nullptr);
  EXPECT_EQ(laba.Active, 1);
}

TEST_F(ModeConfirmation, TheSlotMachineCannotActWhileTheWindowIsOpenAndActsAgainAfterEitherButton) {
  struct Case {
    uint8_t side;
    Close how;
    const char* request;
  };
  const Case cases[] = {
      {1, Close::Ok, "[31 41] + uint8 1"},
      {2, Close::Ok, "[31 41] + uint8 2"},
      {1, Close::Cancel, ""},
      {2, Close::CloseBox, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("side " + std::to_string(c.side) + " " + Label(c.how));
    TRov_Laba& laba = OpenSlotMachine();
    Frame();
    EXPECT_EQ(MenuHandler->ModalWindow, &laba);
    EXPECT_EQ(PixelAt(TRov_Laba::kLeft + 5, TRov_Laba::kTop + 5), kSlotColour);
    laba.SideChoice = c.side;
    laba.AskDouble();
    ASSERT_NE(rov_OkCancelForm, nullptr);
    EXPECT_EQ(rov_OkCancelForm->Mode, F::kDoubleMode);
    EXPECT_EQ(rov_OkCancelForm->Value, c.side);
    for (int32_t i = 0; i < 2; ++i) {
      Frame();
      EXPECT_EQ(laba.Active, 0);
      EXPECT_EQ(MenuHandler->FocusWidget, rov_OkCancelForm);
      EXPECT_EQ(MenuHandler->ModalWindow, rov_OkCancelForm);
      // The machine is not drawn and takes no press.
      EXPECT_EQ(PixelAt(TRov_Laba::kLeft + 5, TRov_Laba::kTop + 5), 0);
      MoveTo(TRov_Laba::kLeft + 5, TRov_Laba::kTop + 5);
      EXPECT_EQ(MenuHandler->HoveredWidget(), nullptr);
    }
    CloseBy(c.how);
    EXPECT_EQ(laba.Active, 1);
    const std::vector<std::string> want =
        *c.request ? std::vector<std::string>{Request(c.request)} : std::vector<std::string>{};
    EXPECT_EQ(TakeRequests(), want);
    Frame();
    EXPECT_EQ(MenuHandler->FocusWidget, &laba);
    EXPECT_EQ(MenuHandler->ModalWindow, &laba);
    EXPECT_EQ(PixelAt(TRov_Laba::kLeft + 5, TRov_Laba::kTop + 5), kSlotColour);
    FreeGlobal(&Rov_Laba);
  }
}

// --- Openers --------------------------------------------------------------------------------------

TEST_F(ModeConfirmation, AnOpenerFindingOneOpenLeavesIt) {
  Bytes() = {1, 1};
  F& f = Open(F::kCompanionMode, 0);
  Frame();
  ClickRow(1);
  ASSERT_EQ(Bytes(), (std::array<uint8_t, 2>{0, 1}));
  // Neither a second mode choice nor another mode takes it over; the bytes
  // it saved stay those it found.
  EXPECT_FALSE(OpenModeConfirmation(F::kCompanionMode, 0));
  EXPECT_FALSE(OpenModeConfirmation(F::kUniquePointMode, 3));
  TRov_Laba& laba = *CreateGlobalWindow(Rov_Laba, "Rov_Laba", true);
  laba.SideChoice = 1;
  laba.AskDouble();
  EXPECT_EQ(laba.Active, 1);
  EXPECT_EQ(rov_OkCancelForm, &f);
  EXPECT_EQ(f.Mode, F::kCompanionMode);
  EXPECT_EQ(f.ModeBytes, (std::array<uint8_t, 2>{1, 1}));
  f.Cancel();
  EXPECT_EQ(Bytes(), (std::array<uint8_t, 2>{1, 1}));
}

}  // namespace mode_confirmation_test
