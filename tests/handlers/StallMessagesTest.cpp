// Message 189's portable-stall sub-codes 21-33 and 41-58 through the
// family's dispatcher: the own stall's places, bags and notices of both
// editions, the pending prices, the map stalls and their removal, the
// hawking phrases and prices, the cash box and the stall timers, and cut
// messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "handlers/FeatureMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "session/TControlBarState.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/trade/TSetItemPriceForm.h"
#include "windows/trade/TStallTradeForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "support/WorldObjectTable.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace stall_messages_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Strings = std::vector<std::string>;

constexpr uint16_t kSword = 1001, kCloth = 1002, kBarter = 1234, kFreezer = 23062;
constexpr uint8_t kWhole = 100;
constexpr int32_t kOtherId = 7001, kThirdId = 7002;

// The second edition's rows are the first edition's plus 20.
struct EditionCase {
  TStallEdition edition;
  uint8_t offset;
};

class StallMessages : public command_test::CommandWorld {
 protected:
  StallMessages() {
    std::string file = testkit::ItemFileHeader() + testkit::ItemFileRecord(kSword, "木剑", 2, 20, 6) +
                       testkit::ItemFileRecord(kCloth, "布衣", 2) + testkit::ItemFileRecord(kBarter, "铜矿", 2) +
                       testkit::ItemFileRecord(kFreezer, "冻结石", 2);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    for (uint16_t id : {kSword, kCloth, kBarter, kFreezer})
      ItemTable[ItemIndexOf(id)].Bytes[TItemRecord::kMaxDurability] = kWhole;
    ClearPendingPrices();
  }
  ~StallMessages() override { ClearPendingPrices(); }

  static void Send(uint8_t sub, const std::string& fields) { OnResourceArea(Byte(sub) + fields); }
  static std::string Key(uint16_t id, uint16_t extra) { return Le16(id) + Le16(extra); }
  static std::string Days(double days) {
    std::string b(8, '\0');
    std::memcpy(b.data(), &days, 8);
    return b;
  }
  static int32_t Place(uint16_t id, uint16_t extra = 0) { return Role->StallItemIndex(id, extra); }
  static const TStallEntry& At(uint16_t id, uint16_t extra = 0) { return *Role->StallPlace(Place(id, extra)); }
  static void Stock(TStallEdition edition, uint16_t id, uint16_t count, uint16_t barterItem = 0,
                    uint16_t barterCount = 0) {
    TStallEntry e;
    e.StallItemId = id;
    e.Carried = kWhole;
    e.StallAmount = count;
    Role->AddStallItem(edition, e);
    e.TermA = barterItem;
    e.TermB = barterCount;
    Role->SetStallItemTerms(e);
  }
  static int32_t InBags(uint16_t id) { return Role->SlotCountOfItem(id); }
};

class StallEditionRows : public StallMessages, public ::testing::WithParamInterface<EditionCase> {
 protected:
  TStallEdition Edition() const { return GetParam().edition; }
  void Row(uint8_t firstSub, const std::string& fields) const {
    Send(static_cast<uint8_t>(firstSub + GetParam().offset), fields);
  }
};

INSTANTIATE_TEST_SUITE_P(BothEditions, StallEditionRows,
                         ::testing::Values(EditionCase{TStallEdition::First, 0}, EditionCase{TStallEdition::Second, 20}));

TEST_P(StallEditionRows, PutInAddsThePlaceTakesTheUnitsOffTheBagAndSaysSo) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Role->AddItem(kSword, 0, Tqo_Role::kNormal, kWhole));
  ASSERT_TRUE(Role->AddItem(kSword, 0, Tqo_Role::kNormal, 40));  // a used one stays
  Row(22, Key(kSword, 0) + Byte(kWhole) + Le16(3));
  EXPECT_EQ(TakeNotices(), Strings{"已将3个木剑放入随身摊"});
  ASSERT_GE(Place(kSword), 0);
  EXPECT_EQ(At(kSword).StallAmount, 3);
  EXPECT_EQ(At(kSword).Carried, kWhole);
  EXPECT_EQ(InBags(kSword), 2) << "one whole and the used one are left";
  EXPECT_EQ(Role->SlotCountOfItemKey(kSword, 0, 40), 1);
  // The same id with another extra value is a place of its own.
  Row(22, Key(kSword, 7) + Byte(kWhole) + Le16(1));
  EXPECT_NE(Place(kSword, 7), Place(kSword, 0));
  EXPECT_EQ(Role->StallItemCount(), 2);
}

