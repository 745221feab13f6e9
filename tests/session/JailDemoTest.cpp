// The jail over the loopback: the warden of town 10 on the sample map 1000
// shows the jail's eleven prisoners (the own character marked in the
// viewing mode), the list scrolls, and in the paying mode a prisoner is
// bought free: the server's result comes back as a notice, the client asks
// for the list again and the freed prisoner is gone from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "NpcTalkSteps.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/JailScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"

namespace jail_demo_test {

using Script = testkit::JailScript;
using W = Tux_PureListForm;
using JailDemo = session_test::LoopbackDemo;

constexpr uint16_t kWardenNumber = 9;  // 狱卒 of the sample map 1000
constexpr int32_t kPayChoice = 0, kViewChoice = 1;

// The warden clicked and one of his talk's two choices taken.
void AskWarden(session_test::SessionWorld& world, int32_t choice) {
  ASSERT_TRUE(session_test::ClickNpcTalk(world, kWardenNumber, 2));
  EXPECT_EQ(TalkForm->ChoiceTexts[0], "花钱救人");
  EXPECT_EQ(TalkForm->ChoiceTexts[1], "查看狱中名单");
  session_test::PressTalkChoice(choice);
}

// A press on shown row `row` of the jail list.
void PressRow(int32_t row) {
  W& list = *PureListForm;
  const int32_t x = list.Left + 20, y = list.Top + W::kRowTop + W::kRowPitch * row + 5;
  MenuHandler->SetMousePos(x, y);
  testing_support::ClickAt(x, y);
}

TEST_F(JailDemo, TheWardensListScrollsAndAPrisonerIsBoughtFree) {
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  accounts.Accounts["player"] = {"secret1", "侠客"};
  server.MapNumber = 1000;
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && CommandForm && NPCManager &&
           NPCManager->NpcOfNumber(kWardenNumber) && !MenuHandler->ModalOn;
  })) << world.ErrorLog();
  world.Advance(1001);
  // The map data carries no town byte for its NPCs: the warden is put in
  // town 10 here.
  NPCManager->NpcOfNumber(kWardenNumber)->Town = 10;
  const std::string listRequest("\x8B\x01\x8E\x09", 4);

  // The viewing list: eleven prisoners, the own character the fourth.
  ASSERT_NO_FATAL_FAILURE(AskWarden(world, kViewChoice));
  ASSERT_TRUE(StepUntil([] { return PureListForm && PureListForm->Visible; })) << world.ErrorLog();
  W& list = *PureListForm;
  EXPECT_EQ(list.Mode, W::kViewingMode);
  EXPECT_EQ(list.JailScene, Script::kJailScene);
  ASSERT_EQ(list.RowCount, 11);
  EXPECT_EQ(list.ShownCount, 10);
  EXPECT_EQ(list.Names[3], "侠客");
  EXPECT_EQ(list.Names[0], "");  // not in the players directory
  EXPECT_EQ(list.ReleaseTexts[0], " 2月 1日子时0刻");
  EXPECT_EQ(list.LookOfRow(3, -1), W::TRowLook::Own);
  list.ScrollDown();
  EXPECT_EQ(list.TopRow, 1);
  EXPECT_EQ(list.LookOfRow(2, -1), W::TRowLook::Own);
  EXPECT_EQ(list.Thumb->Top, W::kThumbMax);
  list.ScrollUp();
  list.CloseWindow();
  list.SetVisible(false);
  ASSERT_TRUE(StepUntil([] { return !MenuHandler->ModalOn; }));

  // The paying list: the first prisoner bought free.
  ASSERT_NO_FATAL_FAILURE(AskWarden(world, kPayChoice));
  ASSERT_TRUE(StepUntil([] { return PureListForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(list.Mode, W::kPayingMode);
  PressRow(0);
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "是否花费十万银两救出");  // a stranger: no name
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("救人成功_已被送往记录点，请到记录点的NPC处领人"); }))
      << world.ErrorLog();
  ASSERT_TRUE(StepUntil([&] { return list.RowCount == 10; })) << world.ErrorLog();
  EXPECT_EQ(list.Records[0].Id, Script::kFirstStranger + 1);
  EXPECT_TRUE(list.Visible);

  std::string rescue("\x8B\x02\x8E\x09", 4);
  rescue += testkit::Le32(Script::kFirstStranger);
  EXPECT_EQ(accounts.Jail.Requests, (std::vector<std::string>{listRequest, listRequest, rescue, listRequest}));
  EXPECT_TRUE(server.Faults.empty()) << server.Faults.front();
}

}  // namespace jail_demo_test
