// The organisation rules window and the rule editor: the rules read from
// the payload, their line split, the pages and the buttons shown, editing a
// rule, the rules sent on the way out (and when not), and the editor's
// answer, conversion and dragging.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "OrgWindowWorld.h"
#include "core/GameTickMs.h"
#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "testkit/LittleEndian.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Memo.h"
#include "ui/WidgetRoutines.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/organisations/Tqo_EditOrgRule.h"
#include "windows/organisations/Tqo_OrgRuleForm.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace org_windows_test {
namespace {

using testkit::Byte;
using R = Tqo_OrgRuleForm;
using E = Tqo_EditOrgRule;

std::string Rule(uint8_t number, const std::string& text) {
  return Byte(number) + Byte(static_cast<uint8_t>(text.size())) + text;
}

// The [46] request of fifteen rules, the given ones with their bodies.
std::string RulesRequest(const std::vector<std::pair<int, std::string>>& rules) {
  std::string bytes = "\x46";
  for (int n = 1; n <= 15; ++n) {
    std::string body;
    for (const auto& [number, text] : rules)
      if (number == n) body = text;
    bytes += Byte(static_cast<uint8_t>(n)) + Byte(static_cast<uint8_t>(body.size())) + body;
  }
  return bytes;
}

class RuleWindow : public OrgWindowWorld {
 protected:
  R& Open(const std::string& payload) {
    CreateGlobalWindow(OrgRuleForm, "OrgRuleForm", false);
    OrgRuleForm->ShowRules(payload, [this](bool ok, const std::string& text) {
      answers_.push_back((ok ? "true " : "false ") + text);
      if (OrgManager) OrgManager->OnRulesButton(text);
    });
    MoveTo(5, 5);
    return *OrgRuleForm;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> lines;
    for (int32_t n = OrgRuleForm->FirstShown; n <= OrgRuleForm->LastShown; ++n)
      lines.push_back(OrgRuleForm->Rules[static_cast<size_t>(n)].Line1);
    return lines;
  }
  // Edit button i pressed, the memo's text replaced, OK pressed.
  void Edit(int32_t i, const std::string& text) {
    Press(OrgRuleForm->RuleButtons[static_cast<size_t>(i - 1)]);
    ASSERT_NE(OrgRuleForm->Editor, nullptr);
    OrgRuleForm->Editor->Memo->SetText(text);
    Press(OrgRuleForm->Editor->OkButton);
    Wait(300);
    Frame();
  }
  std::vector<std::string> answers_;
};

TEST_F(RuleWindow, OnlyRuleThreeShowsTheEmptyRulesAroundIt) {
  R& w = Open(Rule(3, "abcd"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1.", "2.", "3.abcd", "4.", "5."}));
  for (int32_t n = 1; n <= 15; ++n) EXPECT_EQ(w.Rules[static_cast<size_t>(n)].Line2, "") << n;
  EXPECT_TRUE(w.RuleEmpty(1));
  EXPECT_FALSE(w.RuleEmpty(3));
  EXPECT_TRUE(w.Leader);
  EXPECT_EQ(w.OrgName, "长风");
  EXPECT_EQ(w.NameLabel->Left, 266 + 56);
  EXPECT_EQ(MenuHandler->ModalWindow, OrgRuleForm);
}

TEST_F(RuleWindow, RuleNumbersOutsideTheTableAreSkippedAndACutEntryEndsTheList) {
  R& w = Open(Rule(0, "zero") + Rule(16, "big") + Rule(255, "max") + Rule(2, "two") + Byte(4) + Byte(9) + "cut");
  for (int32_t n = 1; n <= 15; ++n)
    EXPECT_EQ(w.Rules[static_cast<size_t>(n)].Line1, n == 2 ? "2.two" : std::to_string(n) + ".") << n;
  FreeGlobal(&OrgRuleForm);
  EXPECT_EQ(Open(Rule(5, "five") + Byte(6)).Rules[5].Line1, "5.five");
}

TEST_F(RuleWindow, LongRulesSplitOnCharacterBoundaries) {
  std::string c29, c30, c60;
  for (int i = 0; i < 29; ++i) c29 += "规";
  c30 = c29 + "规";
  c60 = c30 + c30;
  struct Case {
    std::string full;
    size_t line1, line2;
  } cases[] = {
      {"1." + c29, 50, 10},                  // 60 bytes
      {"12." + c30, 49, 14},                 // the character at byte 50 goes to line 2
      {std::string(49, 'a'), 49, 0},         // under 50: one line
      {std::string(50, 'a'), 49, 1},
      {std::string(120, 'a'), 49, 50},       // beyond 100 bytes is not shown
      {"1." + c60, 50, 50},
      {"12." + c60, 49, 50},
      {"1a" + c60, 50, 50},
      {"1ab" + c60, 49, 50},
      {std::string(49, 'a') + "x" + c60, 49, 49},  // line 2 never ends inside a character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full.size());
    const R::TRuleLines lines = R::SplitRule(c.full);
    EXPECT_EQ(lines.Line1.size(), c.line1);
    EXPECT_EQ(lines.Line2.size(), c.line2);
    EXPECT_EQ(lines.Line1 + lines.Line2, c.full.substr(0, lines.Line1.size() + lines.Line2.size()));
  }
}

TEST_F(RuleWindow, PagesTurnByFiveAndTheirButtonsShowAtTheEnds) {
  R& w = Open(Rule(8, "eight"));
  auto page = [&] { return std::make_pair(w.FirstShown, w.LastShown); };
  EXPECT_FALSE(w.PreviousButton->Visible);
  EXPECT_TRUE(w.NextButton->Visible);
  Press(w.NextButton);
  EXPECT_EQ(page(), std::make_pair(6, 10));
  Wait(300);
  Frame();
  EXPECT_TRUE(w.PreviousButton->Visible);
  Press(w.NextButton);
  EXPECT_EQ(page(), std::make_pair(11, 15));
  EXPECT_FALSE(w.NextButton->Visible);
  w.NextPage();
  EXPECT_EQ(page(), std::make_pair(11, 15));
  Wait(300);
  Frame();
  Press(w.PreviousButton);
  EXPECT_EQ(page(), std::make_pair(6, 10));
  w.PreviousPage();
  EXPECT_EQ(page(), std::make_pair(1, 5));
  w.PreviousPage();
  EXPECT_EQ(page(), std::make_pair(1, 5));
}

TEST_F(RuleWindow, OnPageTwoTheThirdEditButtonEditsRuleEight) {
  R& w = Open(Rule(8, "eight"));
  w.NextPage();
  Frame();
  ASSERT_TRUE(w.RuleButtons[2]->Visible);
  Press(w.RuleButtons[2]);
  ASSERT_NE(w.Editor, nullptr);
  EXPECT_EQ(w.Editor->RuleNumber, "8");
  EXPECT_EQ(w.Editor->Memo->Lines, std::vector<std::string>{"eight"});
  EXPECT_EQ(MenuHandler->ModalWindow, w.Editor.get());
  EXPECT_EQ(MenuHandler->FocusWidget, w.Editor->Memo);
  EXPECT_TRUE(w.Editor->Visible);
}

TEST_F(RuleWindow, TheEditButtonsShowEmptyOrFilledPicturesForTheLeaderOnly) {
  R& w = Open(Rule(3, "abcd"));
  for (Tqo_Button* b : w.RuleButtons) EXPECT_TRUE(b->Visible);
  ASSERT_NE(UiPicture("org015"), -1);
  EXPECT_EQ(w.RuleButtons[0]->PictureId, UiPicture("org015"));
  EXPECT_EQ(w.RuleButtons[2]->PictureId, UiPicture("org014"));
  const TPoint empty = w.RuleButtons[0]->ScreenPos(), filled = w.RuleButtons[2]->ScreenPos();
  EXPECT_EQ(frame_.Pixel(empty.X + 2, empty.Y + 2), 0x5A02);
  EXPECT_EQ(frame_.Pixel(filled.X + 2, filled.Y + 2), 0x5A01);
  FreeGlobal(&OrgRuleForm);
  SetOwnRank(2);
  R& other = Open(Rule(3, "abcd"));
  EXPECT_FALSE(other.Leader);
  for (Tqo_Button* b : other.RuleButtons) EXPECT_FALSE(b->Visible);
}

TEST_F(RuleWindow, ClosingWithoutAChangeSendsOnlyTheWindowLeft) {
  R& w = Open(Rule(3, "abcd"));
  Press(w.CloseButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[24 05 01]")});
  EXPECT_EQ(answers_, std::vector<std::string>{"false "});
  EXPECT_EQ(OrgRuleForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(RuleWindow, AChangeThenTheCloseBoxSendsAllFifteenRules) {
  R& w = Open(Rule(3, "abcd") + Rule(12, "twelve"));
  Press(w.EditButton);
  EXPECT_TRUE(w.EditMode);
  Edit(2, "new rule");
  EXPECT_TRUE(w.Changed);
  EXPECT_EQ(w.Rules[2].Line1, "2.new rule");
  EXPECT_EQ(MenuHandler->ModalWindow, OrgRuleForm);
  EXPECT_FALSE(w.Editor->Visible);
  Press(w.CloseButton);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{RulesRequest({{2, "new rule"}, {3, "abcd"}, {12, "twelve"}}),
                                                       Request("[24 05 01]")}));
}

TEST_F(RuleWindow, AnUnchangedEditOrACancelChangesNothing) {
  R& w = Open(Rule(3, "abcd"));
  Edit(3, "abcd");
  EXPECT_FALSE(w.Changed);
  Press(w.RuleButtons[0]);
  w.Editor->Memo->SetText("other");
  Press(w.Editor->CancelButton);
  EXPECT_FALSE(w.Changed);
  EXPECT_EQ(w.Rules[1].Line1, "1.");
  EXPECT_EQ(MenuHandler->ModalWindow, OrgRuleForm);
  Wait(300);
  Frame();
  Press(w.ViewRanksButton);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[51] + uint8 2"), Request("[24 05 01]")}));
}

TEST_F(RuleWindow, TheViewRanksButtonSavesTheRulesAndAsksForTheRankChart) {
  R& w = Open(std::string());
  Edit(1, "abc");
  Wait(1100);
  Press(w.ViewRanksButton);
  EXPECT_EQ(answers_, std::vector<std::string>{"true ViewRank"});
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{RulesRequest({{1, "abc"}}), Request("[51] + uint8 2"),
                                                       Request("[24 05 01]")}));
  EXPECT_EQ(OrgRuleForm, nullptr);
}

TEST_F(RuleWindow, TheRateLimitKeepsTheWindowOpenWithItsChanges) {
  R& w = Open(std::string());
  Edit(1, "abc");
  for (int i = 0; i < 5; ++i) Role->AllowAction();  // the limit used up
  Press(w.ViewRanksButton);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(answers_.empty());
  ASSERT_EQ(OrgRuleForm, &w);
  Wait(300);
  Frame();
  EXPECT_TRUE(w.Visible);  // the button's press does not hide it
  EXPECT_EQ(MenuHandler->ModalWindow, OrgRuleForm);
  Wait(1100);
  Press(w.ViewRanksButton);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{RulesRequest({{1, "abc"}}), Request("[51] + uint8 2"),
                                                       Request("[24 05 01]")}));
}