TEST_P(StallEditionRows, TakenBackFillsTheBagsAndLowersOrFreesThePlace) {
  Stock(Edition(), kSword, 5);
  Row(23, Key(kSword, 0) + Byte(kWhole) + Le16(2));
  EXPECT_EQ(TakeNotices(), Strings{"已将2个木剑放入身上"});
  EXPECT_EQ(Role->SlotCountOfItemKey(kSword, 0, kWhole), 2);
  EXPECT_EQ(At(kSword).StallAmount, 3);
  Row(23, Key(kSword, 0) + Byte(kWhole) + Le16(3));
  EXPECT_EQ(Place(kSword), -1) << "an emptied place is free";
  EXPECT_EQ(InBags(kSword), 5);
}

TEST_P(StallEditionRows, ContentsAddUpPerItemWithTheTablesKey) {
  Row(21, Key(kSword, 0) + Le16(2) + Byte(9) + Key(kCloth, 1) + Le16(4) + Byte(9) + Key(kSword, 0) + Le16(5) +
              Byte(9) + Le16(kBarter));  // a cut record at the end is not read
  EXPECT_EQ(At(kSword).StallAmount, 7);
  EXPECT_EQ(At(kSword).Carried, kWhole);
  EXPECT_EQ(At(kCloth, 1).StallAmount, 4);
  EXPECT_EQ(Role->StallItemCount(), 2);
}

TEST_P(StallEditionRows, PriceResultsApplyAndConsumeTheWaitingPrice) {
  Stock(Edition(), kSword, 5);
  AddPendingPrice(Edition(), {kSword, 0, kBarter, 3, 100});
  Row(24, Key(kSword, 0) + Byte(3));  // another result: nothing
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(PendingPriceCount(Edition()), 1);
  EXPECT_FALSE(IsStallPlacePriced(At(kSword)));

  Row(24, Key(kSword, 0) + Byte(1));
  EXPECT_EQ(TakeNotices(), Strings{"变更价格成功"});
  EXPECT_EQ(At(kSword).TermA, kBarter);
  EXPECT_EQ(At(kSword).TermB, 3);
  EXPECT_EQ(At(kSword).TermC, 100u);
  EXPECT_EQ(PendingPriceCount(Edition()), 0);

  // A refusal keeps the price and drops the waiting change.
  AddPendingPrice(Edition(), {kSword, 0, 0, 0, 0});
  Row(24, Key(kSword, 0) + Byte(2));
  EXPECT_EQ(TakeNotices(), Strings{"变更价格失败"});
  EXPECT_EQ(At(kSword).TermC, 100u);
  EXPECT_EQ(PendingPriceCount(Edition()), 0);
}

TEST_P(StallEditionRows, APriceResultWithoutAWaitingEntryAppliesAndRemovesNothing) {
  Stock(Edition(), kSword, 5, kBarter, 2);
  Stock(Edition(), kCloth, 1);
  AddPendingPrice(Edition(), {kCloth, 0, 0, 0, 50});
  Row(24, Key(kSword, 0) + Byte(1));
  EXPECT_EQ(At(kSword).TermA, kBarter) << "the old price stays";
  EXPECT_EQ(At(kSword).TermB, 2);
  ASSERT_EQ(PendingPriceCount(Edition()), 1) << "another item's entry stays";
  EXPECT_NE(FindPendingPrice(Edition(), kCloth, 0), nullptr);
}

