// The auction's batch over the game stage: the refusal tests of a chosen
// unit, the count limit, taking a unit back, the price answer with its
// put-up request (channel 1..4), the bid's threshold, closing with held
// units, and the own-queue update when a channel's current item changes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "handlers/services/ServiceMessages.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsItemImage.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/trade/LBW_SellsSelectObjForm.h"
#include "windows/trade/TDru_MySellPop.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace auction_batch_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kHerb = 30001;    // bag 3
constexpr uint16_t kPill = 30002;    // bag 3
constexpr uint16_t kBound = 30003;   // bag 3, transfer class 4
constexpr uint16_t kQuest = 47040;   // bag 3, never shown
constexpr uint16_t kSword = 1001;    // bag 1
constexpr uint16_t kCursed = 1002;   // bag 1, negative price

class AuctionBatch : public ::testing::Test {
 protected:
  AuctionBatch() {
    testkit::WriteStartupTables(world.Data().Path());
    world.Data().Write("Dat\\Item4.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kHerb, "草药", 20) +
                                              testkit::ItemFileRecord(kPill, "药丸", 20) +
                                              testkit::ItemFileRecord(kBound, "信物", 20) +
                                              testkit::ItemFileRecord(kQuest, "任务物", 20) +
                                              testkit::ItemFileRecord(kSword, "长剑", 2) +
                                              testkit::ItemFileRecord(kCursed, "邪剑", 2, -5));
    LoadItemTable(0);
    BuildItemIdIndex();
    ItemTable[ItemIndexOf(kBound)].Bytes[TItemRecord::kTransferClass] = 4;
    world.EnterGame();
    NoteLog->Notices.clear();
    world.TakeQueued();
    CreateGlobal(StageLifetime(), SellsHandle, "SellsHandle");
    CreateGlobalWindow(SellsMainForm, "SellsMainForm", false);
  }
  ~AuctionBatch() override {
    FreeGlobal(&SellsSelectObjForm);
    FreeGlobal(&MySellPop);
    FreeGlobal(&SellsHandle);
    FreeGlobal(&SellsMainForm);
  }

  void Hold(uint16_t id, int n = 1, uint8_t key = 200) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Role->AddItem(id, 0, 0, key));
  }
  int32_t Held(int32_t bag) const {
    int32_t n = 0;
    for (const TBagSlot& s : Role->Bags[static_cast<size_t>(bag)].Slots)
      if (s.ItemId != 0 && (s.State & 0x7F) == Tqo_Role::kAuction) ++n;
    return n;
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const TNoteNotice& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
  std::vector<std::string> Heads(size_t bytes) {
    std::vector<std::string> out;
    for (const std::string& r : world.TakeQueued()) out.push_back(r.substr(0, bytes));
    return out;
  }

  SessionWorld world;
};

TEST_F(AuctionBatch, ThirtyEqualUnitsOfferAtMostTheFreeEntries) {
  Hold(kHerb, 30);
  EXPECT_EQ(SellsHandle->CountLimit(3, 0), 24);
  SellsHandle->AddCountToBatch(3, 0, 5);
  EXPECT_EQ(SellsHandle->BatchCount, 5);
  EXPECT_EQ(Held(3), 5);
  // The held slots are no longer collected; the free entries bound it.
  EXPECT_EQ(SellsHandle->CountLimit(3, 0), 19);
  SellsHandle->AddCountToBatch(3, 0, 100);
  EXPECT_EQ(SellsHandle->BatchCount, 24);
  EXPECT_EQ(Held(3), 24);
  EXPECT_EQ(SellsHandle->CountLimit(3, 0), 0);
  EXPECT_FALSE(SellsHandle->AddSlotToBatch(3, 29));
  EXPECT_EQ(Held(3), 24);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(AuctionBatch, RefusedUnitsNameTheirReason) {
  Hold(kHerb);
  Hold(kPill);
  Hold(kBound);
  Hold(kQuest);
  Hold(kSword);
  Hold(kCursed);
  ASSERT_TRUE(SellsHandle->AddSlotToBatch(3, 0));
  struct Case {
    int32_t bag, slot;
    std::vector<std::string> notices;
  } const cases[] = {
      {3, 1, {"同一批之拍卖物品必须完全相同"}},
      {3, 2, {"此物品不可拍卖"}},
      {3, 3, {}},  // a quest item is never shown, so never chosen
      {1, 1, {}},  // a negative price is refused silently, before the batch test
      {3, 0, {}},  // already held
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bag) + "/" + std::to_string(c.slot));
    EXPECT_FALSE(SellsHandle->AddSlotToBatch(c.bag, c.slot));
    EXPECT_EQ(Notices(), c.notices);
  }
  EXPECT_FALSE(LBW_SellsHandle::SlotAuctionable(3, 3));
  EXPECT_FALSE(LBW_SellsHandle::SlotAuctionable(9, 0));
  EXPECT_FALSE(LBW_SellsHandle::SlotAuctionable(3, -1));
  EXPECT_EQ(SellsHandle->BatchCount, 1);
  EXPECT_EQ(Held(3), 1);
}

