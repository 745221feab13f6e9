// The sect's rules and duties over the loopback: the rules request opens
// the rules window with the server's rules, the leader ticks a punishment
// row, gives it a kind and minutes and confirms; the status request opens
// the duty window, duty 3 goes to a member and is saved. The server
// records the cleared rows, the set row and the eight duty holders.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/SectRulesScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "windows/sects/TDru_FactionRule.h"
#include "windows/sects/TDru_MyFactionMember.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace sect_rules_loopback_test {

using session_test::SessionWorld;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kSect = 120;
constexpr int32_t kMember = 6001;
constexpr uint8_t kSectMessage = 191;

std::string Field(const std::string& text, size_t field) {
  std::string out = Byte(static_cast<int>(text.size())) + text;
  out.resize(field, '\0');
  return out;
}

struct SectRulesLoopback : ::testing::Test {
  SectRulesLoopback() {
    const auto others = server.OnRequest;
    server.OnRequest = [this, others](testkit::TestGameServer& s, const testkit::ClientRequest& r) {
      const std::string& bytes = r.request;
      if (r.Opcode() == 0xA1 && bytes.size() == 2 && static_cast<uint8_t>(bytes[1]) == 8) {
        s.SendFrame(kSectMessage, Byte(6) + Rules());
        return true;
      }
      if (r.Opcode() == 0xA1 && bytes.size() == 2 && static_cast<uint8_t>(bytes[1]) == 9) {
        s.SendFrame(kSectMessage, Byte(7) + Status());
        return true;
      }
      return others && others(s, r);
    };
  }
  static std::string Rules() {
    std::string rules = Field("同门互助", 101);
    for (int n = 2; n <= 15; ++n) rules += Field("", 101);
    return rules + std::string(55, '\0');
  }
  static std::string Status() {
    std::string record = std::string(40, '\0') + Field("逍遥门", 9);
    record.resize(104, '\0');
    std::string holders;
    for (int p = 0; p < 8; ++p) holders += Field("", 17);
    return record + holders + Le16(1) + Field("张三", 17) + Field("", 9) + Byte(1);
  }
  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100, [] {}); }
  static void Press(Tqo_GrBasic* button) {
    testing_support::ClickCentreOf(*button);
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(SectRulesLoopback, APunishmentRowAndADutyAreSet) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return CommandForm && Role && FactionManager && OwnMan() && OwnMan()->Player; }))
      << world.ErrorLog();
  FactionManager->SetFaction(Role->RoleId, kSect, "逍遥门");
  OwnMan()->Player->SectId = kSect;
  Tqo_Player& member = *PlayerManager->PlayerAt(PlayerManager->AddPlayer(kMember));
  SetPlayerName(member, "张三");
  member.SectId = kSect;

  // The rules: row 2 ticked, kind 2 for 30 minutes.
  world.Advance(1001);
  MsgSender->SendFamilyA1(8, std::string());
  ASSERT_TRUE(StepUntil([] { return Dru_FactionRule != nullptr && Dru_FactionRule->Visible; })) << world.ErrorLog();
  TDru_FactionRule& rules = *Dru_FactionRule;
  EXPECT_EQ(rules.Mode, TDru_FactionRule::kLeader);
  EXPECT_EQ(rules.Lines[1].Line1, "1.同门互助");
  rules.ShowPunishments();
  testing_support::ClickAt(rules.Left + 95, rules.Top + 205);
  ASSERT_TRUE(rules.Rows[2].Ticked);
  rules.AddPunishment(2);
  rules.PickKind(TDru_FactionRule::kNoLearning);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "30");
  rules.Confirm();
  ASSERT_TRUE(StepUntil([&] { return !accounts.SectRules.RowSets.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.SectRules.ClearedRows, (std::vector<uint8_t>{1, 3, 4, 5}));
  ASSERT_EQ(accounts.SectRules.RowSets[0].size(), 1u);
  const testkit::SectRulesScript::Row& row = accounts.SectRules.RowSets[0][0];
  EXPECT_EQ(row.row, 2);
  EXPECT_EQ(row.enabled, 1);
  EXPECT_EQ(row.kind, 2);
  EXPECT_EQ(row.minutes, 30);
  rules.CloseWindow();
  world.TickAfter(100);
  EXPECT_EQ(Dru_FactionRule, nullptr);

  // The duties: duty 3's first place to 张三, saved.
  CommandForm->SectWindowMode = 1;
  world.Advance(1001);
  MsgSender->SendFamilyA1(9, std::string());
  ASSERT_TRUE(StepUntil([] { return Dru_MyFactionMember != nullptr && Dru_MyFactionMember->Visible; }))
      << world.ErrorLog();
  TDru_MyFactionMember& duties = *Dru_MyFactionMember;
  EXPECT_EQ(duties.Mode, TDru_MyFactionMember::kAssign);
  EXPECT_EQ(duties.Status.SectName, "逍遥门");
  duties.Selected = 4;
  duties.OnHolderName(true, "张三");
  EXPECT_EQ(duties.HolderIds[4], kMember);
  Press(duties.SaveButton);
  EXPECT_EQ(Dru_MyFactionMember, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !accounts.SectRules.Duties.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.SectRules.Duties[0], (std::array<int32_t, 8>{0, 0, 0, 0, kMember, 0, 0, 0}));
  EXPECT_EQ(FactionManager->FactionOfId(kSect)->Officers[4], kMember);
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace sect_rules_loopback_test
