// The sect rules window: the rules and rows read from the answer, the
// member's read-only pages with the punishment page after rules 11-15, the
// leader's rule editing and the changed rules sent, ticking and unticking a
// row, the pop-up's kinds and the minutes asked for, the checks before the
// punishments go out, the requests of OK, revert and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SectWindowWorld.h"
#include "core/Lifetime.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/sects/TDru_FactionRule.h"
#include "windows/sects/TDru_PunishPop.h"
#include "windows/organisations/Tqo_EditOrgRule.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"

namespace sect_windows_test {
namespace {

using testkit::Byte;
using testkit::Le32;
using R = TDru_FactionRule;

class SectRules : public SectWindowWorld {
 protected:
  R& Open(const std::string& payload) {
    // As the sect handler opens it: mode 1 for the sect's leader.
    const bool leads = FactionManager->HasLeader(kSect, command_test::kOwnId);
    CreateGlobalWindow(Dru_FactionRule, "Dru_FactionRule", false, leads ? R::kLeader : R::kMember);
    Dru_FactionRule->Fill(payload);
    MoveTo(5, 5);
    Frame();
    return *Dru_FactionRule;
  }
  // The leader's punishment page.
  R& OpenPunishments(const std::vector<RowBytes>& rows = {}) {
    R& w = Open(RulesPayload({}, rows));
    Press(w.PunishButton);
    Wait(300);
    Frame();
    EXPECT_TRUE(w.PunishmentShown);
    return w;
  }
  void SetRow(int r, const std::string& low, const std::string& high, uint8_t kind = 2, uint8_t minutes = 30) {
    R& w = *Dru_FactionRule;
    w.Rows[static_cast<size_t>(r)] = {true, kind, minutes};
    const int first = r == 1 ? 0 : r == 4 ? 2 : r == 5 ? 4 : -1;
    if (first < 0) return;
    w.Bounds[static_cast<size_t>(first)]->SetText(low);
    w.Bounds[static_cast<size_t>(first + 1)]->SetText(high);
  }
  void PressOk() { Push(Dru_FactionRule->OkButton); }
  // The add button's press (it takes the mouse over its opaque pixels
  // only, and the tests' pictures have none).
  static void Add(R& w, int r) { w.AddButtons[static_cast<size_t>(r - 1)]->OnAdd(r); }
  void Close() {
    if (Dru_FactionRule) Dru_FactionRule->CloseWindow();
    Frame();
  }
  // A tick box's middle on the screen.
  void ClickTick(int r) {
    ClickAt(R::kLeft + 98, R::kTop + 158 + 50 * (r - 1));
  }
  std::string Rows(const std::vector<std::string>& entries) {
    std::string out;
    for (const std::string& e : entries) out += e;
    return out;
  }
  static std::string Row(int r, int32_t low, int32_t high, uint8_t kind, uint8_t minutes) {
    return Byte(r) + Byte(1) + Le32(static_cast<uint32_t>(low)) + Le32(static_cast<uint32_t>(high)) + Byte(kind) +
           Byte(minutes);
  }
};

TEST_F(SectRules, TheAnswerFillsTheRulesRowsAndTitle) {
  std::string longRule;
  for (int i = 0; i < 30; ++i) longRule += "规";  // 60 bytes
  R& w = Open(RulesPayload({{1, "one"}, {7, longRule}},
                           {{1, 10, 200, 2, 30}, {0, 0, 0, 0, 0}, {1, 0, 0, 3, 120}, {0, 5, 9, 0, 0}, {1, -50, 200, 1, 10}}));
  EXPECT_EQ(w.Mode, R::kLeader);
  EXPECT_EQ(w.Lines[1].Line1, "1.one");
  EXPECT_EQ(w.Lines[7].Line1, "7." + longRule.substr(0, 50));
  EXPECT_EQ(w.Lines[7].Line2, longRule.substr(50));
  EXPECT_EQ(w.Lines[2].Line1, "2.");
  EXPECT_TRUE(w.Rows[1].Ticked);
  EXPECT_EQ(w.Rows[1].Kind, 2);
  EXPECT_EQ(w.Rows[3].Minutes, 120);
  EXPECT_FALSE(w.Rows[4].Ticked);
  const std::vector<std::string> bounds = {"10", "200", "5", "9", "-50", "200"};
  for (size_t i = 0; i < bounds.size(); ++i) EXPECT_EQ(w.Bounds[i]->Text, bounds[i]) << i;
  EXPECT_EQ(w.Title, "逍遥门");
  EXPECT_EQ(w.TitleLeft, 277 + (144 - 48) / 2);
  EXPECT_EQ(w.TitleLabel->Left, w.TitleLeft);
  EXPECT_EQ(w.TitleLabel->Caption, "逍遥门");
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_FactionRule);
  Close();
  EXPECT_EQ(Dru_FactionRule, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SectRules, ShortAndLongAnswersAndOverlongRulesStayInTheirFields) {
  std::string payload = RulesPayload({{2, "two"}});
  payload[0] = static_cast<char>(200);  // rule 1 claims more than its field
  R& w = Open(payload.substr(0, 300) + "");
  EXPECT_EQ(w.Texts[1].size(), 100u);
  EXPECT_EQ(w.Texts[2], "two");
  EXPECT_EQ(w.Texts[3], "");
  EXPECT_FALSE(w.Rows[1].Ticked);
  Close();
  R& longer = Open(RulesPayload({{15, "last"}}) + std::string(50, '\x7f'));
  EXPECT_EQ(longer.Reference.size(), R::kReferenceBytes);
  EXPECT_EQ(longer.Texts[15], "last");
  Close();
}

TEST_F(SectRules, AMemberReadsThePagesAndThePunishmentsAfterTheLastRules) {
  SetLeader(kZhang);
  R& w = Open(RulesPayload({{11, "eleven"}}, {{1, 10, 20, 2, 5}}));
  EXPECT_EQ(w.Mode, R::kMember);
  EXPECT_EQ(w.Pop, nullptr);
  auto hidden = [&] {
    for (const Tqo_GrBasic* b : {static_cast<Tqo_GrBasic*>(w.EditRulesButton), static_cast<Tqo_GrBasic*>(w.PunishButton),
                                 static_cast<Tqo_GrBasic*>(w.OkButton), static_cast<Tqo_GrBasic*>(w.RevertButton)})
      EXPECT_FALSE(b->Visible);
    for (const Tqo_Button* b : w.RuleButtons) EXPECT_FALSE(b->Visible);
    for (const Tqo_AddButton* b : w.AddButtons) EXPECT_FALSE(b->Visible);
    for (const Tqo_Editor* e : w.Bounds) EXPECT_FALSE(e->Visible);
  };
  hidden();
  EXPECT_FALSE(w.PreviousButton->Visible);
  Push(w.NextButton);
  Push(w.NextButton);
  EXPECT_EQ(w.FirstRule, 11);
  EXPECT_TRUE(w.NextButton->Visible);
  Push(w.NextButton);
  EXPECT_TRUE(w.PunishmentShown);
  EXPECT_EQ(w.FirstRule, 12);
  hidden();
  EXPECT_FALSE(w.NextButton->Visible);
  // The bounds are shown as text, not editable.
  EXPECT_EQ(w.Bounds[0]->Text, "10");
  EXPECT_FALSE(w.Bounds[0]->Editable);
  ClickTick(1);
  EXPECT_TRUE(w.Rows[1].Ticked);
  Push(w.PreviousButton);
  EXPECT_FALSE(w.PunishmentShown);
  EXPECT_EQ(w.FirstRule, 11);
  EXPECT_EQ(w.LastRule, 15);
  Close();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SectRules, EditingSendsOnlyTheChangedRulesWithoutTheirNumbers) {
  R& w = Open(RulesPayload({{3, "old"}, {12, "twelve"}}));
  EXPECT_FALSE(w.RuleButtons[0]->Visible);
  Press(w.EditRulesButton);
  Wait(300);
  Frame();
  ASSERT_TRUE(w.RuleButtons[2]->Visible);
  Push(w.NextButton);
  Push(w.NextButton);
  // Rule 12 given its own text again.
  Press(w.RuleButtons[1]);
  ASSERT_NE(w.Editor, nullptr);
  EXPECT_EQ(w.Editor->Mode, Tqo_EditOrgRule::kSectMode);
  EXPECT_EQ(w.Editor->Memo->GetText(), "twelve");
  Press(w.Editor->OkButton);
  Wait(300);
  Frame();
  EXPECT_FALSE(w.RuleChanged);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_FactionRule);
  Push(w.PreviousButton);
  Push(w.PreviousButton);
  Press(w.RuleButtons[2]);
  w.Editor->Memo->SetText("new rule");
  Press(w.Editor->OkButton);
  Wait(300);
  Frame();
  EXPECT_TRUE(w.RuleChanged);
  EXPECT_EQ(w.Lines[3].Line1, "3.new rule");
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_FactionRule);
  PressOk();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Byte(0xA1) + Byte(2) + Byte(3) + Byte(8) + "new rule"});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"修定成功"});
  // Revert reads the rules again from the answer: nothing is changed then.
  Push(w.RevertButton);
  EXPECT_EQ(w.Lines[3].Line1, "3.old");
  PressOk();
  EXPECT_TRUE(TakeRequests().empty());
  Close();
}

