// The rank-setting window in its two modes and the rank pop-up: the
// layout of each mode, the answer text, Cancel, Enter in the name editor,
// and the pop-up's rows writing the rank digit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrgWindowWorld.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/organisations/Tqo_OrgRankForm.h"
#include "windows/organisations/Tqo_RankPop.h"
#include "world/social/OrgRankWindowHooks.h"
#include "world/social/Tqo_OrgManager.h"

namespace org_windows_test {
namespace {

using F = Tqo_OrgRankForm;
using P = Tqo_RankPop;

class RankForm : public OrgWindowWorld {
 protected:
  RankForm() { InstallOrgRankWindowHooks(); }
  // The window asked in the mode as the organisation commands ask it, the
  // answers recorded.
  F& Ask(int32_t mode) {
    OrgRankWindowHooks.Ask(mode, [this](bool ok, const std::string& text) {
      answers_.push_back((ok ? "true " : "false ") + text);
    });
    MoveTo(5, 5);
    return *OrgRankForm;
  }
  static void Type(Tqo_Editor* editor, const std::string& text) {
    MenuHandler->SetFocus(editor);
    for (size_t i = 0; i < text.size();) {
      const size_t n = static_cast<uint8_t>(text[i]) >= 0x80 ? 2 : 1;
      MenuHandler->KeyPress(text.substr(i, n));
      i += n;
    }
  }
  std::vector<std::string> answers_;
};

TEST_F(RankForm, TheModesPlaceTheirButtonsAndLimitTheSecondField) {
  struct Case {
    int32_t mode;
    int32_t okLeft, cancelLeft, secondBytes;
    bool drop;
  } cases[] = {
      {F::kTitleMode, 117, 186, 10, false},
      {F::kRankMode, 137, 206, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    F& w = Ask(c.mode);
    EXPECT_EQ(w.Mode, c.mode);
    EXPECT_EQ((TPoint{w.Left, w.Top}), (TPoint{220, 180}));
    EXPECT_EQ(w.Width, 352);
    EXPECT_EQ(w.OkButton->Left, c.okLeft);
    EXPECT_EQ(w.CancelButton->Left, c.cancelLeft);
    EXPECT_EQ(w.OkButton->Top, 117);
    EXPECT_EQ(w.NameEditor->MaxLength, 16);
    EXPECT_EQ(w.SecondEditor->MaxLength, c.secondBytes);
    EXPECT_EQ(w.RankPop != nullptr, c.drop);
    EXPECT_EQ(w.DropButton != nullptr && !w.DropButton->ZeroBounds(), c.drop);
    EXPECT_EQ(MenuHandler->FocusWidget, w.NameEditor);
    EXPECT_EQ(MenuHandler->ModalWindow, OrgRankForm);
    w.Cancel();
    Frame();
  }
}

TEST_F(RankForm, OkReportsTheNameLengthTheNameAndTheTitle) {
  F& w = Ask(F::kTitleMode);
  Type(w.NameEditor, " 张三 ");
  Type(w.SecondEditor, "xy");
  Press(w.OkButton);
  EXPECT_EQ(answers_, std::vector<std::string>{"true 4@#@张三xy"});
  EXPECT_EQ(OrgRankForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  // The title is at most ten bytes, the name sixteen.
  F& again = Ask(F::kTitleMode);
  Type(again.SecondEditor, "abcdefghijkl");
  EXPECT_EQ(again.SecondEditor->Text, "abcdefghij");
  Type(again.NameEditor, "甲乙丙丁戊己庚辛壬");
  EXPECT_EQ(again.NameEditor->Text, "甲乙丙丁戊己庚辛");
}

TEST_F(RankForm, CancelReportsFalseWithAnEmptyText) {
  F& w = Ask(F::kRankMode);
  Type(w.NameEditor, "ab");
  Press(w.CancelButton);
  EXPECT_EQ(answers_, std::vector<std::string>{"false "});
  EXPECT_EQ(OrgRankForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(RankForm, EnterInTheNameEditorMovesTheFocusOn) {
  F& w = Ask(F::kTitleMode);
  uint16_t enter = platform::VK_RETURN;
  MenuHandler->KeyDown(enter, 0);
  EXPECT_EQ(MenuHandler->FocusWidget, w.SecondEditor);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(RankForm, AnAskedWindowStartsEmpty) {
  F& w = Ask(F::kRankMode);
  w.NameEditor->SetText("old");
  w.SecondEditor->SetText("3");
  OrgRankWindowHooks.Ask(F::kRankMode, [](bool, const std::string&) {});
  EXPECT_EQ(OrgRankForm, &w);
  EXPECT_EQ(w.NameEditor->Text, "");
  EXPECT_EQ(w.SecondEditor->Text, "");
}

TEST_F(RankForm, ThePopUpsThirdRowWritesRankFour) {
  F& w = Ask(F::kRankMode);
  Type(w.NameEditor, "ab");
  Press(w.DropButton);
  Frame();  // the pop-up opens at the end of the frame
  ASSERT_EQ(MenuHandler->Popup, w.RankPop.get());
  EXPECT_EQ((TPoint{w.RankPop->Left, w.RankPop->Top}), (TPoint{P::kLeft, P::kTop}));
  EXPECT_EQ(w.RankPop->Chosen, 5);
  // The third row: y top + 8 + 36 .. top + 47.
  ClickAt(P::kLeft + 40, P::kTop + 8 + 36 + 5);
  EXPECT_EQ(w.RankPop->Chosen, 4);
  EXPECT_EQ(w.SecondEditor->Text, "4");
  EXPECT_EQ(MenuHandler->Popup, nullptr);  // a press closes the pop-up
  EXPECT_EQ(MenuHandler->ModalWindow, OrgRankForm);
  Press(w.OkButton);
  EXPECT_EQ(answers_, std::vector<std::string>{"true 2@#@ab4"});
}

TEST_F(RankForm, ThePopUpsRowsAndTheirHover) {
  P pop;
  struct Case {
    int32_t x, y, pressed, hovered;
  } cases[] = {
      {P::kLeft + 12, P::kTop + 8, 1, 1},       {P::kLeft + 75, P::kTop + 18, 1, 1},
      {P::kLeft + 30, P::kTop + 19, 0, 1},      {P::kLeft + 30, P::kTop + 26, 2, 1},
      {P::kLeft + 30, P::kTop + 8 + 54 + 10, 4, 4}, {P::kLeft + 11, P::kTop + 10, 0, 0},
      {P::kLeft + 76, P::kTop + 10, 0, 0},      {P::kLeft + 30, P::kTop + 90, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x - P::kLeft << "," << c.y - P::kTop);
    EXPECT_EQ(pop.RowAt(c.x, c.y, P::kPressBottom), c.pressed);
    EXPECT_EQ(pop.RowAt(c.x, c.y, P::kHoverBottom), c.hovered);
  }
  // A press beside the rows changes nothing.
  testing_support::PressAt(P::kLeft + 5, P::kTop + 10);
  EXPECT_EQ(pop.Chosen, 5);
}

TEST_F(RankForm, TheSetRankCallbackSendsTheChosenRank) {
  OrgManager->OpenRankWindow(F::kRankMode);
  F& w = *OrgRankForm;
  Type(w.NameEditor, "张三");
  Type(w.SecondEditor, "3");
  TakeRequests();
  Press(w.OkButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[48] + uint32 6001 + uint8 3")});
}

}  // namespace
}  // namespace org_windows_test
