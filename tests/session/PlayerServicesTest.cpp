// The player services' messages: the NPC shop, the safe trade, the bank,
// the auction, the mail and the delivery jobs, each received through the
// dispatcher in the game stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "SessionTestSupport.h"
#include "core/BankCollation.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "handlers/services/ServiceMessages.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankListBox.h"
#include "windows/services/LBW_BodyGaurdListBox.h"
#include "windows/services/LBW_BodyGaurdReciveObjForm.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/services/LBW_PostOfficeListBox.h"
#include "windows/services/LBW_PostOfficeWorkForm.h"
#include "windows/trade/LBW_PlayerTradeHandle.h"
#include "windows/social/LBW_PrizeHunterHandle.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/services/ServiceWindows.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/lifeskills/LBW_DelSkillListBox.h"
#include "ui/StageWindows.h"
#include "ui/TZil_ListBox.h"
#include "ui/TZil_Memo.h"
#include "ui/Tqo_Label.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/services/TZil_ListMailForm.h"
#include "windows/services/TZil_Mail.h"
#include "windows/services/TZil_ReadMailForm.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/trade/TZil_Store.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kServicesOwn = 5000;
constexpr int32_t kServicesAnn = 777;
constexpr uint16_t kSword = 1001;   // bag 1
constexpr uint16_t kServicesHerb = 30001;  // bag 3
constexpr uint16_t kWaistBag = 40943;

class Services : public ::testing::Test {
 protected:
  Services() {
    testkit::WriteStartupTables(world.Data().Path());
    LoadItemTable(0);
    BuildItemIdIndex();
    Item(kServicesHerb, "草药", 20, 100);
    Item(kWaistBag, "腰包", 2, 0);
    Item(58099, "药箱", 2, 0);
    Item(40147, "执照", 2, 7);
    Item(47001, "包裹", 2, 0);
    Item(12, "十二", 2, 0);
    Item(123, "一二三", 2, 0);
    world.EnterGame();
    SetPlayerName(*PlayerManager->PlayerAt(PlayerManager->AddPlayer(kServicesAnn)), "Ann");
    GameSet->OptionSwitches[7] = 1;  // the safe-trade switch
    Role->Money = 1000;
    NoteLog->Notices.clear();
    world.TakeQueued();
  }
  ~Services() override { AuctionFightFlag = 0; }

  void Item(uint16_t id, const std::string& name, uint8_t kind, uint8_t key) {
    uint16_t index = ItemIndexOf(id);
    if (index == 0) {
      index = static_cast<uint16_t>(ItemCount + 1);
      ItemCount = index;
      ItemIdIndex[id] = index;
    }
    TItemRecord& r = ItemTable[index];
    std::memset(r.Bytes, 0, sizeof r.Bytes);
    r.Bytes[TItemRecord::kName] = static_cast<uint8_t>(name.size());
    std::memcpy(r.Bytes + 1, name.data(), name.size());
    std::memcpy(r.Bytes + TItemRecord::kId, &id, 2);
    r.Bytes[TItemRecord::kKind] = kind;
    r.Bytes[TItemRecord::kMaxDurability] = key;
  }
  void Receive(uint8_t opcode, const std::string& payload) { world.Stage().DispatchMessage(opcode, payload); }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const TNoteNotice& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
  int32_t Held(uint16_t id, uint8_t state = Tqo_Role::kNormal) const {
    int32_t n = 0;
    for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag)
      for (int32_t i = 0; i < Role->Bags[bag].Length; ++i) {
        const TBagSlot& s = Role->Bags[bag].Slots[i];
        if (s.ItemId == id && (s.State & 0x7F) == state) ++n;
      }
    return n;
  }
  uint64_t Failed() const { return StageCtrl->FailedMessages; }

  SessionWorld world;
};

// --- Shop ----------------------------------------------------------------------------

TEST_F(Services, ShopResultsApplyTheirRecordsAndReleaseTheStock) {
  CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
  // A refused record, then a bought one: one item, the second record's money.
  Receive(10, Byte(3) + Le16(kSword) + Le16(1) + Le32(5) + Byte(1) + Le16(kSword) + Le16(1) + Le32(700) + "xy");
  EXPECT_EQ(Notices(), std::vector<std::string>{"钱不够"});
  EXPECT_EQ(Held(kSword), 1);
  EXPECT_EQ(Role->Money, 700u);
  EXPECT_EQ(Zil_Store->Ready, 1);
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[2B]"));

  // Three price changes among the sale results send [2B] once.
  const std::string changed = Byte(2) + Le16(kSword) + Le16(1) + Byte(0) + Le32(0);
  // Three price changes among the sale results send [2B] once; the (empty)
  // buy list follows the sale.
  Receive(52, changed + changed + changed);
  EXPECT_EQ(Notices(), std::vector<std::string>(3, "物价更改中,无法交易"));
  EXPECT_EQ(world.TakeQueuedHex(), (std::vector<std::string>{"2B", "0A"}));

  // A sold slot (chosen, 16) goes and the money follows; the sell list is
  // released and the buy list goes (empty: the single byte 0A).
  ASSERT_TRUE(Role->AddItem(kServicesHerb, 4, Tqo_Role::kMarked, 9));
  Zil_Store->Ready = 0;
  Receive(52, Byte(1) + Le16(kServicesHerb) + Le16(4) + Byte(9) + Le32(1234));
  EXPECT_EQ(Held(kServicesHerb, Tqo_Role::kMarked), 0);
  EXPECT_EQ(Role->Money, 1234u);
  EXPECT_EQ(Zil_Store->Ready, 1);
  EXPECT_EQ(Zil_Store->PricesCurrent, 0);
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[0A]"));
}

TEST_F(Services, TheSaleResultSendsTheBuyListAfterTheSale) {
  CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
  Zil_Store->AddGoods(kSword, 0, 300, 0);
  Zil_Store->BuyList[0] = 1;
  Zil_Store->BuyCount = 1;
  Zil_Store->Ready = 0;
  Receive(52, Byte(3) + Le16(kServicesHerb) + Le16(4) + Byte(9) + Le32(0));
  EXPECT_EQ(Notices(), std::vector<std::string>{"东西不足,无法交易"});
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[0A] + uint16 " + std::to_string(kSword) +
                                                              " + uint16 0 + int32 300"));
  // The buy result: ready, the buy list cleared, a refresh asked.
  Receive(10, "");
  EXPECT_EQ(Zil_Store->BuyCount, 0);
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[2B]"));
  // The next buy-back prices make the prices current again.
  Receive(27, "");
  EXPECT_EQ(Zil_Store->PricesCurrent, 1);
}

TEST_F(Services, ARefusedSaleReleasesItsSlot) {
  CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
  // Two chosen slots of the herb (sent by a quantity prompt): one refused.
  ASSERT_TRUE(Role->AddItem(kServicesHerb, 4, Tqo_Role::kMarked, 9));
  ASSERT_TRUE(Role->AddItem(kServicesHerb, 4, Tqo_Role::kMarked, 9));
  const int32_t bag = Tqo_Role::BagOfItem(kServicesHerb);
  for (int32_t i = 0; i < 2; ++i) Role->Bags[bag].Slots[i].State |= 0x80;
  Receive(52, Byte(3) + Le16(kServicesHerb) + Le16(4) + Byte(9) + Le32(0));
  EXPECT_EQ(Role->Bags[bag].Slots[0].State, 0x80);
  EXPECT_EQ(Role->Bags[bag].Slots[1].State, 0x90);  // still out for sale
}

TEST_F(Services, ASaleResultWithoutAStockOnlyNoticesAndSends) {
  ASSERT_EQ(Zil_Store, nullptr);
  Receive(52,
          Byte(2) + Le16(kSword) + Le16(1) + Byte(0) + Le32(0) + Byte(3) + Le16(kSword) + Le16(1) + Byte(0) + Le32(0));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"物价更改中,无法交易", "东西不足,无法交易"}));
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[2B]"));
}

TEST_F(Services, TheShopOpensOnceAndAlwaysReportsItsState) {
  ASSERT_TRUE(Role->AddItem(kServicesHerb, 4, Tqo_Role::kNormal, 9));
  const std::string prices = Le16(kServicesHerb) + Le16(4) + Byte(9) + Le32(55);
  Receive(27, prices);
  ASSERT_NE(Zil_Store_Form, nullptr);
  const TZil_Store_Form* first = Zil_Store_Form;
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[24 05 02]"));
  Receive(27, prices);
  EXPECT_EQ(Zil_Store_Form, first);
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[24 05 02]"));
  const TBagSlot& priced = Role->Bags[Tqo_Role::BagOfItem(kServicesHerb)].Slots[0];
  ASSERT_EQ(priced.ItemId, kServicesHerb);
  EXPECT_EQ(priced.Value, 55);
  EXPECT_NE(priced.State & 0x80, 0);
}

TEST_F(Services, TheSaleListKeepsAtMostTwoHundredCountedEntries) {
  CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
  Receive(9, Byte(0) + Le16(kSword) + Le16(0) + Le32(10) + Le16(kServicesHerb) + Le16(0) + Le32(0) + "tail");
  EXPECT_EQ(Zil_Store->GoodsCount, 1);
  EXPECT_EQ(Zil_Store->Goods[1].ItemId, kServicesHerb);  // price 0: kept, not counted
  std::string many(1, '\0');
  for (int i = 0; i < 250; ++i) many += Le16(kSword) + Le16(static_cast<uint16_t>(i)) + Le32(1);
  Receive(9, many);
  EXPECT_EQ(Zil_Store->GoodsCount, TZil_Store::kMaxGoods);
  Receive(9, Byte(1));
  EXPECT_EQ(Notices(), std::vector<std::string>{"物价更改中,无法交易"});
}

// --- Trade ---------------------------------------------------------------------------

class Trade : public Services {
 protected:
  void Open() {
    Receive(31, Le32(kServicesAnn) + Le32(kServicesOwn));
    ASSERT_NE(PlayerTradeHandle, nullptr);
  }
  std::string ItemChange(int32_t id, uint8_t action, uint16_t item, uint16_t extra, uint8_t key) {
    return Byte(1) + Byte(1) + Le32(static_cast<uint32_t>(id)) + Byte(action) + Le16(4) + Le16(item) + Le16(extra) +
           Byte(key) + Byte(0);
  }
};

