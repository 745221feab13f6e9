// The NPC shop: the stock's lists, marks, totals and requests; the window's
// panes, modes, trade guard, prompts, scrolling, drawing and close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointWindowsWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/TextInputSteps.h"
#include "ui/StageWindows.h"
#include "session/TCommandPanelState.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/shops/TZil_ItemImage.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/trade/TZil_Store.h"
#include "world/role/Tqo_Role.h"

namespace npc_shop_test {

using F = TZil_Store_Form;
using S = TZil_Store;

constexpr uint8_t kBag1Kind = 5, kBag2Kind = 12, kBag3Kind = 20, kBag3HighKind = 44;
constexpr uint16_t kSword = 11001;   // bag 2, weight 30
constexpr uint16_t kBlade = 11002;   // bag 2, weight 10
constexpr uint16_t kFeather = 11003;  // bag 2, weight 0
constexpr uint16_t kRobe = 1001;     // bag 1, weight 5
constexpr uint16_t kHerb = 31001;    // bag 3, weight 1
constexpr uint16_t kCharm = 31002;   // bag 3, kind 44

struct ItemSpec {
  uint16_t id;
  uint8_t kind;
  uint8_t weight;
};
const ItemSpec kItems[] = {{kSword, kBag2Kind, 30}, {kBlade, kBag2Kind, 10}, {kFeather, kBag2Kind, 0},
                           {kRobe, kBag1Kind, 5},   {kHerb, kBag3Kind, 1},   {kCharm, kBag3HighKind, 1}};

class NpcShop : public point_windows::PointWindowsWorld {
 protected:
  NpcShop() {
    std::string file = testkit::ItemFileHeader();
    for (const ItemSpec& item : kItems)
      file += testkit::ItemFileRecord(item.id, "物" + std::to_string(item.id), item.kind, 0, 0, 0, item.weight);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    Role->ArmStrength = 20;  // load 100
    Role->Constitution = 0;
    Role->Money = 100000;
    CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
  }

  // An item in the next slot of own bag `bag`, priced by the shop (0x80).
  static void Carry(int32_t bag, uint16_t item, int32_t price = 50, uint8_t state = S::kShopMark, int16_t extra = 3) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(b.Length++)] = {item, extra, 200, 1, state, price};
    ++b.ItemCount;
    ++Role->TotalItemCount;
  }
  static TBagSlot& Slot(int32_t bag, int32_t i) { return Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(i)]; }

  F& Open() {
    F* w = F::Create();
    Frame();
    return *w;
  }
  TZil_ItemImage& Cell(int32_t pane, int32_t index) {
    int32_t base = pane * F::kPaneCells;
    if (pane == 3) base = 2 * F::kPaneCells + F::kListCells;
    return *Zil_Store_Form->Cells[static_cast<size_t>(base + index)];
  }
  void Press(TZil_ItemImage& cell) { Zil_Store_Form->CellPressed(cell); }
  std::string BuyEntry(uint16_t item, int32_t price, int16_t extra = 0) {
    return " + uint16 " + std::to_string(item) + " + int16 " + std::to_string(extra) + " + int32 " + std::to_string(price);
  }
  std::string SellEntry(uint16_t item, int32_t price, int16_t extra = 3) {
    return " + uint16 " + std::to_string(item) + " + int16 " + std::to_string(extra) + " + uint8 200 + int32 " +
           std::to_string(price);
  }
  void AnswerNumber(const std::string& typed) {
    ASSERT_TRUE(TextInputForm->Visible);
    testing_support::AnswerTextInput(*TextInputForm, true, typed);
    Frame();
  }
  void Goods(std::initializer_list<std::pair<uint16_t, int32_t>> goods) {
    for (const auto& g : goods) Zil_Store->AddGoods(g.first, 0, g.second, 0);
  }
};

// --- Stock -------------------------------------------------------------------------------

TEST_F(NpcShop, TheNewStockIsEmptyReadyAndInBuyMode) {
  const S& s = *Zil_Store;
  EXPECT_EQ(s.Mode, 0);
  EXPECT_EQ(s.Ready, 1);
  EXPECT_EQ(s.PricesCurrent, 1);
  EXPECT_EQ(s.GoodsCount, 0);
  EXPECT_EQ(s.BuyCount + s.SellCount, 0);
  EXPECT_EQ(s.BagKind, 0);
  EXPECT_EQ(s.LastTradeTime, 0u);
}

TEST_F(NpcShop, GoodsOfPriceZeroAreOverwrittenAndTwoHundredAreKept) {
  Goods({{kSword, 100}, {kBlade, 0}});
  EXPECT_EQ(Zil_Store->GoodsCount, 1);
  EXPECT_EQ(Zil_Store->GoodsAt(1), nullptr);  // beyond the count: empty
  Goods({{kHerb, 7}});
  EXPECT_EQ(Zil_Store->Goods[1].ItemId, kHerb);
  for (int i = 0; i < 250; ++i) Zil_Store->AddGoods(kRobe, 0, 1, 0);
  EXPECT_EQ(Zil_Store->GoodsCount, S::kMaxGoods);
}

TEST_F(NpcShop, ThreeClicksOnOneGoodsMakeThreeEntriesAndTheLoadCountsThemAll) {
  Goods({{kSword, 100}, {kBlade, 40}});
  F& w = Open();
  for (int i = 0; i < 3; ++i) Press(Cell(1, 0));
  EXPECT_EQ(Zil_Store->BuyCount, 3);
  EXPECT_EQ(Zil_Store->BuyTotal, 300);
  EXPECT_EQ(w.TotalLabel->Caption, "300");
  // 3 x 30 = 90 of 100: a fourth sword is refused, a blade (10) still fits.
  TakeNotices();
  Press(Cell(1, 0));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"});
  EXPECT_EQ(Zil_Store->BuyCount, 3);
  Press(Cell(1, 1));
  EXPECT_EQ(Zil_Store->BuyCount, 4);
  // A list click drops its entry; the rest moves down.
  Press(Cell(2, 0));
  EXPECT_EQ(Zil_Store->BuyCount, 3);
  EXPECT_EQ(Zil_Store->BuyList[2], 2);
  EXPECT_EQ(Zil_Store->BuyList[3], 0);
}

TEST_F(NpcShop, AThirteenthEntryIsIgnoredSilently) {
  Goods({{kHerb, 5}});
  Open();
  for (int i = 0; i < 13; ++i) Press(Cell(1, 0));
  EXPECT_EQ(Zil_Store->BuyCount, S::kListSize);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(NpcShop, AChosenSlotLeavesTheBagPaneForTheSellListAndComesBack) {
  Goods({{kSword, 100}});
  Carry(2, kBlade, 70);
  Carry(2, kBlade, 0, 0);  // not bought by the shop
  F& w = Open();
  w.SelectSellMode();
  EXPECT_EQ(w.CellItem(Cell(0, 0)).ItemId, kBlade);
  EXPECT_EQ(w.CellItem(Cell(0, 1)).ItemId, 0);
  Press(Cell(0, 1));  // not offerable
  EXPECT_EQ(Zil_Store->SellCount, 0);
  Press(Cell(0, 0));
  EXPECT_EQ(Zil_Store->SellCount, 1);
  EXPECT_EQ(Slot(2, 0).State, S::kShopMark | S::kChosenMark);
  EXPECT_EQ(w.CellItem(Cell(0, 0)).ItemId, 0);
  EXPECT_EQ(w.CellItem(Cell(3, 0)).ItemId, kBlade);
  EXPECT_EQ(Zil_Store->SellTotal, 70);
  Press(Cell(0, 0));  // chosen already: no second entry
  EXPECT_EQ(Zil_Store->SellCount, 1);
  Press(Cell(3, 0));
  EXPECT_EQ(Zil_Store->SellCount, 0);
  EXPECT_EQ(Slot(2, 0).State, S::kShopMark);
  EXPECT_EQ(w.CellItem(Cell(0, 0)).ItemId, kBlade);
  EXPECT_EQ(Zil_Store->SellTotal, 0);
}

TEST_F(NpcShop, ClicksInTheWrongModeDoNothing) {
  Goods({{kSword, 100}});
  Carry(2, kBlade, 70);
  Open();
  Press(Cell(0, 0));  // bag in buy mode
  EXPECT_EQ(Zil_Store->SellCount, 0);
  Zil_Store_Form->SelectSellMode();
  Press(Cell(1, 0));  // goods in sell mode
  EXPECT_EQ(Zil_Store->BuyCount, 0);
}

TEST_F(NpcShop, TheShopsBagIsTheFirstGoodsBag) {
  Goods({{kSword, 100}, {kRobe, 10}});
  Carry(1, kRobe, 5);
  Carry(2, kBlade, 70);
  F& w = Open();
  EXPECT_EQ(Zil_Store->BagKind, 1);
  w.SelectSellMode();
  EXPECT_EQ(w.CellItem(Cell(0, 0)).ItemId, kBlade);
  Press(Cell(0, 0));
  EXPECT_EQ(Zil_Store->SellList[0], 1);
  EXPECT_EQ(Slot(1, 0).State, S::kShopMark);  // bag 1 untouched
}

TEST_F(NpcShop, BagThreeNeverShowsKindsFromForty) {
  Goods({{kHerb, 3}});
  Carry(3, kCharm, 4);
  Carry(3, kHerb, 4);
  F& w = Open();
  EXPECT_EQ(Zil_Store->BagKind, 2);
  EXPECT_EQ(w.CellItem(Cell(0, 0)).ItemId, 0);
  EXPECT_EQ(w.CellItem(Cell(0, 1)).ItemId, kHerb);
}

// --- Trade -------------------------------------------------------------------------------

TEST_F(NpcShop, TradeWithBothListsSellsFirstAndBlocksClicksUntilTheResult) {
  Goods({{kSword, 100}, {kBlade, 40}});
  Carry(2, kBlade, 70);
  Carry(2, kSword, 90, S::kShopMark, 5);
  F& w = Open();
  TakeRequests();
  Press(Cell(1, 0));
  w.SelectSellMode();
  Press(Cell(0, 1));
  Press(Cell(0, 0));
  Wait(3000);
  w.Trade();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[32]" + SellEntry(kSword, 90, 5) + SellEntry(kBlade, 70))});
  EXPECT_EQ(Zil_Store->Ready, 0);
  // Left clicks, clear, trade and close do nothing while the sale is out.
  Press(Cell(3, 0));
  EXPECT_EQ(Zil_Store->SellCount, 2);
  w.ClearCurrentList();
  EXPECT_EQ(Zil_Store->SellCount, 2);
  Wait(3000);
  w.Trade();
  w.CloseShop();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Zil_Store_Form, &w);
  // The sale's result (as its handler does): the buy list goes.
  Zil_Store->Ready = 1;
  Zil_Store->ClearSellList();
  Zil_Store->SendBuyList();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0A]" + BuyEntry(kSword, 100))});
  EXPECT_EQ(Zil_Store->PricesCurrent, 0);
}

