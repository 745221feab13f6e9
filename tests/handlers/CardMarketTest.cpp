// The card market: the contest message's card listing (169, sub-code 105)
// fills the window; scrolling, a refreshed shorter list, buying and
// withdrawing the own offer, the item mall action and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "family/RewardWindowsWorld.h"
#include "handlers/contests/ContestEventMessages.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/shops/TFal_store.h"
#include "windows/shops/Trov_MonthCard_info_type.h"
#include "world/role/Tqo_Role.h"

namespace card_market_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kToken = 30001;
constexpr uint8_t kWorkKind = 34;
constexpr int32_t kOwnId = command_test::kOwnId;

struct Offer {
  int32_t seller;
  int32_t price = 0;
  uint8_t cardType = 0;
  uint16_t item = 0;
  uint16_t count = 0;
  std::string name = "卖家";
};

std::string Record(const Offer& o) {
  std::string r = Le32(static_cast<uint32_t>(o.seller)) + Le16(100) + Le16(30) + Le32(static_cast<uint32_t>(o.price));
  r += Le16(o.count) + Le16(o.item) + Le16(2) + Byte(7);
  std::string name = Byte(static_cast<int>(o.name.size())) + o.name;
  name.resize(17, '\0');
  return r + name + Byte(o.cardType);
}

std::string Listing(const std::vector<Offer>& offers) {
  std::string payload = Byte(105);
  for (const Offer& o : offers) payload += Record(o);
  return payload;
}

std::vector<Offer> Sellers(int32_t n) {
  std::vector<Offer> offers;
  for (int32_t i = 0; i < n; ++i) offers.push_back({7000 + i});
  return offers;
}

class CardMarket : public reward_windows_test::RewardWindowsWorld {
 protected:
  CardMarket() {
    LoadItems({{kToken, "令牌", kWorkKind, 0}});
    TakeNotices();
  }
  ~CardMarket() override {
    FreeGlobal(&MonthCard_info_type);
    FreeGlobal(&Fal_store);
  }
  Trov_MonthCard_info_type& List(const std::vector<Offer>& offers) {
    OnContestEvent(Listing(offers));
    EXPECT_NE(MonthCard_info_type, nullptr);
    return *MonthCard_info_type;
  }
};

TEST_F(CardMarket, TheListingFillsTheWindowWithWholeRecordsAndReplacesTheLast) {
  EXPECT_EQ(Record({1}).size(), 37u);
  Trov_MonthCard_info_type& window = List({{7001, 500, 1, kToken, 3, "张三"}, {7002}});
  EXPECT_TRUE(window.Visible);
  ASSERT_EQ(window.OfferCount, 2);
  EXPECT_EQ(window.SellerIds, (std::vector<int32_t>{7001, 7002}));
  EXPECT_EQ(window.SellerNames[0], "张三");
  EXPECT_EQ(window.Prices[0], 500);
  EXPECT_EQ(window.Points[0], 100);
  EXPECT_EQ(window.Days[0], 30);
  EXPECT_EQ(window.RequiredItems[0], kToken);
  EXPECT_EQ(window.RequiredCounts[0], 3);
  EXPECT_EQ(window.RequiredExtras[0], 2);
  EXPECT_EQ(window.RequiredKeys[0], 7);
  EXPECT_EQ(window.CardTypes[0], 1);
  EXPECT_EQ(window.RowsShown, 2);
  Frame();
  OnContestEvent(Byte(105) + Record({7003}).substr(0, 36));  // no whole record
  EXPECT_EQ(window.OfferCount, 0);
  EXPECT_TRUE(window.Visible);
  Frame();  // "尚未有储值卡交易"
  // A name's length byte beyond its room keeps the 16 bytes.
  std::string record = Record({7004, 0, 0, 0, 0, "abcdefghijklmnop"});
  record[19] = static_cast<char>(200);
  OnContestEvent(Byte(105) + record);
  ASSERT_EQ(window.OfferCount, 1);
  EXPECT_EQ(window.SellerNames[0], "abcdefghijklmnop");
}

TEST_F(CardMarket, TwentyOffersScrollFromZeroToSixAndTheThumbFollows) {
  Trov_MonthCard_info_type& window = List(Sellers(20));
  EXPECT_EQ(window.RowsShown, 14);
  for (int i = 0; i < 10; ++i) window.ScrollDown();
  EXPECT_EQ(window.FirstShown, 6);
  EXPECT_EQ(window.RowsShown, 14);
  EXPECT_EQ(window.Thumb->Position(), Trov_MonthCard_info_type::kThumbMax);
  window.ScrollUp();
  EXPECT_EQ(window.Thumb->Position(), 42 + 303 * 5 / 6);
  window.Thumb->SetPosition(42);
  window.OnThumbDrag();
  EXPECT_EQ(window.FirstShown, 0);
  for (int i = 0; i < 3; ++i) window.ScrollUp();
  EXPECT_EQ(window.FirstShown, 0);
  Frame();
}

