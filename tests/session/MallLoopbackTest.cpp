// The item mall over the loopback: the command panel's mall command asks
// for the catalogue [C1 06 02], the server's catalogue opens the mall
// ([31 77] sent, the bulletins of the sample file on page 0); two items of
// two series go into the basket (two herbs, one sword), the buy button
// sends [9F 33] with the pairs in the order of first appearance, the mall
// hides and the server's "购买成功" comes back as a notice.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LoopbackDemo.h"
#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "testkit/MallScript.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TFal_AddButton.h"
#include "ui/TFal_StrBtn.h"
#include "ui/TFal_TabButton.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/shops/TFal_store.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/trade/ItemMallData.h"
#include "world/items/ItemTable.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/role/Tqo_Role.h"

namespace mall_loopback_test {

using Script = testkit::MallScript;
using MallLoopback = session_test::LoopbackDemo;

bool Noticed(const std::string& text) {
  for (const TNoteNotice& n : NoteLog->Notices)
    if (n.Text == text) return true;
  return false;
}

void Press(Tqo_GrBasic* control) {
  const TPoint at = control->ScreenPos();
  testing_support::ClickAt(at.X + 3, at.Y + 3);
}

// The quantity answered; the dialog hides once its OK press has ended
// (drawn after the press time, then the deferred hide).
void AnswerQuantity(session_test::SessionWorld& world, const std::string& units) {
  testing_support::AnswerTextInput(*TextInputForm, true, units);
  world.Advance(Tqo_Button::kPressedMs + 1);
  MenuHandler->PaintWindows();
  MenuHandler->ProcessDeferred();
}

// The catalogue and the bulletins are program-wide lists: emptied when the
// test ends, however it ends.
struct MallListsEmptied {
  ~MallListsEmptied() {
    BracketList.clear();
    MallBulletins.clear();
  }
};

TEST_F(MallLoopback, TheCatalogueOpensTheMallAndABasketOfTwoItemsIsBought) {
  const MallListsEmptied emptied;
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  LoadItemTable(0);
  BuildItemIdIndex();
  // The session's data folder is also its program folder.
  world.Data().Write("dat\\GenBulletin.dat", Script::BulletinFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  Role->GamePoints = Script::kDemoGamePoints;

  // The mall command: no catalogue yet, so it is asked for; its arrival
  // opens the mall.
  ASSERT_FALSE(Role->SyncInfo && Role->SyncInfo->BracketsReady);
  // The system tab's button code 8014 runs the mall command 8023.
  world.Advance(1001);  // past the action limiter
  CommandForm->ExecuteCommand(8014);
  EXPECT_EQ(CommandForm->LastRun, 8023);
  ASSERT_TRUE(StepUntil([] { return Fal_store && Fal_store->Visible; })) << world.ErrorLog();
  TFal_store& mall = *Fal_store;
  EXPECT_EQ(accounts.Mall.CatalogueRequests, 1);
  ASSERT_TRUE(StepUntil([this] { return accounts.Mall.Openings == 1; }));
  ASSERT_EQ(BracketList.size(), 2u);
  EXPECT_EQ(BracketList[0].BracketName, "热门商品");
  ASSERT_EQ(BracketList[0].Series.size(), 2u);
  EXPECT_EQ(BracketList[0].Series[1].Entries,
            (std::vector<std::pair<uint16_t, uint16_t>>{{Script::kWoodenSword, Script::kWoodenSwordPrice},
                                                        {Script::kGreenSword, Script::kGreenSwordPrice}}));
  EXPECT_EQ(mall.CurrentPage, 0);
  ASSERT_EQ(MallBulletins.size(), 3u);
  EXPECT_EQ(MallBulletins[1].Title, "八折优待");
  EXPECT_EQ(MallBulletins[1].Lines.size(), 3u) << "two pieces of the first line, one of the continuation";

  // Bracket 0, series 1: two herbs.
  Press(mall.Tabs[1]);
  ASSERT_EQ(mall.CurrentPage, 1);
  ASSERT_TRUE(mall.BuyButtons[0]->Visible);
  Press(mall.BuyButtons[0]);
  ASSERT_TRUE(TextInputForm && TextInputForm->Visible);
  AnswerQuantity(world, "2");
  ASSERT_FALSE(TextInputForm->Visible);
  EXPECT_EQ(mall.BasketCount, 2);

  // Series 2, its second item: one sword.
  Press(mall.SeriesButtons[1]);
  ASSERT_EQ(mall.CurrentSeries, 2);
  Press(mall.BuyButtons[1]);
  ASSERT_TRUE(TextInputForm && TextInputForm->Visible);
  AnswerQuantity(world, "1");
  ASSERT_FALSE(TextInputForm->Visible);
  ASSERT_EQ(mall.BasketCount, 3);
  EXPECT_EQ(mall.BasketPoints, 2u * Script::kHerbPrice + Script::kGreenSwordPrice);
  EXPECT_EQ(mall.Basket[2].ItemId, Script::kGreenSword);

  // Buy: no coupon held, so the pairs go out at once and the mall hides.
  Press(mall.BuyButton);
  ASSERT_TRUE(StepUntil([this] { return !accounts.Mall.Purchases.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Mall.Purchases[0],
            (std::vector<std::pair<uint16_t, uint16_t>>{{Script::kHerb, 2}, {Script::kGreenSword, 1}}));
  EXPECT_FALSE(mall.Visible);
  ASSERT_TRUE(StepUntil([] { return Noticed("购买成功"); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Mall.Purchases.size(), 1u);
  EXPECT_EQ(accounts.Mall.CatalogueRequests, 1);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace mall_loopback_test