TEST_P(StallEditionRows, PhraseResultsNameTheLine) {
  Row(25, Byte(2) + Byte(1));
  Row(25, Byte(4) + Byte(2));
  Row(25, Byte(5) + Byte(9));
  EXPECT_EQ(TakeNotices(), (Strings{"设定第2句对话成功", "设定第4句对话失败", "设定第5句对话"}));
}

TEST_P(StallEditionRows, ASaleTakesThePlaceDownAndBringsInTheBarterGoods) {
  Stock(Edition(), kSword, 5, kBarter, 2);
  Row(29, Byte(1) + Key(kSword, 0) + Le16(3));
  EXPECT_EQ(At(kSword).StallAmount, 2);
  ASSERT_GE(Place(kBarter), 0);
  EXPECT_EQ(At(kBarter).StallAmount, 6);
  // Count 0 and an item not in the stall change nothing.
  Row(29, Byte(1) + Key(kSword, 0) + Le16(0));
  Row(29, Byte(1) + Key(kCloth, 0) + Le16(2));
  EXPECT_EQ(At(kSword).StallAmount, 2);
  EXPECT_EQ(At(kBarter).StallAmount, 6);
  EXPECT_TRUE(TakeNotices().empty());
}

// A barter total past 16 bits ends the message before the stall changes;
// a total that fits 16 bits is held at the place's limit.
TEST_P(StallEditionRows, ABarterTotalPast16BitsEndsTheSale) {
  Stock(Edition(), kSword, 1000, kBarter, 65535);
  EXPECT_THROW(Row(29, Byte(1) + Key(kSword, 0) + Le16(2)), TProtocolError);
  EXPECT_EQ(At(kSword).StallAmount, 1000);
  EXPECT_EQ(Place(kBarter), -1);
  Row(29, Byte(1) + Key(kSword, 0) + Le16(1));
  EXPECT_EQ(At(kSword).StallAmount, 999);
  ASSERT_GE(Place(kBarter), 0);
  EXPECT_EQ(At(kBarter).StallAmount, Tqo_Role::kMaxStallAmount);
}

TEST_P(StallEditionRows, ABuyFillsTheBagsOrFails) {
  Row(29, Byte(2) + Key(kCloth, 0) + Le16(2));
  EXPECT_EQ(TakeNotices(), Strings{"购买2个布衣成功"});
  EXPECT_EQ(Role->SlotCountOfItemKey(kCloth, 0, kWhole), 2);
  Row(29, Byte(2) + Key(kCloth, 0) + Le16(0));
  EXPECT_EQ(TakeNotices(), Strings{"购买失败"});
  Row(29, Byte(3) + Key(kCloth, 0) + Le16(2));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(InBags(kCloth), 2);
}

TEST_P(StallEditionRows, PhrasesAreStoredByNumberAndCutWhole) {
  const std::string longLine = "a" + std::string(12, '\xC4');  // 13 bytes: 'a' and six characters
  const std::string cut = "a" + std::string(18, '\xC4') + "\xC4\xE3";  // 21 bytes, a character at 19-20
  Row(31, Byte(1) + Byte(5) + "hello" + Byte(6) + Byte(2) + "xx" + Byte(3) + Byte(static_cast<uint8_t>(cut.size())) +
              cut + Byte(0) + Byte(1) + "y" + Byte(5) + Byte(static_cast<uint8_t>(longLine.size())) + longLine);
  EXPECT_EQ(Role->HawkStrings[0], "hello");
  EXPECT_EQ(Role->HawkStrings[2], cut.substr(0, 19)) << "the character that passes 20 bytes goes whole";
  EXPECT_EQ(Role->HawkStrings[4], longLine);
  EXPECT_EQ(Role->HawkStrings[1], "");
  EXPECT_EQ(Role->HawkStringCount, 3) << "lines 6 and 0 are skipped";
}

