// The wedding's gifts and guests over the loopback: "#gifts" opens the
// change window with the two gifts set, one is given back and the change
// goes to the server; the invitations are mailed to the friends list and
// the results list shows who received one; "#card" opens the invitation
// card with the host, the slot's double-hours and the gift kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/Tqo_GameSet.h"
#include "testkit/WeddingGuestScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/family/TDru_RcvInvit.h"
#include "windows/family/TDru_ReadInvit.h"
#include "windows/family/TDru_SendInvitation.h"
#include "windows/family/TDru_WedGift.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/role/Tqo_Role.h"
#include "world/items/ItemTable.h"

namespace wedding_guests_demo_test {

using Script = testkit::WeddingGuestScript;
using WeddingGuestsDemo = session_test::LoopbackDemo;

constexpr int32_t kInvitationCommand = 8009;  // the panel code of command 8014

TEST_F(WeddingGuestsDemo, GiftsChangedInvitationsMailedToTheFriendsAndTheCardRead) {
  world.Data().Write("prlfile/keep", "");
  // The sample item table holds the two gifts.
  testkit::WriteStartupTables(world.Data().Path());
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && !MenuHandler->ModalOn; }))
      << world.ErrorLog();

  // The gifts set at the booking, changed: the second given back.
  Chat("#gifts");
  ASSERT_TRUE(StepUntil([] { return Dru_WedGift != nullptr; })) << world.ErrorLog();
  TDru_WedGift& gifts = *Dru_WedGift;
  EXPECT_EQ(gifts.Kind, 2);
  ASSERT_TRUE(gifts.GiftSlots[0]->HoldsItem());
  ASSERT_TRUE(gifts.GiftSlots[1]->HoldsItem());
  EXPECT_EQ(gifts.GiftSlots[0]->Gift.ItemId, Script::kFirstGift.id);
  gifts.ReturnGift(gifts.GiftSlots[1]->Gift, gifts.GiftSlots[1]->SourcePage);
  gifts.GiftSlots[1]->Gift = {};
  gifts.ConfirmButton();
  EXPECT_EQ(Dru_WedGift, nullptr);
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("设定抽奖礼品成功"); })) << world.ErrorLog();
  ASSERT_EQ(accounts.WeddingGuests.ChangedGifts.size(), 1u);
  EXPECT_EQ(accounts.WeddingGuests.ChangedGifts[0][0], Script::kFirstGift);
  EXPECT_EQ(accounts.WeddingGuests.ChangedGifts[0][1], testkit::WeddingGift{});

  // The invitations the booking gave (three cards in the third bag) mailed
  // to the friends: two scripted players receive one, a stranger does not.
  for (size_t i = 0; i < 3; ++i) Role->Bags[3].Slots[i].ItemId = TDru_SendInvitation::kInvitationCard;
  Role->Bags[3].Length = 3;
  GameSet->FriendNames = {"赵灵儿", "无名氏", "林月如"};
  world.Advance(1001);
  CommandForm->ExecuteCommand(kInvitationCommand);
  ASSERT_NE(Dru_SendInvitation, nullptr);
  Dru_SendInvitation->MailFriends();
  ASSERT_TRUE(StepUntil([] { return Dru_RcvInvit && Dru_RcvInvit->RowCount == 3; })) << world.ErrorLog();
  EXPECT_EQ(Dru_RcvInvit->Names, (std::vector<std::string>{"赵灵儿", "林月如", "无名氏"}));
  EXPECT_EQ(Dru_RcvInvit->Results, (std::vector<std::string>{"成功", "成功", "失败"}));
  EXPECT_EQ(accounts.WeddingGuests.Invited, (std::vector<std::string>{"赵灵儿", "无名氏", "林月如"}));
  Dru_RcvInvit->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_RcvInvit == nullptr && !MenuHandler->ModalOn; }));

  // The guest's card: slot 3 of the day, the gift kept.
  Chat("#card");
  ASSERT_TRUE(StepUntil([] { return Dru_ReadInvit != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_ReadInvit->HostName, Script::kHostName);
  EXPECT_EQ(Dru_ReadInvit->FirstShichen, "酉");
  EXPECT_EQ(Dru_ReadInvit->LastShichen, "亥");
  EXPECT_EQ(Dru_ReadInvit->GiftNames[1], "");
  testing_support::ClickAt(Dru_ReadInvit->Left + 10, Dru_ReadInvit->Top + 10);
  ASSERT_TRUE(StepUntil([] { return Dru_ReadInvit == nullptr && !MenuHandler->ModalOn; }));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace wedding_guests_demo_test