TEST_F(SectRules, AFullLengthRuleIsNotSentAsChanged) {
  std::string rule = std::string(49, 'a');
  for (int i = 0; i < 25; ++i) rule += "规";
  rule += "a";  // 100 bytes; line 1 ends at 49 bytes and line 2 holds 50
  R& w = Open(RulesPayload({{4, rule}}));
  EXPECT_EQ(w.Lines[4].Line1.size() + w.Lines[4].Line2.size(), 2u + 99u);
  Press(w.EditRulesButton);
  Wait(300);
  Frame();
  PressOk();
  EXPECT_TRUE(TakeRequests().empty());
  Close();
}

TEST_F(SectRules, UntickingARowClearsItsKindMinutesAndBounds) {
  R& w = OpenPunishments({{1, 5, 20, 2, 30}, {1, 0, 0, 3, 10}});
  ClickTick(1);
  EXPECT_FALSE(w.Rows[1].Ticked);
  EXPECT_EQ(w.Rows[1].Kind, 0);
  EXPECT_EQ(w.Rows[1].Minutes, 0);
  EXPECT_EQ(w.Bounds[0]->Text, "0");
  EXPECT_EQ(w.Bounds[1]->Text, "0");
  ClickTick(2);
  EXPECT_FALSE(w.Rows[2].Ticked);
  EXPECT_EQ(w.Rows[2].Kind, 0);
  ClickTick(4);
  EXPECT_TRUE(w.Rows[4].Ticked);
  // Revert reads the rows back from the answer.
  Push(w.RevertButton);
  EXPECT_TRUE(w.Rows[1].Ticked);
  EXPECT_EQ(w.Rows[1].Kind, 2);
  EXPECT_EQ(w.Bounds[1]->Text, "20");
  EXPECT_FALSE(w.Rows[4].Ticked);
  Close();
}