TEST_F(NpcShop, TradeWithOnlyABuyListBuysAtOnceAndKeepsItsGap) {
  Goods({{kSword, 100}});
  F& w = Open();
  TakeRequests();
  w.Trade();  // nothing chosen
  EXPECT_TRUE(TakeRequests().empty());
  Press(Cell(1, 0));
  Press(Cell(1, 0));
  Wait(3000);
  w.Trade();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0A]" + BuyEntry(kSword, 100) + BuyEntry(kSword, 100))});
  Wait(2499);
  w.Trade();
  EXPECT_TRUE(TakeRequests().empty());
  Wait(1);
  w.Trade();
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(NpcShop, AnEmptyStockBlinksItsSoldOutLineAndStillSells) {
  Carry(1, kRobe, 8);
  F& w = Open();
  std::vector<bool> shown;
  for (int i = 0; i < 2; ++i) {
    Frame();
    shown.push_back(w.SoldOutShown);
    EXPECT_EQ(w.SoldOutShown, GameClockMs() % 2 == 0);
    Wait(1);
  }
  EXPECT_NE(shown[0], shown[1]);
  w.SelectSellMode();
  Press(Cell(0, 0));
  TakeRequests();
  Wait(3000);
  w.Trade();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[32]" + SellEntry(kRobe, 8))});
}

// --- Prompts -----------------------------------------------------------------------------

TEST_F(NpcShop, TheBuyLimitIsTheSmallestOfMoneyLoadAndCount) {
  Goods({{kSword, 300}});
  Role->Money = 1000;
  Role->ArmStrength = 19;  // 95
  Carry(1, kRobe, 0, 0);   // load 5: 90 free, 3 swords
  for (int i = 0; i < 289; ++i) Carry(4, kFeather, 0, 0);  // 290 carried
  Open();
  // min(1000 / 300, 90 / 30, 300 - 290) = 3
  EXPECT_EQ(Zil_Store->BuyLimit(0), 3);
  Role->Money = 0xFFFFFFFFu;  // read unsigned: no negative limit
  EXPECT_EQ(Zil_Store->BuyLimit(0), 3);
}

TEST_F(NpcShop, TheBuyPromptChecksItsAnswerAndSendsTheUnitsAtOnce) {
  Goods({{kSword, 300}, {kFeather, 10}});
  Role->Money = 1000;
  F& w = Open();
  TakeRequests();
  w.CellRightPressed(Cell(1, 1));  // weight 0: no prompt
  EXPECT_FALSE(TextInputForm->Visible);
  w.CellRightPressed(Cell(1, 0));
  EXPECT_EQ(TextInputForm->Prompt, "请输入要购买〈物11001〉的数量(1~3)");
  AnswerNumber("0");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入大于1的正整数"});
  w.CellRightPressed(Cell(1, 0));
  AnswerNumber("4");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"});
  w.CellRightPressed(Cell(1, 0));
  AnswerNumber("2");
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "本次交易金额共600两，确定吗？");
  EXPECT_EQ(OKCancelForm->IntTag, 2);
  OKCancelForm->Confirm();
  Frame();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[0A]" + BuyEntry(kSword, 300) + BuyEntry(kSword, 300))});
  EXPECT_EQ(Zil_Store->BuyCount, 0);
}

TEST_F(NpcShop, ALimitBelowOneGivesItsNotice) {
  Goods({{kSword, 300}});
  Role->Money = 100;
  F& w = Open();
  w.CellRightPressed(Cell(1, 0));
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"});
}

TEST_F(NpcShop, SellingThreeOfFiveTakesTheFirstOfferableSlotsInBagOrder) {
  Goods({{kSword, 100}});
  Carry(2, kBlade, 70, S::kShopMark | 21);  // held for an auction
  Carry(2, kBlade, 70);
  Carry(2, kBlade, 0);                      // no price
  Carry(2, kBlade, 71);
  Carry(2, kBlade, 72);
  Carry(2, kBlade, 73);
  F& w = Open();
  w.SelectSellMode();
  TakeRequests();
  w.CellRightPressed(Cell(0, 4));
  EXPECT_EQ(TextInputForm->Prompt, "请输入要卖掉〈物11002〉的数量(1~6)");
  AnswerNumber("7");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"数字已超过上限"});
  w.CellRightPressed(Cell(0, 4));
  AnswerNumber("3");
  EXPECT_EQ(OKCancelForm->Prompt, "本次交易金额共216两，确定吗？");  // 3 x 72
  OKCancelForm->Confirm();
  Frame();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[32]" + SellEntry(kBlade, 70) + SellEntry(kBlade, 71) +
                                                             SellEntry(kBlade, 72))});
  EXPECT_EQ(Slot(2, 1).State, S::kShopMark | S::kChosenMark);
  EXPECT_EQ(Slot(2, 5).State, S::kShopMark);
  EXPECT_EQ(Slot(2, 0).State, S::kShopMark | 21);
  EXPECT_EQ(Zil_Store->SellCount, 0);
  EXPECT_EQ(Zil_Store->Ready, 1);
  // Asking for more than remain offerable sends only those left.
  w.CellRightPressed(Cell(0, 5));
  AnswerNumber("3");
  OKCancelForm->Confirm();
  Frame();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[32]" + SellEntry(kBlade, 73))});
}

TEST_F(NpcShop, TotalsDoNotWrap) {
  Goods({{kSword, 2000000000}});
  EXPECT_EQ(S::TotalQuestion(int64_t{3} * 2000000000), "本次交易金额共6000000000两，确定吗？");
  Open();
  for (int i = 0; i < 2; ++i) Press(Cell(1, 0));
  EXPECT_EQ(Zil_Store->BuyTotal, 4000000000LL);
  EXPECT_EQ(Zil_Store_Form->TotalLabel->Caption, "4000000000");
}

// --- Scrolling and tables ----------------------------------------------------------------

TEST_F(NpcShop, TwentyThreeItemsGiveEightRowsAndOffsetsStayInRange) {
  Goods({{kBlade, 1}});
  for (int i = 0; i < 23; ++i) Carry(2, kBlade, 5);
  F& w = Open();
  EXPECT_EQ(w.BagRows, 8);
  EXPECT_EQ(w.GoodsRows, 4);
  for (int i = 0; i < 6; ++i) w.BagScrollDown();
  EXPECT_EQ(w.BagOffset, 4);
  EXPECT_EQ(w.BagThumb->Position(), 152 + 92);
  w.BagScrollUp();
  EXPECT_EQ(w.BagOffset, 3);
  EXPECT_EQ(w.BagThumb->Position(), 152 + 92 * 3 / 4);
  w.GoodsScrollDown();
  EXPECT_EQ(w.GoodsOffset, 0);
  // A dragged thumb sets the offset by its place.
  w.BagThumb->SetPosition(152 + 46);
  w.BagThumbMoved();
  EXPECT_EQ(w.BagOffset, 2);
  // Fewer items after a buy result: the offset comes back into range.
  for (int i = 0; i < 20; ++i) {
    Slot(2, i).ItemId = 0;
    --Role->Bags[2].ItemCount;
  }
  w.RecountBagRows();
  EXPECT_EQ(w.BagRows, 4);
  EXPECT_EQ(w.BagOffset, 0);
}

