// The wedding message 174 through the receive dispatcher: the booking and
// its price, the proposal, divorce questions and outcomes, the partner
// names and the fireworks.
#include <gtest/gtest.h>

#include "FamilyWorld.h"
#include "core/Lifetime.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "ui/StageWindows.h"
#include "windows/FamilyWindows.h"
#include "windows/family/TDru_AskMarry.h"
#include "windows/family/TDru_BookWedding.h"
#include "windows/family/TDru_WedGift.h"
#include "session/TGameSession.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

using namespace family_test;

namespace {

class WeddingMessages : public FamilyWorld {
 protected:
  void Wedding(uint8_t sub, const std::string& body) { Send(174, B(sub) + body); }
  // A calendar from date code 36000 with (slot, name) bookings, no gifts.
  static std::string Calendar(std::initializer_list<std::pair<int, std::string>> bookings) {
    std::string out = Le32(36000);
    for (const auto& [slot, name] : bookings)
      out += B(slot) + Le32(36000) + B(static_cast<int>(name.size())) + name + std::string(16 - name.size(), '\0') +
             std::string(15, '\0');
    return out;
  }
};

TEST_F(WeddingMessages, ABookingCostsOnceAndOpensTheGiftWindow) {
  Role->Money = 10000;
  Wedding(2, Le16(0));
  EXPECT_EQ(Notices(), Lines{"预约失败"});
  Wedding(2, Le16(1));
  EXPECT_EQ(Notices(), (Lines{"预约成功", "请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)"}));
  EXPECT_EQ(Role->Money, 8000u);
  ASSERT_TRUE(WindowOpen(Dru_WedGift));
  EXPECT_EQ(Dru_WedGift->Kind, 1);
  // While the gift window is open only the success is told.
  Wedding(2, Le16(1));
  EXPECT_EQ(Notices(), Lines{"预约成功"});
  EXPECT_EQ(Role->Money, 8000u);
  // A calendar that holds the own booking sets the flag: no price either.
  FreeGlobal(&Dru_WedGift);
  Wedding(1, Calendar({{9, "own"}}));
  ASSERT_TRUE(WindowOpen(Dru_BookWedding));
  EXPECT_EQ(CommandForm->WeddingBookingFlag, 1);
  Wedding(2, Le16(1));
  EXPECT_EQ(Notices(), Lines{"预约成功"});
  EXPECT_EQ(Role->Money, 8000u);
  // A calendar without it clears the flag: the next booking costs again.
  FreeGlobal(&Dru_BookWedding);
  Wedding(1, Calendar({{9, "Mei"}}));
  EXPECT_EQ(CommandForm->WeddingBookingFlag, 0);
  Wedding(2, Le16(1));
  EXPECT_EQ(Role->Money, 6000u);
  ASSERT_TRUE(WindowOpen(Dru_WedGift));
  FreeGlobal(&Dru_WedGift);
  // Less money than the price leaves 0.
  Role->Money = 1500;
  Wedding(2, Le16(1));
  EXPECT_EQ(Role->Money, 0u);
}

TEST_F(WeddingMessages, AProposalFromAStrangerOpensTheWindowWithoutText) {
  Wedding(5, Le32(6001));
  ASSERT_TRUE(WindowOpen(Dru_AskMarry));
  EXPECT_EQ(Dru_AskMarry->ProposerId, 6001);
  EXPECT_EQ(Dru_AskMarry->Text, "");
  FreeGlobal(&Dru_AskMarry);
  KnowPlayer(6001, "Mei");
  Wedding(5, Le32(6001));
  EXPECT_EQ(Dru_AskMarry->Text, "own，你愿意和Mei白头偕老，不离不弃，携手共渡一辈子吗？");
}

TEST_F(WeddingMessages, ASecondProposalWhileTheWindowIsOpenIsDropped) {
  KnowPlayer(6001, "Mei");
  KnowPlayer(6002, "Lan");
  Wedding(5, Le32(6001));
  ASSERT_TRUE(WindowOpen(Dru_AskMarry));
  TDru_AskMarry* first = Dru_AskMarry;
  Wedding(5, Le32(6002));
  EXPECT_EQ(Dru_AskMarry, first);
  EXPECT_EQ(Dru_AskMarry->ProposerId, 6001);
  EXPECT_EQ(Dru_AskMarry->Text, "own，你愿意和Mei白头偕老，不离不弃，携手共渡一辈子吗？");
  world.TakeQueued();
  Dru_AskMarry->Accept();
  EXPECT_EQ(world.TakeQueuedHex(), Lines{"8A 07 71 17 00 00 01"});
  EXPECT_EQ(Dru_AskMarry, nullptr);
}

TEST_F(WeddingMessages, AStrangersProposalIsAnsweredWithItsIdAndAMarriedCharacterSendsNothing) {
  Wedding(5, Le32(6009));  // not in the players directory
  ASSERT_TRUE(WindowOpen(Dru_AskMarry));
  EXPECT_EQ(Dru_AskMarry->Text, "");
  world.TakeQueued();
  Dru_AskMarry->Accept();
  EXPECT_EQ(world.TakeQueuedHex(), Lines{"8A 07 79 17 00 00 01"});
  Role->SpouseName = "Mei";
  Wedding(5, Le32(6009));
  ASSERT_TRUE(WindowOpen(Dru_AskMarry));
  Dru_AskMarry->Accept();
  EXPECT_EQ(Notices(), Lines{"你已婚"});
  EXPECT_EQ(Dru_AskMarry, nullptr);
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(WeddingMessages, ACalendarOpensOnceAndOneWithoutItsBaseDateOpensNothing) {
  Wedding(1, Le16(7));  // cut inside the base date
  EXPECT_EQ(Dru_BookWedding, nullptr);
  Wedding(16, Calendar({{3, "Mei"}}));
  ASSERT_TRUE(WindowOpen(Dru_BookWedding));
  EXPECT_EQ(Dru_BookWedding->Mode, TDru_BookWedding::kViewingMode);
  EXPECT_EQ(Dru_BookWedding->CellName[0][2], "Mei");
  // A second calendar while one is shown is dropped.
  Wedding(1, Calendar({{4, "Bo"}}));
  EXPECT_EQ(Dru_BookWedding->Mode, TDru_BookWedding::kViewingMode);
  EXPECT_EQ(Dru_BookWedding->CellName[0][3], "");
}

TEST_F(WeddingMessages, DivorceOutcomesClearTheMarriedFlagBeforeTheNames) {
  Role->Married = 1;
  KnowPlayer(6001, "Mei");
  Wedding(12, Le32(kOwnId) + Le32(6002) + B(1));  // 6002 unknown
  EXPECT_EQ(Role->Married, 0);
  EXPECT_TRUE(Notices().empty());
  Role->Married = 1;
  Wedding(12, Le32(kOwnId) + Le32(6001) + B(2));
  EXPECT_EQ(Role->Married, 1);
  EXPECT_EQ(Notices(), Lines{"不同意离婚"});
  Wedding(12, Le32(kOwnId) + Le32(6001) + B(1));
  EXPECT_EQ(Notices(), Lines{"own与Mei同意离婚"});
  Wedding(12, Le32(0xFFFFFFFF) + Le32(6001) + B(1));  // a negative id ends it
  EXPECT_TRUE(Notices().empty());
  // The divorce question answers with the spouse's id.
  Wedding(11, Le32(6001));
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "Mei提出离婚的要求，你答应吗？");
  EXPECT_EQ(OKCancelForm->IntTag, 6001);
}

TEST_F(WeddingMessages, PartnerNamesAreCutOnCharactersAndBlanksClearTheIds) {
  Role->SpouseId = 6001;
  Role->Attr81 = 6002;
  Wedding(14, "abcdefghijklmno门x");  // 15 bytes, then a double-byte character
  EXPECT_EQ(Role->SpouseName, "abcdefghijklmno");
  EXPECT_EQ(Role->SpouseId, 6001);
  Wedding(14, "   ");
  EXPECT_EQ(Role->SpouseId, 0);
  Wedding(15, "Lan");
  EXPECT_EQ(Role->SecondPartnerName, "Lan");
  Wedding(15, "");
  EXPECT_EQ(Role->Attr81, 0);
}

TEST_F(WeddingMessages, TheAnnouncementAndTheShowLightTheMap) {
  KnowPlayer(6001, "Mei");
  KnowPlayer(6002, "Bo");
  Wedding(6, Le32(6001) + Le32(6002));
  EXPECT_EQ(Notices(), Lines{"恭喜Mei与Bo结婚"});
  EXPECT_EQ(MapCtrl->FireworksActive, 1);
  EXPECT_EQ(MapCtrl->WeddingFireworkPending, 1);
  MapCtrl->FireworksActive = 0;
  Wedding(13, "");
  EXPECT_EQ(MapCtrl->FireworksActive, 1);
  EXPECT_EQ(MapCtrl->FireworkCount, 65);
  Wedding(7, Le32(6001) + Le32(6002) + "too soon");
  EXPECT_EQ(Notices(), Lines{"Mei与Bo拒绝结成连理，too soon"});
}

// The loopback server marries two of its scripted players on the chat
// command "#wedding": the notice and the wedding fireworks.
TEST(WeddingEndToEnd, TheScriptedCoupleMarriesUnderFireworks) {
  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  world.LoginAtLoopback(port);
  ASSERT_TRUE(world.StepUntil([] { return Session != nullptr && MapCtrl != nullptr; }, 100));
  Session->SendWorldChat(ChatLinkBlock(), "#wedding");
  auto married = [] { return session_test::NoticeQueued("恭喜李逍遥与赵灵儿结婚"); };
  ASSERT_TRUE(world.StepUntil(married, 100));
  EXPECT_EQ(MapCtrl->FireworksActive, 1);
  EXPECT_EQ(accounts.Celebrations.WeddingsSent, 1);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace
