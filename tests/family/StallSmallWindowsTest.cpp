// The stall's small windows of both editions: the price list (rows, the
// trade-level limit, the pending-price rule of each edition, the cancel
// question, the confirmed price), the unit-price input (its checks in
// order, the three empty editors), the buyer's view (the purchase limit,
// the count editor without a length limit, the buy request), the hawking
// phrases (only changed phrases sent, cut on a character boundary) and the
// cash-box withdrawal (its checks in order, colour 2, the modality handed
// back).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "testkit/RequestNotation.h"
#include "testkit/WorldTableWriters.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/TN_ListBox.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/trade/TF_StallInOutItemForm.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/trade/TInputPriceForm.h"
#include "windows/trade/TSetHawkString.h"
#include "windows/trade/TSetItemPriceForm.h"
#include "windows/trade/TStallTradeForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/trade/Trov_InputEditForm_Money.h"
#include "world/items/ItemTable.h"
#include "world/trade/PortableStall.h"
#include "world/role/Tqo_Role.h"

namespace stall_small_windows {

constexpr uint16_t kSword = 11001;    // bag 2, weight 10, tradable
constexpr uint16_t kHammer = 11002;   // bag 2, weight 30
constexpr uint16_t kGem = 31001;      // bag 3, tradable, full condition 200
constexpr uint16_t kBound = 31002;    // bag 3, transfer class 4
constexpr uint16_t kWaistBag = 40943;  // bag 3
constexpr uint8_t kBag2Kind = 12, kBag3Kind = 20;
constexpr uint8_t kFullCondition = 200;
constexpr int32_t kOwner = 7001;

struct ItemSpec {
  uint16_t id;
  const char* name;
  uint8_t kind;
  uint8_t weight;
  uint8_t transferClass;
};
const ItemSpec kItems[] = {
    {kSword, "木剑", kBag2Kind, 10, 1},         {kHammer, "铁锤", kBag2Kind, 30, 1},
    {kGem, "宝石", kBag3Kind, 1, 2},            {kBound, "绑物", kBag3Kind, 1, 4},
    {kWaistBag, "霹雳腰包", kBag3Kind, 1, 10},
};

Tqo_Form* OwnerWindow = nullptr;

class StallSmallWindows : public command_test::CommandWorld {
 protected:
  StallSmallWindows() {
    std::string file = testkit::ItemFileHeader();
    for (const ItemSpec& item : kItems) file += testkit::ItemFileRecord(item.id, item.name, item.kind, 0, 0, 0, item.weight);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    for (const ItemSpec& item : kItems) {
      TItemRecord& record = ItemTable[ItemIndexOf(item.id)];
      record.Bytes[TItemRecord::kTransferClass] = item.transferClass;
      record.Bytes[TItemRecord::kMaxDurability] = kFullCondition;
    }
    ChineseType = 1;  // names as the table holds them; the simplified tests set 0
    ClearPendingPrices();
    Role->ArmStrength = 20;  // load 100
    Role->Constitution = 0;
    Role->Money = 100000;
    Role->TradeLevel = 50;  // five places may be priced
    Role->StallQueryOwner = kOwner;
    Role->StallQuerySlot = 4;
    CreateGlobalWindow(OwnerWindow, "StallOwnerWindow", true);
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  }
  ~StallSmallWindows() override {
    ClearPendingPrices();
    ChineseType = 0;
  }

