// The auction hall over the loopback: command 8002 enters it ([34]) and the
// server's offers [55] fill the four channels; a bid on channel 1 ([36])
// comes back as the new bid [58] into the channel; two herbs chosen in the
// selection window are put up on channel 2 ([35]) and the server's [56] 1
// names their channel; the own-items query ([94 13]) is answered by [181]
// 32 with their place; the close box leaves the hall ([24 02]).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/AuctionScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/trade/LBW_SellsSelectObjForm.h"
#include "windows/trade/TDru_MySellPop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace auction_loopback_test {

using Script = testkit::AuctionScript;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

struct AuctionLoopback : ::testing::Test {
  AuctionLoopback() { ChatAllowed = PublicChatAllowed = 1; }
  ~AuctionLoopback() override { ChatAllowed = PublicChatAllowed = 0; }

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100, [] {}); }
  // The requests of this opcode (and sub-code, when given) the server read.
  std::vector<std::string> Taken(uint8_t opcode, int sub = -1) const {
    std::vector<std::string> out;
    for (const testkit::ClientRequest& r : server.Requests)
      if (r.Opcode() == opcode && (sub < 0 || (r.request.size() > 1 && static_cast<uint8_t>(r.request[1]) == sub)))
        out.push_back(r.request);
    return out;
  }
  static int32_t Held() {
    int32_t n = 0;
    for (const TBagSlot& s : Role->Bags[3].Slots)
      if (s.ItemId == Script::kHerb && (s.State & 0x7F) == Tqo_Role::kAuction) ++n;
    return n;
  }
  static bool Noticed(const std::string& text) {
    for (const TNoteNotice& n : NoteLog->Notices)
      if (n.Text == text) return true;
    return false;
  }

  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(AuctionLoopback, BidsAndPutsUpAnItemThenLeaves) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Role->AddItem(Script::kHerb, 0, 0, 200));

  // Entering: the four offers fill the channels.
  CommandForm->ExecuteCommand(8002);
  ASSERT_NE(SellsHandle, nullptr);
  ASSERT_NE(SellsMainForm, nullptr);
  ASSERT_TRUE(StepUntil([] { return SellsHandle->Channels[3].ItemId == Script::kSword; })) << world.ErrorLog();
  EXPECT_EQ(Taken(Script::kEnter), std::vector<std::string>{Byte(0x34)});
  EXPECT_EQ(accounts.Auctions.Entries, 1);
  for (size_t c = 0; c < 4; ++c) {
    const Script::Offer& o = Script::kOffers[c];
    const TAuctionChannel& ch = SellsHandle->Channels[c];
    EXPECT_EQ(ch.ItemId, o.Item) << c;
    EXPECT_EQ(ch.Count, o.Count) << c;
    EXPECT_EQ(ch.State, o.Base) << c;
    EXPECT_EQ(ch.Price, o.Price) << c;
    for (size_t e = 0; e < ch.Extras.size(); ++e)
      EXPECT_EQ(ch.Extras[e].ItemId, e < o.Queued.size() ? o.Queued[e] : 0) << c << " " << e;
  }
  EXPECT_EQ(SellsHandle->Channels[0].Name, "木剑");
  EXPECT_EQ(SellsHandle->Channels[0].Extras[1].Name, "止血草");
  EXPECT_EQ(SellsHandle->Channels[1].Name, "止血草");

  // A bid on channel 1 goes to the server and comes back as its new price.
  SellsMainForm->BidClick(0);
  ASSERT_TRUE(TextInputForm && TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "1200");
  ASSERT_TRUE(StepUntil([] { return SellsHandle->Channels[0].Price == 1200; })) << world.ErrorLog();
  ASSERT_EQ(Taken(Script::kBid).size(), 1u);
  EXPECT_EQ(Taken(Script::kBid)[0].substr(0, 6), Byte(0x36) + Byte(1) + Le32(1200));
  ASSERT_EQ(accounts.Auctions.Bids.size(), 1u);
  EXPECT_EQ(accounts.Auctions.Bids[0].Channel, 1);
  EXPECT_EQ(SellsHandle->Channels[0].State, 0);  // the new bid clears the base byte
  EXPECT_EQ(SellsHandle->Channels[1].Price, 300u);

  // Putting two herbs up on channel 2.
  SellsMainForm->PutUpClick(1);
  ASSERT_NE(SellsSelectObjForm, nullptr);
  int32_t slot = 0;
  while (slot < Role->Bags[3].Length && Role->Bags[3].Slots[static_cast<size_t>(slot)].ItemId != Script::kHerb) ++slot;
  ASSERT_LT(slot, Role->Bags[3].Length);
  SellsSelectObjForm->AskCount(3, slot);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  EXPECT_EQ(Held(), 2);
  SellsSelectObjForm->AskPrice();
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "5000");
  ASSERT_TRUE(StepUntil([] { return Noticed("您的止血草已经列入第2拍卖频道"); })) << world.ErrorLog();
  ASSERT_EQ(Taken(Script::kPutUp).size(), 1u);
  EXPECT_EQ(Taken(Script::kPutUp)[0].substr(0, 12),
            Byte(0x35) + Byte(2) + Le16(Script::kHerb) + Le16(0) + Byte(200) + Byte(2) + Le32(5000));
  ASSERT_EQ(accounts.Auctions.PutUps.size(), 1u);
  EXPECT_EQ(accounts.Auctions.PutUps[0].Count, 2);
  EXPECT_EQ(Held(), 2);  // held until the sale result

  // The own-items query names the herbs' place on channel 2.
  SellsMainForm->QueryClick(LBW_SellsMainForm::kQueryLeft + 1, LBW_SellsMainForm::kQueryTop + 1);
  ASSERT_TRUE(StepUntil([] { return SellsMainForm->QueuePanelShown; })) << world.ErrorLog();
  EXPECT_EQ(Taken(Script::kQueryFamily, Script::kQuery), std::vector<std::string>{Byte(0x94) + Byte(0x13)});
  ASSERT_EQ(SellsMainForm->Queues[1].size(), 1u);
  EXPECT_EQ(SellsMainForm->Queues[1][0].Name, "止血草");
  EXPECT_EQ(SellsMainForm->Queues[1][0].Position, 2);
  EXPECT_TRUE(SellsMainForm->Queues[0].empty());
  EXPECT_NE(MySellPop, nullptr);

  // Leaving.
  SellsMainForm->Close();
  EXPECT_EQ(SellsHandle, nullptr);
  ASSERT_TRUE(StepUntil([&] { return accounts.Auctions.Leaves == 1; })) << world.ErrorLog();
  EXPECT_EQ(Taken(0x24, 0x02), std::vector<std::string>{Byte(0x24) + Byte(0x02)});
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace auction_loopback_test
