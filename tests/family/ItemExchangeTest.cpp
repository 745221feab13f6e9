// The item exchange window: the rows and their exchange buttons, the
// quantity's checks and the one request per unit, the tabs and the
// automatic filter, the hints, the opener command 8029 and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "RewardWindowsWorld.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "support/TextInputSteps.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/shops/TItem_Exchange.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_OrderImage.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

namespace item_exchange_test {

constexpr uint16_t kHerb = 30001, kPill = 30002, kAnvil = 30003;
constexpr uint8_t kWorkKind = 34;  // a bag-4 work item
constexpr uint8_t kFame = 3;

ExchangeRecord Offer(uint16_t id, uint8_t tab, uint16_t product, uint8_t productCount, uint32_t points,
                     std::vector<ExchangeNeed> needs = {}, ExchangeCondition condition = {}) {
  ExchangeRecord r;
  r.Id = id;
  r.Tab = tab;
  r.Product = product;
  r.ProductCount = productCount;
  r.Points = points;
  for (size_t j = 0; j < needs.size() && j < ExchangeRecord::kNeeds; ++j) r.Needs[j] = needs[j];
  r.Conditions[0] = condition;
  return r;
}

std::string Exchange(uint16_t id) {
  return std::string{'\x96', '\x0F', static_cast<char>(id & 0xFF), static_cast<char>(id >> 8)};
}

class ItemExchange : public reward_windows_test::RewardWindowsWorld {
 protected:
  ItemExchange() {
    LoadItems({{kHerb, "药草", kWorkKind, 0}, {kPill, "丹药", kWorkKind, 1}, {kAnvil, "铁砧", kWorkKind, 200}});
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Role->AddItem(kHerb, 1, 0, 0));
    Role->ExchangePoints = 50;
    TakeNotices();
  }
  ~ItemExchange() override { FreeGlobal(&Item_Exchange); }

  // The window with tab 1: a passing offer (one herb and 10 points a
  // unit), one failing its fame condition, and in tab 2 an anvil too heavy
  // to carry; then drawn once so the rows are laid out.
  TItem_Exchange& Open() {
    TItem_Exchange& window = GlobalWindowOnce(Item_Exchange, "Item_Exchange");
    window.Records = {Offer(101, 1, kPill, 1, 10, {{kHerb, 1}}), Offer(102, 1, kPill, 1, 0, {}, {kFame, 1000}),
                      Offer(201, 2, kAnvil, 1, 0), Offer(901, 9, kPill, 1, 0)};
    window.Show();
    window.Filter();
    Frame();
    return window;
  }
  static void Click(TItem_Exchange& window, int32_t x, int32_t y) {
    testing_support::ClickAt(window.Left + x, window.Top + y);

  }
};

TEST_F(ItemExchange, TheRowsShowTheirItemsAndAButtonOnlyWhereTheConditionsHold) {
  TItem_Exchange& window = Open();
  EXPECT_EQ(window.TopIndex, 0);
  ASSERT_EQ(window.Listed.size(), 2u);
  EXPECT_TRUE(window.NeedImages[0][0]->Visible);
  EXPECT_EQ(window.NeedImages[0][0]->Item, kHerb);
  EXPECT_EQ(window.NeedImages[0][0]->Left, 22);  // window coordinates
  EXPECT_FALSE(window.NeedImages[0][1]->Visible);
  EXPECT_EQ(window.ProductImages[0]->Left, 55 * 3);
  EXPECT_TRUE(window.ExchangeButtons[0]->Visible);
  EXPECT_FALSE(window.ExchangeButtons[1]->Visible);  // fame 1000 not reached
  EXPECT_TRUE(window.ProductImages[1]->Visible);
  EXPECT_FALSE(window.ProductImages[2]->Visible);  // no third offer
  EXPECT_EQ(window.RowRecord(2), nullptr);
}

TEST_F(ItemExchange, TheQuantityIsCheckedAndSentOncePerUnit) {
  TItem_Exchange& window = Open();
  struct Case {
    int32_t quantity;
    size_t requests;
    const char* notice;
  };
  const Case cases[] = {
      {5, 5, "兑换成功"},               // five herbs, 50 points
      {6, 0, "条件不符，无法兑换"},     // 60 points wanted
      {7, 0, "条件不符，无法兑换"},     // seven herbs wanted
  };
  for (const Case& c : cases) {
    window.QuantityEntered(true, c.quantity, 0);
    const std::vector<std::string> requests = TakeRequests();
    EXPECT_EQ(requests, std::vector<std::string>(c.requests, Exchange(101))) << c.quantity;
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << c.quantity;
  }
  window.QuantityEntered(false, 1, 0);
  window.QuantityEntered(true, 0, 0);
  window.QuantityEntered(true, 100, 0);
  window.QuantityEntered(true, 1, 2);  // an empty row
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ItemExchange, TheButtonAsksTheQuantityOneToNinetyNine) {
  TItem_Exchange& window = Open();
  window.ExchangeClicked(0);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "  请输入欲兑换数量         1..99");
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Exchange(101), Exchange(101)}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"兑换成功"});
}