TEST_F(Trade, ACancelReturnsTheOwnOfferBetweenItsTwoNotices) {
  ASSERT_TRUE(Role->AddItem(kSword, 1, Tqo_Role::kNormal, 3));
  Open();
  EXPECT_EQ(PlayerTradeHandle->PartnerName, "Ann");
  Receive(32, ItemChange(kServicesOwn, 1, kSword, 1, 3));
  EXPECT_EQ(Held(kSword), 0);
  Receive(33, Le32(kServicesOwn) + Le32(400));
  EXPECT_EQ(Role->Money, 600u);
  Receive(35, Byte(0) + Le32(kServicesAnn));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"交易取消", "交易取消"}));
  EXPECT_EQ(PlayerTradeHandle, nullptr);
  EXPECT_EQ(PlayerTradeItemForm, nullptr);
  EXPECT_EQ(Held(kSword), 1);
  EXPECT_EQ(Role->Money, 1000u);
  // Without an open trade it is said once.
  Receive(35, Byte(0) + Le32(kServicesAnn));
  EXPECT_EQ(Notices(), std::vector<std::string>{"交易取消"});
}

TEST_F(Trade, ConfirmationsOfTheOwnSideShowNothing) {
  Open();
  struct Case {
    uint8_t sub;
    int32_t id;
    std::vector<std::string> notices;
    uint8_t confirmed;
  } cases[] = {{1, kServicesOwn, {}, 0},
               {3, kServicesOwn, {}, 0},
               {1, kServicesAnn, {"对方已经确认交易"}, 1},
               {3, kServicesAnn, {"对方已经取消确认交易"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.sub));
    Receive(35, Byte(c.sub) + Le32(static_cast<uint32_t>(c.id)));
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(PlayerTradeHandle->PartnerConfirmed, c.confirmed);
  }
  Receive(35, Byte(5));
  EXPECT_EQ(PlayerTradeHandle->Status, "对方已经再度确认了");
}

