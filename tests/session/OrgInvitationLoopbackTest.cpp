// The organisation invitation and the online members over the loopback:
// "#orginvite" makes the scripted player 10003 invite the demo character,
// whose invitation window shows the inviting organisation's profile; the
// first invitation is refused, the second accepted through the window's
// buttons. Then the panel's online-members command lists the twelve
// members the script names, the own name's row changes nothing, and a
// click on a scripted player's row makes her the whisper target.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/OrgScript.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_Button.h"
#include "windows/organisations/Tqo_AskJoinOrgForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/organisations/Tqo_OrgManOnLine.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace org_invitation_loopback_test {

using session_test::SessionWorld;
using Script = testkit::OrgScript;

constexpr int32_t kListCommand = 5019;
constexpr int32_t kWhisperedId = 10004;

struct OrgInvitationLoopback : ::testing::Test {
  OrgInvitationLoopback() { ChatAllowed = PublicChatAllowed = 1; }
  ~OrgInvitationLoopback() override { ChatAllowed = PublicChatAllowed = 0; }

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100, [] {}); }
  void Invite() {
    world.Advance(1001);
    Session->SendWorldChat(ChatLinkBlock(), "#orginvite");
  }
  static void Press(Tqo_Button* button) {
    testing_support::ClickCentreOf(*button);
  }
  // Clicks row j (1..9) of the online list's page.
  static void ClickRow(int32_t row) {
    testing_support::ClickAt(OrgManOnLine->Left + Tqo_OrgManOnLine::kNameX + 2, OrgManOnLine->RowY(row) + 2);
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(OrgInvitationLoopback, TheInvitationIsAnsweredAndAnOnlineMemberWhisperedTo) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return CommandForm && Role && OrgManager && OrgManager->OwnRankTitle() == 1; }))
      << world.ErrorLog();

  // The first invitation: its profile shown, then refused.
  Invite();
  ASSERT_TRUE(StepUntil([] { return AskJoinOrgForm != nullptr; })) << world.ErrorLog();
  const testkit::OrgProfile profile = Script::InvitingProfile();
  EXPECT_EQ(AskJoinOrgForm->InviterName, "赵灵儿");
  EXPECT_EQ(AskJoinOrgForm->OrgName(), profile.name);
  EXPECT_EQ(AskJoinOrgForm->Holder(1), profile.holders[0]);
  EXPECT_EQ(AskJoinOrgForm->Amount(), profile.amount);
  const std::vector<Tqo_AskJoinOrgForm::TPlacedText> texts = AskJoinOrgForm->PlacedTexts();
  ASSERT_EQ(texts.size(), 20u);
  EXPECT_EQ(texts[16].Text, std::to_string(profile.amount));
  EXPECT_EQ(texts[18].Text, "1." + profile.rules[0]);
  Press(AskJoinOrgForm->RuleDownButton);
  EXPECT_EQ(AskJoinOrgForm->PlacedTexts()[18].Text, "2." + profile.rules[1]);
  Press(AskJoinOrgForm->RefuseButton);
  EXPECT_EQ(AskJoinOrgForm, nullptr);
  ASSERT_TRUE(StepUntil([&] { return accounts.Organisations.AnswerRequests.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Organisations.AnswerRequests[0], testkit::Byte(0x4F) + testkit::Byte(0) + testkit::Le32(Script::kInviter));

  // The second one is accepted.
  Invite();
  ASSERT_TRUE(StepUntil([] { return AskJoinOrgForm != nullptr; })) << world.ErrorLog();
  Press(AskJoinOrgForm->AcceptButton);
  ASSERT_TRUE(StepUntil([&] { return accounts.Organisations.AnswerRequests.size() == 2; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Organisations.AnswerRequests[1], testkit::Byte(0x4F) + testkit::Byte(1) + testkit::Le32(Script::kInviter));

  // The online members: twelve, two pages.
  world.Advance(1001);
  CommandForm->ExecuteCommand(kListCommand);
  ASSERT_TRUE(StepUntil([] { return OrgManOnLine != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Organisations.MemberListRequests, 1);
  ASSERT_EQ(OrgManOnLine->Names.size(), Script::kMemberCount);
  EXPECT_EQ(OrgManOnLine->PageCount, 2);
  EXPECT_TRUE(OrgManOnLine->NextButton->Visible);
  // Row 1 is the own character: the list stays.
  ASSERT_EQ(OrgManOnLine->Names[0], "侠客");
  ClickRow(1);
  ASSERT_NE(OrgManOnLine, nullptr);
  ASSERT_EQ(OrgManOnLine->Names[3], "林月如");
  ClickRow(4);
  EXPECT_EQ(OrgManOnLine, nullptr);
  EXPECT_EQ(ControlForm->WhisperTargetId, kWhisperedId);
  world.TickAfter(100);
  EXPECT_EQ(world.Stage().FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace org_invitation_loopback_test