  static void Place(int32_t place, uint16_t item, uint16_t extra, uint16_t count, uint16_t priceItem = 0,
                    uint16_t priceCount = 0, uint32_t money = 0) {
    Role->StallItems[static_cast<size_t>(place)] = {item, extra, kFullCondition, count, priceItem, priceCount, money};
  }
  // An item in the next slot of own bag `bag`.
  static void Carry(int32_t bag, uint16_t item, uint8_t key = kFullCondition, int16_t extra = 0) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(b.Length++)] = {item, extra, key, 1, 0, 0};
    ++b.ItemCount;
  }

  TSetItemPriceForm& OpenPrices(TStallEdition edition) {
    TSetItemPriceForm* list = TSetItemPriceForm::OpenInstance(edition);
    list->ShowFor(OwnerWindow);
    Frame();
    return *list;
  }
  // The unit-price input of the row, its editors set, OK pressed.
  std::vector<std::string> EnterPrice(TStallEdition edition, int32_t row, const std::string& name, const std::string& count,
                                      const std::string& money) {
    TSetItemPriceForm::Instance(edition)->AskPrice(row);
    TInputPriceForm* input = TInputPriceForm::Instance(edition);
    EXPECT_NE(input, nullptr);
    if (!input) return {};
    input->NameEditor->SetText(name);
    input->CountEditor->SetText(count);
    input->MoneyEditor->SetText(money);
    input->OkClick();
    Frame();
    return TakeRequests();
  }
  std::vector<std::string> Notices() { return TakeNotices(); }
  static int32_t LastNoticeColour() { return NoteLog->Notices.empty() ? -1 : NoteLog->Notices.back().Colour; }
};

std::string One(const std::string& notation) {
  testkit::NotationContext context;
  return testkit::EncodeRequest(notation, context);
}
using Requests = std::vector<std::string>;
using Texts = std::vector<std::string>;

// --- Price list ---------------------------------------------------------------------

TEST_F(StallSmallWindows, PriceListHasARowPerPlaceWithItsNameCountAndRedWhenPriced) {
  Place(0, kSword, 1, 3);
  Place(4, kSword, 2, 7, 0, 0, 100);
  Place(9, kHammer, 0, 1000, kGem, 2);
  TSetItemPriceForm& list = OpenPrices(TStallEdition::First);
  ASSERT_EQ(list.List->Count(), 3);
  EXPECT_EQ(list.List->GetItem(0), "木剑 X 3");
  EXPECT_EQ(list.List->GetItem(1), "木剑 X 7");
  EXPECT_EQ(list.List->GetItem(2), "铁锤 X 1000");
  EXPECT_EQ(list.List->Items[0].Colour, TN_ListItem{}.Colour);
  EXPECT_EQ(list.List->Items[1].Colour, 0xF800);
  EXPECT_EQ(list.List->Items[2].Colour, 0xF800);
  EXPECT_EQ(list.Rows[1].StallExtra, 2);
  EXPECT_EQ(MenuHandler->ModalWindow, &list);
}

TEST_F(StallSmallWindows, TradeLevelNineAllowsOnePricedPlaceAndRepricingIt) {
  Place(0, kSword, 1, 3, 0, 0, 50);
  Place(1, kSword, 2, 3);
  Role->TradeLevel = 9;
  TSetItemPriceForm& list = OpenPrices(TStallEdition::First);
  list.AskPrice(1);
  EXPECT_EQ(Notices(), Texts{"可贩卖的物品种类已达上限，请先取消一样可贩卖的物品"});
  EXPECT_EQ(InputPriceForm, nullptr);
  list.AskPrice(0);
  ASSERT_NE(InputPriceForm, nullptr);
  EXPECT_EQ(InputPriceForm->Title, "《请输入木剑的单价》");
  EXPECT_EQ(InputPriceForm->MoneyEditor->Text, "50");
  EXPECT_EQ(InputPriceForm->NameEditor->MaxLength, 20);
  EXPECT_EQ(InputPriceForm->CountEditor->MaxLength, 4);
  EXPECT_EQ(InputPriceForm->MoneyEditor->MaxLength, 7);
  EXPECT_EQ(MenuHandler->ModalWindow, InputPriceForm);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(StallSmallWindows, AboveTradeLevelHundredNothingIsPricedButTheSecondEditionHasNoLimit) {
  Place(0, kSword, 1, 3);
  Role->TradeLevel = 101;
  OpenPrices(TStallEdition::First).AskPrice(0);
  EXPECT_EQ(Notices(), Texts{"可贩卖的物品种类已达上限，请先取消一样可贩卖的物品"});
  EXPECT_EQ(InputPriceForm, nullptr);
  OpenPrices(TStallEdition::Second).AskPrice(0);
  EXPECT_NE(F_InputPriceForm, nullptr);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(StallSmallWindows, ThreeEmptyEditorsCancelAPricedPlaceAndSendNothingForAnUnpricedOne) {
  Place(0, kSword, 1, 3, kGem, 2, 10);
  Place(1, kHammer, 5, 3);
  OpenPrices(TStallEdition::First);
  EXPECT_EQ(EnterPrice(TStallEdition::First, 0, "", "", ""),
            Requests{One("[A0 16] + uint16 11001 + uint16 1 + uint16 0 + uint16 0 + uint32 0")});
  EXPECT_EQ(InputPriceForm, nullptr);
  EXPECT_EQ(EnterPrice(TStallEdition::First, 1, "", "", ""), Requests{});
  EXPECT_EQ(InputPriceForm, nullptr);
  EXPECT_TRUE(Notices().empty());
  // The rows keep the old price until the server confirms it.
  EXPECT_EQ(SetItemPriceForm->Rows[0].TermC, 10u);
}

TEST_F(StallSmallWindows, UnitPriceInputRefusesInItsOrderAndStaysOpen) {
  struct Case {
    const char* name;
    const char* count;
    const char* money;
    const char* notice;
  };
  const Case cases[] = {
      {"", "5", "", "请输入物品名称"},
      {"宝石", "0", "", "请输入大于1的整数"},
      {"宝石", "2x", "", "请输入大于1的整数"},
      {"宝石", "", "", "请输入物品数量"},
      {"无名", "1", "", "无此样物品,请输入正确的物品名称"},
      {"绑物", "1", "", "此样物品不能交易"},
      {"", "x", "", "请输入大于1的整数"},
      {"", "", "1a", "请输入大于1的整数"},
      {"宝石", "1", "-5", "请输入大于1的整数"},
  };
  Place(0, kSword, 1, 3);
  OpenPrices(TStallEdition::First);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.count + "/" + c.money);
    EXPECT_EQ(EnterPrice(TStallEdition::First, 0, c.name, c.count, c.money), Requests{});
    EXPECT_EQ(Notices(), Texts{c.notice});
    ASSERT_NE(InputPriceForm, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, InputPriceForm);
    InputPriceForm->CancelClick();
    Frame();
  }
  EXPECT_EQ(PendingPriceCount(TStallEdition::First), 0);
}

TEST_F(StallSmallWindows, FirstEditionKeepsOnePendingPriceAnItemAndSendsNothingForTheSamePrice) {
  Place(0, kSword, 1, 3, 0, 0, 100);
  OpenPrices(TStallEdition::First);
  EXPECT_EQ(EnterPrice(TStallEdition::First, 0, "", "", "100"), Requests{});
  EXPECT_EQ(EnterPrice(TStallEdition::First, 0, "宝石", "3", "250"),
            Requests{One("[A0 16] + uint16 11001 + uint16 1 + uint16 31001 + uint16 3 + uint32 250")});
  EXPECT_EQ(EnterPrice(TStallEdition::First, 0, "", "", "70"),
            Requests{One("[A0 16] + uint16 11001 + uint16 1 + uint16 0 + uint16 0 + uint32 70")});
  ASSERT_EQ(PendingPriceCount(TStallEdition::First), 1);
  EXPECT_EQ(FindPendingPrice(TStallEdition::First, kSword, 1)->Money, 70u);
  EXPECT_EQ(PendingPriceCount(TStallEdition::Second), 0);
}