TEST_F(Trade, WithTheSwitchOffARequestOnlyNamesTheRequester) {
  GameSet->OptionSwitches[7] = 0;
  Receive(31, Le32(kServicesAnn) + Le32(kServicesOwn));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Ann要求进行安全交易"});
  EXPECT_EQ(PlayerTradeHandle, nullptr);
  Receive(31, Le32(kServicesOwn) + Le32(kServicesAnn));
  EXPECT_EQ(Notices(), std::vector<std::string>{"对方没空进行安全交易"});
  Receive(31, Le32(4242) + Le32(kServicesOwn));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(Trade, ASecondRequestReturnsTheOpenOfferFirst) {
  ASSERT_TRUE(Role->AddItem(kSword, 1, Tqo_Role::kNormal, 3));
  Open();
  Receive(32, ItemChange(kServicesOwn, 1, kSword, 1, 3));
  Receive(33, Le32(kServicesOwn) + Le32(250));
  const LBW_PlayerTradeHandle* first = PlayerTradeHandle;
  testing_support::ScopedFreedObjects freed;
  Receive(31, Le32(kServicesAnn) + Le32(kServicesOwn));
  EXPECT_NE(PlayerTradeHandle, nullptr);
  EXPECT_TRUE(freed.Freed(ObjectAddress(first)));  // a new trade, not the open one
  EXPECT_EQ(PlayerTradeHandle->OwnCount, 0);
  EXPECT_EQ(Held(kSword), 1);
  EXPECT_EQ(Role->Money, 1000u);
}

TEST_F(Trade, OfferChangesMoneyAndCompletion) {
  ASSERT_TRUE(Role->AddItem(kSword, 1, Tqo_Role::kNormal, 3));
  Open();
  // An action other than 1 or 2 changes nothing; a short item text is a
  // protocol error.
  Receive(32, ItemChange(kServicesOwn, 3, kSword, 1, 3));
  EXPECT_EQ(Held(kSword), 1);
  const uint64_t failed = Failed();
  Receive(32, Byte(1) + Byte(1) + Le32(kServicesOwn) + Byte(1) + Le16(3) + "abc" + Byte(3) + Byte(0));
  EXPECT_EQ(Failed(), failed + 1);
  EXPECT_EQ(Held(kSword), 1);
  // Own offer in and out again.
  Receive(32, ItemChange(kServicesOwn, 1, kSword, 1, 3));
  EXPECT_EQ(PlayerTradeHandle->OwnCount, 1);
  Receive(32, ItemChange(kServicesOwn, 2, kSword, 1, 3));
  EXPECT_EQ(PlayerTradeHandle->OwnCount, 0);
  EXPECT_EQ(Held(kSword), 1);
  // An own offer above the own money leaves it at 0.
  Receive(33, Le32(kServicesOwn) + Le32(5000));
  EXPECT_EQ(Role->Money, 0u);
  EXPECT_EQ(PlayerTradeHandle->OwnOfferMoney, 5000u);
  Receive(33, Le32(kServicesOwn) + Le32(0xFFFFFFFF));
  EXPECT_EQ(Failed(), failed + 2);
  // The partner's offer comes to the player on completion.
  Receive(32, ItemChange(kServicesAnn, 1, kServicesHerb, 2, 8));
  Receive(33, Le32(kServicesAnn) + Le32(300));
  Receive(34, "");
  EXPECT_EQ(Notices(), std::vector<std::string>{"交易完成"});
  EXPECT_EQ(Held(kServicesHerb), 1);
  EXPECT_EQ(Role->Money, 300u);
  EXPECT_EQ(PlayerTradeHandle, nullptr);
  EXPECT_EQ(PlayerTradeItemForm, nullptr);
}

TEST_F(Trade, ARepeatedMoneyReportTakesTheOfferOffOnce) {
  Open();
  Receive(33, Le32(kServicesOwn) + Le32(400));
  Receive(33, Le32(kServicesOwn) + Le32(400));
  EXPECT_EQ(Role->Money, 600u);
  // A new offer replaces the old one.
  Receive(33, Le32(kServicesOwn) + Le32(100));
  EXPECT_EQ(Role->Money, 900u);
  EXPECT_EQ(PlayerTradeHandle->OwnOfferMoney, 100u);
  Receive(35, Byte(2) + Le32(kServicesAnn));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Server取消交易"});
  EXPECT_EQ(Role->Money, 1000u);
  EXPECT_EQ(PlayerTradeItemForm, nullptr);
}

TEST_F(Trade, TheFinalNoReturnsTheOwnOfferAndEndsTheTrade) {
  ASSERT_TRUE(Role->AddItem(kSword, 1, Tqo_Role::kNormal, 3));
  Open();
  Receive(32, ItemChange(kServicesOwn, 1, kSword, 1, 3));
  // A repeated report of the same item offers it once.
  Receive(32, ItemChange(kServicesOwn, 1, kSword, 1, 3));
  EXPECT_EQ(PlayerTradeHandle->OwnCount, 1);
  Receive(33, Le32(kServicesOwn) + Le32(300));
  Receive(35, Byte(4));
  ASSERT_EQ(OKCancelForm->IntTag, LBW_PlayerTradeHandle::kConfirmTag);
  EXPECT_EQ(OKCancelForm->Prompt, "你确认要完成此交易吗？");
  world.TakeQueuedHex();
  OKCancelForm->Cancel();
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[1C 01 02 04]"));
  EXPECT_EQ(PlayerTradeHandle, nullptr);
  EXPECT_EQ(PlayerTradeItemForm, nullptr);
  EXPECT_EQ(Held(kSword), 1);
  EXPECT_EQ(Role->Money, 1000u);
}

TEST_F(Trade, TheConfirmationQuestionAnswersAndACancelAnswersItNo) {
  Open();
  Receive(35, Byte(4));
  ASSERT_EQ(OKCancelForm->IntTag, LBW_PlayerTradeHandle::kConfirmTag);
  OKCancelForm->Confirm();
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[1C 01 02 03]"));
  Receive(35, Byte(4));
  ASSERT_TRUE(OKCancelForm->AnswerCallback != nullptr);
  Receive(35, Byte(0) + Le32(kServicesAnn));
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[1C 01 02 04]"));
  EXPECT_EQ(PlayerTradeHandle, nullptr);
}

// --- Bank ----------------------------------------------------------------------------

TEST_F(Services, BankMoneyResults) {
  CreateGlobal(StageLifetime(), BankHandle, "BankHandle");
  Receive(38, Byte(0) + Le32(50) + Le32(950));
  EXPECT_EQ(Notices(), std::vector<std::string>(2, "您已经成功存入50元"));
  EXPECT_EQ(Role->Money, 950u);
  EXPECT_EQ(BankHandle, nullptr);
  Receive(38, Byte(1) + Le32(70) + Le32(1020));
  EXPECT_EQ(Notices(), std::vector<std::string>(2, "您已经成功提出70元"));
  const size_t lines = NoteLog->ChatLines.size();
  Receive(38, Byte(3) + Le32(20) + Le32(1040) + "Ann");
  EXPECT_TRUE(Notices().empty());
  ASSERT_EQ(NoteLog->ChatLines.size(), lines + 1);
  EXPECT_EQ(NoteLog->ChatLines.back().Kind, 12);
  EXPECT_EQ(NoteLog->ChatLines.back().Text, "你收到Ann汇给你 20元");
}

TEST_F(Services, TheBankListIsOrderedByOurCollationWithoutDuplicates) {
  GetBankHandle().Mode = 1;
  const auto record = [](uint16_t item, uint16_t count) { return Le16(item) + Le16(0) + Byte(0) + Le16(count); };
  Receive(40, Le32(0) + record(123, 1) + record(12, 2) + record(12, 2) + "cut");
  ASSERT_NE(BankHandle, nullptr);
  ASSERT_EQ(BankHandle->Items.size(), 2u);
  EXPECT_EQ(BankHandle->Items[0].ItemId, 12);
  EXPECT_EQ(BankHandle->Items[0].Count, 2u);
  EXPECT_EQ(BankHandle->Items[1].ItemId, 123);
  // Two entries: two units at most, though three are stored.
  EXPECT_EQ(BankHandle->Units.size(), 2u);
  ASSERT_NE(BankReciveObjForm, nullptr);
  EXPECT_EQ(BankReciveObjForm->List->Lines.size(), 2u);
  // An empty list in item mode.
  Receive(40, Le32(0));
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有任何物品"});
  EXPECT_EQ(BankReciveObjForm, nullptr);
  // An empty balance in money mode ends the visit.
  BankHandle->Mode = 0;
  Receive(40, Le32(0));
  EXPECT_EQ(Notices(), std::vector<std::string>{"您在钱庄没有任何存款"});
  EXPECT_EQ(BankHandle, nullptr);
}

TEST_F(Services, StoringTheMedicineBoxEmptiesItsTableBeforeTheSlotsGo) {
  Role->ExchangeAdd(kServicesHerb, 5);
  ASSERT_TRUE(Role->AddItem(58099, 0, Tqo_Role::kOnShortcut, 2));
  Receive(39, Byte(0) + Le16(58099) + Le16(0) + Le16(1) + Le32(900) + Byte(2));
  EXPECT_TRUE(Role->ExchangeIsEmpty());
  EXPECT_EQ(Held(58099, Tqo_Role::kOnShortcut), 0);
  EXPECT_EQ(Role->Money, 900u);
  EXPECT_EQ(NoteLog->ChatLines.back().Text, "钱庄老板:您的药箱已经成功存入钱庄");
  // A take-out adds the units and asks for the list again.
  Receive(39, Byte(1) + Le16(kServicesHerb) + Le16(0) + Le16(2) + Le32(1));
  EXPECT_EQ(Held(kServicesHerb), 2);
  EXPECT_EQ(Role->Money, 900u);
  EXPECT_EQ(world.TakeQueuedHex(), session_test::ExpectedHex("[23]"));
}

TEST_F(Services, TheStorageQuantityIsCheckedBeforeTheFeeQuestion) {
  StorageAvailable = 3;
  Receive(136, Le16(kServicesHerb) + Le16(0) + Byte(1) + Le32(10));
  EXPECT_EQ(StorageFee, 10u);
  EXPECT_EQ(StorageItemName, "草药");
  OnStoreQuantity(true, 4);
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有那么多 草药 请重新输入"});
  OnStoreQuantity(true, 3);
  EXPECT_EQ(OKCancelForm->IntTag, 3);
  EXPECT_EQ(OKCancelForm->Prompt, "草药 此物品储存的费用共要30元请问您愿意储存吗");
  StorageAvailable = 0;
}

// --- Bank collation ------------------------------------------------------------------

TEST(BankCollation, PunctuationBeforeDigitsBeforeLettersIgnoringCase) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  } cases[] = {{"12@0", "123@0", -1}, {"@", "0", -1}, {"9", "a", -1}, {"A", "a", 0},
               {"ab", "AB", 0},       {"a", "ab", -1}, {"z", "\xB0\xA1", -1}, {"", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b);
    const int ab = CompareBankKeys(c.a, c.b);
    EXPECT_EQ((ab > 0) - (ab < 0), c.order);
    const int ba = CompareBankKeys(c.b, c.a);
    EXPECT_EQ((ba > 0) - (ba < 0), -c.order);
  }
  std::vector<std::string> keys{"b", "A", "a", "1", "!"};
  SortBankKeys(keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"!", "1", "A", "b"}));
}

