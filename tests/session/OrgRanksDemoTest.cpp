// The organisation's ranks and rules over the loopback: the demo character
// founds an organisation (which then holds headquarters site 2), recruits
// the scripted member, opens the rank chart (command 5021) with its
// feeding line, gives the member rank 3 through the rank window's pop-up,
// edits rule 2 in the rules window (command 5002) and leaves it through
// the view-ranks button, which saves the rules and opens the chart again;
// the next rules request shows the saved rules.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "shell/Tqo_StageCtrl.h"
#include "core/TextUtils.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/LittleEndian.h"
#include "testkit/OrgScript.h"
#include "testkit/SocialLists.h"
#include "text/GbBig5Order.h"
#include "ui/TDru_Label.h"
#include "ui/TDru_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/organisations/Tqo_EditOrgRule.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/organisations/Tqo_OrgRankForm.h"
#include "windows/organisations/Tqo_OrgRuleForm.h"
#include "windows/organisations/Tqo_RankPop.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/organisations/Tqo_ViewOrgRankForm.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace org_ranks_demo_test {

using session_test::NoticeQueued;
using Script = testkit::OrgScript;
using OrgRanksDemo = session_test::LoopbackDemo;

// A press and release of the left button at the screen point, after a
// paint that finds what lies under it.
void ClickAt(int32_t x, int32_t y) {
  MenuHandler->MouseMove(0, x, y);
  MenuHandler->PaintWindows();
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
}
void Press(const Tqo_GrBasic* widget) {
  ASSERT_NE(widget, nullptr);
  const TPoint at = widget->ScreenPos();
  ClickAt(at.X + widget->Width / 2, at.Y + widget->Height / 2);
}

TEST_F(OrgRanksDemo, TheLeaderReadsTheChartSetsARankAndEditsARule) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return Role && OrgManager && OrgManager->OwnRankTitle() == 1 && CommandForm; }))
      << world.ErrorLog();
  // "#recommend"
  accounts.Organisations.Recommend(server);
  ASSERT_TRUE(StepUntil([] { return Role->RecommendValue == Script::kRecommendations; })) << world.ErrorLog();

  // The escort agency handed over, a new organisation founded, its war
  // declaration accepted and the scripted member recruited.
  world.TickAfter(1000);
  CommandForm->ExecuteCommand(5003);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "林月如");
  ASSERT_TRUE(StepUntil([] { return OrgManager->OwnRankTitle() == -1; }));
  world.TickAfter(1000);
  CommandForm->ExecuteCommand(5001);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "新帮");
  ASSERT_TRUE(StepUntil([] { return OKCancelForm->Visible; }));
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return OrgManager->SiteHolders[Script::kFoundedSite] == Script::kFoundedId; }));
  EXPECT_EQ(OrgManager->SiteHolders[1], testkit::kScriptedGuildId);
  world.TickAfter(1000);
  CommandForm->ExecuteCommand(5013);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "赵灵儿");
  ASSERT_TRUE(StepUntil([] { return NoticeQueued("赵灵儿同意加入组织"); }));

  // The rank chart: the three figures, the holders of groups 1, 2 and 4 and,
  // as site 2 is the organisation's, the feeding line with its figure asked.
  world.TickAfter(1001);
  CommandForm->ExecuteCommand(5021);
  ASSERT_TRUE(StepUntil([] { return ViewOrgRankForm && !ViewOrgRankForm->Entries.empty(); })) << world.ErrorLog();
  EXPECT_EQ(MenuHandler->ModalWindow, ViewOrgRankForm);
  EXPECT_TRUE(ViewOrgRankForm->FeedingShown);
  ASSERT_TRUE(StepUntil([this] { return accounts.HolyBeasts.Queries == 1; }));
  MenuHandler->PaintWindows();
  EXPECT_EQ(ViewOrgRankForm->NameLabel->Caption, "新帮");
  EXPECT_EQ(ViewOrgRankForm->FigureLabels[1]->Caption, std::to_string(Script::kChartAmount));
  EXPECT_EQ(TrimText(ViewOrgRankForm->HolderLabels[0]->Caption), "侠客");
  EXPECT_EQ(ViewOrgRankForm->HolderLabels[0]->Hint, "帮主");
  EXPECT_EQ(TrimText(ViewOrgRankForm->HolderLabels[1]->Caption), "李逍遥");
  EXPECT_EQ(TrimText(ViewOrgRankForm->HolderLabels[7]->Caption), "赵灵儿");

  // The change-rank button opens the rank window; the pop-up's second row
  // writes rank 3 and OK sets it.
  Press(ViewOrgRankForm->RankButton);
  ASSERT_TRUE(StepUntil([] { return ViewOrgRankForm == nullptr && OrgRankForm && OrgRankForm->Visible; }));
  EXPECT_EQ(OrgRankForm->Mode, Tqo_OrgRankForm::kRankMode);
  OrgRankForm->NameEditor->SetText("赵灵儿");
  Press(OrgRankForm->DropButton);
  ASSERT_TRUE(StepUntil([] { return MenuHandler->Popup != nullptr; }));
  ClickAt(Tqo_RankPop::kLeft + 40, Tqo_RankPop::kTop + Tqo_RankPop::kRowTop + Tqo_RankPop::kRowPitch + 5);
  ASSERT_NE(OrgRankForm, nullptr);
  EXPECT_EQ(OrgRankForm->SecondEditor->Text, "3");
  Press(OrgRankForm->OkButton);
  const std::string setRank = "\x48" + testkit::Le32(Script::kRecruit) + "\x03";
  ASSERT_TRUE(StepUntil([&] {
    for (const testkit::ClientRequest& r : server.Requests)
      if (r.request == setRank) return true;
    return false;
  }));
  EXPECT_EQ(OrgRankForm, nullptr);

  // The rules: rules 1 and 3; the edit button, rule 2 edited, the view-ranks
  // button saves the set and asks for the chart again.
  world.TickAfter(5001);
  CommandForm->ExecuteCommand(5002);
  ASSERT_TRUE(StepUntil([] { return OrgRuleForm != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(OrgRuleForm->Rules[1].Line1, "1.同心协力");
  EXPECT_EQ(OrgRuleForm->Rules[2].Line1, "2.");
  EXPECT_EQ(OrgRuleForm->Rules[3].Line1, "3.不得内斗");
  Press(OrgRuleForm->EditButton);
  EXPECT_TRUE(OrgRuleForm->EditMode);
  world.TickAfter(300);
  Press(OrgRuleForm->RuleButtons[1]);
  ASSERT_NE(OrgRuleForm->Editor, nullptr);
  Tqo_EditOrgRule& editor = *OrgRuleForm->Editor;
  EXPECT_EQ(editor.RuleNumber, "2");
  EXPECT_EQ(MenuHandler->ModalWindow, &editor);
  editor.Memo->SetText("互相帮助");
  Press(editor.OkButton);
  EXPECT_TRUE(OrgRuleForm->Changed);
  EXPECT_EQ(MenuHandler->ModalWindow, OrgRuleForm);
  const std::string saved = IsSimplifiedChinese(false) ? GbToBig5Text("互相帮助", true) : std::string("互相帮助");
  world.TickAfter(1100);
  Press(OrgRuleForm->ViewRanksButton);
  ASSERT_TRUE(StepUntil([this] { return accounts.Organisations.RuleSets == 1 && ViewOrgRankForm != nullptr; }))
      << world.ErrorLog();
  EXPECT_EQ(OrgRuleForm, nullptr);
  EXPECT_EQ(accounts.Organisations.SavedRules,
            (std::vector<std::pair<uint8_t, std::string>>{{1, "同心协力"}, {2, saved}, {3, "不得内斗"}}));

  // Out of the chart; the next rules request shows the saved rules.
  Press(ViewOrgRankForm->CloseButton);
  ASSERT_TRUE(StepUntil([] { return ViewOrgRankForm == nullptr; }));
  world.TickAfter(5001);
  CommandForm->ExecuteCommand(5002);
  ASSERT_TRUE(StepUntil([] { return OrgRuleForm != nullptr; }));
  EXPECT_EQ(OrgRuleForm->Rules[2].Line1, "2." + saved);
  Press(OrgRuleForm->CloseButton);
  ASSERT_TRUE(StepUntil([] { return OrgRuleForm == nullptr; }));
  EXPECT_EQ(accounts.Organisations.RuleSets, 1);
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace org_ranks_demo_test