TEST_P(StallEditionRows, PricesSetThePlacesAndNameAMissingItem) {
  Stock(Edition(), kSword, 1);
  Row(32, Key(kSword, 0) + Le16(kBarter) + Le16(4) + Le32(250) + Key(kCloth, 0) + Le16(0) + Le16(0) + Le32(9));
  EXPECT_EQ(At(kSword).TermA, kBarter);
  EXPECT_EQ(At(kSword).TermB, 4);
  EXPECT_EQ(At(kSword).TermC, 250u);
  EXPECT_EQ(TakeNotices(), Strings{"随身摊内无此样物品"});
}

TEST_P(StallEditionRows, GoodsTakenLeaveTheGroundBySlot) {
  ASSERT_NE(GdItemManager, nullptr);
  GdItemManager->AppendItem(kSword, 0, 100, 100, 200, kOtherId, 20 + 1);
  GdItemManager->AppendItem(kCloth, 0, 120, 100, 200, kOtherId, 20 + 2);
  Row(30, Le32(kOtherId) + Byte(1));
  EXPECT_EQ(GdItemManager->Count, 1);
}

TEST_P(StallEditionRows, CutMessagesAreReportedToTheDispatcher) {
  for (const std::string& fields : {Key(kSword, 0), Key(kSword, 0) + Byte(kWhole) + Byte(1), Le16(kSword)})
    for (uint8_t sub : {22, 23, 24})
      EXPECT_THROW(Row(sub, sub == 24 ? fields.substr(0, 3) : fields), TProtocolError) << int(sub);
  EXPECT_THROW(Row(29, Byte(1) + Key(kSword, 0)), TProtocolError);
  EXPECT_THROW(Row(31, Byte(1) + Byte(9) + "abc"), TProtocolError);
  EXPECT_EQ(Role->StallItemCount(), 0);
}

// The open windows of the result's edition show a confirmed price; the
// other edition's windows and closed ones are left alone.
TEST_P(StallEditionRows, AConfirmedPriceReachesTheOpenStallWindowAndPriceList) {
  InstallStallWindowHooks();
  Stock(Edition(), kSword, 5);
  Stock(Edition(), kCloth, 2);
  TStallInOutItemForm& stall = Edition() == TStallEdition::First
                                   ? static_cast<TStallInOutItemForm&>(TN_StallInOutItemForm::OpenInstance())
                                   : TF_StallInOutItemForm::OpenInstance();
  stall.ShowModal();
  TSetItemPriceForm* prices = TSetItemPriceForm::OpenInstance(Edition());
  ASSERT_NE(prices, nullptr);
  prices->Refresh();
  const int32_t row = stall.RowOf(kSword, 0);
  ASSERT_GE(row, 0);
  AddPendingPrice(Edition(), {kSword, 0, kBarter, 2, 300});
  Row(24, Key(kSword, 0) + Byte(1));
  EXPECT_EQ(stall.RowRecord(row).TermC, 300u);
  EXPECT_EQ(stall.RowRecord(row).TermA, kBarter);
  EXPECT_EQ(prices->Rows[static_cast<size_t>(Place(kSword))].TermC, 300u);
  EXPECT_EQ(At(kSword).TermC, 300u);
  const TStallEdition other = Edition() == TStallEdition::First ? TStallEdition::Second : TStallEdition::First;
  EXPECT_EQ(TSetItemPriceForm::Instance(other), nullptr) << "the other edition's list is not opened";

  // Put in and taken back while the window is shown: its rows follow.
  Row(22, Key(kCloth, 0) + Byte(kWhole) + Le16(0));
  Row(23, Key(kCloth, 0) + Byte(kWhole) + Le16(2));
  EXPECT_EQ(stall.RowOf(kCloth, 0), -1);
  TSetItemPriceForm::CloseInstance(Edition());
  stall.Close();
  MenuHandler->ProcessDeferred();
}

TEST_P(StallEditionRows, AnOfferedItemOpensTheEditionsBuyerViewOnce) {
  Role->Money = 1000;
  Row(28, Key(kSword, 3) + Le16(9) + Le16(kBarter) + Le16(1));  // 10 bytes: nothing
  EXPECT_EQ(TStallTradeForm::Instance(Edition()), nullptr);
  Row(28, Key(kSword, 3) + Le16(9) + Le16(0) + Le16(0) + Le32(100));
  TStallTradeForm* view = TStallTradeForm::Instance(Edition());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Place.StallItemId, kSword);
  EXPECT_EQ(view->Place.StallExtra, 3);
  EXPECT_EQ(view->Place.Carried, kWhole) << "the key from the item table";
  EXPECT_EQ(view->Place.TermC, 100u);
  EXPECT_EQ(view->RemainingText, "还剩9个");
  EXPECT_EQ(view->Limit, 9u) << "ten can be paid, nine are left";
  Row(28, Key(kCloth, 0) + Le16(2) + Le16(0) + Le16(0) + Le32(1));
  EXPECT_EQ(TStallTradeForm::Instance(Edition()), view) << "the open view shows the next item";
  EXPECT_EQ(view->Place.StallItemId, kCloth);
  TStallTradeForm::CloseInstance(Edition());
  MenuHandler->ProcessDeferred();
}

TEST_F(StallMessages, SecondEditionPriceChangesWaitInOrder) {
  Stock(TStallEdition::Second, kSword, 5);
  AddPendingPrice(TStallEdition::Second, {kSword, 0, 0, 0, 100});
  AddPendingPrice(TStallEdition::Second, {kSword, 0, kBarter, 1, 0});
  Send(44, Key(kSword, 0) + Byte(1));
  EXPECT_EQ(At(kSword).TermC, 100u);
  EXPECT_EQ(At(kSword).TermA, 0);
  Send(44, Key(kSword, 0) + Byte(1));
  EXPECT_EQ(At(kSword).TermC, 0u);
  EXPECT_EQ(At(kSword).TermA, kBarter);
  EXPECT_EQ(PendingPriceCount(TStallEdition::Second), 0);
  // The first edition's list is the other one.
  AddPendingPrice(TStallEdition::First, {kSword, 0, 0, 0, 7});
  Send(44, Key(kSword, 0) + Byte(1));
  EXPECT_EQ(At(kSword).TermA, kBarter);
  EXPECT_EQ(PendingPriceCount(TStallEdition::First), 1);
}

TEST_F(StallMessages, FirstEditionMapStallsSkipAnOwnerOffTheMap) {
  Tqo_Man& keeper = AddMan(kOtherId, 600, 400, "摊主");
  const std::string goods = Byte(0) + Le16(kSword) + Byte(1) + Le16(kCloth);
  const std::string twentyOne = std::string(19, 'b') + "\xC4\xE3";
  const std::string absent = Le32(8123) + Byte(3) + Byte(0) + Byte(1) + Byte(0) + Le16(kSword) + Byte(1) + Byte(2) + "hi";
  const std::string present = Le32(kOtherId) + Byte(3) + Byte(0) + Byte(2) + goods + Byte(2) + Byte(3) + "one" +
                              Byte(static_cast<uint8_t>(twentyOne.size())) + twentyOne;
  Send(26, absent + present);
  ASSERT_NE(Dru_ItemNpcManager, nullptr);
  const int32_t stall = Dru_ItemNpcManager->FindObject(kOtherId, TDru_ItemNpc::kStall);
  ASSERT_GE(stall, 0);
  EXPECT_EQ(WorldObjectCount(), 1) << "nothing for the owner off the map";
  EXPECT_EQ(Dru_ItemNpcManager->ObjectAt(stall)->left, 600 - 140);
  EXPECT_EQ(Dru_ItemNpcManager->ObjectAt(stall)->top, 400 - 10);
  EXPECT_EQ(Dru_ItemNpcManager->ObjectAt(stall)->variety, 3) << "the kind byte is the look";
  EXPECT_TRUE(keeper.EffectMarks & Tqo_Man::kStallSign);
  EXPECT_EQ(keeper.PostureCode, 4);
  EXPECT_EQ(keeper.SignX, 600);
  EXPECT_EQ(keeper.SignY, 400);
  EXPECT_EQ(keeper.StallLook, 3);
  EXPECT_EQ(keeper.TitleLineCount, 2);
  EXPECT_EQ(keeper.TitleLines[0], "one");
  EXPECT_EQ(keeper.TitleLines[1], std::string(19, 'b'));
  // Look 3 lays the goods on layout row 3: (21, 34) and (67, 9).
  ASSERT_EQ(GdItemManager->Count, 2);
  EXPECT_TRUE(Dru_ItemNpcManager->SpotBlocked(600, 400, 22));

  // Taken down: the object, the goods and the mark go.
  Send(27, Le32(kOtherId));
  EXPECT_EQ(Dru_ItemNpcManager->FindObject(kOtherId, TDru_ItemNpc::kStall), -1);
  EXPECT_EQ(GdItemManager->Count, 0);
  EXPECT_FALSE(keeper.EffectMarks & Tqo_Man::kStallSign);

  // A kind outside the ten looks keeps the owner's look; a line count of 0
  // keeps the lines.
  Send(26, Le32(kOtherId) + Byte(11) + Byte(0) + Byte(0) + Byte(0));
  EXPECT_EQ(keeper.StallLook, 3);
  EXPECT_EQ(keeper.TitleLineCount, 2);
}