// --- Auction -------------------------------------------------------------------------

TEST_F(Services, AuctionResultsReleaseOrRemoveTheHeldUnits) {
  const auto result = [](uint8_t sub, uint16_t item, uint8_t count, uint32_t value) {
    return Byte(sub) + Byte(1) + Le16(item) + Le16(0) + Byte(4) + Byte(count) + Le32(value);
  };
  ASSERT_TRUE(Role->AddItem(kServicesHerb, 0, Tqo_Role::kAuction, 4));
  ASSERT_TRUE(Role->AddItem(kServicesHerb, 0, Tqo_Role::kAuction, 4));
  Receive(56, result(3, kServicesHerb, 1, 0));
  EXPECT_EQ(Notices(), std::vector<std::string>{"您的钱不够喔"});
  EXPECT_EQ(Held(kServicesHerb), 1);
  Receive(56, result(2, kServicesHerb, 1, 0));
  EXPECT_EQ(Notices(), std::vector<std::string>{"该频道的拍卖物品已满"});
  EXPECT_EQ(Held(kServicesHerb), 2);
  ASSERT_TRUE(Role->AddItem(kServicesHerb, 0, Tqo_Role::kAuction, 4));
  Receive(56, result(4, kServicesHerb, 1, 5555));
  EXPECT_EQ(Held(kServicesHerb, Tqo_Role::kAuction), 0);
  EXPECT_EQ(Role->Money, 5555u);
  EXPECT_EQ(Notices(), std::vector<std::string>{"您的草药已经拍卖成功"});

  // A failed sale of the waist bag switches the inventory to the extended layout.
  Receive(56, result(5, kSword, 1, 0));
  EXPECT_EQ(ItemForm->AppliedLayout, 0);
  Receive(56, result(5, kWaistBag, 1, 0));
  EXPECT_EQ(ItemForm->AppliedLayout, 1);
  EXPECT_EQ(ItemForm->LayoutPicture, "Nfrm004");
}

