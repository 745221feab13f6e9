// The reward half of the player-services demo against the loopback
// server: command 8035 opens the reward bag, whose first opening asks for
// a refresh; the server's list fills it; a press on a line takes that
// entry, and the server's answer removes it with its notice; shown again
// it only lists, and a battle start hides it.
#include <gtest/gtest.h>

#include <string>

#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/ServiceScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/LBW_BackFormReciveObj.h"
#include "windows/LBW_BackHandle.h"
#include "windows/Tqo_CommandForm.h"
#include "world/CommandTables.h"
#include "world/ItemTable.h"
#include "scene/Tqo_SceneCtrl.h"

using session_test::SessionWorld;

namespace {

struct RewardBagLoopback : ::testing::Test {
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
  static bool Noticed(const std::string& text) {
    for (const TNoteNotice& n : NoteLog->Notices)
      if (n.Text == text) return true;
    return false;
  }
  static int32_t CodeOfCommand(int32_t command) {
    for (int32_t code = 0; code < 10000; ++code)
      if (CommandNumberOf(code) == command) return code;
    return -1;
  }
};

}  // namespace

TEST_F(RewardBagLoopback, OpenTheRewardBagByCommandAndTakeAnEntry) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NE(BackHandle, nullptr) << "made with the game windows";
  ASSERT_NE(BackFormReciveObj, nullptr);
  EXPECT_FALSE(BackFormReciveObj->Visible);

  const int32_t code = CodeOfCommand(8035);
  ASSERT_GE(code, 0);
  world.Advance(1001);  // past the action limiter
  ASSERT_NE(CommandForm, nullptr);
  if (MenuHandler->ModalWindow) MenuHandler->SetModal(false, MenuHandler->ModalWindow);
  CommandForm->ExecuteCommand(code);
  EXPECT_TRUE(BackFormReciveObj->Visible);
  ASSERT_TRUE(world.StepUntil([] { return BackHandle->Count == 3; }, 20));
  EXPECT_EQ(accounts.Services.RewardRefreshes, 1);
  EXPECT_EQ(accounts.Services.RewardFreePlaces, 50);
  ASSERT_EQ(BackFormReciveObj->ListBox->LineCount(), 3);

  // A press on the second line takes the robe.
  LBW_ListBoxBack& list = *BackFormReciveObj->ListBox;
  const TPoint at = list.ScreenPos();
  list.MouseDown(platform::mbLeft, 0, at.X + 40, at.Y + list.LineHeight() + 2);
  ASSERT_TRUE(world.StepUntil([] { return BackHandle->Count == 2; }, 20));
  EXPECT_EQ(accounts.Services.RewardsTaken, 1);
  EXPECT_TRUE(Noticed("恭喜您领取了布衣*1"));
  EXPECT_EQ(BackHandle->Entry(1).Serial, 71);
  EXPECT_EQ(BackHandle->Entry(2).Serial, 73);
  EXPECT_EQ(list.LineCount(), 2);

  // The close box hides it; the bag stays.
  BackFormReciveObj->HideBag();
  world.LoopbackStep(50);
  EXPECT_FALSE(BackFormReciveObj->Visible);

  // Shown again it lists what it holds without asking; a battle start
  // hides it.
  BackHandle->Show();
  EXPECT_TRUE(BackFormReciveObj->Visible);
  EXPECT_EQ(list.LineCount(), 2);
  StageCtrl->CloseWindowsForBattle();
  world.LoopbackStep(50);
  EXPECT_FALSE(BackFormReciveObj->Visible);
  EXPECT_NE(MenuHandler->ModalWindow, BackFormReciveObj);
  ASSERT_NE(BackHandle, nullptr);
  EXPECT_EQ(BackHandle->Count, 2);
  EXPECT_EQ(accounts.Services.RewardRefreshes, 1);
  EXPECT_EQ(StageCtrl->FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}
