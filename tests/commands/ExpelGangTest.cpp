// The gang officer's expel window: the order of its checks on the typed
// name, the requests it sends, the member-list link and its opening by the
// command panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "platform/Input.h"
#include "windows/organisations/TRov_ExpelGang.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using namespace command_test;

namespace {

constexpr uint16_t kGang = 12, kOtherGang = 13;
constexpr int32_t kLeaderId = 6001, kOfficerId = 6002, kMemberId = 6003, kStrangerId = 6004;

class ExpelGang : public CommandWorld {
 protected:
  ExpelGang() {
    SetPlayerName(*Own().Player, "Me");
    OrgManager->AddOrg(kGang);
    Tqo_Organization& org = *OrgManager->OrgOfId(kGang);
    org.Places[0] = {kLeaderId, 1};
    org.Places[5] = {kOwnId, 3};
    org.Places[14] = {kOfficerId, 4};
    Role->SetOrgId(kGang);
    Own().Player->OrgId = kGang;
    Known(kLeaderId, "Boss", kGang);
    Known(kOfficerId, "Hand", kGang);
    Known(kMemberId, "Lowly", kGang);
    Known(kStrangerId, "Away", kOtherGang);
  }
  static void Known(int32_t id, const std::string& name, uint16_t gang) {
    const int32_t index = PlayerManager->AddPlayer(id);
    Tqo_Player& p = *PlayerManager->PlayerAt(index);
    SetPlayerName(p, name);
    p.OrgId = gang;
  }
  static TRov_ExpelGang& Open() {
    if (!Rov_ExpelGang) CreateGlobalWindow(Rov_ExpelGang, "Rov_ExpelGang", false);
    Rov_ExpelGang->Show();
    return *Rov_ExpelGang;
  }
  // Types the name and presses OK.
  static void ExpelName(const std::string& name) {
    TRov_ExpelGang& w = Open();
    w.NameEditor->SetText(name);
    w.Expel();
  }
};

TEST_F(ExpelGang, OfficeHoldersAreRefusedAndTheWindowKeepsTheName) {
  for (const char* name : {"Boss", "Hand", "BOSS"}) {
    SCOPED_TRACE(name);
    ExpelName(name);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人不是帮众"});
    EXPECT_TRUE(TakeRequests().empty());
    ASSERT_NE(Rov_ExpelGang, nullptr);
    EXPECT_EQ(Rov_ExpelGang->NameEditor->Text, name);
    EXPECT_EQ(MenuHandler->ModalWindow, Rov_ExpelGang);
  }
}

TEST_F(ExpelGang, APlayerOfAnotherGangIsRefused) {
  ExpelName("away");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人不是帮内人"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_NE(Rov_ExpelGang, nullptr);
}

TEST_F(ExpelGang, AnUnknownPlayerIsExpelledByNameAndTheNameKeptForTheAnswer) {
  SceneCtrl->PendingName = "old";
  ExpelName("Nobody");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[50] + uint32 0 + text \"Nobody\"")});
  EXPECT_EQ(SceneCtrl->PendingName, "Nobody");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Rov_ExpelGang, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
}

TEST_F(ExpelGang, AMemberIsExpelledByIdWithAnyLetterCase) {
  SceneCtrl->PendingName = "kept";
  ExpelName("lOWLY");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[50] + uint32 6003")});
  EXPECT_EQ(SceneCtrl->PendingName, "kept");
  EXPECT_EQ(Rov_ExpelGang, nullptr);
  Frame();
}

TEST_F(ExpelGang, AnEmptyNameOnlyCloses) {
  ExpelName("");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Rov_ExpelGang, nullptr);
  Frame();
}

TEST_F(ExpelGang, EnterInTheEditorExpels) {
  TRov_ExpelGang& w = Open();
  w.NameEditor->SetText("Lowly");
  uint16_t enter = platform::VK_RETURN;
  testing_support::ClickCentreOf(*w.NameEditor);
  ASSERT_EQ(MenuHandler->FocusWidget, w.NameEditor);
  MenuHandler->KeyDown(enter, 0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[50] + uint32 6003")});
  Frame();
}

TEST_F(ExpelGang, TheMemberLinkSetsTheFlagSendsTheListRequestAndCloses) {
  SceneCtrl->FeatureListPending = true;
  TRov_ExpelGang& w = Open();
  EXPECT_FALSE(SceneCtrl->FeatureListPending) << "the window starts with the flag cleared";
  // Just outside the link's rectangle nothing happens.
  testing_support::PressAt(TRov_ExpelGang::kLinkRight + 1, TRov_ExpelGang::kLinkTop + 5);
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_NE(Rov_ExpelGang, nullptr);
  testing_support::PressAt(TRov_ExpelGang::kLinkLeft + 10, TRov_ExpelGang::kLinkBottom);
  EXPECT_TRUE(SceneCtrl->FeatureListPending);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[4F 07]")});
  EXPECT_EQ(Rov_ExpelGang, nullptr);
  Frame();
}

TEST_F(ExpelGang, CancelClosesWithoutSending) {
  TRov_ExpelGang& w = Open();
  w.NameEditor->SetText("Lowly");
  w.Close();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Rov_ExpelGang, nullptr);
  Frame();
}

TEST_F(ExpelGang, CommandFiveThousandFourteenOpensTheWindowForAnOfficer) {
  Wait(1001);
  CommandForm->ExecuteCommand(5014);
  ASSERT_NE(Rov_ExpelGang, nullptr);
  EXPECT_TRUE(Rov_ExpelGang->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, Rov_ExpelGang);
  EXPECT_EQ(MenuHandler->FocusWidget, Rov_ExpelGang->NameEditor);
  Rov_ExpelGang->Close();
  Frame();
}

TEST_F(ExpelGang, ThePaintDrawsTheLinkWithoutInput) {
  Open();
  MoveTo(TRov_ExpelGang::kLinkLeft + 5, TRov_ExpelGang::kLinkTop + 5);
  Frame();
  EXPECT_GT(LitPixels(TRov_ExpelGang::kLinkLeft, TRov_ExpelGang::kLinkTop, 192, 12), 0);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