TEST_F(Services, AuctionChannelsFollowOffersBidsAndStates) {
  CreateGlobal(StageLifetime(), SellsHandle, "SellsHandle");
  Receive(55, Byte(2) + Le16(kServicesHerb) + Le16(0) + Byte(1) + Byte(3) + Le32(kServicesAnn) + Byte(6) + Le32(900) +
                  Le16(kSword) + Le16(0) + Byte(1) + Byte(2));
  const TAuctionChannel& c = SellsHandle->Channels[1];
  EXPECT_EQ(c.Name, "草药");
  EXPECT_EQ(c.Bidder, "Ann");
  EXPECT_EQ(c.Price, 900u);
  EXPECT_EQ(c.Extras[0].ItemId, kSword);
  Receive(58, Le32(4242) + Byte(2) + Le32(1000));
  EXPECT_EQ(c.Bidder, "");
  EXPECT_EQ(c.Price, 1000u);
  Receive(60, Byte(2) + Byte(9));
  EXPECT_EQ(c.State, 9);
  // Under the fight flag the state message changes nothing; a result that
  // removes units clears the flag and ends the auction.
  AuctionFightFlag = 1;
  Receive(60, Byte(2) + Byte(4));
  EXPECT_EQ(c.State, 9);
  Receive(56, Byte(7) + Byte(1) + Le16(kServicesHerb) + Le16(0) + Byte(4) + Byte(0) + Le32(0));
  EXPECT_EQ(AuctionFightFlag, 0);
  EXPECT_EQ(SellsHandle, nullptr);
}