TEST_F(NpcShop, PositionsOutsideTheirTablesDrawNothingAndIgnoreButtons) {
  Goods({{kBlade, 1}});
  F& w = Open();
  w.BagRows = 200;  // rows far beyond the 515 slots
  w.BagOffset = 110;
  EXPECT_EQ(w.CellItem(Cell(0, 19)).ItemId, 0);
  w.SelectSellMode();
  Press(Cell(0, 19));
  w.CellRightPressed(Cell(0, 19));
  EXPECT_EQ(Zil_Store->SellCount, 0);
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_EQ(S::ReadBagSlot(1, 515).ItemId, 0);
  EXPECT_EQ(S::ReadBagSlot(4, 0).ItemId, 0);
  EXPECT_EQ(S::BagItemCount(-1), 0);
  Zil_Store->DropSellEntry(12);
  Zil_Store->DropBuyEntry(-1);
  Zil_Store->ChooseGoods(201);
  EXPECT_EQ(Zil_Store->BuyCount, 0);
}

// --- Close -------------------------------------------------------------------------------

TEST_F(NpcShop, CloseReleasesBothListsReportsAndFreesEverything) {
  Goods({{kSword, 100}});
  Carry(2, kBlade, 70);
  CommandPanelState->NpcKind = F::kMerchantItem;
  F& w = Open();
  w.SelectSellMode();
  Press(Cell(0, 0));
  w.SelectBuyMode();
  Press(Cell(1, 0));
  TakeRequests();
  w.CloseShop();
  Frame();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[24 05 01]"), Request("[A3 0F 02]")}));
  EXPECT_EQ(CommandPanelState->NpcKind, 0);
  EXPECT_EQ(Zil_Store, nullptr);
  EXPECT_EQ(Zil_Store_Form, nullptr);
  EXPECT_EQ(Slot(2, 0).State, S::kShopMark);  // no chosen mark left behind
}

TEST_F(NpcShop, CloseEndsTheEffectThatOpenedTheShop) {
  ASSERT_NE(SceneCtrl, nullptr);
  SceneCtrl->AddEffect(TEffectSource{});
  SceneCtrl->EffectRunning = 1;
  const int32_t effects = SceneCtrl->EffectCount;
  F& w = Open();
  w.CloseShop();
  Frame();
  EXPECT_EQ(SceneCtrl->EffectCount, effects - 1);
  EXPECT_EQ(SceneCtrl->EffectRunning, 0);
}

TEST_F(NpcShop, TradeNeedsAnAllowedAction) {
  Goods({{kSword, 100}});
  F& w = Open();
  Press(Cell(1, 0));
  Wait(3000);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Role->AllowAction());
  TakeRequests();
  w.Trade();  // a sixth action within 1000 ms
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Zil_Store->LastTradeTime, 0u);  // not an accepted press
  Wait(1001);
  w.Trade();
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(NpcShop, CloseWaitsForCurrentPrices) {
  Goods({{kSword, 100}});
  F& w = Open();
  Zil_Store->PricesCurrent = 0;
  TakeRequests();
  w.CloseShop();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_NE(Zil_Store, nullptr);
  Zil_Store->PricesCurrent = 1;  // status 39 or the next prices
  w.CloseShop();
  Frame();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[24 05 01]")});
  EXPECT_EQ(Zil_Store_Form, nullptr);
}

TEST_F(NpcShop, TheTooltipShowsOnceAfterTheHover) {
  Goods({{kSword, 123}});
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  Open();
  TZil_ItemImage& cell = Cell(1, 0);
  const TPoint at = cell.ScreenPos();
  MoveTo(at.X + 10, at.Y + 10);
  Frame();
  ASSERT_TRUE(cell.Hovering);
  Wait(400);
  Frame();
  EXPECT_TRUE(cell.Hovering);  // not yet
  Wait(1);
  Frame();
  EXPECT_FALSE(cell.Hovering);
  EXPECT_EQ(MenuHandler->Popup, ItemInfoForm);
  // Leaving the cell closes the card.
  MoveTo(5, 5);
  Frame();
  EXPECT_NE(MenuHandler->Popup, ItemInfoForm);
}

}  // namespace npc_shop_test