TEST_F(SectRules, ThePopUpGivesAKindAndTheMinutesAreAskedFor) {
  R& w = OpenPunishments({{0}, {1}});
  Add(w, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请先勾选此处罚"});
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  Add(w, 2);
  Frame();
  ASSERT_EQ(MenuHandler->Popup, w.Pop.get());
  EXPECT_EQ(w.Pop->Left, R::kLeft + 417);
  EXPECT_EQ(w.Pop->Top, R::kTop + 168 + 50);
  ClickAt(w.Pop->Left + 20, w.Pop->Top + 5 + 20 + 8);  // the second row: kind 3
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入处罚无法使用门频(最长120分钟)");
  testing_support::AnswerTextInput(*TextInputForm, true, "45");
  Frame();
  EXPECT_EQ(w.Rows[2].Kind, 3);
  EXPECT_EQ(w.Rows[2].Minutes, 45);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_FactionRule);
  // Out of range: nothing is stored.
  for (const char* minutes : {"121", "0"}) {
    Add(w, 2);
    Frame();
    ClickAt(w.Pop->Left + 20, w.Pop->Top + 5 + 8);  // the first row: kind 2
    EXPECT_EQ(TextInputForm->Prompt, "请输入处罚无法学习武功(最长120分钟)");
    testing_support::AnswerTextInput(*TextInputForm, true, minutes);
    Frame();
    EXPECT_EQ(w.Rows[2].Kind, 3) << minutes;
    EXPECT_EQ(w.Rows[2].Minutes, 45) << minutes;
    EXPECT_EQ(MenuHandler->ModalWindow, Dru_FactionRule);
  }
  Close();
}

