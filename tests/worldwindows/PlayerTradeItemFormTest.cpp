// The trade window: placing bag items by drag under each bag's rules (the
// request only; the item leaves the bag with the server's report), taking
// own items back, the 12-item limit, the money, point and coin prompts, the
// game-master restrictions, the buttons' requests and the little devil,
// the bag grid's tabs and ranges, the item card, the name filter and the
// drawing over full bags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagDialogWorld.h"
#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "support/BagWorld.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "support/WindowFrame.h"
#include "testkit/RequestNotation.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/trade/LBW_PlayerTradeHandle.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "windows/trade/LBW_PlayerTradeItemImage.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

namespace player_trade_test {

using W = LBW_PlayerTradeItemForm;
using Cell = LBW_PlayerTradeItemImage;

constexpr uint16_t kCloth = 12020;  // bag 1
constexpr uint16_t kBlade = 18000;  // bag 2
constexpr uint16_t kLetter = 58137;  // bag 3
constexpr uint16_t kBook = 58264;  // bag 4
constexpr uint8_t kKey = 100;

class PlayerTrade : public window_test::BagDialogWindowWorld {
 protected:
  PlayerTrade() {
    if (!OKCancelForm) CreateGlobal(ProgramLifetime(), OKCancelForm, "OKCancelForm");
    Session->OwnId = 5000;
    R().Money = 1000;
  }