// A faulty further record ends the offer there: the main record and the
// further records before it stay, and neither the queue nor the window
// hears of it.
TEST_F(Services, AFaultyFurtherRecordKeepsTheOfferReadBeforeIt) {
  CreateGlobal(StageLifetime(), SellsHandle, "SellsHandle");
  CreateGlobalWindow(SellsMainForm, "SellsMainForm", false);
  SellsMainForm->QueuePanelShown = true;
  SellsMainForm->QueueInUse[2] = true;
  const std::string main =
      Byte(3) + Le16(kServicesHerb) + Le16(0) + Byte(1) + Byte(0) + Le32(kServicesAnn) + Byte(6) + Le32(900);
  const std::string extra = Le16(kSword) + Le16(0) + Byte(1) + Byte(2);
  const std::string unknown = Le16(4321) + Le16(0) + Byte(1) + Byte(2);
  struct Case {
    const char* what;
    std::string further;
    size_t kept;
  } const cases[] = {
      {"a sixth further record", extra + extra + extra + extra + extra + extra, 5},
      {"an item the table does not know", extra + unknown + extra, 1},
      {"a record cut short", extra + extra + Le16(kSword), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SellsHandle->Channels[2] = TAuctionChannel{};
    SellsMainForm->Queues[2] = {{"长剑", 3}};
    const uint64_t failed = Failed();
    Receive(55, main + c.further);
    EXPECT_EQ(Failed(), failed + 1);
    const TAuctionChannel& ch = SellsHandle->Channels[2];
    EXPECT_EQ(ch.Name, "草药");
    EXPECT_EQ(ch.Price, 900u);
    for (size_t i = 0; i < ch.Extras.size(); ++i) EXPECT_EQ(ch.Extras[i].ItemId, i < c.kept ? kSword : 0) << i;
    EXPECT_EQ(SellsMainForm->Queues[2][0].Position, 3);  // the queue did not move
  }
  // Whole, the same offer replaces the channel and, its count being 0,
  // advances the shown queue.
  Receive(55, main + extra);
  EXPECT_EQ(SellsHandle->Channels[2].Extras[0].ItemId, kSword);
  EXPECT_EQ(SellsHandle->Channels[2].Extras[1].ItemId, 0);
  ASSERT_EQ(SellsMainForm->Queues[2].size(), 1u);
  EXPECT_EQ(SellsMainForm->Queues[2][0].Position, 2);
  FreeGlobal(&SellsMainForm);
}

// --- Mail ----------------------------------------------------------------------------

TEST_F(Services, MailNoticesWaitingAndTheFullMailbox) {
  Tqo_BirdButton* bird = ControlForm->MailBird;
  bird->SetMailWaiting(true);
  Receive(63, Le32(0) + Byte(0));
  EXPECT_EQ(bird->MailWaiting, 0);
  EXPECT_TRUE(Notices().empty());
  bird->LetterFlag = 1;
  Receive(63, Le32(4242) + Byte(255));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(bird->LetterFlag, 1);
  EXPECT_EQ(bird->MailWaiting, 0);
}

TEST_F(Services, MailFromTheSystemAServiceAccountOrAPlayerByItsState) {
  Tqo_BirdButton* bird = ControlForm->MailBird;
  using Lines = std::vector<std::string>;
  struct Case {
    int32_t sender;
    uint8_t state;
    Lines notices;
    bool waiting;  // the mail button shows waiting mail afterwards
  } cases[] = {
      {100000000, 1, {"系统寄信给你"}, true},
      {100000007, 1, {"客服中心 GM7寄信给你"}, true},
      {kServicesAnn, 1, {}, true},
      {kServicesAnn, 255, {"Ann想寄信给你，但信箱已满"}, false},
      // The service notice is posted before the full mailbox looks the id
      // up as a player, which it is not.
      {100000007, 255, {"客服中心 GM7寄信给你"}, false},
      {0, 1, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sender);
    bird->SetMailWaiting(false);
    bird->LetterFlag = 1;
    Receive(63, Le32(static_cast<uint32_t>(c.sender)) + Byte(c.state));
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(bird->MailWaiting != 0, c.waiting);
    // Only a letter that arrived marks the mailbox as holding an unread one.
    EXPECT_EQ(bird->LetterFlag, c.waiting && c.sender != 0 ? 0 : 1);
  }
}

TEST_F(Services, AMailListWhileALetterIsReadUpdatesTheDataOnly) {
  Tqo_BirdButton* bird = ControlForm->MailBird;
  const std::string title(30, 't');
  const std::string list = Byte(3) + "Ann" + Byte(1) + title + Byte(3) + "Bob" + Byte(0) + title;
  bird->MailWindowState = 2;
  Receive(62, list);
  ASSERT_NE(MailList, nullptr);
  EXPECT_EQ(MailList->Entries.size(), 2u);
  EXPECT_EQ(Zil_ListMailForm, nullptr);
  EXPECT_EQ(bird->MailWindowState, 2);
  bird->MailWindowState = 0;
  Receive(62, list);
  ASSERT_NE(Zil_ListMailForm, nullptr);
  EXPECT_EQ(bird->MailWindowState, 1);
  EXPECT_EQ(bird->LetterFlag, 0);
  const std::string shown = " " + title.substr(0, 22) + "   ";
  EXPECT_EQ(Zil_ListMailForm->ListBox->Lines,
            (std::vector<std::string>{" 已读" + shown + "Ann", " 未读" + shown + "Bob"}));
  // A record cut short is still an entry.
  Receive(62, Byte(3) + "Ann" + Byte(1) + "ab");
  ASSERT_EQ(MailList->Entries.size(), 1u);
  EXPECT_EQ(MailList->Entries[0].Title, "ab");
}

TEST_F(Services, LettersAreReadWithTheirTextAndACutLetterIsAnError) {
  std::string title = "hello";
  title.resize(30, '\0');
  Receive(70, Byte(3) + "Ann" + Byte(30) + title);
  ASSERT_NE(MailLetter, nullptr);
  ASSERT_EQ(MailLetter->Entries.size(), 1u);
  EXPECT_EQ(MailLetter->Entries[0].Title, "hello");
  EXPECT_EQ(MailLetter->Entries[0].Text, "");
  ASSERT_NE(Zil_ReadMailForm, nullptr);
  EXPECT_EQ(Zil_ReadMailForm->BodyMemo->Lines, std::vector<std::string>{""});
  EXPECT_EQ(ControlForm->MailBird->MailWindowState, 2);
  Receive(70, Byte(3) + "Ann" + Byte(35) + title + "ab\rcd");
  EXPECT_EQ(Zil_ReadMailForm->BodyMemo->Lines, (std::vector<std::string>{"ab", "cd"}));
  const uint64_t failed = Failed();
  Receive(70, Byte(3) + "Ann" + Byte(35) + title + "ab\rcd" + Byte(1) + "x" + Byte(29) + title);
  EXPECT_EQ(Failed(), failed + 1);
  EXPECT_EQ(MailLetter->Entries.size(), 1u);
}

TEST_F(Services, AMailMessageWithoutAMailOpensNothingAndASecondMailReplacesTheShownOne) {
  Tqo_BirdButton* bird = ControlForm->MailBird;
  bird->MailWindowState = 1;
  Receive(70, std::string());
  EXPECT_EQ(Zil_ReadMailForm, nullptr);
  EXPECT_EQ(bird->MailWindowState, 1) << "the mail state stays";
  std::string title = "first";
  title.resize(30, ' ');
  Receive(70, Byte(1) + " " + Byte(33) + title + "abc");
  ASSERT_NE(Zil_ReadMailForm, nullptr);
  EXPECT_EQ(Zil_ReadMailForm->SenderLabel->Caption, "\n") << "a blank name's blank is marked";
  std::string second = "second";
  second.resize(30, ' ');
  Receive(70, Byte(3) + "Bob" + Byte(32) + second + "hi");
  EXPECT_EQ(Zil_ReadMailForm->SenderLabel->Caption, "Bob");
  EXPECT_EQ(Zil_ReadMailForm->TitleLabel->Caption, second);
  EXPECT_EQ(Zil_ReadMailForm->BodyMemo->Lines, std::vector<std::string>{"hi"});
  EXPECT_EQ(bird->MailWindowState, 2);
}

// --- Jobs ----------------------------------------------------------------------------

TEST_F(Services, AJobRewardWithoutASessionStillReportsAndStores) {
  Role->Worldliness = 10;
  Role->Fame = 20;
  Receive(72, Le32(1500) + Le32(15) + Le32(18));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"获得金钱500", "获得江湖历练5", "获得名声-2"}));
  EXPECT_EQ(Role->Money, 1500u);
  EXPECT_EQ(Role->Worldliness, 15u);
  EXPECT_EQ(Role->Fame, 18u);
}

TEST_F(Services, AFailedJobItemHeldNowhereStillShowsItsNotice) {
  Receive(107, Le16(47001) + Le16(0) + Byte(0) + Byte(1));
  ASSERT_EQ(NoteLog->Notices.size(), 1u);
  EXPECT_EQ(NoteLog->Notices[0].Text, "代送镖局包裹失败！");
  EXPECT_EQ(NoteLog->Notices[0].Colour, 2);
}

