// The daily-login window, the item exchange and the card market over the
// loopback: "#gift" in the chat brings the daily gift state, which opens
// the daily-login window once, and its claim button takes today's gift
// ("领取每日奖励成功");
// the exchange command lists the sample offers of tab 1 and exchanges one
// unit of the offer the demo character meets ([96 0F] + its id); "#cards"
// lists three card offers and the cheap one is bought ([9B 3D] + seller).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "testkit/ExchangeScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TDay_Login.h"
#include "windows/shops/TItem_Exchange.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/shops/Trov_MonthCard_info_type.h"
#include "world/rewards/DailyLogin.h"
#include "world/items/ItemTable.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/role/Tqo_Role.h"

namespace exchange_loopback_test {

using Script = testkit::ExchangeScript;

bool Noticed(const std::string& text) {
  for (const TNoteNotice& n : NoteLog->Notices)
    if (n.Text == text) return true;
  return false;
}

struct ExchangeLoopback : session_test::LoopbackDemo {
  // The sample tables (the schedule kept for the program, as the start-up
  // tables are), the exchange's offers and the daily-login schedule in
  // the session's data folder (also its program folder), then the login.
  void Enter() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    LoadItemTable(0);
    BuildItemIdIndex();
    world.Data().Write("dat\\Exchange.dat", Script::ExchangeFile());
    world.Data().Write("dat\\DayLoginItem.dat", Script::DayLoginFile());
    if (!DayLoginItemTBManager) CreateGlobal(ProgramLifetime(), DayLoginItemTBManager, "DayLoginItemTBManager");
    ASSERT_TRUE(DayLoginItemTBManager->Load(world.Data().File("dat\\DayLoginItem.dat")));
    accounts.Accounts["player"] = {"secret1", "侠客"};
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
        << world.ErrorLog();
  }
  // One frame: drawn, then the deferred frees.
  void Frame() {
    MenuHandler->PaintWindows();
    MenuHandler->ProcessDeferred();
  }
};