TEST_F(CardMarket, ARefreshedShorterListShowsOnlyTheOffersThatExist) {
  Trov_MonthCard_info_type& window = List(Sellers(20));
  for (int i = 0; i < 6; ++i) window.ScrollDown();
  window.Selected = 18;
  List(Sellers(10));
  EXPECT_EQ(window.FirstShown, 6);
  EXPECT_EQ(window.RowsShown, 4);
  Frame();
  List(Sellers(5));
  EXPECT_EQ(window.RowsShown, 0);
  Frame();
  window.ScrollUp();
  window.ScrollUp();
  EXPECT_EQ(window.RowsShown, 1);
  // The selection beyond the list counts as none.
  EXPECT_EQ(window.SelectedOffer(), -1);
  window.Buy();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请选择欲购买的储值卡"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(CardMarket, ABuySendsTheRequestOfItsCardTypeAndClosesOrNamesTheShortfall) {
  Role->Money = 1000;
  struct Case {
    const char* what;
    Offer offer;
    int tokens;
    std::string request;  // empty: refused
  };
  const Case cases[] = {
      {"card type 0", {7001, 1000, 0}, 0, Byte(0x9B) + Byte(0x3D) + Le32(7001)},
      {"card type 1", {7002, 0, 1}, 0, Byte(0x9B) + Byte(0x43) + Le32(7002)},
      {"a negative price", {7003, -5, 0}, 0, Byte(0x9B) + Byte(0x3D) + Le32(7003)},
      {"money short", {7004, 1001, 0}, 0, ""},
      {"seller id 0", {0, 0, 0}, 0, ""},
      {"three slots for three", {7005, 0, 0, kToken, 3}, 3, Byte(0x9B) + Byte(0x3D) + Le32(7005)},
      {"two slots for three", {7006, 0, 0, kToken, 3}, 2, ""},
  };
  for (const Case& c : cases) {
    Role->RemoveItemsInState(kToken, 0, 99);
    for (int i = 0; i < c.tokens; ++i) ASSERT_TRUE(Role->AddItem(kToken, 2, 0, 7));
    Trov_MonthCard_info_type& window = List({c.offer});
    testing_support::PressAt(window.Left + 100, window.Top + 85);  // row 0
    EXPECT_EQ(window.Selected, 0) << c.what;
    testing_support::PressAt(560, 460);  // "购买储值卡"
    if (c.request.empty()) {
      EXPECT_TRUE(TakeRequests().empty()) << c.what;
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{"金额或所需物品数量不足"}) << c.what;
      EXPECT_TRUE(window.Visible) << c.what;
    } else {
      EXPECT_EQ(TakeRequests(), std::vector<std::string>{c.request}) << c.what;
      Frame();
      EXPECT_EQ(MonthCard_info_type, nullptr) << c.what;
    }
  }
}

TEST_F(CardMarket, MoneyAboveTheSignedRangeStillPaysALargePrice) {
  Role->Money = -2;  // 4,294,967,294 taels
  Trov_MonthCard_info_type& window = List({{7010, 2000000000, 0}});
  testing_support::PressAt(window.Left + 100, window.Top + 85);  // row 0
  testing_support::PressAt(560, 460);                            // "购买储值卡"
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Byte(0x9B) + Byte(0x3D) + Le32(7010)});
  EXPECT_TRUE(TakeNotices().empty());
  Frame();
  EXPECT_EQ(MonthCard_info_type, nullptr);
}

TEST_F(CardMarket, WithdrawingNeedsAnOwnOfferAndSendsByItsCardType) {
  Trov_MonthCard_info_type& window = List({{7001}, {7002}});
  testing_support::PressAt(480, 460);  // "取消贩卖"
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你并未贩卖储值卡"});
  EXPECT_TRUE(TakeRequests().empty());
  List({{7001, 0, 0}, {kOwnId, 0, 1}, {kOwnId, 0, 0}});
  MonthCard_info_type->CancelOwnSale();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Byte(0x9B) + Byte(0x42)});
  Frame();
  EXPECT_EQ(MonthCard_info_type, nullptr);
}

TEST_F(CardMarket, ThePointsActionOpensTheItemMallAndTheCloseBoxCloses) {
  Trov_MonthCard_info_type& window = List({{7001}});
  testing_support::PressAt(700, 460);  // "点数兑换宝物"
  ASSERT_NE(Fal_store, nullptr);
  EXPECT_TRUE(Fal_store->Visible);
  Frame();
  EXPECT_EQ(MonthCard_info_type, nullptr);
  Trov_MonthCard_info_type& again = List({{7001}});
  // The mall is modal: it is closed before the market's close box takes a click.
  testing_support::ClickCentreOf(*Fal_store->CloseBox);
  EXPECT_FALSE(Fal_store->Visible);
  EXPECT_NE(MonthCard_info_type, nullptr);
  testing_support::ClickCentreOf(*again.CloseBox);
  Frame();
  EXPECT_EQ(MonthCard_info_type, nullptr);
}

}  // namespace card_market_test