TEST_F(StallMessages, SecondEditionMapStallsKeepLinesAndTitleAndMarkTheOwnStall) {
  Tqo_Man& keeper = AddMan(kThirdId, 300, 300, "二号");
  const std::string fifty = std::string(49, 'c') + "\xC4\xE3";
  auto record = [](int32_t owner, const std::string& lines, const std::string& title) {
    return Le32(owner) + Le32(900) + Le32(700) + Byte(10) + Byte(6) + Byte(1) + Byte(0) + Le16(kSword) + lines +
           Byte(static_cast<uint8_t>(title.size())) + title;
  };
  Send(46, record(kThirdId, Byte(1) + Byte(static_cast<uint8_t>(fifty.size())) + fifty, "好货") +
               record(command_test::kOwnId, Byte(0), "") + Le32(1) + Le32(2));  // 8 bytes left: not a record
  ASSERT_NE(Dru_ItemNpcManager, nullptr);
  ASSERT_EQ(WorldObjectCount(), 2);
  const TDru_ItemNpc& o = *Dru_ItemNpcManager->ObjectAt(0);
  EXPECT_EQ(o.id, kThirdId);
  EXPECT_EQ(o.left, 900 - 140);
  EXPECT_EQ(o.top, 700 - 10);
  EXPECT_EQ(o.variety, 10);
  EXPECT_EQ(o.state, 6);
  EXPECT_EQ(o.advertCount, 1);
  EXPECT_EQ(o.adverts[0], std::string(49, 'c'));
  EXPECT_EQ(o.stallTitle, "好货");
  EXPECT_EQ(o.nameColour, 0xF800);
  EXPECT_TRUE(keeper.EffectMarks & Tqo_Man::kStallSign);
  EXPECT_EQ(keeper.PostureCode, 0) << "the second edition sets only the mark";
  EXPECT_EQ(ControlForm->StallTermExpired, 1) << "the own stall is up";

  Send(47, Le32(command_test::kOwnId));
  EXPECT_EQ(ControlForm->StallTermExpired, 0);
  EXPECT_EQ(WorldObjectCount(), 1);
}