TEST_F(StallSmallWindows, SecondEditionQueuesPriceChangesAndAppliesThemInOrder) {
  Place(0, kSword, 1, 3);
  Role->TradeLevel = 0;
  TSetItemPriceForm& list = OpenPrices(TStallEdition::Second);
  EXPECT_EQ(EnterPrice(TStallEdition::Second, 0, "宝石", "2", ""),
            Requests{One("[A0 2B] + uint16 11001 + uint16 1 + uint16 31001 + uint16 2 + uint32 0")});
  EXPECT_EQ(EnterPrice(TStallEdition::Second, 0, "", "", "900"),
            Requests{One("[A0 2B] + uint16 11001 + uint16 1 + uint16 0 + uint16 0 + uint32 900")});
  EXPECT_EQ(PendingPriceCount(TStallEdition::Second), 2);
  // Each result applies the first waiting entry, which the handler then drops.
  list.RefreshPrice(kSword, 1);
  EXPECT_EQ(list.Rows[0].TermA, kGem);
  EXPECT_EQ(list.Rows[0].TermB, 2);
  EXPECT_EQ(list.List->Items[0].Colour, 0xF800);
  RemovePendingPrice(TStallEdition::Second, kSword, 1);
  list.RefreshPrice(kSword, 1);
  EXPECT_EQ(list.Rows[0].TermA, 0);
  EXPECT_EQ(list.Rows[0].TermC, 900u);
  RemovePendingPrice(TStallEdition::Second, kSword, 1);
  // Without a pending entry a result changes nothing.
  list.RefreshPrice(kSword, 1);
  EXPECT_EQ(list.Rows[0].TermC, 900u);
}

TEST_F(StallSmallWindows, ConfirmedCancelLeavesTheRowInTheDefaultColour) {
  Place(0, kSword, 1, 3, 0, 0, 5);
  TSetItemPriceForm& list = OpenPrices(TStallEdition::First);
  AddPendingPrice(TStallEdition::First, TPendingPrice{kSword, 1, 0, 0, 0});
  list.RefreshPrice(kSword, 1);
  EXPECT_EQ(list.Rows[0].TermC, 0u);
  EXPECT_EQ(list.List->Items[0].Colour, TN_ListItem{}.Colour);
  EXPECT_EQ(PendingPriceCount(TStallEdition::First), 1);  // the entry stays
}

TEST_F(StallSmallWindows, CancelQuestionOfEachEditionSendsZerosOnYes) {
  struct Case {
    TStallEdition edition;
    const char* question;
    const char* request;
  };
  const Case cases[] = {
      {TStallEdition::First, "确定要取消贩卖木剑？", "[A0 16] + uint16 11001 + uint16 1 + uint16 0 + uint16 0 + uint32 0"},
      {TStallEdition::Second, "确定要取消贩卖木剑_", "[A0 2B] + uint16 11001 + uint16 1 + uint16 0 + uint16 0 + uint32 0"},
  };
  for (const Case& c : cases) {
    Place(0, kSword, 1, 3, 0, 0, 5);
    Place(1, kHammer, 0, 3);
    TSetItemPriceForm& list = OpenPrices(c.edition);
    OKCancelForm->Prompt.clear();
    list.AskCancelSale(1);  // not priced: no question
    EXPECT_EQ(OKCancelForm->Prompt, "");
    list.AskCancelSale(0);
    ASSERT_TRUE(OKCancelForm->Visible);
    EXPECT_EQ(OKCancelForm->Prompt, c.question);
    EXPECT_EQ(OKCancelForm->IntTag, 0);
    OKCancelForm->Cancel();
    EXPECT_EQ(TakeRequests(), Requests{});
    list.AskCancelSale(0);
    OKCancelForm->Confirm();
    EXPECT_EQ(TakeRequests(), Requests{One(c.request)});
    ASSERT_NE(FindPendingPrice(c.edition, kSword, 1), nullptr);
    EXPECT_EQ(FindPendingPrice(c.edition, kSword, 1)->Money, 0u);
    TSetItemPriceForm::CloseInstance(c.edition);
    Frame();
  }
}

