// The organisation invitation window: the profile block read by its
// offsets (whole, short and with lengths past their fields), the places of
// its texts, the rule buttons, and the answer of accept and refuse through
// the organisation table's callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "platform/Input.h"
#include "testkit/LittleEndian.h"
#include "testkit/OrgScript.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/organisations/Tqo_AskJoinOrgForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/social/Tqo_OrgManager.h"

namespace org_invitation_test {

using W = Tqo_AskJoinOrgForm;
using testkit::Byte;

constexpr int32_t kInviterId = 10003;

class OrgInvitation : public command_test::CommandWorld {
 protected:
  OrgInvitation() { AddMan(kInviterId, 40, 40, "赵灵儿"); }

  static testkit::OrgProfile Profile() {
    testkit::OrgProfile p;
    p.name = "逍遥派";
    for (size_t i = 0; i < p.holders.size(); ++i) p.holders[i] = "H" + std::to_string(i + 1);
    p.firstFigure = 1234567890;
    p.secondFigure = -5;
    p.amount = 4294967296123LL;
    for (size_t i = 0; i < p.rules.size(); ++i) p.rules[i] = "rule" + std::to_string(i + 1);
    return p;
  }
  // Opens the window with the inviter's name and the block, as the
  // handler does; the answer goes to the organisation table.
  static void Open(const std::string& inviter, const std::string& block) {
    CreateGlobalWindow(AskJoinOrgForm, "AskJoinOrgForm", false);
    AskJoinOrgForm->ShowInvite(inviter + "@#@" + block, [](bool ok, const std::string& name) {
      if (OrgManager) OrgManager->OnJoinAnswer(ok, name);
    });
  }
  // A press through the window manager at the screen point.
  void Click(int32_t x, int32_t y) {
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    Frame();
  }
  void ClickChild(const Tqo_GrBasic* child) {
    const TPoint at = child->ScreenPos();
    Click(at.X + child->Width / 2, at.Y + child->Height / 2);
  }
  static W::TPlacedText TextAt(size_t i) {
    const std::vector<W::TPlacedText> texts = AskJoinOrgForm->PlacedTexts();
    return i < texts.size() ? texts[i] : W::TPlacedText{};
  }
  // The placed texts: 15 holders, three figures, the rule, the question.
  static constexpr size_t kFirstFigureText = 15, kAmountText = 16, kSecondFigureText = 17, kRuleText = 18,
                          kQuestionText = 19;
};

TEST_F(OrgInvitation, TheProfileIsReadByItsOffsets) {
  Open("赵灵儿", testkit::OrgProfileBlock(Profile()));
  ASSERT_NE(AskJoinOrgForm, nullptr);
  const W& w = *AskJoinOrgForm;
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, AskJoinOrgForm);
  EXPECT_EQ(w.InviterName, "赵灵儿");
  EXPECT_EQ(w.OrgName(), "逍遥派");
  for (int32_t rank = 1; rank <= 15; ++rank) EXPECT_EQ(w.Holder(rank), "H" + std::to_string(rank)) << rank;
  EXPECT_EQ(w.Holder(0), "");
  EXPECT_EQ(w.Holder(16), "");
  EXPECT_EQ(w.FirstFigure(), 1234567890);
  EXPECT_EQ(w.SecondFigure(), -5);
  EXPECT_EQ(w.Amount(), 4294967296123LL);
  EXPECT_EQ(w.Rule(1), "rule1");
  EXPECT_EQ(w.Rule(15), "rule15");
  EXPECT_EQ(w.Rule(16), "");
  EXPECT_EQ(w.CurrentRule, 1);
  EXPECT_EQ(w.NameLabel->Caption, "逍遥派");
}

