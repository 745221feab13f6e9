// The item card's demo end to end with the loopback test server: a few
// seconds after the world entry the scripted player 10002 says a near line
// with the demo sword's link; the log lists the link, and resting on its
// bracketed name opens the sword's card; resting on a shortcut slot with
// the demo pill opens the pill's card beside it, and leaving closes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "session/TNoteLog.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"
#include "support/ScreenInput.h"
#include "support/WindowFrame.h"
#include "testkit/AccountScript.h"
#include "testkit/GroundScript.h"
#include "testkit/ItemCardItems.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::SessionWorld;
using L = Tqo_ItemInfoForm;

std::string Caption(L::TLine line) { return ItemInfoForm->Line(line)->Caption; }

TEST(ItemCardDemo, TheChatLinkAndTheShortcutPillOpenTheirCards) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  world.Data().Write("Dat\\Item4.dat", testkit::GroundDemoItemFile() + testkit::ItemCardDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  const auto script = [&] { accounts.ItemLinks.Step(server, world.GameClock()); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(world.StepUntil([] { return ItemInfoForm && NoteForm && ControlForm; }, 100)) << world.ErrorLog();

  // The line comes about three seconds after the world entry.
  const auto linked = [] {
    for (int32_t line = 0; NoteLog && line < NoteLog->LineCount; ++line)
      if ((NoteLog->LineLinks[static_cast<size_t>(line)][0].Key & 0xFFFF) == testkit::kCardDemoSword) return line;
    return -1;
  };
  ASSERT_TRUE(world.StepUntil([&] { return linked() >= 0; }, 100, script)) << world.ErrorLog();
  EXPECT_EQ(accounts.ItemLinks.LinesSaid, 1);
  const rItemFocus& link = NoteLog->LineLinks[static_cast<size_t>(linked())][0];
  EXPECT_NE(link.Name.find("青锋剑"), std::string::npos);
  EXPECT_EQ(link.Key & 0xFFFF, testkit::kCardDemoSword);
  EXPECT_EQ(link.Flags, testkit::kCardDemoSwordCondition);

  // Resting on the name: the log's link hover opens the card, price -1.
  NoteForm->HoveredLine = static_cast<uint8_t>(linked());
  NoteForm->HoveredLinkIndex = 0;
  NoteForm->LinkHovered = 1;
  NoteForm->TooltipArmed = 1;
  MenuHandler->PaintWindows();  // the log's frame shows the hovered link's card
  MenuHandler->ProcessDeferred();
  ASSERT_EQ(MenuHandler->Popup, ItemInfoForm);
  EXPECT_TRUE(ItemInfoForm->Visible);
  EXPECT_EQ(Caption(L::kTitle), "青锋剑");
  EXPECT_EQ(Caption(L::kPrice), "");
  EXPECT_EQ(Caption(L::kLine1), "臂力 +5");
  EXPECT_EQ(Caption(L::kLine2), "武器强度 +120");
  EXPECT_EQ(Caption(L::kLine3), "麻痹  -2");
  EXPECT_EQ(Caption(L::kState), "状况：佳");
  EXPECT_EQ(Caption(L::kCondition2), "使用条件 基本剑法 10 级");
  EXPECT_EQ(Caption(L::kWarning1), "无法使用此道具");
  EXPECT_EQ(ItemInfoForm->Height, 288);
  MenuHandler->SetPopup(nullptr);  // the pointer left the name
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(ItemInfoForm->Visible);

  // The demo pill on shortcut slot 0: resting on it opens its card.
  ASSERT_TRUE(Role->AddItem(testkit::kDemoPill, 0, Tqo_Role::kNormal, 3));  // three uses left
  const int32_t bag = Tqo_Role::BagOfItem(testkit::kDemoPill);
  int32_t at = -1;
  for (int32_t i = 0; i < Role->Bags[bag].Length; ++i)
    if (Role->Bags[bag].Slots[i].ItemId == testkit::kDemoPill) at = i;
  Role->PlaceShortcut(0, bag, at);
  Tqo_ShortCutImage& slot = *ControlForm->ShortcutSlots[0];
  // A frame of the windows: last frame's hover change told, then the paint.
  Tqo_PlainPic frame{platform::kScreenWidth, platform::kScreenHeight};
  const auto windowsFrame = [&] {
    testing_support::WindowsFrame(frame);
    MenuHandler->ProcessDeferred();
  };
  const TPoint over = testing_support::CentreOf(slot);
  testing_support::MoveMouseTo(over.X, over.Y);
  ASSERT_EQ(MenuHandler->HoveredWidget(), &slot);
  windowsFrame();  // the slot hears it is hovered
  world.Advance(401);
  windowsFrame();
  ASSERT_EQ(MenuHandler->Popup, ItemInfoForm);
  EXPECT_EQ(Caption(L::kTitle), "海洋之心");
  EXPECT_EQ(Caption(L::kState), "可使用次数 3");
  const TPoint aside = testing_support::ScreenPointIn(slot, slot.Width / 2, -60);
  testing_support::MoveMouseTo(aside.X, aside.Y);
  ASSERT_NE(MenuHandler->HoveredWidget(), &slot);
  windowsFrame();
  EXPECT_FALSE(ItemInfoForm->Visible);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace
