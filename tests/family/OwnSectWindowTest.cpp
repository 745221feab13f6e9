// The own sect window: its tabs and buttons, the five checks of a command
// in order, the command table's requests and dialogs, the founding with
// its thirteen conditions and the countdown, and the sect status record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/sects/TDru_MyFactionForm.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/social/SectStatusRecord.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace own_sect_window_test {

using command_test::kOwnId;
using W = TDru_MyFactionForm;

constexpr uint16_t kSect = 120;
constexpr int32_t kOtherLeader = 6001;
constexpr int32_t kJailMap = 98;

const std::vector<int32_t>& AllCodes() {
  static const std::vector<int32_t> codes = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,
                                             201, 202, 203, 204, 301, 302, 303, 304, 305, 306, 307, 308, 309,
                                             310, 311};
  return codes;
}

class OwnSectWindow : public command_test::CommandWorld {
 protected:
  OwnSectWindow() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  }
  W& Open() {
    CreateGlobalWindow(Dru_MyFactionForm, "Dru_MyFactionForm", false);
    Dru_MyFactionForm->Show();
    return *Dru_MyFactionForm;
  }
  // The own character in sect kSect, led by `leader`.
  void JoinSect(int32_t leader) {
    if (Tqo_Faction* sect = FactionManager->FactionOfId(kSect)) sect->LeaderId = leader;
    else FactionManager->SetFaction(leader, kSect, "Xiaoyao");
    Own().Player->SectId = kSect;
  }
  void MeetFoundingConditions() {
    Session->OnlineSeconds = 24000;
    Role->Fame = 3000;
    Role->Worldliness = 3000;
    Role->CombatExp = 8000000;
    Role->BasicSkills[5].Level = 80;
    Role->BasicSkills[12].Level = 80;
    Role->BasicSkills[13].Level = 80;
    Role->Arts[0] = TArt{0, 0, 0, 10001};
    Role->Money = 5000000;
    for (int32_t i = 0; i < 10; ++i) Role->Apprentices[static_cast<size_t>(i)].PlayerId = 7000 + i;
    Role->DiscipleSupport = 150;
  }
  // Runs a command on an open window; the notices it gave.
  std::vector<std::string> Run(int32_t code) {
    Open().RunCommand(code);
    return TakeNotices();
  }
  void CloseAll() {
    if (Dru_MyFactionForm) Dru_MyFactionForm->CloseWindow();
    Frame();
  }
  using Lines = std::vector<std::string>;
};

TEST_F(OwnSectWindow, WithoutASelfFoundedSectOnlyFoundingPassesTheChecks) {
  for (int32_t code : AllCodes())
    EXPECT_EQ(W::Refusal(code), code == 101 ? "" : "你不是任何自创门派的弟子") << code;
  // Built-in sects are not self-founded.
  Own().Player->SectId = 98;
  EXPECT_EQ(W::Refusal(301), "你不是任何自创门派的弟子");
  Own().Player->SectId = 99;
  EXPECT_EQ(W::Refusal(301), "");
}

TEST_F(OwnSectWindow, LeaderAndDutyCommandsNeedTheirRights) {
  JoinSect(kOtherLeader);
  for (int32_t code = 102; code <= 113; ++code) EXPECT_EQ(W::Refusal(code), "你不是掌门人") << code;
  // A holder of duty 3 runs 203 only.
  FactionManager->FactionOfId(kSect)->Officers[4] = kOwnId;
  for (int32_t code : {201, 202, 203, 204}) EXPECT_EQ(W::Refusal(code), code == 203 ? "" : "无权使用此指令") << code;
  JoinSect(kOwnId);
  for (int32_t code : AllCodes()) EXPECT_EQ(W::Refusal(code), "") << code;
}

TEST_F(OwnSectWindow, AProbationerIsRefusedDeposingNominatingAndTheVoteCount) {
  JoinSect(kOtherLeader);
  FactionManager->OwnSectState[0] = 1;
  for (int32_t code = 301; code <= 311; ++code)
    EXPECT_EQ(W::Refusal(code), code == 305 || code == 306 || code == 308 ? "见习生无法使用此指令" : "") << code;
  FactionManager->OwnSectState[0] = 0;
  for (int32_t code = 301; code <= 311; ++code) EXPECT_EQ(W::Refusal(code), "") << code;
}

TEST_F(OwnSectWindow, InJailOnlyTheLeadersAbdicationPasses) {
  JoinSect(kOwnId);
  Own().SetMapNo(kJailMap);
  for (int32_t code : AllCodes()) EXPECT_EQ(W::Refusal(code), code == 104 ? "" : "在狱中无法执行指令") << code;
  JoinSect(kOtherLeader);
  EXPECT_EQ(W::Refusal(104), "在狱中无法执行指令");
}

TEST_F(OwnSectWindow, ARefusedCommandSendsNothingAndKeepsTheWindow) {
  EXPECT_EQ(Run(102), Lines{"你不是任何自创门派的弟子"});
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_NE(Dru_MyFactionForm, nullptr);
  EXPECT_TRUE(Dru_MyFactionForm->Visible);
  CloseAll();
}

TEST_F(OwnSectWindow, FoundingTestsItsConditionsInOrder) {
  struct Case {
    const char* notice;
    void (*spoil)();
  };
  const Case cases[] = {
      {"你已经开创过门派了喔", [] { FactionManager->OwnSectState[1] = 1; }},
      {"你在线时间还不够喔！", [] { Session->OnlineSeconds = 23999; }},
      {"你已经有门派或师承了！", [] { OwnMan()->Player->SectId = 12; }},
      {"名声不足", [] { Role->Fame = 2999; }},
      {"江湖历练不足", [] { Role->Worldliness = 2999; }},
      {"实战经验不足", [] { Role->CombatExp = 7999999; }},
      {"基本内功等级不足", [] { Role->BasicSkills[5].Level = 79; }},
      {"闪躲踪跃等级不足", [] { Role->BasicSkills[12].Level = 79; }},
      {"拆招卸力等级不足", [] { Role->BasicSkills[13].Level = 79; }},
      {"创立门派至少需自创一套武功", [] { Role->Arts[0].SkillId = 9999; }},
      {"门派设立金需500万", [] { Role->Money = 4999999; }},
      {"徒弟人数不足", [] { Role->Apprentices[9].PlayerId = 0; }},
      {"徒弟支持度不足", [] { Role->DiscipleSupport = 149; }},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    MeetFoundingConditions();
    FactionManager->OwnSectState[1] = 0;
    Own().Player->SectId = 0;
    // This condition and every later one fail: the first is reported.
    for (size_t j = i; j < std::size(cases); ++j) cases[j].spoil();
    EXPECT_EQ(Run(101), Lines{cases[i].notice}) << i;
    EXPECT_TRUE(TakeRequests().empty()) << i;
    EXPECT_NE(Dru_MyFactionForm, nullptr);
  }
  CloseAll();
}

TEST_F(OwnSectWindow, FoundingSendsItsRequestAndWaitsSixtySecondsWithoutButtons) {
  MeetFoundingConditions();
  EXPECT_TRUE(Run(101).empty());
  EXPECT_EQ(Dru_MyFactionForm, nullptr);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 1F]")});
  ASSERT_NE(Dru_OKCancelForm, nullptr);
  EXPECT_TRUE(Dru_OKCancelForm->Visible);
  EXPECT_EQ(Dru_OKCancelForm->Prompt, "系统已经通知你的徒弟群们，请耐心等候它们的同意权");
  EXPECT_FALSE(Dru_OKCancelForm->OkButton->Visible);
  EXPECT_FALSE(Dru_OKCancelForm->CancelButton->Visible);
  EXPECT_EQ(Dru_OKCancelForm->Counting, 1);
  Wait(59000);
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
  Wait(2000);
  Frame();
  Frame();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 21]")});
  EXPECT_FALSE(Dru_OKCancelForm->Visible);
  EXPECT_NE(MenuHandler->ModalWindow, Dru_OKCancelForm);
}

TEST_F(OwnSectWindow, TheOnlineTimeCountsInSeventyFiveSecondSteps) {
  MeetFoundingConditions();
  Session->OnlineSeconds = 24000;
  EXPECT_EQ(W::FoundingRefusal(), "");
  Session->OnlineSeconds = 23999;
  EXPECT_EQ(W::FoundingRefusal(), "你在线时间还不够喔！");
}

TEST_F(OwnSectWindow, TheSimpleCommandsSendTheirRequests) {
  JoinSect(kOwnId);
  const struct {
    int32_t code;
    const char* request;
    bool stays;
    int32_t pending;
  } cases[] = {
      {102, "[A1 08]", false, 0},  {302, "[A1 08]", false, 0}, {103, "[A1 25]", false, 0},
      {104, "[A1 24]", false, 4},  {108, "[A1 24]", false, 1}, {109, "[A1 24]", false, 2},
      {201, "[A1 24]", false, 3},  {105, "[A1 09]", true, 0},  {301, "[A1 09]", true, 0},
      {106, "[A1 16]", false, 0},  {107, "[A1 0A]", false, 0}, {110, "[A1 18]", false, 0},
      {307, "[A1 18]", false, 0},  {111, "[99 29]", false, 111}, {112, "[99 29]", false, 112},
      {203, "[A1 17]", false, 0},  {305, "[A1 15]", false, 0}, {310, "[A1 22]", false, 0},
  };
  for (const auto& c : cases) {
    CommandForm->PendingRequest = 0;
    EXPECT_TRUE(Run(c.code).empty()) << c.code;
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(c.request)}) << c.code;
    EXPECT_EQ(Dru_MyFactionForm != nullptr, c.stays) << c.code;
    EXPECT_EQ(CommandForm->PendingRequest, c.pending) << c.code;
    CloseAll();
  }
}

TEST_F(OwnSectWindow, TheMergeConfirmationWaitsForTheStatusAnswer) {
  JoinSect(kOwnId);
  Run(113);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 09]")});
  ASSERT_NE(Dru_MyFactionForm, nullptr);
  EXPECT_TRUE(Dru_MyFactionForm->WaitsForMerge);
  CloseAll();
}

TEST_F(OwnSectWindow, ADonationUpToTheOwnMoneyIsSent) {
  JoinSect(kOtherLeader);
  Role->Money = 1000;
  const struct {
    const char* typed;
    bool ok;
    std::vector<std::string> notices;
    std::string request;
  } cases[] = {
      {"1000", true, {}, "[A1 10] + int32 1000"},
      {"1001", true, {"金钱不足"}, ""},
      {"0", true, {}, ""},
      {"500", false, {}, ""},
  };
  for (const auto& c : cases) {
    Run(303);
    ASSERT_NE(Dru_MyFactionForm, nullptr);
    EXPECT_FALSE(Dru_MyFactionForm->Visible);
    EXPECT_EQ(TextInputForm->Prompt, "请输入要捐钱的数目");
    testing_support::AnswerTextInput(*TextInputForm, c.ok, c.typed);
    EXPECT_EQ(TakeNotices(), c.notices) << c.typed;
    EXPECT_EQ(TakeRequests(), c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>{Request(c.request)})
        << c.typed;
    EXPECT_EQ(Dru_MyFactionForm, nullptr) << c.typed;
    Frame();
  }
}

TEST_F(OwnSectWindow, NominatingNeedsNoLeaderAndAnOnlineMemberOfTheSect) {
  JoinSect(kOtherLeader);
  EXPECT_EQ(Run(306), Lines{"掌门尚在，勿轻举妄动"});
  EXPECT_EQ(Dru_MyFactionForm, nullptr);
  Frame();
  FactionManager->FactionOfId(kSect)->LeaderId = 0;
  AddMan(6002, 10, 10, "Lin");
  AddMan(6003, 10, 10, "Wu");
  PlayerManager->PlayerOfId(6002)->SectId = kSect;
  PlayerManager->PlayerOfId(6003)->SectId = 77;
  const struct {
    const char* name;
    std::vector<std::string> notices;
    std::string request;
  } cases[] = {
      {"Lin", {}, "[A1 1B] + int32 6002"},
      {"Wu", {"此人非本门派"}, ""},
      {"Nobody", {"此人不在线上"}, ""},
  };
  for (const auto& c : cases) {
    Run(306);
    ASSERT_NE(Dru_TextInputForm, nullptr);
    EXPECT_EQ(Dru_TextInputForm->Kind, TDru_TextInputForm::kFriends);
    EXPECT_FALSE(Dru_MyFactionForm->Visible);
    Dru_TextInputForm->Editor->SetText(c.name);
    Dru_TextInputForm->Confirm();
    EXPECT_EQ(TakeNotices(), c.notices) << c.name;
    EXPECT_EQ(TakeRequests(), c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>{Request(c.request)})
        << c.name;
    EXPECT_EQ(Dru_MyFactionForm, nullptr);
    Frame();
  }
}

TEST_F(OwnSectWindow, NominatingWithASuggestionDialogOpenClosesTheWindow) {
  JoinSect(0);
  CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kFriends);
  TDru_TextInputForm* open = Dru_TextInputForm;
  Run(306);
  EXPECT_EQ(Dru_MyFactionForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm, open);
  EXPECT_TRUE(TakeRequests().empty());
  Dru_TextInputForm->Close();
  Frame();
}

TEST_F(OwnSectWindow, TheVoteCountNeedsNoLeader) {
  JoinSect(kOtherLeader);
  EXPECT_EQ(Run(308), Lines{"掌门尚在，勿轻举妄动"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Dru_MyFactionForm, nullptr);
  Frame();
  FactionManager->FactionOfId(kSect)->LeaderId = 0;
  EXPECT_TRUE(Run(308).empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 1C]")});
  EXPECT_EQ(Dru_MyFactionForm, nullptr);
  Frame();
}

TEST_F(OwnSectWindow, JoiningFormallyIsAskedOfProbationersOnly) {
  JoinSect(kOtherLeader);
  EXPECT_EQ(Run(309), Lines{"你已经是正式门派人员了"});
  ASSERT_NE(Dru_MyFactionForm, nullptr);
  EXPECT_TRUE(Dru_MyFactionForm->Visible);
  FactionManager->OwnSectState[0] = 1;
  for (bool yes : {false, true}) {
    Run(309);
    EXPECT_FALSE(Dru_MyFactionForm->Visible);
    EXPECT_EQ(OKCancelForm->Prompt, "正式入门派乃大事一件，请考虑清楚，你确定现在要正式入门派吗？");
    testing_support::ClickCentreOf(*(yes ? OKCancelForm->OkButton : OKCancelForm->CancelButton));
    EXPECT_EQ(TakeRequests(), yes ? std::vector<std::string>{Request("[A1 1D]")} : std::vector<std::string>{});
    EXPECT_EQ(Dru_MyFactionForm, nullptr);
    Frame();
  }
}

TEST_F(OwnSectWindow, TheMergeVoteNeedsTheMergeState) {
  JoinSect(kOtherLeader);
  EXPECT_EQ(Run(311), Lines{"无并派状态 无法投票"});
  EXPECT_NE(Dru_MyFactionForm, nullptr);
  Role->MergeState = 1;
  for (bool yes : {true, false}) {
    Run(311);
    EXPECT_TRUE(Dru_MyFactionForm->Visible);
    EXPECT_EQ(OKCancelForm->Prompt, "确定要并派吗?");
    testing_support::ClickCentreOf(*(yes ? OKCancelForm->OkButton : OKCancelForm->CancelButton));
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(yes ? "[9E 3C 01]" : "[9E 3C 02]")});
    EXPECT_EQ(Dru_MyFactionForm, nullptr);
    Frame();
  }
}

TEST_F(OwnSectWindow, TheSectMailAsksFirstAndOpensTheEditorForTheWholeSect) {
  JoinSect(kOwnId);
  Run(202);
  EXPECT_EQ(Dru_MyFactionForm, nullptr);
  EXPECT_EQ(OKCancelForm->Prompt, "寄信给全门派人员，每人每封信需花费门派的钱一百两，确定要寄给全门派人员吗？");
  testing_support::ClickCentreOf(*OKCancelForm->OkButton);
  ASSERT_NE(SectMailComposeForm, nullptr);
  EXPECT_EQ(SectMailComposeForm->RecipientEditor->Text, "全门派人员");
  EXPECT_FALSE(SectMailComposeForm->RecipientEditor->Enabled);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(OwnSectWindow, TheGoodsCommandsOpenTheSectGoodsMenu) {
  JoinSect(kOwnId);
  for (int32_t code : {204, 304}) {
    Run(code);
    EXPECT_EQ(Dru_MyFactionForm, nullptr) << code;
    ASSERT_NE(Dru_Form, nullptr) << code;
    EXPECT_TRUE(Dru_Form->Visible) << code;
    EXPECT_TRUE(TakeRequests().empty());
    Frame();
  }
}

TEST_F(OwnSectWindow, TabsAndButtonsAreHitInTheirRectangles) {
  JoinSect(kOwnId);
  CommandForm->SectWindowMode = 2;
  W& w = Open();
  EXPECT_EQ(w.Tab, 2);
  EXPECT_TRUE(MenuHandler->ModalWindow == &w);
  const struct {
    int32_t x, y, tab;
  } tabs[] = {{45, 65, 1}, {77, 81, 1}, {44, 70, 0}, {115, 70, 2}, {163, 70, 2}, {192, 70, 3}, {256, 81, 3}, {200, 82, 0}};
  for (const auto& t : tabs) EXPECT_EQ(W::TabAt(t.x, t.y), t.tab) << t.x << "," << t.y;
  w.Tab = 1;
  const struct {
    int32_t x, y, code;
  } buttons[] = {{58, 100, 101}, {122, 115, 101}, {169, 100, 102}, {233, 115, 102}, {58, 135, 103}, {100, 310, 113},
                 {169, 310, 0},  {57, 100, 0},    {58, 116, 0},    {140, 100, 0}};
  for (const auto& b : buttons) EXPECT_EQ(w.CodeAt(b.x, b.y), b.code) << b.x << "," << b.y;
  w.Tab = 2;
  EXPECT_EQ(w.CodeAt(169, 135), 204);
  EXPECT_EQ(w.CodeAt(58, 170), 0);
  EXPECT_EQ(W::LabelOf(113), "确定并派");
  EXPECT_EQ(W::LabelOf(204), "物品管理");
  EXPECT_EQ(W::LabelOf(311), "并派投票");
  EXPECT_EQ(W::LabelOf(114), "");
  // A caption press selects its tab and writes it back; a button press runs.
  testing_support::ClickAt(w.Left + 200, w.Top + 70);
  EXPECT_EQ(w.Tab, 3);
  EXPECT_EQ(CommandForm->SectWindowMode, 3);
  EXPECT_TRUE(TakeRequests().empty());
  testing_support::ClickAt(w.Left + 60, w.Top + 105);  // 301
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A1 09]")});
  testing_support::ClickCentreOf(*w.CloseBox);

  EXPECT_EQ(Dru_MyFactionForm, nullptr);
  EXPECT_EQ(CommandForm->SectWindowMode, 3);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
}

TEST_F(OwnSectWindow, TheWindowDrawsItsTabsButtonsAndHover) {
  Open();
  const W& w = *Dru_MyFactionForm;
  MoveTo(w.Left + 10, w.Top + 380);
  const int before = LitPixels(w.Left + 46, w.Top + 95, 88, 24);
  EXPECT_GT(before, 0);
  MoveTo(w.Left + 60, w.Top + 105);
  EXPECT_NE(LitPixels(w.Left + 46, w.Top + 95, 88, 24), 0);
  CloseAll();
}

TEST(SectStatusRecordTest, FieldsDecodeInPlaceAndShortBlocksReadZeros) {
  std::string b(104, '\0');
  auto put16 = [&](size_t at, uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
  };
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
  };
  b[4] = 3;
  b.replace(5, 3, "Lin");
  b[21] = 40;  // longer than its field: held to 16
  b.replace(22, 16, "FounderNameIsLon");
  b[38] = 'x';
  b[40] = 4;
  b.replace(41, 4, "Mist");
  put32(49, 123456);
  put32(53, 100);
  put32(57, 2880);
  put32(61, 96);
  put16(65, 10);
  b[67] = 7;
  b[68] = 9;
  put32(69, 3);
  for (size_t i = 0; i < 10; ++i) put16(73 + 2 * i, static_cast<uint16_t>(i == 9 ? 0xFFFF : i + 1));
  put16(94, 2);
  put16(96, 5);
  put16(100, 1);
  const SectStatusRecord s = SectStatusRecord::Decode(b);
  EXPECT_EQ(s.LeaderName, "Lin");
  EXPECT_EQ(s.FounderName, "FounderNameIsLon");
  EXPECT_EQ(s.SectName, "Mist");
  EXPECT_EQ(s.Money, 123456u);
  EXPECT_EQ(s.Expenses, 100u);
  EXPECT_EQ(s.NextPaymentDay, 2880u);
  EXPECT_EQ(s.FoundingDate, 96u);
  EXPECT_EQ(s.MemberCount, 10);
  EXPECT_EQ(s.FreePoints, 7);
  EXPECT_EQ(s.SkillValue, 9);
  EXPECT_EQ(s.SkillCount, 3u);
  EXPECT_EQ(s.Features[0], 1);
  EXPECT_EQ(s.Features[9], -1);
  EXPECT_EQ(s.DismissalVotes, 2);
  EXPECT_EQ(s.MergeVotes, 5);
  EXPECT_EQ(s.MergeState, 1);
  const SectStatusRecord cut = SectStatusRecord::Decode(b.substr(0, 67));
  EXPECT_EQ(cut.MemberCount, 10);
  EXPECT_EQ(cut.FreePoints, 0);
  EXPECT_EQ(cut.MergeState, 0);
  EXPECT_EQ(SectStatusRecord::Decode("").LeaderName, "");
  EXPECT_EQ(SectFeatureKinds[4], std::string("拳掌"));
  EXPECT_EQ(SectDutyNames[3], std::string("物品管理"));
}

}  // namespace own_sect_window_test