TEST_F(StallSmallWindows, RowHoverShowsThePriceAndWaitsWhileTheInputIsOpen) {
  Place(0, kSword, 1, 3, kGem, 2, 100);
  Place(1, kHammer, 0, 3);
  TSetItemPriceForm& list = OpenPrices(TStallEdition::First);
  list.RowHover(0);
  EXPECT_EQ(list.PriceCaption, "单价=");
  EXPECT_EQ(list.PriceText, "宝石 X 2 金钱 100");
  Frame();
  EXPECT_TRUE(ItemInfoForm->Visible);
  list.RowHover(1);
  EXPECT_EQ(list.PriceCaption, "尚未设定");
  EXPECT_EQ(list.PriceText, "");
  list.RowHover(-1);
  EXPECT_EQ(list.PriceCaption, "");
  Frame();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  list.AskPrice(1);
  Frame();
  list.RowHover(0);
  EXPECT_EQ(list.PriceCaption, "");
  EXPECT_EQ(list.PriceText, "");
}

TEST_F(StallSmallWindows, ClosingThePriceListMakesItsStallWindowModalAgain) {
  Place(0, kSword, 1, 3);
  TSetItemPriceForm& list = OpenPrices(TStallEdition::First);
  testing_support::ClickCentreOf(*list.CloseBox);
  Frame();
  EXPECT_EQ(SetItemPriceForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, OwnerWindow);
  // The owner gone first: the list closes without touching it.
  OpenPrices(TStallEdition::First);
  FreeGlobal(&OwnerWindow);
  TN_SetItemPriceForm::CloseInstance();
  Frame();
  EXPECT_EQ(SetItemPriceForm, nullptr);
}

TEST_F(StallSmallWindows, PriceItemNameIsShownInGbAndFoundInASimplifiedClient) {
  ChineseType = 0;
  const std::string tableName = GbToBig5Text("宝石", true);
  ItemTable[ItemIndexOf(kGem)].Bytes[TItemRecord::kName] = static_cast<uint8_t>(tableName.size());
  std::copy(tableName.begin(), tableName.end(), &ItemTable[ItemIndexOf(kGem)].Bytes[TItemRecord::kName + 1]);
  Place(0, kSword, 1, 3, kGem, 1);
  OpenPrices(TStallEdition::First).AskPrice(0);
  ASSERT_NE(InputPriceForm, nullptr);
  EXPECT_EQ(InputPriceForm->NameEditor->Text, Big5ToGbText(tableName));
  InputPriceForm->CountEditor->SetText("4");
  InputPriceForm->OkClick();
  EXPECT_EQ(TakeRequests(), Requests{One("[A0 16] + uint16 11001 + uint16 1 + uint16 31001 + uint16 4 + uint32 0")});
}

// --- Buyer's view -------------------------------------------------------------------