TEST_F(OrgInvitation, AShortBlockReadsZerosAndLengthsStopAtTheirFields) {
  // Only the name and one byte of holder 1's field.
  Open("赵灵儿", Byte(3) + "abc" + std::string(17, 'x') + Byte(2));
  const W& w = *AskJoinOrgForm;
  EXPECT_EQ(w.OrgName(), "abc");
  EXPECT_EQ(w.Holder(1), std::string(2, '\0'));
  EXPECT_EQ(w.Holder(2), "");
  EXPECT_EQ(w.FirstFigure(), 0);
  EXPECT_EQ(w.Amount(), 0);
  EXPECT_EQ(w.Rule(15), "");
  EXPECT_EQ(TextAt(kRuleText).Text, "1.");

  // Lengths past the field read the capacity only, never the next field.
  std::string block = testkit::OrgProfileBlock(Profile());
  block[W::kNameOffset] = static_cast<char>(255);
  block[W::kHolderOffset + W::kHolderField * 14] = static_cast<char>(200);
  block[W::kRuleOffset + W::kRuleField * 14] = static_cast<char>(255);
  FreeGlobal(&AskJoinOrgForm);
  Open("赵灵儿", block + "tail beyond the block");
  EXPECT_EQ(AskJoinOrgForm->OrgName().size(), W::kNameCapacity);
  EXPECT_EQ(AskJoinOrgForm->OrgName().substr(0, 6), "逍遥派");
  EXPECT_EQ(AskJoinOrgForm->Holder(15).size(), W::kHolderCapacity);
  EXPECT_EQ(AskJoinOrgForm->Rule(15).size(), W::kRuleCapacity);
  EXPECT_EQ(AskJoinOrgForm->Rule(15).find("tail"), std::string::npos);
}

TEST_F(OrgInvitation, WithoutABlockOnlyTheBackgroundShows) {
  CreateGlobalWindow(AskJoinOrgForm, "AskJoinOrgForm", false);
  AskJoinOrgForm->ShowInvite("赵灵儿", nullptr);
  EXPECT_EQ(AskJoinOrgForm->InviterName, "赵灵儿");
  EXPECT_FALSE(AskJoinOrgForm->HasProfile);
  EXPECT_TRUE(AskJoinOrgForm->PlacedTexts().empty());
  EXPECT_EQ(AskJoinOrgForm->NameLabel->Caption, "");
}

TEST_F(OrgInvitation, TheHoldersStandInTheirPairs) {
  Open("赵灵儿", testkit::OrgProfileBlock(Profile()));
  const struct {
    int32_t rank, x, y;
  } places[] = {{1, 229, 145},  {2, 229, 163},  {3, 365, 163},  {4, 229, 181},  {5, 365, 181},
                {6, 229, 201},  {7, 365, 201},  {8, 229, 221},  {9, 365, 221},  {10, 229, 241},
                {11, 365, 241}, {12, 229, 261}, {13, 365, 261}, {14, 229, 281}, {15, 365, 281}};
  for (const auto& p : places) {
    const W::TPlacedText t = TextAt(static_cast<size_t>(p.rank - 1));
    EXPECT_EQ(t, (W::TPlacedText{p.x, p.y, 114, "H" + std::to_string(p.rank)})) << p.rank;
  }
}

TEST_F(OrgInvitation, FiguresEndAtTheirColumnAndShowWhole) {
  testkit::OrgProfile p = Profile();
  p.amount = 9223372036854775807LL;
  Open("赵灵儿", testkit::OrgProfileBlock(p));
  EXPECT_EQ(TextAt(kFirstFigureText), (W::TPlacedText{572, 143, 114, "1234567890"}));
  EXPECT_EQ(TextAt(kSecondFigureText), (W::TPlacedText{572 + 8 * 8, 181, 114, "-5"}));
  const W::TPlacedText amount = TextAt(kAmountText);
  EXPECT_EQ(amount.Text, "9223372036854775807");
  EXPECT_EQ(amount.X, 572 + 8 * (10 - 19));
  EXPECT_EQ(amount.Y, 162);
  EXPECT_GE(amount.Width, 19 * 8);
  EXPECT_EQ(W::FigureLeft("4294967296123"), 548);

  // Drawn: the amount runs from x 500 to 652 on its line, and nothing of
  // it wraps onto the next line (left of the second figure).
  ControlForm->SetVisible(false);
  NoteForm->SetVisible(false);
  Frame();
  EXPECT_GT(LitPixels(500, 162, 8, 15), 0);
  EXPECT_GT(LitPixels(644, 162, 8, 15), 0);
  EXPECT_EQ(LitPixels(652, 143, 40, 55), 0);
  EXPECT_EQ(LitPixels(480, 182, 150, 15), 0);
}