  W& Open() {
    CreateGlobal(StageLifetime(), PlayerTradeHandle, "PlayerTradeHandle");
    EXPECT_NE(PlayerTradeItemForm, nullptr);
    TakeQueued();
    Frame();
    return *PlayerTradeItemForm;
  }
  void Press(Tqo_GrBasic& widget) {
    const TPoint at = widget.ScreenPos();
    MoveTo(at.X + widget.Width / 2, at.Y + widget.Height / 2);
    MenuHandler->MouseDown(platform::mbLeft, 0, at.X + widget.Width / 2, at.Y + widget.Height / 2);
  }
  // A drag from the cell, released over the widget (the window's middle
  // when none).
  void Drag(Tqo_GrBasic& cell, Tqo_GrBasic* over = nullptr) {
    Press(cell);
    const TPoint at = over ? over->ScreenPos() : TPoint{W::kLeft + 270, W::kTop + 40};
    const int32_t x = at.X + (over ? over->Width / 2 : 0), y = at.Y + (over ? over->Height / 2 : 0);
    MoveTo(x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  Cell& BagCell(int32_t column, int32_t row) {
    return *static_cast<Cell*>(PlayerTradeItemForm->Bag.Cells[static_cast<size_t>(row * 5 + column)]);
  }
  void Tab(int32_t bag) {
    PlayerTradeItemForm->Tag = bag;
    PlayerTradeItemForm->TabClick();
    Frame();
  }
  std::string PlaceRequest(uint16_t item, uint16_t extra, uint8_t key) {
    return Request("[1C 01 03 01 04 00] + uint16 " + std::to_string(item) + " + uint16 " + std::to_string(extra) +
                   " + uint8 " + std::to_string(key) + " + [01]");
  }
};

// --- Placing ----------------------------------------------------------------------------

TEST_F(PlayerTrade, ABagItemReleasedOverTheBagGridAsksToBePlacedAndStaysUntilTheReport) {
  Hold(kBlade, 7, kKey);
  W& w = Open();
  Tab(2);
  Cell& cell = BagCell(0, 0);
  ASSERT_FALSE(cell.Empty);
  Notices();
  Drag(cell, &BagCell(1, 0));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{PlaceRequest(kBlade, 7, kKey)});
  EXPECT_EQ(SlotOf(2, kBlade), 0) << "the item waits in the bag for the server";
  EXPECT_EQ(PlayerTradeHandle->OwnCount, 0);
  EXPECT_TRUE(Notices().empty());

  // The server's report moves it into the own offer, column 0 row 0.
  PlayerTradeHandle->AddOwnOffer(kBlade, 7, kKey);
  Frame();
  EXPECT_EQ(SlotOf(2, kBlade), -1);
  EXPECT_TRUE(cell.Empty);
  EXPECT_FALSE(w.OwnCells[0]->Empty);
  EXPECT_TRUE(w.OwnCells[1]->Empty);

  // Dragging it back asks to take it back; a partner item does nothing.
  Drag(*w.OwnCells[0]);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[1C 01 03 02 04 00] + uint16 18000 + uint16 7 + uint8 100 + [01]")});
  PlayerTradeHandle->AddPartnerOffer(kCloth, 3, 9);
  Frame();
  ASSERT_FALSE(w.PartnerCells[0]->Empty);
  Drag(*w.PartnerCells[0]);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(PlayerTrade, ANegativeExtraTravelsAsItsSixteenBits) {
  Hold(kBlade, -2, kKey);
  Open();
  Tab(2);
  Drag(BagCell(0, 0));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{PlaceRequest(kBlade, 0xFFFE, kKey)});
}

TEST_F(PlayerTrade, AThirteenthOwnItemSendsAndShowsNothing) {
  for (int16_t extra = 1; extra <= 13; ++extra) Hold(kCloth, extra, kKey);
  Open();
  for (int16_t extra = 1; extra <= 12; ++extra) PlayerTradeHandle->AddOwnOffer(kCloth, extra, kKey);
  ASSERT_EQ(PlayerTradeHandle->OwnCount, 12);
  Frame();
  const int32_t left = SlotOf(1, kCloth);
  ASSERT_GE(left, 0);
  ASSERT_LT(left, 20);
  Cell& last = BagCell(left % 5, left / 5);
  ASSERT_FALSE(last.Empty);
  Notices();
  Drag(last);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Notices().empty());
  // A 13th report changes nothing either: the item stays in the bag.
  PlayerTradeHandle->AddOwnOffer(kCloth, 13, kKey);
  EXPECT_EQ(PlayerTradeHandle->OwnCount, 12);
  EXPECT_EQ(SlotOf(1, kCloth), left);
}

TEST_F(PlayerTrade, AReportOfAnItemTheBagsNoLongerHoldOffersNothing) {
  Hold(kCloth, 1, kKey);
  Open();
  PlayerTradeHandle->AddOwnOffer(kCloth, 1, kKey);
  PlayerTradeHandle->AddOwnOffer(kCloth, 1, kKey);
  EXPECT_EQ(PlayerTradeHandle->OwnCount, 1);
  PlayerTradeHandle->Close();
  EXPECT_EQ(PlayerTradeHandle, nullptr);
  EXPECT_EQ(PlayerTradeItemForm, nullptr);
  EXPECT_EQ(R().Bags[1].ItemCount, 1) << "the item comes back once";
}

struct RuleCase {
  const char* name;
  uint16_t item;
  uint8_t kind;
  uint8_t transferClass;
  int32_t bag;
  bool sent;
  const char* notice;  // nullptr: none
};

class PlayerTradeRules : public PlayerTrade, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(PlayerTradeRules, EachBagAsksItsOwnRules) {
  const RuleCase c = GetParam();
  Item({.id = c.item, .kind = c.kind, .transferClass = c.transferClass});
  Hold(c.item, 5, kKey);
  Open();
  Tab(c.bag);
  ASSERT_FALSE(BagCell(0, 0).Empty) << c.name;
  Notices();
  Drag(BagCell(0, 0));
  EXPECT_EQ(TakeQueued().size(), c.sent ? 1u : 0u) << c.name;
  EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Bags, PlayerTradeRules,
    ::testing::Values(RuleCase{"bag 1, class 4", 12030, 5, 4, 1, false, "此物品不可交易"},
                      RuleCase{"bag 1, class 9", 12031, 5, 9, 1, false, "此物品不可交易"},
                      RuleCase{"bag 1, class 4, exempt set", 18120, 5, 4, 1, true, nullptr},
                      RuleCase{"bag 1, class 4, exempt set end", 13109, 5, 4, 1, true, nullptr},
                      RuleCase{"bag 1, class 4, next to the set", 13110, 5, 4, 1, false, "此物品不可交易"},
                      RuleCase{"bag 1, trade token", 15901, 5, 4, 1, true, nullptr},
                      RuleCase{"bag 1, class 0", 12032, 5, 0, 1, true, nullptr},
                      RuleCase{"bag 2, class 5", 18001, 12, 5, 2, false, "此物品不可交易"},
                      RuleCase{"bag 2, class 10", 18002, 12, 10, 2, true, nullptr},
                      RuleCase{"bag 3, class 12", 58138, 20, 12, 3, false, "此物品不可交易"},
                      RuleCase{"bag 3, class 12, exempt", 37122, 20, 12, 3, true, nullptr},
                      RuleCase{"bag 3, empty pouch, exempt", 58276, 20, 4, 3, true, nullptr},
                      RuleCase{"bag 4, class 8", 58265, 34, 8, 4, false, "此物品不可交易"},
                      RuleCase{"bag 4, class 1", 58266, 34, 1, 4, true, nullptr},
                      RuleCase{"activated", 26098, 20, 0, 3, false, "该物品已启用，无法执行此动作"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerTrade, SundriesWaitForTheWaistPackThePouchAndTheStallTerm) {
  constexpr uint16_t kStallToken = 37148, kWaistPack = 40943, kPouch = 58276;
  for (uint16_t id : {kStallToken, kWaistPack, kPouch}) Item({.id = id, .kind = 20});
  Hold(kStallToken, 1, kKey);
  Hold(kWaistPack, 1, kKey);
  Hold(kPouch, 1, kKey);
  FreeGlobal(&ControlBarState);
  CreateGlobal(StageLifetime(), ControlForm, "ControlForm");
  ControlForm->StallTimeFrozen = 1;
  R().Storage[3].ItemId = kLetter;
  R().StorageBagFlag = 1;
  Open();
  Tab(3);
  Notices();
  const int32_t stall = SlotOf(3, kStallToken), waist = SlotOf(3, kWaistPack), pouch = SlotOf(3, kPouch);
  Drag(BagCell(stall % 5, stall / 5));
  Drag(BagCell(waist % 5, waist / 5));
  Drag(BagCell(pouch % 5, pouch / 5));
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Notices(), (std::vector<std::string>{"摆摊时间冻结中，无法交易", "请先卸下霹雳腰包上的东西",
                                                 "请先取出百纳袋所有物品"}));
  ControlForm->StallTimeFrozen = 0;
  R().Storage[3].ItemId = 0;
  R().StorageBagFlag = 0;
  Drag(BagCell(stall % 5, stall / 5));
  Drag(BagCell(waist % 5, waist / 5));
  Drag(BagCell(pouch % 5, pouch / 5));
  EXPECT_EQ(TakeQueued().size(), 3u);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PlayerTrade, AHeldSlotShowsNothingAndCannotBeDragged) {
  Hold(kCloth, 1, kKey, Tqo_Role::kAuction);
  Open();
  Cell& cell = BagCell(0, 0);
  EXPECT_TRUE(cell.Empty);
  Press(cell);
  EXPECT_FALSE(cell.Dragging);
  MenuHandler->MouseUp(platform::mbLeft, 0, 0, 0);
  PlayerTradeItemForm->ItemDropped(cell);
  EXPECT_TRUE(TakeQueued().empty());
}

// --- Game masters -------------------------------------------------------------------------

TEST_F(PlayerTrade, AGameMasterPlacesNothingAndOffersNoMoneyOrCoinsButPoints) {
  Session->OwnId = 355;
  R().LearningPoints = 30;
  Hold(kCloth, 1, kKey);
  W& w = Open();
  Drag(BagCell(0, 0));
  TextInputForm->Prompt.clear();
  w.MoneyClick();
  w.CoinsClick();
  EXPECT_TRUE(TextInputForm->Prompt.empty());
  EXPECT_TRUE(TakeQueued().empty());
  w.PointsClick();
  ASSERT_FALSE(TextInputForm->Prompt.empty());
  testing_support::AnswerTextInput(*TextInputForm, true, "12");
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[1C 01 06] + uint32 12")});
}

TEST_F(PlayerTrade, TheFinalYesMakesTheWindowModalAgainAndNoEndsTheTrade) {
  Hold(kCloth, 1, kKey);
  W& w = Open();
  PlayerTradeHandle->AddOwnOffer(kCloth, 1, kKey);
  PlayerTradeHandle->AskConfirm();
  ASSERT_EQ(OKCancelForm->IntTag, LBW_PlayerTradeHandle::kConfirmTag);
  EXPECT_EQ(OKCancelForm->Prompt, "你确认要完成此交易吗？");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[1C 01 02 03]")});
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  PlayerTradeHandle->AskConfirm();
  OKCancelForm->Cancel();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[1C 01 02 04]")});
  EXPECT_EQ(PlayerTradeHandle, nullptr);
  EXPECT_EQ(PlayerTradeItemForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(SlotOf(1, kCloth), 0) << "the own offer back in the bag";
}

TEST_F(PlayerTrade, GameMasterIdsAreNamedGm) {
  Open();
  PlayerTradeHandle->SetPartners(360, 5000);
  EXPECT_EQ(PlayerTradeHandle->PartnerName, "GM360");
}

// --- Amounts --------------------------------------------------------------------------------

TEST_F(PlayerTrade, TheMoneyPromptGivesTheOfferBackFirstAndCancelOffersNothing) {
  W& w = Open();
  w.MoneyClick();
  // "0~1000两" is 8 bytes: 6 blanks centre it.
  EXPECT_EQ(TextInputForm->Prompt, "     请输入金额     " + std::string(6, ' ') + "0~1000两");
  testing_support::AnswerTextInput(*TextInputForm, true, "400");
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[1C 01 04] + uint32 400")});
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  // The server takes it off.
  R().Money = 600;
  PlayerTradeHandle->OwnOfferMoney = 400;

  w.MoneyClick();
  EXPECT_EQ(R().Money, 1000u);
  EXPECT_EQ(PlayerTradeHandle->OwnOfferMoney, 0u);
  EXPECT_EQ(TextInputForm->Prompt, "     请输入金额     " + std::string(6, ' ') + "0~1000两");
  testing_support::AnswerTextInput(*TextInputForm, true, "1001");
  EXPECT_TRUE(TakeQueued().empty()) << "above the money: nothing";
  w.MoneyClick();
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[1C 01 04 00 00 00 00]")});
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PlayerTrade, PointsAndCoinsAboveTheOwnGiveTheirNotices) {
  R().LearningPoints = 50;
  R().EntertainmentCoins = 70;
  W& w = Open();
  w.PointsClick();
  EXPECT_EQ(TextInputForm->Prompt, "     请输入点数     " + std::string(7, ' ') + "0~50点");
  testing_support::AnswerTextInput(*TextInputForm, true, "51");
  w.CoinsClick();
  EXPECT_EQ(TextInputForm->Prompt, "     请输入金额     " + std::string(7, ' ') + "0~70两");
  testing_support::AnswerTextInput(*TextInputForm, true, "71");
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Notices(), (std::vector<std::string>{"你没这么多点数喔!", "你没这么多娱乐币喔!"}));
  w.PointsClick();
  testing_support::AnswerTextInput(*TextInputForm, true, "50");
  w.CoinsClick();
  testing_support::AnswerTextInput(*TextInputForm, true, "70");
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{Request("[1C 01 06] + uint32 50"), Request("[1C 01 05] + uint32 70")}));
}