TEST_F(ItemExchange, AnOfferTooHeavyShowsItsButtonAndRefusesForWantOfRoom) {
  TItem_Exchange& window = Open();
  Click(window, 130 + 10, 50);  // tab 2
  EXPECT_EQ(window.SelectedTab, 2);
  ASSERT_EQ(window.Listed.size(), 1u);
  EXPECT_TRUE(window.ExchangeButtons[0]->Visible);
  window.QuantityEntered(true, 1, 0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足，无法兑换"});
}

TEST_F(ItemExchange, TheCheckCountsLoadAndItemsAfterTheExchange) {
  Role->ArmStrength = 40;  // load 200: the anvil fits exactly
  EXPECT_EQ(TItem_Exchange::CheckExchange(Offer(201, 2, kAnvil, 1, 0), 1), TItem_Exchange::kExchangeOk);
  EXPECT_EQ(TItem_Exchange::CheckExchange(Offer(201, 2, kAnvil, 2, 0), 1), TItem_Exchange::kNoRoom);
  // 6 herbs held: 300 items after exchanging 6 herbs for 300 pills fits, 301 not.
  EXPECT_EQ(TItem_Exchange::CheckExchange(Offer(301, 3, kHerb, 150, 0, {{kHerb, 3}}), 2), TItem_Exchange::kExchangeOk);
  EXPECT_EQ(TItem_Exchange::CheckExchange(Offer(301, 3, kHerb, 151, 0, {{kHerb, 3}}), 2), TItem_Exchange::kNoRoom);
  // Three herb slots satisfy a count of three.
  EXPECT_EQ(TItem_Exchange::CheckExchange(Offer(302, 3, kHerb, 1, 0, {{kHerb, 3}}), 2), TItem_Exchange::kExchangeOk);
  EXPECT_EQ(TItem_Exchange::CheckExchange(Offer(302, 3, kHerb, 1, 0, {{kHerb, 3}}), 3), TItem_Exchange::kConditionsShort);
}

TEST_F(ItemExchange, TheAutomaticFilterHidesOffersNotMetAndStaysOnAcrossTabs) {
  TItem_Exchange& window = Open();
  Click(window, 30, 15);  // the filter label
  EXPECT_TRUE(window.AutoFilter);
  ASSERT_EQ(window.Listed.size(), 1u);
  EXPECT_EQ(window.Listed[0]->Id, 101);
  Role->ExchangePoints = 5;  // the first offer's points are no longer met
  Click(window, 130 + 10, 50);
  EXPECT_TRUE(window.AutoFilter);
  ASSERT_EQ(window.Listed.size(), 1u);  // the anvil's conditions hold
  Click(window, 65 + 10, 50);
  EXPECT_TRUE(window.Listed.empty());
  Frame();  // "无兑换品项"
  Click(window, 30, 15);
  EXPECT_FALSE(window.AutoFilter);
  EXPECT_EQ(window.Listed.size(), 2u);
  // A tab outside 1..7 is in no tab.
  for (int32_t tab = 1; tab <= 7; ++tab) {
    window.SelectTab(tab);
    window.Filter();
    for (const ExchangeRecord* record : window.Listed) EXPECT_NE(record->Id, 901);
  }
}

TEST_F(ItemExchange, TheScrollBarMovesTheRows) {
  TItem_Exchange& window = Open();
  for (uint16_t id = 110; id < 115; ++id) window.Records.push_back(Offer(id, 1, kPill, 1, 0));
  window.Filter();
  ASSERT_EQ(window.Listed.size(), 7u);
  window.ScrollBar->SetPosition(5);
  Frame();
  EXPECT_EQ(window.TopIndex, 5);
  ASSERT_NE(window.RowRecord(1), nullptr);
  EXPECT_EQ(window.RowRecord(1)->Id, 114);
  EXPECT_EQ(window.RowRecord(2), nullptr);
  EXPECT_FALSE(window.ProductImages[2]->Visible);
}

TEST_F(ItemExchange, TheHintsNameTheFilterTheCountsAndTheConditions) {
  TItem_Exchange& window = Open();
  const int32_t l = window.Left, t = window.Top;
  EXPECT_EQ(window.HintAt(l + 40, t + 20), "自动筛选可兑换物品");
  EXPECT_EQ(window.HintAt(l + 35, t + 155), "拥有数量/需求数量");
  EXPECT_EQ(window.HintAt(l + 35, t + 255), "");  // row 1 has no required item
  EXPECT_EQ(window.HintAt(l + 35, t + 188), "名声1000");
  EXPECT_EQ(window.HintAt(l + 35, t + 88), "");  // no typed condition
  MoveTo(l + 40, t + 20);  // the hint is drawn
}

TEST_F(ItemExchange, TheCommandOpensItModalAndTheCloseBoxFreesIt) {
  Wait(1001);                          // past the action limiter
  CommandForm->ExecuteCommand(8017);  // position 17 of the system tab: command 8029
  ASSERT_NE(Item_Exchange, nullptr);
  EXPECT_TRUE(Item_Exchange->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, Item_Exchange);
  EXPECT_TRUE(Item_Exchange->Records.empty());  // no offer file
  Frame();
  testing_support::ClickCentreOf(*Item_Exchange->CloseBox);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_EQ(Item_Exchange, nullptr);
}

}  // namespace item_exchange_test