TEST_F(StallSmallWindows, MaxBuyCountIsZeroUnlessOneUnitCanBePaidThenBagsAndLoad) {
  struct Case {
    const char* what;
    uint16_t item, priceItem, priceCount;
    uint32_t money;
    int32_t gemsCarried;
    uint32_t expected;
  };
  const Case cases[] = {
      {"money only, load 100 / weight 10", kSword, 0, 0, 500, 0, 10},
      {"money only, too dear", kSword, 0, 0, 100001, 0, 0},
      {"weight 30", kHammer, 0, 0, 1, 0, 3},
      {"items only, two of three", kSword, kGem, 3, 0, 2, 0},
      {"items only, enough", kSword, kGem, 3, 0, 3, 9},
      {"items and money, money lacking", kSword, kGem, 1, 200000, 3, 0},
      {"no price", kSword, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Role->Bags[3] = {};
    for (int32_t i = 0; i < c.gemsCarried; ++i) Carry(3, kGem);
    const uint32_t limit = TStallTradeForm::MaxBuyCount({c.item, 0, kFullCondition, 50, c.priceItem, c.priceCount, c.money});
    EXPECT_EQ(limit, c.expected);
  }
  // A worn gem is not a complete price item.
  Role->Bags[3] = {};
  Carry(3, kGem, kFullCondition - 1);
  EXPECT_EQ(TStallTradeForm::MaxBuyCount({kSword, 0, kFullCondition, 50, kGem, 1, 0}), 0u);
}

TEST_F(StallSmallWindows, MaxBuyCountWithoutWeightIsTheFreeBagPlacesAndOverloadIsZero) {
  ItemTable[ItemIndexOf(kGem)].Bytes[TItemRecord::kWeight] = 0;
  for (int32_t i = 0; i < 5; ++i) Carry(2, kSword);
  EXPECT_EQ(TStallTradeForm::MaxBuyCount({kGem, 0, kFullCondition, 999, 0, 0, 1}), 295u);
  Role->ArmStrength = 9;  // load 45 below the 50 carried
  EXPECT_EQ(TStallTradeForm::MaxBuyCount({kSword, 0, kFullCondition, 999, 0, 0, 1}), 0u);
}

TEST_F(StallSmallWindows, BuyerViewCapsTheLimitByTheRemainingCountAndBuysAtMostTheLimit) {
  TStallTradeForm* view = TStallTradeForm::OpenInstance(TStallEdition::First);
  view->ShowItem({kSword, 3, kFullCondition, 4, kGem, 0, 20});
  Frame();
  EXPECT_EQ(view->RemainingText, "还剩4个");
  EXPECT_EQ(view->PriceText, "宝石 x 0 + 金钱 20");
  EXPECT_EQ(view->Limit, 4u);
  EXPECT_EQ(view->Question, "请问要买几个？(1..4)");
  EXPECT_TRUE(view->CountEditor->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, view);
  for (const char* bad : {"", "0", "2a", "-1"}) {
    view->CountEditor->SetText(bad);
    view->BuyClick();
    EXPECT_EQ(Notices(), Texts{"请输入大于1的整数"}) << bad;
  }
  EXPECT_EQ(TakeRequests(), Requests{});
  view->CountEditor->SetText("99999999999999999999999");
  view->BuyClick();
  Frame();
  EXPECT_EQ(TakeRequests(), Requests{One("[A0 1B] + uint32 7001 + uint8 4 + uint16 4")});
  EXPECT_EQ(StallTradeForm, nullptr);
}

TEST_F(StallSmallWindows, BuyerOverHisLoadGetsTheRefusalAndNoEditor) {
  for (int32_t i = 0; i < 11; ++i) Carry(2, kSword);  // 110 over a load of 100
  TStallTradeForm* view = TStallTradeForm::OpenInstance(TStallEdition::Second);
  view->ShowItem({kSword, 3, kFullCondition, 4, 0, 0, 20});
  Frame();
  EXPECT_EQ(view->Limit, 0u);
  EXPECT_EQ(view->Question, "没有足够的金钱或物品可购买或负重不足");
  EXPECT_FALSE(view->CountEditor->Visible);
  EXPECT_FALSE(view->BuyButton->Visible);
  view->CountEditor->SetText("1");
  view->BuyClick();
  EXPECT_EQ(TakeRequests(), Requests{});
  view->CancelClick();
  Frame();
  EXPECT_EQ(F_StallTradeForm, nullptr);
}

TEST_F(StallSmallWindows, SecondEditionBuysWithItsSubCodeAndTheWaistBagPriceWantsAnEmptyBox) {
  TStallTradeForm* view = TStallTradeForm::OpenInstance(TStallEdition::Second);
  Carry(3, kWaistBag);
  Role->Storage[1].ItemId = kGem;
  view->ShowItem({kSword, 3, kFullCondition, 9, kWaistBag, 1, 0});
  view->CountEditor->SetText("1");
  view->BuyClick();
  EXPECT_EQ(Notices(), Texts{"请先卸下霹雳腰包上的东西"});
  Role->Storage[1].ItemId = 0;
  view->BuyClick();
  Frame();
  EXPECT_EQ(TakeRequests(), Requests{One("[A0 30] + uint32 7001 + uint8 4 + uint16 1")});
}

TEST_F(StallSmallWindows, BuyerViewShowsTheItemTooltipOnceOverThePicture) {
  TStallTradeForm* view = TStallTradeForm::OpenInstance(TStallEdition::First);
  view->ShowItem({kSword, 3, kFullCondition, 4, 0, 0, 20});
  MoveTo(view->Left + 60, view->Top + 60);
  Frame();
  EXPECT_TRUE(view->TooltipShown);
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
  MoveTo(view->Left + 200, view->Top + 300);
  Frame();
  EXPECT_FALSE(view->TooltipShown);
  EXPECT_EQ(MenuHandler->Popup, nullptr);
}

// --- Hawking phrases ----------------------------------------------------------------

TEST_F(StallSmallWindows, OnlyChangedPhrasesAreSentAndAnEmptiedOneIsItsNumberAlone) {
  Role->HawkStrings = {"便宜卖", "好剑", "快来", "", ""};
  TSetHawkString* hawk = TSetHawkString::OpenInstance(TStallEdition::First);
  hawk->ShowFor(OwnerWindow);
  Frame();
  EXPECT_EQ(hawk->Editors[1]->Text, "好剑");
  EXPECT_EQ(hawk->Editors[4]->MaxLength, 20);
  EXPECT_EQ(MenuHandler->ModalWindow, hawk);
  hawk->Editors[1]->SetText("宝剑");
  hawk->Editors[2]->Clear();
  hawk->Editors[4]->SetText("abc");
  hawk->OkClick();
  Frame();
  EXPECT_EQ(TakeRequests(), (Requests{One("[A0 17] + uint8 2 + text \"宝剑\""), One("[A0 17] + uint8 3"),
                                      One("[A0 17] + uint8 5 + text \"abc\"")}));
  EXPECT_EQ(Role->HawkStringCount, 3);
  EXPECT_EQ(Role->HawkStrings[1], "宝剑");
  EXPECT_EQ(Role->HawkStrings[2], "");
  EXPECT_EQ(SetHawkString, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, OwnerWindow);
}

TEST_F(StallSmallWindows, SimplifiedClientSendsPhrasesInBig5AndStoresThemCutOnACharacter) {
  ChineseType = 0;
  Role->HawkStrings = {"快来", "", "", "", ""};
  TSetHawkString* hawk = TSetHawkString::OpenInstance(TStallEdition::Second);
  hawk->ShowFor(OwnerWindow);
  const std::string long21 = "abcdefghijklmnopqrs" + std::string("剑");  // 19 + 2 bytes
  hawk->Editors[1]->SetText(long21);
  hawk->OkClick();
  const std::string cut = "abcdefghijklmnopqrs";
  EXPECT_EQ(TakeRequests(), Requests{One("[A0 2C] + uint8 2 + text \"" + GbToBig5Text(cut, true) + "\"")});
  EXPECT_EQ(Role->HawkStrings[1], cut);
  EXPECT_EQ(Role->HawkStrings[0], "快来");  // unchanged: not sent, although its BIG5 form differs
}

// --- Withdrawal ---------------------------------------------------------------------

class StallMoney : public StallSmallWindows {
 protected:
  StallMoney() {
    ControlForm->StallCash = 5000;
    EXPECT_TRUE(Trov_InputEditForm_Money::OpenInstance());
    Frame();
  }
  Requests Withdraw(const std::string& text) {
    InputEditForm_Money->AmountEditor->SetText(text);
    InputEditForm_Money->OkClick();
    Frame();
    return TakeRequests();
  }
};

TEST_F(StallMoney, AnAmountEqualToTheCashBoxIsSentAndOneMoreIsRefused) {
  EXPECT_EQ(MenuHandler->ModalWindow, InputEditForm_Money);
  EXPECT_EQ(InputEditForm_Money->AmountEditor->MaxLength, 9);
  EXPECT_FALSE(Trov_InputEditForm_Money::OpenInstance());  // a second press does nothing
  EXPECT_EQ(Withdraw("5001"), Requests{});
  EXPECT_EQ(Notices(), Texts{"随身摊内无那么多金额！"});
  EXPECT_EQ(LastNoticeColour(), 2);
  EXPECT_EQ(InputEditForm_Money->AmountEditor->Text, "");
  EXPECT_EQ(Withdraw("5000"), Requests{One("[A0 32] + int32 5000")});
  EXPECT_EQ(InputEditForm_Money, nullptr);
}

TEST_F(StallMoney, RefusalsInOrderWithColourTwo) {
  struct Case {
    const char* text;
    const char* notice;  // nullptr: none
    const char* left;    // the editor's text afterwards
  };
  const Case cases[] = {
      {"", "请输入正确数字", ""},
      {"12a", nullptr, ""},
      {"1001", "玩家金额上限已满", ""},
      {"0", nullptr, "0"},
  };
  Role->Money = 5999000;
  ControlForm->StallCash = 100000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Withdraw(c.text), Requests{});
    EXPECT_EQ(Notices(), c.notice ? Texts{c.notice} : Texts{});
    if (c.notice) {
      EXPECT_EQ(LastNoticeColour(), 2);
    }
    ASSERT_NE(InputEditForm_Money, nullptr);
    EXPECT_EQ(InputEditForm_Money->AmountEditor->Text, c.left);
    EXPECT_EQ(MenuHandler->ModalWindow, InputEditForm_Money);
  }
  EXPECT_EQ(Withdraw("1000"), Requests{One("[A0 32] + int32 1000")});
}