TEST_F(StallMessages, TakeDownWithoutWorldObjectsClearsTheOwnFlagOnlyInTheSecondEdition) {
  ASSERT_EQ(Dru_ItemNpcManager, nullptr);
  ControlForm->StallTermExpired = 1;
  Send(27, Le32(command_test::kOwnId));
  EXPECT_EQ(ControlForm->StallTermExpired, 1);
  Send(47, Le32(kOtherId));
  EXPECT_EQ(ControlForm->StallTermExpired, 1);
  Send(47, Le32(kOtherId) + Le32(command_test::kOwnId));
  EXPECT_EQ(ControlForm->StallTermExpired, 0);
  EXPECT_EQ(Dru_ItemNpcManager, nullptr);
}

TEST_F(StallMessages, CashBoxOwnFlagAndFurnaceValues) {
  Send(53, Le32(123456));
  EXPECT_EQ(ControlForm->StallCash, 123456);
  Send(56, "");
  EXPECT_EQ(ControlForm->StallTermExpired, 1);
  Send(33, Le16(77) + Le32(-5));
  EXPECT_EQ(Role->StallRank, 77);
  EXPECT_EQ(Role->StallValue, -5);
  EXPECT_THROW(Send(53, Le16(1)), TProtocolError);
}

TEST_F(StallMessages, TermsInDaysBecomeWholeSecondsFromNow) {
  ASSERT_NE(ControlBarState, nullptr);
  Wait(5000);
  const uint32_t now = GameClockMs();
  Send(54, Days(1.5));
  const TControlBarState::TItemTimer& first = ControlBarState->ItemTimers[0];
  EXPECT_EQ(first.Duration, 129600);
  EXPECT_EQ(first.Start, now);
  EXPECT_EQ(first.Frozen, 0);
  EXPECT_EQ(ControlForm->StallTermSeconds, 129600);
  EXPECT_EQ(ControlForm->StallTimeFrozen, 0);
  // The fraction of a second is dropped.
  Send(54, Days(1.0 / 86400 * 2.9));
  EXPECT_EQ(ControlForm->StallTermSeconds, 2);

  Send(55, Days(0.5));
  EXPECT_EQ(ControlBarState->ItemTimers[1].Duration, 43200);
  EXPECT_EQ(ControlBarState->ItemTimers[1].Frozen, 0);
  Send(58, "");
  EXPECT_EQ(ControlBarState->ItemTimers[1].Frozen, 1);
  // Two days run again from now.
  Wait(1000);
  Send(55, Days(2));
  EXPECT_EQ(ControlBarState->ItemTimers[1].Duration, 172800);
  EXPECT_EQ(ControlBarState->ItemTimers[1].Frozen, 0);
  EXPECT_EQ(ControlBarState->ItemTimers[1].Start, GameClockMs());

  // Holding the item 23062 freezes the first timer.
  ASSERT_TRUE(Role->AddItem(kFreezer, 0, Tqo_Role::kNormal, kWhole));
  Send(54, Days(2));
  EXPECT_EQ(first.Duration, 172800);
  EXPECT_EQ(first.Frozen, 1);
  EXPECT_EQ(ControlForm->StallTimeFrozen, 1);

  // State 2 runs it again from now; 1 freezes it.
  Wait(1000);
  Send(57, Byte(2));
  EXPECT_EQ(first.Frozen, 0);
  EXPECT_EQ(first.Start, GameClockMs());
  EXPECT_EQ(ControlForm->StallTimeFrozen, 0);
  Send(57, Byte(1));
  EXPECT_EQ(first.Frozen, 1);
  EXPECT_EQ(ControlForm->StallTimeFrozen, 1);
}