TEST_F(SectRules, OkSendsEachClearedRowThenTheSetRows) {
  R& w = OpenPunishments();
  SetRow(1, "10", "200", 2, 30);
  SetRow(4, "0", "1000000", 3, 120);
  SetRow(5, "-50", "200", 2, 1);
  PressOk();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{
                                Byte(0xA1) + Byte(4) + Byte(2),
                                Byte(0xA1) + Byte(4) + Byte(3),
                                Byte(0xA1) + Byte(3) + Row(1, 10, 200, 2, 30) + Row(4, 0, 1000000, 3, 120) +
                                    Row(5, -50, 200, 2, 1),
                            }));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"设定处罚成功"});
  // Every row unticked: the five clearings and no set.
  for (int r = 1; r <= 5; ++r) w.Rows[static_cast<size_t>(r)] = {};
  PressOk();
  EXPECT_EQ(TakeRequests().size(), 5u);
  EXPECT_TRUE(TakeNotices().empty());
  Close();
}

TEST_F(SectRules, TheChecksStopAtTheFirstFailureAndFocusItsField) {
  struct Case {
    int row;
    std::string low, high;
    uint8_t kind;
    const char* notice;
    int focused;  // the bound editor, -1 none
  } cases[] = {
      {1, "10", "10", 2, "左边的范围数值不能大于或等于右边数值", 0},
      {1, "10", "251", 2, "PK值不能大于250", 1},
      {1, "", "20", 2, "处罚范围不能空白", 0},
      {1, "5", "", 2, "处罚范围不能空白", 1},
      {4, "5", "1000001", 2, "杀气数值不能大于1百万", 3},
      {4, "9", "8", 3, "左边的范围数值不能大于或等于右边数值", 2},
      {5, "1a", "20", 2, "善恶数值不对", 4},
      {5, "-", "20", 2, "善恶数值不对", 4},
      {5, "", "20", 2, "善恶数值不对", 4},
      {5, "-1001", "20", 2, "善恶值范围在-1000与1000之间", 4},
      {5, "-5", "1001", 2, "善恶值范围在-1000与1000之间", 5},
      {5, "10", "-10", 2, "左边的范围数值不能大于或等于右边数值", 4},
      {2, "", "", 0, "请选择处罚的项目", -1},
      {5, "-50", "200", 2, nullptr, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " " + c.low + " " + c.high);
    R& w = OpenPunishments();
    SetRow(c.row, c.low, c.high, c.kind);
    PressOk();
    const std::vector<std::string> requests = TakeRequests();
    if (c.notice) {
      EXPECT_TRUE(requests.empty());
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
      if (c.focused >= 0) {
        EXPECT_EQ(MenuHandler->FocusWidget, w.Bounds[static_cast<size_t>(c.focused)]);
      }
    } else {
      EXPECT_EQ(requests.size(), 5u);
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{"设定处罚成功"});
    }
    Close();
  }
}

TEST_F(SectRules, TheRowsCheckedComeInTheirOrder) {
  // Row 5's digits come before row 1's bound, row 1's before row 4's.
  OpenPunishments();
  SetRow(1, "1", "300");
  SetRow(5, "x", "1");
  PressOk();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"善恶数值不对"});
  SetRow(5, "1", "2");
  SetRow(4, "1", "2000000");
  PressOk();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"PK值不能大于250"});
  EXPECT_TRUE(TakeRequests().empty());
  Close();
}

}  // namespace
}  // namespace sect_windows_test