TEST_F(StallMoney, LeadingZerosAreTheNumberAndAHugeTextIsRefusedNotWrapped) {
  EXPECT_EQ(Withdraw("4294967297"), Requests{});
  EXPECT_EQ(Notices(), Texts{"玩家金额上限已满"});
  EXPECT_EQ(Withdraw("007"), Requests{One("[A0 32] + int32 7")});
}

TEST_F(StallMoney, CancelMakesTheSecondEditionStallWindowModalAgain) {
  TF_StallInOutItemForm& stall = TF_StallInOutItemForm::OpenInstance();
  stall.ShowModal();
  InputEditForm_Money->ShowModal();
  EXPECT_EQ(MenuHandler->ModalWindow, InputEditForm_Money);
  testing_support::ClickCentreOf(*InputEditForm_Money->CancelButton);

  Frame();
  EXPECT_EQ(InputEditForm_Money, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, F_StallInOutItemForm);
  EXPECT_EQ(TakeRequests(), Requests{});
}

}  // namespace stall_small_windows

namespace stall_small_windows {

// The price list and the hawking window opened by the first edition's
// stall window hand the modality back to it when they close.
TEST_F(StallSmallWindows, StallWindowLabelsOpenThePriceListAndTheHawkingWindowOverIt) {
  Place(0, kSword, 1, 3);
  TN_StallInOutItemForm& stall = TN_StallInOutItemForm::OpenInstance();
  stall.ShowModal();
  stall.LabelAction(0);
  Frame();
  ASSERT_NE(SetItemPriceForm, nullptr);
  EXPECT_EQ(SetItemPriceForm->StallWindow, &stall);
  EXPECT_EQ(MenuHandler->ModalWindow, SetItemPriceForm);
  TN_SetItemPriceForm::CloseInstance();
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &stall);
  stall.LabelAction(1);
  Frame();
  ASSERT_NE(SetHawkString, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, SetHawkString);
  SetHawkString->CancelClick();
  Frame();
  EXPECT_EQ(SetHawkString, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, &stall);
  EXPECT_EQ(TakeRequests(), Requests{});
}

}  // namespace stall_small_windows