TEST_F(OrgInvitation, TheNameAndTheQuestionArePlacedByTheirLengths) {
  EXPECT_EQ(W::NameLabelLeft("逍遥派"), 237 + (144 - 48) / 2);
  EXPECT_EQ(W::NameLabelLeft("  ab  "), 237 + (144 - 16) / 2);
  EXPECT_EQ(W::NameLabelLeft(std::string(18, 'n')), 237);
  EXPECT_EQ(W::NameLabelLeft(std::string(20, 'n')), 237);
  EXPECT_EQ(W::NameLabelLeft(""), 237 + 72);
  EXPECT_EQ(W::QuestionLeft("12345678"), 306);

  Open("12345678", testkit::OrgProfileBlock(Profile()));
  EXPECT_EQ(TextAt(kQuestionText), (W::TPlacedText{306, 395, 500, "12345678邀请是否愿意加入组织？"}));
  EXPECT_EQ(TextAt(kRuleText), (W::TPlacedText{165, 335, 500, "1.rule1"}));
  EXPECT_EQ(AskJoinOrgForm->NameLabel->Left, 237 + (144 - 48) / 2);
  EXPECT_EQ(AskJoinOrgForm->NameLabel->Top, 38);
}

TEST_F(OrgInvitation, TheRuleButtonsStepWithinOneToFifteen) {
  Open("赵灵儿", testkit::OrgProfileBlock(Profile()));
  W& w = *AskJoinOrgForm;
  ClickChild(w.RuleUpButton);
  EXPECT_EQ(w.CurrentRule, 1);
  for (int i = 0; i < 14; ++i) {
    Wait(300);  // the press ends before the next
    ClickChild(w.RuleDownButton);
  }
  EXPECT_EQ(w.CurrentRule, 15);
  EXPECT_EQ(TextAt(kRuleText).Text, "15.rule15");
  Wait(300);
  ClickChild(w.RuleDownButton);
  EXPECT_EQ(w.CurrentRule, 15);
  Wait(300);
  ClickChild(w.RuleUpButton);
  EXPECT_EQ(w.CurrentRule, 14);
  EXPECT_EQ(TextAt(kRuleText).Text, "14.rule14");
}

TEST_F(OrgInvitation, AcceptAndRefuseAnswerWithTheInvitersId) {
  const struct {
    bool accept;
    const char* request;
  } cases[] = {{true, "[4F 01] + uint32 10003"}, {false, "[4F 00] + uint32 10003"}};
  for (const auto& c : cases) {
    Open("赵灵儿", testkit::OrgProfileBlock(Profile()));
    TakeRequests();
    ClickChild(c.accept ? static_cast<Tqo_GrBasic*>(AskJoinOrgForm->AcceptButton) : AskJoinOrgForm->RefuseButton);
    EXPECT_EQ(AskJoinOrgForm, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(c.request)}) << c.request;
    Frame();
  }
}

TEST_F(OrgInvitation, AnInviterGoneFromTheDirectoryIsNotAnswered) {
  Open("不在", testkit::OrgProfileBlock(Profile()));
  TakeRequests();
  AskJoinOrgForm->Accept();
  EXPECT_EQ(AskJoinOrgForm, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace org_invitation_test