// A term that is no number or whose seconds do not fit 32 bits is no term
// the server set: the message ends and both timers keep what they had.
TEST_F(StallMessages, TermsThatAreNoNumberOrOutside32BitSecondsEndTheMessage) {
  Send(54, Days(2));
  Send(55, Days(1));
  for (double days : {std::numeric_limits<double>::quiet_NaN(), 1e12, -1e12,
                      -std::numeric_limits<double>::infinity(), 24856.0}) {
    EXPECT_THROW(Send(54, Days(days)), TProtocolError) << days;
    EXPECT_THROW(Send(55, Days(days)), TProtocolError) << days;
  }
  EXPECT_EQ(ControlForm->StallTermSeconds, 172800);
  EXPECT_EQ(ControlBarState->ItemTimers[0].Duration, 172800);
  EXPECT_EQ(ControlBarState->ItemTimers[1].Duration, 86400);
  // The largest whole day count that fits and a term of 0 days.
  Send(55, Days(24855.0));
  EXPECT_EQ(ControlBarState->ItemTimers[1].Duration, 24855 * 86400);
  Send(54, Days(0));
  EXPECT_EQ(ControlForm->StallTermSeconds, 0);
  EXPECT_THROW(Send(54, Le32(1)), TProtocolError);
}

// Every prefix of a whole message of each row: read in full or reported
// as cut, never a read past the end (the tests run under the address
// sanitizer), and the whole message is read without a fault.
TEST_F(StallMessages, EveryPrefixOfEachRowIsReadOrReportedCut) {
  AddMan(kOtherId, 500, 500, "摊主");
  Stock(TStallEdition::First, kSword, 50, kBarter, 2);
  Stock(TStallEdition::Second, kCloth, 50);
  const std::string lines = Byte(2) + Byte(2) + "ab" + Byte(3) + "cde";
  const std::string goods = Byte(1) + Byte(0) + Le16(kSword);
  const std::vector<std::string> whole = {
      Byte(21) + Key(kSword, 0) + Le16(2) + Byte(0),
      Byte(22) + Key(kSword, 0) + Byte(kWhole) + Le16(1),
      Byte(23) + Key(kSword, 0) + Byte(kWhole) + Le16(1),
      Byte(24) + Key(kSword, 0) + Byte(1),
      Byte(25) + Byte(1) + Byte(1),
      Byte(26) + Le32(kOtherId) + Byte(2) + Byte(0) + goods + lines,
      Byte(27) + Le32(kOtherId),
      Byte(28) + Key(kSword, 0) + Le16(3) + Le16(0) + Le16(0) + Le32(5),
      Byte(29) + Byte(1) + Key(kSword, 0) + Le16(1),
      Byte(30) + Le32(kOtherId) + Byte(0),
      Byte(31) + Byte(1) + Byte(3) + "abc",
      Byte(32) + Key(kSword, 0) + Le16(0) + Le16(0) + Le32(9),
      Byte(33) + Le16(1) + Le32(2),
      Byte(42) + Key(kCloth, 0) + Byte(kWhole) + Le16(1),
      Byte(46) + Le32(kOtherId) + Le32(10) + Le32(20) + Byte(1) + Byte(2) + goods + lines + Byte(2) + "tt",
      Byte(47) + Le32(kOtherId),
      Byte(49) + Byte(2) + Key(kCloth, 0) + Le16(1),
      Byte(53) + Le32(1),
      Byte(54) + Days(1),
      Byte(55) + Days(2),
      Byte(56),
      Byte(57) + Byte(2),
      Byte(58),
  };
  for (const std::string& m : whole) {
    for (size_t n = 1; n <= m.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "sub-code " << int(static_cast<uint8_t>(m[0])) << ", " << n << " bytes");
      bool cut = false;
      try {
        OnResourceArea(m.substr(0, n));
      } catch (const TProtocolError&) {
        cut = true;
      }
      if (n == m.size()) {
        EXPECT_FALSE(cut) << "the whole message is read";
      }
    }
  }
}

TEST_F(StallMessages, SubCodesOutsideTheStallRowsChangeNothing) {
  for (uint8_t sub : {38, 39, 40, 59, 60}) Send(sub, Le32(command_test::kOwnId) + Le32(1) + Le32(2));
  // 46 and 53-58 are the second edition's own: 26 + 20 and 33 + 20 are not
  // the first edition's rows.
  Send(53, Le32(10));
  EXPECT_EQ(Role->StallRank, 0);
  EXPECT_EQ(Dru_ItemNpcManager, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace stall_messages_test