TEST_F(RuleWindow, ANonLeadersEditButtonClosesWithTheNoticeAndNoAnswer) {
  SetOwnRank(4);
  R& w = Open(Rule(3, "abcd"));
  Press(w.EditButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{R::kNotLeader});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[24 05 01]")});
  EXPECT_TRUE(answers_.empty());
  EXPECT_EQ(OrgRuleForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(RuleWindow, TheEditorsAnswerIsCutTo100BytesOnACharacterBoundary) {
  E editor;
  editor.ShowRule("3.x", [](bool, const std::string&) {});
  std::string text(61, 'a');
  for (int i = 0; i < 19; ++i) text += "字";
  editor.Memo->SetText(text);  // 99 bytes
  const std::string answer = editor.EditedText();
  EXPECT_EQ(answer.size(), 99u);  // "3." and 97 bytes: the character at bytes 99-100 is left out
  EXPECT_EQ(answer.substr(0, 63), "3." + std::string(61, 'a'));
  editor.Memo->SetText(std::string(120, 'b'));
  EXPECT_EQ(editor.EditedText(), "3." + std::string(98, 'b'));
  // Lines are trimmed and joined without a separator.
  editor.Memo->SetText("ab  \rcd");
  EXPECT_EQ(editor.EditedText(), "3.abcd");
}

TEST_F(RuleWindow, TheSimplifiedSettingShowsGbAndAnswersBig5) {
  const std::string big5 = GbToBig5Text("帮规", true);
  ASSERT_NE(big5, "帮规");
  ChineseType = 0;
  ASSERT_TRUE(IsSimplifiedChinese(false));
  E editor;
  std::string answer;
  editor.ShowRule("4." + big5, [&answer](bool ok, const std::string& text) { answer = ok ? text : "no"; });
  EXPECT_EQ(editor.Memo->Lines, std::vector<std::string>{Big5ToGbText(big5)});
  editor.Confirm();
  EXPECT_EQ(answer, "4." + GbToBig5Text(Big5ToGbText(big5), true));
  ChineseType = 1;
  editor.ShowRule("4." + big5, [&answer](bool ok, const std::string& text) { answer = ok ? text : "no"; });
  EXPECT_EQ(editor.Memo->Lines, std::vector<std::string>{big5});
  editor.Cancel();
  EXPECT_EQ(answer, "no");
  ChineseType = 0;
}

TEST_F(RuleWindow, ADraggedEditorIsPulledBackOnTheScreen) {
  R& w = Open(Rule(3, "abcd"));
  Press(w.RuleButtons[2]);
  E& editor = *w.Editor;
  // A press on the background, 10 pixels into the window.
  MoveTo(E::kLeft + 10, E::kTop + 10);
  MenuHandler->MouseDown(platform::mbLeft, 0, E::kLeft + 10, E::kTop + 10);
  EXPECT_TRUE(editor.Drag.Dragging);
  MenuHandler->MouseMove(0, 500, 300);
  EXPECT_EQ((TPoint{editor.Left, editor.Top}), (TPoint{490, 290}));
  MenuHandler->MouseMove(0, 860, 620);
  MenuHandler->MouseUp(platform::mbLeft, 0, 860, 620);
  EXPECT_FALSE(editor.Drag.Dragging);
  EXPECT_EQ((TPoint{editor.Left, editor.Top}), (TPoint{780, 580}));

  struct Case {
    TPoint at, back;
  } cases[] = {
      {{850, 100}, {780, 100}},  {{800, 599}, {780, 599}},   {{799, 600}, {799, 580}},
      {{-353, 0}, {-333, 0}},    {{-352, -217}, {-352, -217}}, {{0, -218}, {0, -197}},
      {{INT32_MIN, INT32_MAX}, {-333, 580}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(E::PulledBack(c.at.X, c.at.Y, E::kWidth, E::kHeight), c.back) << c.at.X << "," << c.at.Y;
}

TEST_F(RuleWindow, TheSectModeAndNoRulesWindowLeaveNothingModal) {
  E editor(E::kSectMode);
  RegisterWindow(&editor, false);
  editor.ShowRule("1.sect", [](bool, const std::string&) {});
  EXPECT_EQ(MenuHandler->ModalWindow, &editor);
  editor.Confirm();
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
  MenuHandler->RemoveWindow(&editor);
}

}  // namespace
}  // namespace org_windows_test