TEST_F(AuctionBatch, TakingAUnitBackReleasesExactlyOneHeldSlot) {
  Hold(kHerb, 3);
  Hold(kHerb, 1, 100);  // same id, another key: never released for the others
  Role->Bags[3].Slots[3].State = Tqo_Role::kAuction;
  SellsHandle->AddCountToBatch(3, 0, 3);
  ASSERT_EQ(Held(3), 4);
  SellsHandle->TakeOutOfBatch(1);
  EXPECT_EQ(SellsHandle->BatchCount, 2);
  EXPECT_EQ(Held(3), 3);
  EXPECT_EQ(Role->Bags[3].Slots[3].State, Tqo_Role::kAuction);
  SellsHandle->TakeOutOfBatch(1);  // a free entry: nothing
  SellsHandle->TakeOutOfBatch(99);
  EXPECT_EQ(Held(3), 3);
}

TEST_F(AuctionBatch, ThePriceSendsTheBatchOnChannelOneToFour) {
  Hold(kHerb, 4);
  SellsHandle->CurrentChannel = 2;
  SellsHandle->AddCountToBatch(3, 0, 4);
  SellsHandle->PutUp(11999999);
  EXPECT_EQ(Heads(12), (std::vector<std::string>{Byte(0x35) + Byte(3) + Le16(kHerb) + Le16(0) + Byte(200) + Byte(4) +
                                                  Le32(11999999)}));
  EXPECT_EQ(SellsHandle->BatchCount, 0);
  EXPECT_EQ(SellsHandle->LastItem.Count, 4);
  EXPECT_EQ(Held(3), 4);  // the held slots wait for the sale result
  // An empty batch sends nothing.
  SellsHandle->PutUp(500);
  EXPECT_TRUE(Heads(12).empty());
}

TEST_F(AuctionBatch, APriceOutOfRangeReleasesTheBatch) {
  Hold(kHerb, 2);
  for (int32_t price : {12000000, 0, -3}) {
    SCOPED_TRACE(price);
    SellsHandle->AddCountToBatch(3, 0, 2);
    ASSERT_EQ(Held(3), 2);
    SellsHandle->PutUp(price);
    EXPECT_EQ(Notices(), std::vector<std::string>{"数目不能太大或零"});
    EXPECT_EQ(Held(3), 0);
    EXPECT_EQ(SellsHandle->BatchCount, 0);
    EXPECT_TRUE(Heads(12).empty());
  }
}

TEST_F(AuctionBatch, ABidMustExceedTheBaseByMoreThanAHundred) {
  SellsHandle->Channels[1].State = 200;
  SellsHandle->CurrentChannel = 1;
  SellsHandle->Bid(300);
  EXPECT_EQ(Notices(), std::vector<std::string>{"您的喊价太低了"});
  EXPECT_TRUE(Heads(6).empty());
  SellsHandle->Bid(301);
  EXPECT_EQ(Heads(6), (std::vector<std::string>{Byte(0x36) + Byte(2) + Le32(301)}));
}