TEST(PlayerTradePrompt, RangesAreCentredInTwentyBytes) {
  const struct {
    uint64_t amount;
    size_t blanks;
  } rows[] = {{0, 8}, {1000, 6}, {123456, 5}, {4294967295u, 3}, {12345678901234567ull, 0}};
  for (const auto& row : rows) {
    const std::string text = "0~" + std::to_string(row.amount) + "两";
    EXPECT_EQ(W::AmountPrompt("H", row.amount, "两"), "H" + std::string(row.blanks, ' ') + text) << row.amount;
  }
}

TEST(PlayerTradeNames, TheFilterReplacesA140OnlyAsACharacter) {
  const struct {
    std::string in, out;
  } rows[] = {{"\xA1\x40" "ab", "\xA1\xB7" "ab"},
              {"a\xA1\x40", "a\xA1\xB7"},
              {"\xB0\xA1\x40", "\xB0\xA1\x40"},  // A1 is a second byte here
              {"\xA1", "\xA1"},
              {"plain", "plain"}};
  for (const auto& row : rows) EXPECT_EQ(W::FilterName(row.in), row.out);
}

// --- Buttons ---------------------------------------------------------------------------------

TEST_F(PlayerTrade, TheButtonsSendTheirCommandsAndTheLittleDevilLeaves) {
  W& w = Open();
  Press(*w.WithdrawButton);
  Press(*w.CloseBox);
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{Request("[1C 01 02 02]"), Request("[1C 01 02 00]")}));
  // The close box hides the window; the trade ends with the server's cancel.
  Advance(300);
  Frame();
  EXPECT_FALSE(w.Visible);
  EXPECT_NE(PlayerTradeHandle, nullptr);
  // No named devil: only the confirmation.
  w.ConfirmClick();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[1C 01 02 01]")});
  CreateGlobalWindow(DevilForm, "DevilForm", false);
  w.ConfirmClick();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[1C 01 02 01]")});
  DevilForm->Name = "Imp";
  Notices();
  w.ConfirmClick();
  EXPECT_EQ(TakeQueued(), (std::vector<std::string>{Request("[1C 01 02 01]"), Request("[97 29]")}));
  EXPECT_EQ(Notices(), std::vector<std::string>{"小鬼离开了"});
  // With the charm the devil stays.
  Item({.id = 45030, .kind = 20});
  Hold(45030, 1, kKey);
  w.ConfirmClick();
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{Request("[1C 01 02 01]")});
  EXPECT_TRUE(Notices().empty());
}


// --- Grid --------------------------------------------------------------------------------------

TEST_F(PlayerTrade, EachBagKeepsItsScrollPositionInsideItsRange) {
  for (int16_t extra = 1; extra <= 30; ++extra) Hold(kCloth, extra, kKey);
  Hold(kBlade, 1, kKey);
  W& w = Open();
  // (30 + 4) div 5 - 1 = 5; one item: 0.
  EXPECT_EQ(w.Bag.MaxRow[1], 5);
  EXPECT_EQ(w.Bag.MaxRow[2], 0);
  EXPECT_EQ(w.Bag.MaxRow[3], 0);
  w.Bag.Bar->SetPosition(3);
  EXPECT_EQ(w.Bag.FirstRow[1], 3);
  // Column 1 of the first shown row is slot 3 x 5 + 1.
  Drag(BagCell(1, 0));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{PlaceRequest(kCloth, 17, kKey)});
  Tab(2);
  EXPECT_EQ(w.Bag.Bar->Position(), 0);
  EXPECT_EQ(w.Bag.FirstRow[1], 3);
  EXPECT_TRUE(w.Bag.Tabs[1]->Selected);
  EXPECT_FALSE(w.Bag.Tabs[0]->Selected);
  Tab(1);
  EXPECT_EQ(w.Bag.Bar->Position(), 3);
  // The bag shrinks: the first row follows.
  for (int16_t extra = 6; extra <= 30; ++extra) PlayerTradeHandle->AddOwnOffer(kCloth, extra, kKey);
  w.UpdateScrollRange();
  EXPECT_LE(w.Bag.FirstRow[1], w.Bag.MaxRow[1]);
  EXPECT_EQ(w.Bag.SlotAt(5, 0), -1);
  EXPECT_EQ(w.Bag.SlotAt(0, 4), -1);
}

TEST_F(PlayerTrade, AFilledCellShowsItsCardOnceAfterFourHundredMilliseconds) {
  CreateGlobal(StageLifetime(), ItemInfoForm, "ItemInfoForm");
  Hold(kCloth, 1, kKey);
  Open();
  // The mouse moved onto a cell; the next frame tells the cell.
  const auto hover = [&](Cell& over) {
    const TPoint at = testing_support::CentreOf(over);
    testing_support::MoveMouseTo(at.X, at.Y);
    EXPECT_EQ(MenuHandler->HoveredWidget(), &over);
    Frame();
  };
  // An empty cell shows no card.
  Cell& empty = BagCell(1, 0);
  hover(empty);
  Advance(500);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0);
  Cell& cell = BagCell(0, 0);
  hover(cell);
  Advance(400);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "400 ms is not yet enough";
  Advance(1);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, kCloth);
  ItemInfoForm->ItemNumber = 0;
  Advance(500);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, 0) << "once per rest";
  hover(empty);
  hover(cell);
  Advance(401);
  Frame();
  EXPECT_EQ(ItemInfoForm->ItemNumber, kCloth);
}

TEST_F(PlayerTrade, ThePaintOverFourFullBagsDrawsEveryPart) {
  for (uint16_t id : {kCloth, kBlade, kLetter, kBook})
    for (int16_t extra = 1; extra <= 40; ++extra) Hold(id, extra, kKey);
  Open();
  for (int16_t extra = 1; extra <= 6; ++extra) PlayerTradeHandle->AddOwnOffer(kCloth, extra, kKey);
  for (int16_t extra = 1; extra <= 12; ++extra) PlayerTradeHandle->AddPartnerOffer(kBlade, extra, kKey);
  PlayerTradeHandle->Status = "对方已经再度确认了";
  PlayerTradeHandle->PartnerName = "\xA1\x40x";
  for (int32_t bag = 1; bag <= 4; ++bag) {
    Tab(bag);
    // (40 + 4) div 5 - 1 = 7 rows at most: the last four rows hold slots 20..39.
    PlayerTradeItemForm->Bag.Bar->SetPosition(100);
    EXPECT_EQ(PlayerTradeItemForm->Bag.FirstRow[static_cast<size_t>(bag)], 7);
    PlayerTradeItemForm->Bag.Bar->SetPosition(4);
    Frame();
    for (Tqo_Image* cell : PlayerTradeItemForm->Bag.Cells) EXPECT_FALSE(cell->Empty) << bag;
  }
  for (int32_t i = 0; i < 12; ++i) {
    EXPECT_EQ(PlayerTradeItemForm->OwnCells[static_cast<size_t>(i)]->Empty, i >= 6) << i;
    EXPECT_FALSE(PlayerTradeItemForm->PartnerCells[static_cast<size_t>(i)]->Empty) << i;
  }
}

}  // namespace player_trade_test