TEST_F(ExchangeLoopback, TheGiftCommandOpensTheDailyLoginWindowOnceAndItClaimsTodaysGift) {
  accounts.Exchanges.Today = DailyLoginToday();
  accounts.Exchanges.LastClaimDay = accounts.Exchanges.Today - 1;
  Enter();
  // The world entry leaves the map free; the player asks for the gift.
  EXPECT_EQ(Day_Login, nullptr);
  Chat("#gift");
  ASSERT_TRUE(StepUntil([] { return Day_Login && Day_Login->Visible; })) << world.ErrorLog();
  TDay_Login& window = *Day_Login;
  ASSERT_NE(DayLoginItemTBManager, nullptr);
  ASSERT_EQ(DayLoginItemTBManager->Count(), Script::kScheduleDays);
  EXPECT_EQ(MenuHandler->ModalWindow, Day_Login);
  EXPECT_EQ(Role->DailyGiftWord, 1);
  EXPECT_EQ(window.ShownDay().Key, 1);
  EXPECT_FALSE(window.ShownDay().Claimed);
  ASSERT_EQ(window.ShownKeys().size(), static_cast<size_t>(TDay_Login::kShownDays));
  EXPECT_EQ(window.ShownKeys().front(), 1);

  // The claim text at (355..455, 400..425) in the window.
  Frame();
  testing_support::ClickAt(window.Left + 400, window.Top + 410);
  ASSERT_TRUE(StepUntil([] { return Noticed("领取每日奖励成功"); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Exchanges.Claims, 1);
  // The state again, now claimed today: the window stays, the day marked.
  ASSERT_TRUE(StepUntil([] { return Role->DailyGiftWord == 0x0101; }));
  EXPECT_EQ(Role->DailyGiftClaimDay, DailyLoginToday());
  EXPECT_TRUE(window.ShownDay().Claimed);
  // A second claim is held by the client.
  testing_support::ClickAt(window.Left + 400, window.Top + 410);
  EXPECT_TRUE(Noticed("今日奖励已经领取!"));
  world.Advance(500);
  StepUntil([] { return false; });
  EXPECT_EQ(accounts.Exchanges.Claims, 1);

  // Closed, an unclaimed state again ("#gift" sends it unclaimed) does not
  // open it a second time.
  testing_support::ClickCentreOf(*window.CloseBox);
  Frame();
  ASSERT_EQ(Day_Login, nullptr);
  Chat("#gift");
  ASSERT_TRUE(StepUntil([] { return Role->DailyGiftWord == 1; }));
  Frame();
  EXPECT_EQ(Day_Login, nullptr);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ExchangeLoopback, TheExchangeCommandListsTheOffersAndExchangesOneUnit) {
  Enter();
  world.Advance(1001);  // past the action limiter
  CommandForm->ExecuteCommand(8017);  // position 17 of the system tab: command 8029
  ASSERT_NE(Item_Exchange, nullptr);
  TItem_Exchange& window = *Item_Exchange;
  ASSERT_TRUE(window.Visible);
  ASSERT_EQ(window.Records.size(), 3u);
  Frame();
  // Tab 1: the met offer with its button, the fame offer without.
  ASSERT_EQ(window.Listed.size(), 2u);
  ASSERT_NE(window.RowRecord(0), nullptr);
  EXPECT_EQ(window.RowRecord(0)->Id, Script::kMetOffer);
  EXPECT_TRUE(window.MeetsConditions(*window.RowRecord(0)));
  EXPECT_TRUE(window.ExchangeButtons[0]->Visible);
  EXPECT_FALSE(window.ExchangeButtons[1]->Visible);

  const TPoint at = window.ExchangeButtons[0]->ScreenPos();
  testing_support::ClickAt(at.X + 3, at.Y + 3);
  ASSERT_TRUE(TextInputForm && TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, "1");
  world.Advance(Tqo_Button::kPressedMs + 1);
  Frame();
  ASSERT_TRUE(StepUntil([this] { return !accounts.Exchanges.Exchanges.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Exchanges.Exchanges, (std::vector<uint16_t>{Script::kMetOffer}));
  EXPECT_EQ(accounts.Exchanges.Printed.back(), "[96 0F] 01 00");

  testing_support::ClickCentreOf(*window.CloseBox);
  Frame();
  EXPECT_EQ(Item_Exchange, nullptr);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(ExchangeLoopback, TheCardsCommandListsThreeOffersAndTheCheapOneIsBought) {
  Enter();
  Chat(Script::kCardsCommand);
  ASSERT_TRUE(StepUntil([] { return MonthCard_info_type && MonthCard_info_type->Visible; })) << world.ErrorLog();
  Trov_MonthCard_info_type& market = *MonthCard_info_type;
  ASSERT_EQ(market.OfferCount, 3);
  EXPECT_EQ(market.SellerIds[Script::kCheapOffer], Script::kCheapSeller);
  EXPECT_EQ(market.SellerNames[Script::kCheapOffer], "卖卡侠客");
  EXPECT_EQ(market.SellerIds[Script::kOwnOffer], static_cast<int32_t>(server.CharacterId));
  EXPECT_EQ(market.CardTypes[Script::kOwnOffer], 1);
  EXPECT_EQ(market.Prices[Script::kDearOffer], Script::kDearPrice);
  ASSERT_GE(Role->Money, Script::kCheapPrice);

  // The first row, then "购买储值卡" at its screen point.
  Frame();
  testing_support::ClickAt(market.Left + 100, market.Top + 80 + 5);
  ASSERT_EQ(market.SelectedOffer(), static_cast<int32_t>(Script::kCheapOffer));
  testing_support::ClickAt(580, 460);
  ASSERT_TRUE(StepUntil([this] {
    return !accounts.Exchanges.Printed.empty() && accounts.Exchanges.Printed.back() == "[9B 3D] 21 4E 00 00";
  })) << world.ErrorLog();
  Frame();
  EXPECT_EQ(MonthCard_info_type, nullptr);
  EXPECT_EQ(accounts.Exchanges.CardListings, 1);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace exchange_loopback_test
