// The self-founded sect's demo over the loopback test server: command 3017
// opens the guide, its final answer and OK open the own sect window, the
// sect is founded, two feature points are spent, a punishment row is
// ticked and saved, duty 3 goes to a member, a record is written and the
// records window is closed. Each step checks what the server recorded.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "SectRecordSteps.h"
#include "SessionTestSupport.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/StagePictures.h"
#include "testkit/AccountScript.h"
#include "testkit/GuideFile.h"
#include "testkit/SectRecordsScript.h"
#include "testkit/SectRulesScript.h"
#include "testkit/SectScript.h"
#include "testkit/TestGameServer.h"
#include "ui/TDru_Memo.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/sects/TDru_EditMemo.h"
#include "windows/sects/TDru_FactionRule.h"
#include "windows/sects/TDru_MessageForm.h"
#include "windows/sects/TDru_MyFactionFeature.h"
#include "windows/sects/TDru_MyFactionForm.h"
#include "windows/sects/TDru_MyFactionMember.h"
#include "windows/sects/TDru_MyFactionRecord.h"
#include "windows/sects/TDru_Simulate.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"


namespace sect_demo_test {

using session_test::SessionWorld;
using Sects = testkit::SectScript;
using Records = testkit::SectRecordsScript;

constexpr int32_t kFirstHolder = 6001;  // 阿青, holder of duty 1
constexpr int32_t kMember = 6002;       // 小虎, a formal member

struct SectDemo : ::testing::Test {
  // How many [A1 code] requests the server has received.
  size_t FamilyRequests(uint8_t code) const {
    size_t n = 0;
    for (const testkit::ClientRequest& r : server.Requests)
      if (r.Opcode() == 0xA1 && r.request.size() >= 2 && static_cast<uint8_t>(r.request[1]) == code) ++n;
    return n;
  }
  bool StepUntil(const std::function<bool()>& done) {
    // The founding answer is sent by the sect script's step, on the
    // injected clock.
    return world.StepUntil(done, 100, [this] { accounts.Sects.Step(server, platform::clock().MonotonicMs()); });
  }
  static void Press(Tqo_GrBasic* button) { testing_support::ClickIn(*button, 1, 1); }
  // A press on choice n (1-based) of the open guide.
  static void PressChoice(int32_t n) {
    ASSERT_NE(Dru_Simulate, nullptr);
    ASSERT_TRUE(Dru_Simulate->ChoicePresent[static_cast<size_t>(n - 1)]) << n;
    testing_support::ClickIn(*Dru_Simulate, 100, Dru_Simulate->ChoiceTops[static_cast<size_t>(n - 1)] + 5);
  }
  static int32_t Page() { return Dru_Simulate ? Dru_Simulate->CurrentPage + 1 : 0; }
  static void AddMember(int32_t id, const std::string& name) {
    Tqo_Player& p = *PlayerManager->PlayerAt(PlayerManager->AddPlayer(id));
    SetPlayerName(p, name);
    p.SectId = Sects::kSect;
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(SectDemo, TheGuideTheFoundingTheFeaturesTheRulesTheDutiesAndARecord) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  Sects::GiveFoundingValues(accounts.Role.Values);
  world.Data().Write("dat\\Simulate.dat", testkit::EncodeGuideFile(testkit::SampleGuidePages()));
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return CommandForm && Role && FactionManager && OwnMan() && OwnMan()->Player; }))
      << world.ErrorLog();
  // The feature window's raise buttons take the mouse over their picture.
  session_test::UseMenuPictures(world, {testkit::UiPicture("new005", 45, 15, 0x07E0)});
  // No message of the test server sets these founding conditions: the
  // online time (opcode 51), the ten disciples (the disciple list) and
  // their support (set by no message at all), so the test sets them.
  Session->OnlineSeconds = 24000;
  for (int32_t i = 0; i < 10; ++i) Role->Apprentices[static_cast<size_t>(i)].PlayerId = 7000 + i;
  Role->DiscipleSupport = 150;

  // Command 3017: the guide, walked to its final answer; OK opens the own
  // sect window.
  CommandForm->ExecuteCommand(3017);
  ASSERT_NE(Dru_Simulate, nullptr) << world.ErrorLog();
  PressChoice(2);
  PressChoice(2);
  ASSERT_EQ(Page(), 5);
  PressChoice(1);
  ASSERT_NE(Dru_MessageForm, nullptr);
  EXPECT_EQ(Dru_MessageForm->Text, "我已明白门派规范");
  world.TickAfter(100);
  Press(Dru_MessageForm->OkButton);
  ASSERT_NE(Dru_MyFactionForm, nullptr);
  EXPECT_TRUE(Dru_MyFactionForm->Visible);
  world.TickAfter(100);

  // The founding: [A1 1F], answered with the founding notice, which opens
  // the feature window with ten free points.
  Dru_MyFactionForm->RunCommand(101);
  EXPECT_EQ(Dru_MyFactionForm, nullptr) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([] { return Dru_MyFactionFeature != nullptr && Dru_MyFactionFeature->Visible; }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Sects.FoundingsAsked, 1);
  EXPECT_EQ(accounts.Sects.FoundingsAnswered, 1);
  EXPECT_EQ(Dru_MyFactionFeature->FreePoints, 10);
  ASSERT_NE(FactionManager->FactionOfId(Sects::kSect), nullptr);
  EXPECT_EQ(FactionManager->FactionOfId(Sects::kSect)->LeaderId, Role->RoleId);

  // Two feature points spent.
  const int32_t before = Dru_MyFactionFeature->Value(3);
  Press(Dru_MyFactionFeature->RaiseButtons[3]);
  Press(Dru_MyFactionFeature->RaiseButtons[3]);
  Press(Dru_MyFactionFeature->OkButton);
  EXPECT_EQ(Dru_MyFactionFeature, nullptr);
  ASSERT_TRUE(StepUntil([&] { return accounts.SectRecords.FeatureRequests.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.SectRecords.FreePoints, 8);
  EXPECT_EQ(accounts.SectRecords.Features[3], before + 2);

  // The founding's wait ends after its sixty seconds ([A1 21]).
  world.Advance(61000);
  world.TickAfter(100);
  ASSERT_TRUE(StepUntil([&] { return FamilyRequests(33) == 1; })) << world.ErrorLog();
  EXPECT_EQ(FamilyRequests(31), 1u);

  // The rules, from the leader's tab of the own sect window (opened again
  // the way the guide's OK opens it): row 2 ticked, kind 2 for 30 minutes.
  CommandForm->SectWindowMode = 1;
  world.Advance(1001);
  CommandForm->ShowMentorOptions();
  ASSERT_NE(Dru_MyFactionForm, nullptr);
  EXPECT_EQ(Dru_MyFactionForm->Tab, 1);
  Dru_MyFactionForm->RunCommand(102);
  ASSERT_TRUE(StepUntil([] { return Dru_FactionRule != nullptr && Dru_FactionRule->Visible; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Sects.RulesRequests, 1);
  TDru_FactionRule& rules = *Dru_FactionRule;
  EXPECT_EQ(rules.Mode, TDru_FactionRule::kLeader);
  rules.ShowPunishments();
  testing_support::ClickIn(rules, 95, 205);
  ASSERT_TRUE(rules.Rows[2].Ticked);
  rules.AddPunishment(2);
  rules.PickKind(TDru_FactionRule::kNoLearning);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "30");
  rules.Confirm();
  ASSERT_TRUE(StepUntil([&] { return !accounts.SectRules.RowSets.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.SectRules.ClearedRows, (std::vector<uint8_t>{3, 5}));
  ASSERT_EQ(accounts.SectRules.RowSets.size(), 1u);
  bool rowTwoSet = false;
  for (const testkit::SectRulesScript::Row& row : accounts.SectRules.RowSets[0]) {
    if (row.row != 2) continue;
    rowTwoSet = true;
    EXPECT_EQ(row.enabled, 1);
    EXPECT_EQ(row.kind, 2);
    EXPECT_EQ(row.minutes, 30);
  }
  EXPECT_TRUE(rowTwoSet);
  EXPECT_TRUE(accounts.SectRules.RuleChanges.empty());
  rules.CloseWindow();
  world.TickAfter(100);
  EXPECT_EQ(Dru_FactionRule, nullptr);

  // The duties: duty 3's first place to 小虎, saved. The members the
  // status names are made known players, as the world's lists would list
  // them, so their names give ids.
  AddMember(kFirstHolder, "阿青");  // duty 1's first place
  AddMember(kMember, "小虎");
  world.Advance(1001);
  CommandForm->ShowMentorOptions();
  ASSERT_NE(Dru_MyFactionForm, nullptr);
  Dru_MyFactionForm->RunCommand(105);
  ASSERT_TRUE(StepUntil([] { return Dru_MyFactionMember != nullptr && Dru_MyFactionMember->Visible; }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Sects.StatusRequests, 1);
  if (Dru_MyFactionForm) Dru_MyFactionForm->CloseWindow();
  TDru_MyFactionMember& duties = *Dru_MyFactionMember;
  EXPECT_EQ(duties.Mode, TDru_MyFactionMember::kAssign);
  EXPECT_EQ(duties.Status.SectName, Sects::kSectName);
  duties.Selected = 4;
  duties.OnHolderName(true, "小虎");
  EXPECT_EQ(duties.HolderIds[4], kMember);
  Press(duties.SaveButton);
  EXPECT_EQ(Dru_MyFactionMember, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !accounts.SectRules.Duties.empty(); })) << world.ErrorLog();
  // The ids come from the sect table, which no message of the server fills
  // (the status lists holder names only): duty 1's holder stays 0.
  EXPECT_EQ(accounts.SectRules.Duties[0], (std::array<int32_t, 8>{0, 0, 0, 0, kMember, 0, 0, 0}));
  EXPECT_EQ(FactionManager->FactionOfId(Sects::kSect)->Officers[4], kMember);
  world.TickAfter(100);

  // A record written in the records window, which is then closed.
  world.Advance(1001);
  CommandForm->ShowMentorOptions();
  ASSERT_NE(Dru_MyFactionForm, nullptr);
  Dru_MyFactionForm->RunCommand(110);
  ASSERT_TRUE(StepUntil([] { return Dru_MyFactionRecord != nullptr && Dru_MyFactionRecord->Visible; }))
      << world.ErrorLog();
  TDru_MyFactionRecord& w = *Dru_MyFactionRecord;
  EXPECT_TRUE(w.Editable);
  EXPECT_EQ(w.Titles[0], Records::kFirstRecordTitle);
  EXPECT_EQ(w.Titles[1], TDru_MyFactionRecord::kPlaceholderTitle);
  ASSERT_NO_FATAL_FAILURE(session_test::WriteSecondSectRecord(w, "开派", "逍遥门今日开派"));
  EXPECT_EQ(Dru_MyFactionRecord, nullptr);
  ASSERT_TRUE(StepUntil([&] { return accounts.SectRecords.RecordRequests.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.SectRecords.Records[1], Records::RecordText("开派", "逍遥门今日开派"));
  EXPECT_EQ(accounts.SectRecords.Records[0],
            Records::RecordText(Records::kFirstRecordTitle, Records::kFirstRecordContent));
  world.TickAfter(100);

  EXPECT_EQ(accounts.Sects.FoundingsAsked, 1);
  EXPECT_EQ(FamilyRequests(8), 1u);
  EXPECT_EQ(FamilyRequests(9), 1u);
  EXPECT_EQ(FamilyRequests(24), 1u);
  EXPECT_EQ(accounts.SectRecords.FeatureRequests.size(), 1u);
  EXPECT_EQ(accounts.SectRules.RowSets.size(), 1u);
  EXPECT_EQ(accounts.SectRules.Duties.size(), 1u);
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
}

}  // namespace sect_demo_test