TEST_F(AuctionBatch, ClosingWithAFilledBatchFreesEveryHeldSlot) {
  Hold(kHerb, 6);
  SellsHandle->AddCountToBatch(3, 0, 6);
  ASSERT_EQ(Held(3), 6);
  FreeGlobal(&SellsHandle);
  EXPECT_EQ(Held(3), 0);
}

TEST_F(AuctionBatch, TheOwnQueueMovesUpWhenTheCurrentItemChanges) {
  TAuctionChannel& ch = SellsHandle->Channels[0];
  const char* queued[] = {"草药", "长剑", "长剑", "药丸", ""};
  for (size_t i = 0; i < 5; ++i) ch.Extras[i].Name = queued[i];
  SellsMainForm->QueueInUse[0] = true;
  SellsMainForm->Queues[0] = {{"长剑", 3}, {"草药", 2}, {"药丸", 6}, {"信物", 0}, {"信物", 5}};
  SellsMainForm->UpdateQueue(1, "");
  // Twice queued: p - 1; once at index 0: p - 1; once at index 3: 3; 0 leaves.
  const std::vector<TAuctionQueueEntry>& q = SellsMainForm->Queues[0];
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[0].Position, 2);
  EXPECT_EQ(q[1].Position, 1);
  EXPECT_EQ(q[2].Position, 3);
  EXPECT_EQ(q[3].Position, 4);
  // A channel without own lines is left alone.
  SellsMainForm->Queues[1] = {{"长剑", 3}};
  SellsMainForm->UpdateQueue(2, "");
  EXPECT_EQ(SellsMainForm->Queues[1][0].Position, 3);
}

TEST_F(AuctionBatch, EnteringAndLeavingTheHallSendTheirRequests) {
  FreeGlobal(&SellsHandle);
  FreeGlobal(&SellsMainForm);
  world.TakeQueued();
  LBW_SellsHandle::Create();
  ASSERT_NE(SellsHandle, nullptr);
  ASSERT_NE(SellsMainForm, nullptr);
  LBW_SellsHandle* first = SellsHandle;
  LBW_SellsHandle::Create();  // already open: nothing
  EXPECT_EQ(SellsHandle, first);
  EXPECT_EQ(Heads(1), (std::vector<std::string>{Byte(0x34)}));
  Hold(kHerb, 3);
  SellsHandle->AddCountToBatch(3, 0, 3);
  ASSERT_EQ(Held(3), 3);
  SellsMainForm->Close();
  EXPECT_EQ(SellsHandle, nullptr);
  EXPECT_EQ(Held(3), 0);
  EXPECT_EQ(Heads(2), (std::vector<std::string>{Byte(0x24) + Byte(0x02)}));
  RunDeferredFrees();
  EXPECT_EQ(SellsMainForm, nullptr);
}

TEST_F(AuctionBatch, TheOwnItemsQueryWaitsThreeSeconds) {
  SellsMainForm->QueryClick(112, 465);  // beside the text
  SellsMainForm->QueryClick(150, 477);
  EXPECT_TRUE(world.TakeQueued().empty());
  SellsMainForm->QueryClick(113, 460);
  EXPECT_EQ(world.TakeQueued().size(), 1u);
  world.Advance(3000);
  SellsMainForm->QueryClick(257, 476);
  EXPECT_TRUE(world.TakeQueued().empty());
  world.Advance(1);
  SellsMainForm->QueryClick(200, 470);
  EXPECT_EQ(world.TakeQueued().size(), 1u);
}

