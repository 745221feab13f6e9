// End to end with the loopback test server, the stable demo: a right press
// on the own horse opens the rename window and the new name goes to the
// server; "#stable" brings the horse list, the second horse is shown and
// taken out; the costume item used from a shortcut slot opens the costume
// list and the chosen costume is sent, the item leaving the bag.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/WindowFrame.h"
#include "testkit/AccountScript.h"
#include "testkit/GroundScript.h"
#include "testkit/StableScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/Tmek_CutBBInfoForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/pets/Tqo_HorseForm.h"
#include "windows/pets/Tqo_HorseNameForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::Bag3SlotOf;
using session_test::SessionWorld;

void Press(Tqo_Button* button) { testing_support::ClickCentreOf(*button); }

// The windows' part of a drawn frame (the session world's ticks draw
// nothing): the hover found, the windows painted, the deferred work.
void PaintFrame() {
  static Tqo_PlainPic frame(800, 600);
  testing_support::WindowsFrame(frame);
  MenuHandler->ProcessDeferred();
}

// The horse list through the receive dispatcher: message 172 hands
// sub-message 8 on; an empty list is only a notice.
TEST(StableMessages, AnEmptyListIsANoticeAndAFullOneFillsAndShowsTheStableOnce) {
  SessionWorld world;
  world.EnterGame();
  Tqo_StageCtrl& stage = world.Stage();
  stage.DispatchMessage(172, std::string(1, '\x08'));
  EXPECT_TRUE(session_test::NoticeQueued("没有马匹可领"));
  EXPECT_EQ(HorseForm, nullptr) << "no window for an empty list";
  const std::string list = testkit::StableScript::HorseListPayload();
  stage.DispatchMessage(172, list);
  ASSERT_NE(HorseForm, nullptr);
  Tqo_HorseForm* made = HorseForm;
  EXPECT_TRUE(HorseForm->Visible);
  EXPECT_EQ(HorseForm->Count, 2u);
  EXPECT_TRUE(MenuHandler->HasWindow(HorseForm));
  HorseForm->NextHorse();
  stage.DispatchMessage(172, list.substr(0, 1 + 22));
  EXPECT_EQ(HorseForm, made) << "made once";
  EXPECT_EQ(HorseForm->PageText(), "1/1");
  EXPECT_EQ(stage.FailedMessages, 0u);
}

TEST(StableDemoEndToEnd, TheHorseIsRenamedTakenOutOfTheStableAndACostumeIsChosen) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  world.Data().Write("Dat\\Item4.dat", testkit::GroundDemoItemFile() + testkit::StableDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [] { PaintFrame(); });
  };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return ControlForm && Role && qo_Mans && qo_Mans->MyRole && Role->Money > 0; }))
      << world.ErrorLog();
  const auto noticed = session_test::NoticeQueued;

  // A right press on the own horse: the rename window, then the new name.
  Tqo_Man& own = *qo_Mans->MyRole;
  own.Mount(0);
  ASSERT_TRUE(own.Horse);
  world.TickAfter(300);  // map presses wait 250 ms after a scene change
  // A right press first resets a cursor of another kind than the arrow.
  Cursor->Reset();
  MenuHandler->HoverObject = own.Horse.get();
  MenuHandler->MouseDown(platform::mbRight, 0, 400, 300);
  MenuHandler->MouseUp(platform::mbRight, 0, 400, 300);
  ASSERT_NE(HorseNameForm, nullptr);
  ASSERT_TRUE(HorseNameForm->Visible);
  Press(HorseNameForm->OkButton);
  ASSERT_TRUE(TextInputForm->Visible);
  TextInputForm->Editor->SetText("追风");
  TextInputForm->Confirm();
  ASSERT_TRUE(stepUntil([&] { return accounts.Stable.Renames.size() == 1u && noticed("马匹已改名为追风"); }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Stable.Renames[0], "追风");
  EXPECT_TRUE(stepUntil([] { return !HorseNameForm->Visible; })) << "hidden after the OK button's 250 ms";

  // "#stable": two horses; the second one is taken out.
  Session->SendWorldChat(ChatLinkBlock(), "#stable");
  ASSERT_TRUE(stepUntil([] { return HorseForm && HorseForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(HorseForm->PageText(), "1/2");
  Press(HorseForm->NextButton);
  EXPECT_EQ(HorseForm->PageText(), "2/2");
  EXPECT_EQ(HorseForm->Horses[1].Name, testkit::StableScript::Horses()[1].name);
  Press(HorseForm->OkButton);
  ASSERT_TRUE(stepUntil([&] { return accounts.Stable.TakenOut.size() == 1u && noticed("你从马厩领出了马匹"); }));
  EXPECT_EQ(accounts.Stable.TakenOut[0], testkit::StableScript::Horses()[1].slot);
  EXPECT_TRUE(stepUntil([] { return !HorseForm->Visible; }));

  // The costume item from shortcut slot 0: the list of item 58013, entry 1.
  const int32_t at = Bag3SlotOf(testkit::kDemoCostumeItem);
  ASSERT_GE(at, 0) << "the role enters with the costume item";
  Role->PlaceShortcut(0, 3, at);
  testing_support::ClickCentreOf(*ControlForm->ShortcutSlots[0], platform::mbRight);
  ASSERT_NE(CutBBInfoForm, nullptr);
  EXPECT_EQ(CutBBInfoForm->ListNumber, 2);
  const TRect first = Tmek_CutBBInfoForm::HitBounds(2, 1);
  const int32_t x = CutBBInfoForm->Left + first.Left + 2, y = CutBBInfoForm->Top + first.Top + 2;
  MenuHandler->MouseMove(0, x, y);
  PaintFrame();
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  ASSERT_EQ(CutBBInfoForm->Chosen, 1);
  Press(CutBBInfoForm->OkButton);
  EXPECT_EQ(CutBBInfoForm, nullptr);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0);
  EXPECT_EQ(Bag3SlotOf(testkit::kDemoCostumeItem), -1) << "the item left the bag";
  ASSERT_TRUE(stepUntil([&] { return accounts.Stable.Costumes.size() == 1u && noticed("变装成功"); }));
  EXPECT_EQ(accounts.Stable.Costumes[0], std::string("\x03\x01\xC8", 3));
  EXPECT_EQ(world.Stage().FailedMessages, 0);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace
