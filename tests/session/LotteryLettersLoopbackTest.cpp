// End to end with the loopback server: the command panel opens the letter
// exchange window with the server's counts, balls are allocated and
// exchanged for a prize, a stored king card becomes a chosen letter, and
// the scripted player 10002 trades letters with the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TextInputSteps.h"
#include "testkit/AccountScript.h"
#include "testkit/LetterScript.h"
#include "testkit/TestGameServer.h"
#include "ui/TN_ComboBox.h"
#include "ui/TN_Image.h"
#include "ui/TN_ListBox.h"
#include "ui/Tqo_Label.h"
#include "windows/rewards/TN_ChangeGiftForm.h"
#include "windows/rewards/TN_ChangeWordForm.h"
#include "windows/rewards/TN_ChooseWordForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace lottery_letters_loopback_test {

using Script = testkit::LetterScript;
using LotteryLettersLoopback = session_test::LoopbackDemo;

std::string Entry(int letter, int count) {
  return std::string{static_cast<char>(letter), static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)};
}

TEST_F(LotteryLettersLoopback, ExchangeAPrizeChooseAKingLetterAndTradeWithAPlayer) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  // The exchange window with the server's counts.
  Tqo_CommandForm::AskLotteryLetterCounts();
  ASSERT_TRUE(StepUntil([] { return ChangeGiftForm && ChangeGiftForm->Visible; })) << world.ErrorLog();
  TN_ChangeGiftForm& gift = *ChangeGiftForm;
  EXPECT_EQ(gift.Count[3], 7);
  EXPECT_EQ(gift.Count[14], 2);
  // Every main letter once and "天" six times more: the first prize.
  for (int row = 0; row < 14; ++row)
    for (int i = 0; i < (row == 3 ? 7 : 1); ++i) gift.PlusClick(row);
  ASSERT_TRUE(gift.PrizeAvailable(0));
  gift.PrizeClick(0);
  ASSERT_NE(OKCancelForm, nullptr);
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([&] { return session_test::NoticeQueued("兑奖成功"); })) << world.ErrorLog();
  std::string entries;
  for (int n = 1; n <= 14; ++n) entries += Entry(n, 1);
  EXPECT_EQ(accounts.Letters.Exchanges, std::vector<std::string>{"\x01" + entries + Entry(4, 6)});
  EXPECT_EQ(gift.Allocation[3], 0);

  // A king card becomes "刀".
  Chat("#card 18");
  ASSERT_TRUE(StepUntil([] { return ChooseWordForm != nullptr; })) << world.ErrorLog();
  ChooseWordForm->Letters->SetText("刀");
  ChooseWordForm->OkClick();
  ASSERT_TRUE(StepUntil([&] { return !accounts.Letters.KingLetters.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Letters.KingLetters, std::vector<uint8_t>{15});
  EXPECT_EQ(ChooseWordForm, nullptr);
  Chat("#card 5");
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("储值成功，您得到一个「射」"); })) << world.ErrorLog();
  gift.Hide();

  // The trade with 10002: asked, accepted, both offers, confirmations and
  // trades.
  ASSERT_TRUE(StepUntil([] { return ManOfId(static_cast<int32_t>(Script::kPartner)) != nullptr; })) << world.ErrorLog();
  Role->Money = 1000;
  Chat("#trade");
  ASSERT_TRUE(StepUntil([] { return OKCancelForm->Visible && OKCancelForm->IntTag == 10002; })) << world.ErrorLog();
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([] {
    return ChangeWordForm && ChangeWordForm->Visible && ChangeWordForm->Owned[14] == 2 &&
           TN_ChangeWordForm::ShowsPressed(ChangeWordForm->TradePictures[TN_ChangeWordForm::kPartner]);
  })) << world.ErrorLog();
  TN_ChangeWordForm& trade = *ChangeWordForm;
  EXPECT_EQ(Session->CardListMode, 1);
  EXPECT_EQ(accounts.Letters.Accepted, 1);
  EXPECT_EQ(trade.Lists[TN_ChangeWordForm::kPartner]->GetItem(2), "连x 2");
  EXPECT_EQ(trade.Lists[TN_ChangeWordForm::kPartner]->GetItem(15), "剑x 1");
  EXPECT_EQ(trade.MoneyLabels[TN_ChangeWordForm::kPartner]->Caption, "500");
  EXPECT_TRUE(TN_ChangeWordForm::ShowsPressed(trade.ConfirmPictures[TN_ChangeWordForm::kPartner]));
  trade.Lists[TN_ChangeWordForm::kOwn]->LastClicked = 14;
  trade.LetterClick(14);
  testing_support::AnswerTextInput(*TextInputForm, true, "2");
  trade.MoneyEntered(true, 300);
  trade.ConfirmClick(TN_ChangeWordForm::kOwn);
  trade.TradeClick(TN_ChangeWordForm::kOwn);
  ASSERT_TRUE(StepUntil([] { return ChangeWordForm == nullptr && session_test::NoticeQueued("交易成功"); }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Letters.Offers, std::vector<std::string>{Entry(15, 2)});
  EXPECT_EQ(accounts.Letters.Moneys, std::vector<uint32_t>{300});
  EXPECT_EQ(accounts.Letters.Confirms, 1);
  EXPECT_EQ(accounts.Letters.Trades, 1);
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(LotteryLettersLoopback, MalformedCommandsAreFaults) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  // "#card" alone is the wedding card's command.
  for (const char* bad : {"#card x", "#card 0", "#card 256", "#card 3 4", "#trade now", "#letters 1"}) Chat(bad);
  Chat("#card 1");
  ASSERT_TRUE(StepUntil([&] { return !accounts.Letters.Sent.empty(); })) << world.ErrorLog();
  EXPECT_EQ(server.Faults.size(), 6u);
  EXPECT_EQ(accounts.Letters.Sent.size(), 1u);
}

// No button runs the counts command: "#letters" brings the counts unasked,
// and they open the exchange window as the command's answer does.
TEST_F(LotteryLettersLoopback, TheCountsSentUnaskedOpenTheExchangeWindow) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  Chat("#letters");
  ASSERT_TRUE(StepUntil([] { return ChangeGiftForm && ChangeGiftForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(ChangeGiftForm->Count[3], 7);
  EXPECT_EQ(accounts.Letters.CountRequests, 0);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace lottery_letters_loopback_test
