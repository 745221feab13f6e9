// The number lottery over the loopback test server, as the demo player
// meets it on map 1000: a click on the lottery seller 彩票商人 and his
// "购买彩票" open the entry window with its first field focused; the three
// numbers typed (Enter moving from field to field) and the send button
// pressed send the ticket [84], which the server prints; the window closes
// and the seller's effect has ended. The test server's "#strengthen R L"
// reaches an open stone-strengthening window as its result.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "support/ScreenInput.h"
#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/SmallServiceScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_Grid.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/LBW_LotteryHandle.h"
#include "windows/crafting/TFal_Inlay.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace lottery_loopback_test {

struct LotteryLoopback : ::testing::Test {
  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void LogIn() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    LoadItemTable(0);
    BuildItemIdIndex();
    accounts.Accounts["player"] = {"secret1", "侠客"};
    server.MapNumber = 1000;
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(world.StepUntil(
        [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
  }
  bool Step(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  // The digits typed into the focused field, then Enter.
  static void Type(const std::string& digits) {
    ASSERT_NE(MenuHandler->FocusWidget, nullptr);
    for (char c : digits) MenuHandler->KeyPress(std::string(1, c));
    uint16_t key = platform::VK_RETURN;
    MenuHandler->KeyDown(key, 0);
  }
};

TEST_F(LotteryLoopback, BuyATicketAtTheLotterySeller) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  // The ticket needs 300 taels on hand.
  Role->Money = 1000;
  ASSERT_TRUE(session_test::ClickNpcTalk(world, testkit::kLotterySellerNumber, 2));
  EXPECT_EQ(TalkForm->ChoiceTexts[0], "购买彩票");
  EXPECT_EQ(TalkForm->ChoiceTexts[1], "猜生肖");
  session_test::PressTalkChoice(0);
  ASSERT_TRUE(Step([] { return LotteryEntryWindow && LotteryEntryWindow->Visible; })) << world.ErrorLog();
  LBW_LotteryHandle& entry = *LotteryEntryWindow;
  EXPECT_EQ(MenuHandler->FocusWidget, entry.Fields[0]);
  ASSERT_NO_FATAL_FAILURE(Type("3"));
  EXPECT_EQ(MenuHandler->FocusWidget, entry.Fields[1]);
  ASSERT_NO_FATAL_FAILURE(Type("17"));
  ASSERT_NO_FATAL_FAILURE(Type("31"));
  EXPECT_EQ(MenuHandler->FocusWidget, entry.Fields[0]);
  // Every paint makes the entry modal.
  MenuHandler->PaintWindows();
  EXPECT_EQ(MenuHandler->ModalWindow, LotteryEntryWindow);
  const TPoint at = entry.SendButton->ScreenPos();
  testing_support::ClickAt(at.X + 3, at.Y + 3);

  testkit::SmallServiceScript& script = accounts.SmallServices;
  ASSERT_TRUE(Step([&script] { return !script.Tickets.empty(); })) << world.ErrorLog();
  EXPECT_EQ(script.Tickets, (std::vector<std::vector<uint8_t>>{{3, 17, 31}}));
  EXPECT_EQ(script.Printed, std::vector<std::string>{"[84] 03 11 1F"});
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_TRUE(Step([] { return LotteryEntryWindow == nullptr && MenuHandler->ModalWindow == nullptr; }));
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
}

using StrengthenLoopback = session_test::LoopbackDemo;

bool Noticed(const std::string& text) {
  for (const TNoteNotice& n : NoteLog->Notices)
    if (n.Text == text) return true;
  return false;
}

TEST_F(StrengthenLoopback, TheServersResultReachesTheOpenStrengtheningWindow) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role; })) << world.ErrorLog();
  OpenInlayWindow(TFal_Inlay::kStoneStrengthen);
  ASSERT_NE(Fal_Inlay, nullptr);
  constexpr uint16_t kSuit = 61811;
  Fal_Inlay->EquipmentCell->AddCell(1, kSuit, 2, 200, 0);
  Chat("#strengthen 1 3");
  ASSERT_TRUE(StepUntil([] { return Noticed("物品升级"); })) << world.ErrorLog();
  EXPECT_TRUE(Noticed("强化成功"));
  ASSERT_NE(Fal_Inlay->Equipment(), nullptr);
  EXPECT_EQ(Fal_Inlay->Equipment()->Extra, 3);
  Chat("#strengthen 0 0");
  ASSERT_TRUE(StepUntil([] { return Noticed("物品损毁"); })) << world.ErrorLog();
  EXPECT_EQ(Fal_Inlay->Equipment(), nullptr);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace lottery_loopback_test
