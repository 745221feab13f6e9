// The panel's organisation commands (group 5) and its diplomacy answers.
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/organisations/OrgWindows.h"
#include "windows/headquarters/TInputEditForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/organisations/Tqo_OrgManOnLine.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/social/Tux_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

constexpr uint16_t kGuild = 12;

class OrgCommands : public CommandWorld {
 protected:
  OrgCommands() { SetPlayerName(*Own().Player, "Me"); }
  void Run(int32_t code) {
    Wait(1001);  // past the action limiter
    CommandForm->ExecuteCommand(code);
  }
  // The own character in the guild "长风" with the rank (-1: no place).
  void Join(int32_t rank) {
    if (!OrgManager->OrgOfId(kGuild)) {
      OrgManager->AddOrg(kGuild);
      OrgManager->OrgOfId(kGuild)->Name = "长风";
    }
    Tqo_Organization& org = *OrgManager->OrgOfId(kGuild);
    org.Places = {};
    if (rank == 1) org.Places[0] = {kOwnId, 1};
    else if (rank > 1) org.Places[5] = {kOwnId, rank};
    Role->SetOrgId(kGuild);
  }
};

TEST_F(OrgCommands, RefusalsComeInTheirOrder) {
  struct Case {
    int32_t code;
    int32_t rank;  // 0: no organisation
    std::string notice;
  } cases[] = {
      {5000, 0, "名声要20以上才能推举"},
      {5001, 1, "你已经创立过"},
      {5001, 0, "名声要150以上"},
      {5002, 2, "第一位阶才能订立"},
      {5003, 3, "组织位阶是帮主才能让位"},
      {5004, 2, "非帮主"},
      {5009, -1, "第一位阶才能指定"},
      {5010, 2, "第一位阶才能领钱"},
      {5012, 4, "第一位阶才能赠与封号"},
      {5013, -1, "无权招收帮众"},
      {5014, 0, "无权开除帮众"},
      {5015, 0, "你不是组织成员"},
      {5016, 1, "帮主不能脱离组织"},
      {5016, 0, "你未加入组织"},
      {5017, 2, "上线时间未满200小时..."},
      {5018, 1, "帮主无罢免权"},
      {5019, 0, "你未加入组织"},
      {5020, 0, "你不属于任何组织,无法使用此功能"},
      {5020, -1, "你在组织里的位阶不够,无法使用此指令"},
      {5024, 3, "二阶以上才能布置"},
      {5024, 2, "必须在总坛内才可布置"},
      {5025, 1, "在总坛内才能查询"},
      {5026, 2, "非帮主无法使用此指令"},
      {5027, 0, "你不属于任何组织,无法使用此功能"},
      {5028, 1, "未拥有总坛,或未升级,不能使用此指令"},
  };
  Wait(5000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    if (c.rank == 0) Role->SetOrgId(0);
    else Join(c.rank);
    Wait(2000);
    Run(c.code);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice});
    EXPECT_TRUE(TakeRequests().empty());
  }
}

TEST_F(OrgCommands, FoundingNeedsFameAndTheRecommendationValue) {
  Role->Fame = 150;
  Role->RecommendValue = 27;
  Run(5001);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"举荐值尚少3"});
  Role->RecommendValue = 30;
  Run(5001);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入组织的名称");
  testing_support::AnswerTextInput(*TextInputForm, true, "新帮");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[45] + text \"新帮\"")});
}

TEST_F(OrgCommands, ListingRequestsAreSpacedByTheRequestTime) {
  Join(1);
  Wait(5000);
  Run(5021);  // the rank list: 1 s after the last spaced request
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[24 05 01]"), Request("[51 02]")}));
  Run(5002);  // the rules: 5 s
  EXPECT_TRUE(TakeRequests().empty());
  Wait(3000);
  Run(5002);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[24 05 02]"), Request("[51 03]")}));
  Run(5019);
  CommandForm->RequestTime += 2;  // the next command comes 999 ms after it
  Run(5022);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[51 04]")});
  Wait(1);
  Run(5022);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[8C]")});
  // An open window holds its listing command.
  CreateGlobalWindow(OrgManOnLine, "OrgManOnLine", false);
  Wait(2000);
  Run(5019);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  // The layout needs 2 s; in the headquarters view it asks the server.
  SceneCtrl->SceneMode = 6;
  Own().SetMapNo(9701);
  CommandForm->RequestTime = GameClockMs();
  Run(5024);
  EXPECT_TRUE(TakeRequests().empty());
  Wait(1000);
  Run(5024);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[93 04] + uint16 9701")});
}

TEST_F(OrgCommands, DiplomacyNamesAreComparedTrimmedAndSentAsTyped) {
  Join(1);
  Run(5004);
  EXPECT_EQ(TextInputForm->Prompt, "请输入欲宣战的组织名字(对方若接战，会扣掉组织金钱20万元，不接战则扣一万元)");
  testing_support::AnswerTextInput(*TextInputForm, true, " 黑风 ");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[88 01] + text \" 黑风 \"")});
  EXPECT_EQ(CommandForm->DiplomacyFlag, 1);
  struct Case {
    void (Tqo_CommandForm::*answer)(bool, const std::string&);
    std::string text;
    std::string notice;
    std::string request;
  } cases[] = {
      {&Tqo_CommandForm::DeclareWarAnswer, "  ", "组织名字不能空白", ""},
      {&Tqo_CommandForm::DeclareWarAnswer, " 长风", "不能跟自己宣战", ""},
      {&Tqo_CommandForm::AskHelpAnswer, "长风 ", "不能跟自己求援", ""},
      {&Tqo_CommandForm::PeaceAnswer, "长风", "不能跟自己谈和", ""},
      {&Tqo_CommandForm::PeaceAnswer, "白云", "", "[88 03] + text \"白云\""},
      {&Tqo_CommandForm::AllianceAnswer, "", "组织名字不能空白", ""},
      {&Tqo_CommandForm::AllianceAnswer, "长风", "不能跟自己挡幅", ""},
      {&Tqo_CommandForm::AllianceAnswer, " 长风", "", "[88 04] + text \" 长风\""},
      {&Tqo_CommandForm::EndAllianceAnswer, " 长风 ", "", ""},
      {&Tqo_CommandForm::EndAllianceAnswer, "白云", "", "[88 05] + text \"白云\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    (CommandForm->*c.answer)(true, c.text);
    EXPECT_EQ(TakeNotices(), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    EXPECT_EQ(TakeRequests(), c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>{Request(c.request)});
  }
  CommandForm->DeclareWarAnswer(false, "黑风");
  EXPECT_TRUE(TakeRequests().empty());
  // The answer to another organisation's question names it.
  CommandForm->AskingOrgName = "赤虎";
  CommandForm->DiplomacyAnswer(false, 4);
  CommandForm->DiplomacyAnswer(true, 5);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[89 04 02] + text \"赤虎\"")});
}

TEST_F(OrgCommands, AllianceUsesTheOrganisationListInputOnce) {
  Join(1);
  Run(5007);
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Kind, 1);
  EXPECT_EQ(Dru_TextInputForm->Prompt, "请输入欲结盟的组织名字");
  TDru_TextInputForm* first = Dru_TextInputForm;
  Run(5008);
  EXPECT_EQ(Dru_TextInputForm, first);
  Dru_TextInputForm->Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"组织名字不能空白"});
}

TEST_F(OrgCommands, MassMailDepositionMergerAndDissolution) {
  Join(1);
  Run(5011);
  ASSERT_TRUE(OKCancelForm->Visible);
  OKCancelForm->Confirm();
  EXPECT_EQ(ControlForm->MailBird->MailMode, 3);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[54]")});
  Run(5026);
  ASSERT_NE(Ux_TextInputForm, nullptr);
  EXPECT_EQ(Ux_TextInputForm->ListKind, Tux_TextInputForm::kOrganisationList);
  EXPECT_EQ(Ux_TextInputForm->Prompt, "请输入欲合并组织的名称(可点选下拉按钮看组织清单)");
  EXPECT_EQ(MenuHandler->ModalWindow, Ux_TextInputForm);
  testing_support::AnswerTextInput(*Ux_TextInputForm, true, "长风");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你耍我呀,自己的组织怎么合并?!"});
  Run(5026);
  testing_support::AnswerTextInput(*Ux_TextInputForm, true, "白云");
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr) << "the answer ends the question";
  Run(5027);
  EXPECT_EQ(TextInputForm->Prompt, "欲解散组织请输入密码");
  EXPECT_TRUE(TextInputForm->MaskedEditor->Visible) << "the password is typed masked";
  testing_support::AnswerTextInput(*TextInputForm, true, "abc");
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[4F 04] + text \"白云\""), Request("[4F 02] + text \"abc\"")}));
  Join(2);
  Run(5018);
  CommandForm->DeposeAnswer(true);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[52 02]"), Request("[52 01]")}));
}

TEST_F(OrgCommands, HeadquartersDepotAndPurchaseAmount) {
  Join(1);
  Own().SetMapNo(2885);
  Run(5025);
  EXPECT_NE(GYT_InquireDepotForm, nullptr);
  Own().SetMapNo(9605);
  Run(5025);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[A6 06]"), Request("[93 06] + uint16 9605")}));
  // A held headquarters without the upgrade opens nothing; the leader only.
  OrgManager->SiteHolders[3] = kGuild;
  Run(5028);
  EXPECT_EQ(InputEditForm, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  Join(2);
  Run(5028);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您不是帮主,无法使用此指令"});
}

}  // namespace

namespace {

TEST_F(OrgCommands, TheLeaderOfAnUpgradedHeadquartersSetsTheFeedingUnit) {
  if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  Join(1);
  OrgManager->SiteHolders[3] = kGuild;
  Session->HeadquartersRecords[3].BeastLine = 2;
  Run(5028);
  ASSERT_NE(InputEditForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, InputEditForm);
  EXPECT_EQ(MenuHandler->FocusWidget, InputEditForm->AmountEditor);
  TInputEditForm* shown = InputEditForm;
  // While it is open the command opens no second one.
  Run(5028);
  EXPECT_EQ(InputEditForm, shown);
  InputEditForm->AmountEditor->SetText("300");
  InputEditForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 20] + int32 300")});
  Frame();
  EXPECT_EQ(InputEditForm, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
