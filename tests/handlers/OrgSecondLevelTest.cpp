// Opcode 133, the dissolution of an organisation, and the merger messages
// of opcode 173: the invitation under the merge switch, the answers through
// the yes/no dialog and the masked password input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "handlers/FeatureMessages.h"
#include "handlers/organisations/OrgSecondLevel.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "support/TextInputSteps.h"
#include "testkit/LittleEndian.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace org_second_level_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kLeaderId = 6000, kMemberId = 6001;
constexpr uint16_t kGuild = 41, kOther = 42;
constexpr int kMergeSwitch = 14;

class OrgSecondLevel : public command_test::CommandWorld {
 protected:
  OrgSecondLevel() {
    AddMan(kLeaderId, 300, 300, "Lee");
    AddMan(kMemberId, 320, 300, "Mo");
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    if (!OrgManager) CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
    if (!TextInputForm) CreateGlobal(ProgramLifetime(), TextInputForm, "TextInputForm");
    OrgManager->OrgAt(OrgManager->AddOrg(kGuild))->Name = "Tigers";
    OrgManager->OrgAt(OrgManager->AddOrg(kOther))->Name = "Hawks";
    DirectoryPlayer(kLeaderId)->OrgId = kGuild;
    DirectoryPlayer(kMemberId)->OrgId = kOther;
  }
  static std::string Invitation(int32_t leader) { return Byte(11) + Le16(30) + Le32(static_cast<uint32_t>(leader)) + "Hawks"; }
};

TEST_F(OrgSecondLevel, ADissolutionRemovesTheOrganisationAndItsMembership) {
  OnOrgDissolved(Le32(kLeaderId) + Le16(kGuild) + "Tigers");
  EXPECT_EQ(OrgManager->OrgOfId(kGuild), nullptr);
  EXPECT_NE(OrgManager->OrgOfId(kOther), nullptr);
  EXPECT_EQ(DirectoryPlayer(kLeaderId)->OrgId, 0);
  EXPECT_EQ(DirectoryPlayer(kMemberId)->OrgId, kOther);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Lee解散了Tigers组织"});
  // Not in the table, by a player the directory does not hold: the
  // membership is still cleared and the notice shown.
  OnOrgDissolved(Le32(7777) + Le16(kOther) + "Hawks");
  EXPECT_EQ(DirectoryPlayer(kMemberId)->OrgId, 0);
  OnOrgDissolved(Le32(7777) + Le16(kOther) + "Hawks");
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"解散了Hawks组织", "解散了Hawks组织"}));
}

TEST_F(OrgSecondLevel, AnInvitationWithTheSwitchOffShowsNothing) {
  Session->OrgMergeLeader = 123;
  GameSet->OptionSwitches[kMergeSwitch - 1] = 0;
  OnOrgMerge(Invitation(kLeaderId));
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_EQ(Session->OrgMergeLeader, 123);
}

TEST_F(OrgSecondLevel, RefusingThePasswordAfterAYesSendsTypeSix) {
  GameSet->OptionSwitches[kMergeSwitch - 1] = 1;
  OnOrgMerge(Invitation(kLeaderId));
  EXPECT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(Session->OrgMergeLeader, kLeaderId);
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, false, "secret");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[4F 06] + uint32 6000")});
  // A yes and a password accepts with it.
  OnOrgMerge(Invitation(kLeaderId));
  OKCancelForm->Confirm();
  testing_support::AnswerTextInput(*TextInputForm, true, "pw");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[4F 05] + uint32 6000 + text \"pw\"")});
}

TEST_F(OrgSecondLevel, AMergeMovesTheAbsorbedMembers) {
  OnOrgMerge(Byte(17) + Le16(kGuild) + Le16(kOther));
  EXPECT_EQ(OrgManager->OrgOfId(kOther), nullptr);
  EXPECT_EQ(DirectoryPlayer(kMemberId)->OrgId, kGuild);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Tigers组织合并了Hawks组织"});
}

}  // namespace org_second_level_test