TEST_F(AuctionBatch, TheOwnQueueLinesCarryHeadersPerChannel) {
  SellsMainForm->Queues[1] = {{"长剑", 3}, {"草药", 1}};
  SellsMainForm->Queues[3] = {{"药丸", 12}};
  SellsMainForm->ShowOwnQueue();
  char header[64];
  std::snprintf(header, sizeof header, "%-21s%s", "第二频道", "顺位");
  char sword[64];
  std::snprintf(sword, sizeof sword, "%-22s%3d", "长剑", 3);
  ASSERT_EQ(SellsMainForm->PopLines.size(), 5u);
  EXPECT_EQ(SellsMainForm->PopLines[0], header);
  EXPECT_EQ(SellsMainForm->PopLines[1], sword);
  EXPECT_EQ(SellsMainForm->HeaderLine, (std::array<int32_t, 4>{-1, 0, -1, 3}));
  EXPECT_TRUE(SellsMainForm->QueueInUse[1]);
  EXPECT_FALSE(SellsMainForm->QueueInUse[0]);
  // A named own item going up gets place 1 and the lines follow.
  SellsMainForm->UpdateQueue(2, "长剑");
  std::snprintf(sword, sizeof sword, "%-22s%3d", "长剑", 1);
  EXPECT_EQ(SellsMainForm->PopLines[1], sword);
}

TEST_F(AuctionBatch, TheOwnItemsAnswerShowsTheQueueLines) {
  world.Stage().DispatchMessage(181, Byte(32) + Byte(2) + Le16(kSword) + Byte(3) + Byte(2) + Le16(kHerb) + Byte(0) +
                                         Byte(7) + Le16(kHerb) + Byte(1));
  EXPECT_TRUE(SellsMainForm->QueuePanelShown);
  ASSERT_EQ(SellsMainForm->PopLines.size(), 3u);
  EXPECT_EQ(SellsMainForm->HeaderLine, (std::array<int32_t, 4>{-1, 0, -1, -1}));
  ASSERT_EQ(SellsMainForm->Queues[1].size(), 2u);
  EXPECT_EQ(SellsMainForm->Queues[1][0].Name, "长剑");
  EXPECT_EQ(SellsMainForm->Queues[1][1].Position, 0);
  // The current item of channel 2 changes: the item that was up leaves.
  SellsMainForm->UpdateQueue(2, "");
  ASSERT_EQ(SellsMainForm->Queues[1].size(), 1u);
  EXPECT_EQ(SellsMainForm->Queues[1][0].Position, 2);
  EXPECT_EQ(SellsMainForm->PopLines.size(), 2u);
}

TEST_F(AuctionBatch, TheBidButtonAsksOnlyWhileTheChannelAuctions) {
  ASSERT_NE(TextInputForm, nullptr);
  SellsHandle->BidClick(3);
  EXPECT_EQ(SellsHandle->CurrentChannel, 3);
  EXPECT_FALSE(TextInputForm->Visible);
  SellsHandle->Channels[3].ItemId = kSword;
  SellsHandle->Channels[3].State = 10;
  SellsHandle->BidClick(3);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入金额");
  testing_support::AnswerTextInput(*TextInputForm, true, "111");
  EXPECT_EQ(Heads(6), (std::vector<std::string>{Byte(0x36) + Byte(4) + Le32(111)}));
  SellsHandle->BidClick(7);  // no such channel
  EXPECT_EQ(SellsHandle->CurrentChannel, 3);
}

}  // namespace auction_batch_test