TEST_F(Services, JobListsLineTheirRewards) {
  EXPECT_EQ(JobRewardLine(1000), "报酬 1000 元的工作");
  EXPECT_EQ(JobRewardLine(1001), "报酬1001 元的工作");
  CreateGlobal(StageLifetime(), PostOfficeHandle, "PostOfficeHandle");
  Receive(77, Byte(1) + Le32(1000) + Le32(2000));
  ASSERT_NE(PostOfficeJobWindow, nullptr);
  EXPECT_EQ(PostOfficeJobWindow->List->Lines, (std::vector<std::string>{"报酬 1000 元的工作", "报酬2000 元的工作"}));
  Role->Bags[3].Slots[0] = TBagSlot{.ItemId = 47162, .Count = 1};
  Role->Bags[3].Length = 1;
  Receive(77, Byte(1) + Le32(5));
  EXPECT_EQ(Notices(), std::vector<std::string>{"您的身上已经有打工物品"});
}

TEST_F(Services, ConsignorNamesAreCutOnACharacterBoundary) {
  CreateGlobal(StageLifetime(), BodyGaurdHandle, "BodyGaurdHandle", uint8_t{2});
  // Nine ASCII bytes and a double-byte character: the cut at 10 bytes
  // would split it, so it goes whole.
  const std::string name = std::string("abcdefghi") + "\xB0\xA1" + "z";
  Receive(73, Byte(static_cast<uint8_t>(name.size())) + name + Le16(kServicesHerb) + Le16(0) + Byte(0));
  ASSERT_NE(BodyGaurdReciveObjForm, nullptr);
  ASSERT_EQ(BodyGaurdReciveObjForm->List->Lines.size(), 1u);
  std::string expected = "草药";
  expected.resize(25, ' ');
  EXPECT_EQ(BodyGaurdReciveObjForm->List->Lines[0], expected + "abcdefghi..");
  EXPECT_EQ(BodyGaurdHandle->ReceiveState, 1);
}

TEST_F(Services, TheLicenceAndDeletedSkills) {
  CreateGlobal(StageLifetime(), PrizeHunterHandle, "PrizeHunterHandle");
  Receive(116, Byte(1));
  EXPECT_EQ(Held(40147), 1);
  EXPECT_EQ(PrizeHunterHandle, nullptr);
  Role->WorkSkills[3].Level = 9;
  Role->WorkSkills[3].Exp = 99;
  Receive(122, Byte(3) + Le16(3) + Byte(4));
  EXPECT_EQ(Role->WorkSkills[3].Level, 4);
  EXPECT_EQ(Role->WorkSkills[3].Exp, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"您已成功领取赏金猎人执照", "删除成功"}));
}

// The removal window is set back to its life-skill tab and refilled once
// the deletion went through; an index outside the life skills ends the
// message at its record.
TEST_F(Services, DeletedLifeSkillsRefreshTheWindowAndStopAtABadIndex) {
  CreateGlobalWindow(DelSKillForm, "DelSKillForm", true);
  DelSKillForm->Mode = LBW_DelSKillForm::kChoosingMode;
  Role->WorkSkills[3] = {9, 99};
  Role->WorkSkills[4] = {8, 88};
  const uint64_t failed = Failed();
  Receive(122, Byte(3) + Le16(3) + Byte(4) + Le16(11) + Byte(4) + Le16(4) + Byte(2));
  EXPECT_EQ(Failed(), failed + 1);
  EXPECT_EQ(Role->WorkSkills[3].Level, 4);
  EXPECT_EQ(Role->WorkSkills[4].Level, 8);
  EXPECT_EQ(DelSKillForm->Mode, LBW_DelSKillForm::kChoosingMode);
  EXPECT_TRUE(Notices().empty());
  Receive(122, Byte(3) + Le16(4) + Byte(2));
  EXPECT_EQ(Role->WorkSkills[4].Level, 2);
  EXPECT_EQ(Role->WorkSkills[4].Exp, 0);
  EXPECT_EQ(DelSKillForm->Mode, LBW_DelSKillForm::kLifeSkillMode);
  ASSERT_GE(DelSKillForm->List->Lines.size(), 5u);
  EXPECT_EQ(DelSKillForm->List->Lines[4], std::string("猎人技能") + std::string(25, ' ') + "2");
  EXPECT_EQ(Notices(), std::vector<std::string>{"删除成功"});
  // A record cut short changes nothing at all.
  Receive(122, Byte(3) + Le16(4) + Byte(7) + Le16(3));
  EXPECT_EQ(Role->WorkSkills[4].Level, 2);
  EXPECT_EQ(Failed(), failed + 2);
}

TEST_F(Services, TakenItemsRefreshThePetWindowsFoodList) {
  Receive(107, Le16(47001) + Le16(0) + Byte(0) + Byte(1));
  EXPECT_EQ(PetForm, nullptr);
  CreateGlobalWindow(PetForm, "PetForm", true);
  Role->Bags[3].Slots[0] = {54001, 0, 0, 1, 0, 0};
  Role->Bags[3].Slots[1] = {54002, 0, 0, 1, 0, 0};
  Role->Bags[3].Length = std::max(Role->Bags[3].Length, 2);
  Receive(107, Le16(47001) + Le16(0) + Byte(0) + Byte(1));
  EXPECT_EQ(PetForm->FeedCount, 2);
}

}  // namespace