namespace auction_batch_test {

// The windows: the put-up button opens the selection window modally for
// its channel, drags move units in and out of the batch, the right press
// asks the count, the price question puts the batch up, and closing the
// hall frees every auction window.
TEST_F(AuctionBatch, TheSelectionWindowPutsABatchUpThroughItsCells) {
  ASSERT_NE(MenuHandler, nullptr);
  Hold(kHerb, 30);
  SellsMainForm->PutUpClick(2);
  ASSERT_NE(SellsSelectObjForm, nullptr);
  EXPECT_EQ(SellsHandle->CurrentChannel, 2);
  EXPECT_EQ(MenuHandler->ModalWindow, SellsSelectObjForm);
  SellsSelectObjForm->Tag = 3;
  SellsSelectObjForm->TabClick();
  ASSERT_EQ(SellsSelectObjForm->Bag.CurrentBag(), 3);
  // A dragged bag cell holds its unit; the held slot leaves the grid.
  auto* first = dynamic_cast<LBW_SellsItemImage*>(SellsSelectObjForm->Bag.Cells[0]);
  ASSERT_NE(first, nullptr);
  SellsSelectObjForm->CellDropped(*first);
  EXPECT_EQ(Held(3), 1);
  EXPECT_EQ(SellsSelectObjForm->Bag.ShownSlot(0, 0), nullptr);
  // The right press offers the free entries only: 23 of 29.
  SellsSelectObjForm->AskCount(3, 1);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要拍卖草药的数量(1..23)");
  testing_support::AnswerTextInput(*TextInputForm, true, "40");
  EXPECT_EQ(Held(3), 24);
  EXPECT_EQ(SellsHandle->BatchCount, 24);
  // A dragged batch cell gives one unit back.
  SellsSelectObjForm->CellDropped(*SellsSelectObjForm->BatchCells[0]);
  EXPECT_EQ(Held(3), 23);
  world.TakeQueued();
  SellsSelectObjForm->AskPrice();
  EXPECT_FALSE(SellsSelectObjForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入拍卖金额");
  testing_support::AnswerTextInput(*TextInputForm, true, "5000");
  EXPECT_EQ(Heads(8), (std::vector<std::string>{Byte(0x35) + Byte(3) + Le16(kHerb) + Le16(0) + Byte(200) + Byte(23)}));
  EXPECT_EQ(Held(3), 23);  // held until the sale result
  EXPECT_EQ(MenuHandler->ModalWindow, SellsMainForm);
}

TEST_F(AuctionBatch, TheCountQuestionRefusesWithItsNotices) {
  Hold(kBound, 2);
  SellsMainForm->PutUpClick(0);
  ASSERT_NE(SellsSelectObjForm, nullptr);
  SellsSelectObjForm->AskCount(3, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"此物品不可拍卖"}));
  EXPECT_FALSE(TextInputForm->Visible);
  // The close box empties the batch and the main window is modal again.
  Hold(kHerb, 2);
  SellsHandle->AddCountToBatch(3, 2, 2);
  ASSERT_EQ(Held(3), 2);
  SellsSelectObjForm->CloseClick();
  EXPECT_EQ(Held(3), 0);
  EXPECT_EQ(MenuHandler->ModalWindow, SellsMainForm);
}

TEST_F(AuctionBatch, ClosingTheHallFreesEveryAuctionWindow) {
  Hold(kHerb, 3);
  SellsMainForm->PutUpClick(1);
  SellsHandle->AddCountToBatch(3, 0, 3);
  SellsMainForm->Queues[0] = {{"长剑", 2}};
  SellsMainForm->ShowOwnQueue();
  ASSERT_NE(MySellPop, nullptr);
  world.TakeQueued();
  SellsHandle->BidClick(1);
  SellsHandle->Channels[1].ItemId = kSword;
  SellsHandle->BidClick(1);
  ASSERT_TRUE(TextInputForm->Visible);
  SellsMainForm->Close();
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_EQ(SellsSelectObjForm, nullptr);
  EXPECT_EQ(MySellPop, nullptr);
  EXPECT_EQ(SellsHandle, nullptr);
  EXPECT_EQ(Held(3), 0);
  EXPECT_EQ(Heads(2), (std::vector<std::string>{Byte(0x24) + Byte(0x02)}));
  RunDeferredFrees();
  EXPECT_EQ(SellsMainForm, nullptr);
}

// A sale result under the fight flag ends the hall with its windows, not
// only its handle.
TEST_F(AuctionBatch, TheFightFlagsSaleResultClosesTheWindowsToo) {
  AuctionFightFlag = 1;
  world.Stage().DispatchMessage(56, Byte(7) + Byte(1) + Le16(kHerb) + Le16(0) + Byte(4) + Byte(0) + Le32(0));
  EXPECT_EQ(AuctionFightFlag, 0);
  EXPECT_EQ(SellsHandle, nullptr);
  RunDeferredFrees();
  EXPECT_EQ(SellsMainForm, nullptr);
}

}  // namespace auction_batch_test
