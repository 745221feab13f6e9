// End to end with the loopback test server, the right press on the bag
// cells of the demo role: the medicine and the food go out as use requests
// [0B] that the server answers (the items leave the bag), the elixir's
// request [9E 50] is answered with the notice that it started, the helmet
// is put on, the practice book is used for the art the role knows and the
// study-point manual asks first and stores the points once the player
// agrees. The other families: the firecrackers are aimed and thrown at the
// map ([98 A0] with the point), the key opens its box after the question
// and the token goes out as [98 96] (its slot empties at once), each
// answered by the server where it answers; the work tool sends its
// targeted use [5F], which the server answers with a notice.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <string>

#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/ThrowClick.h"
#include "session/TCommandPanelState.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/AccountScript.h"
#include "testkit/GroundScript.h"
#include "testkit/InventoryDemo.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/rewards/TZUB_Laba.h"
#include "ui/Tqo_Button.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "world/items/ItemTable.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace bag_item_use_demo_test {

using session_test::SessionWorld;

// The inventory shows the bag, scrolled to the row of the bag's slot
// holding the item, and the cell showing that slot.
Tqo_ItemImage& ShownCellOf(int32_t bag, uint16_t item) {
  Tqo_ItemImage* cell = session_test::ShownInventoryCellOf(bag, item);
  if (cell) return *cell;
  ADD_FAILURE() << item << " not shown in bag " << bag;
  return *ItemForm->Slots[19];
}

void RightPress(Tqo_ItemImage& cell) { testing_support::ClickCentreOf(cell, platform::mbRight); }

// The item button of the bar opens the inventory when it is not shown; a
// modal window (a question, the box's picture) is waited out first, as the
// button takes no press under it.
bool OpenInventory(const std::function<bool(const std::function<bool()>&)>& stepUntil) {
  // A message shown is closed by its OK button, the token's flag window by
  // its close box; frames are drawn with the mouse where it is: the box's
  // picture closes itself as it draws, as do the pressed buttons' windows.
  if (MessageForm && MenuHandler->ModalWindow == MessageForm) testing_support::ClickCentreOf(*MessageForm->OkButton);
  if (ZUB_Laba && MenuHandler->ModalWindow == ZUB_Laba) testing_support::ClickCentreOf(*ZUB_Laba->CloseBox);
  if (!stepUntil([] {
        testing_support::MoveMouseTo(MenuHandler->MouseX, MenuHandler->MouseY);
        return !MenuHandler->ModalOn;
      })) {
    ADD_FAILURE() << "a modal window stays: " << (MenuHandler->ModalWindow ? typeid(*MenuHandler->ModalWindow).name() : "none");
    return false;
  }
  if (!ItemForm->Visible) testing_support::ClickCentreOf(*SysButtonColumn->SysButtons[2]);
  return stepUntil([] { return ItemForm->Visible; });
}

TEST(BagItemUseDemo, TheDemoRolesItemsAreUsedByARightPressOnTheirCells) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  world.Data().Write("Dat\\Item4.dat", testkit::GroundDemoItemFile() + testkit::InventoryDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  testkit::TestGameServer server;
  server.EnterX = 1100;
  server.EnterY = 1000;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] {
    return Role && ItemForm && OKCancelForm && SysButtonColumn && Role->SlotCountOfItem(testkit::kDemoHelmet) == 1 &&
           Role->SlotCountOfItem(testkit::kDemoPracticeBook) == 1;
  })) << world.ErrorLog();
  const testkit::RoleScript& script = accounts.Role;
  ASSERT_EQ(Role->LearningPoints, script.Values.learningPoints);

  // The item button of the bar opens the inventory.
  ASSERT_TRUE(OpenInventory(stepUntil));

  // The medicine and the food: a plain use each, which the server answers
  // by taking the item.
  RightPress(ShownCellOf(3, testkit::kDemoMedicine));
  ASSERT_TRUE(stepUntil([&] { return script.ItemUses == 1 && Role->SlotCountOfItem(testkit::kDemoMedicine) == 0; }))
      << world.ErrorLog();
  RightPress(ShownCellOf(3, testkit::kDemoFood));
  ASSERT_TRUE(stepUntil([&] { return script.ItemUses == 2 && Role->SlotCountOfItem(testkit::kDemoFood) == 0; }))
      << world.ErrorLog();

  // The elixir asks the server, which says the effect started.
  RightPress(ShownCellOf(3, testkit::kDemoElixir));
  ASSERT_TRUE(stepUntil([&] { return script.ElixirUses == 1; })) << world.ErrorLog();
  ASSERT_TRUE(stepUntil([] { return session_test::NoticeQueued("正露丸药效开始"); }));

  // The helmet of bag 1 is put on its place.
  ASSERT_TRUE(OpenInventory(stepUntil));
  RightPress(ShownCellOf(1, testkit::kDemoHelmet));
  ASSERT_TRUE(stepUntil([] {
    return Role->Equipment[1].ItemId == testkit::kDemoHelmet && Role->Equipment[1].State == 0 &&
           Role->SlotCountOfItem(testkit::kDemoHelmet) == 0;
  })) << world.ErrorLog();

  // The practice book: the role has its art below level 200 and meets the
  // practice's needs, so the book is used and the panel notes it.
  ASSERT_TRUE(OpenInventory(stepUntil));
  RightPress(ShownCellOf(3, testkit::kDemoPracticeBook));
  ASSERT_TRUE(stepUntil([&] { return script.ItemUses == 3 && Role->SlotCountOfItem(testkit::kDemoPracticeBook) == 0; }))
      << world.ErrorLog();
  ASSERT_NE(CommandPanelState, nullptr);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, testkit::kDemoPracticeBook);

  // The manual asks before it stores the points; OK uses it.
  ASSERT_TRUE(OpenInventory(stepUntil));
  RightPress(ShownCellOf(3, testkit::kDemoStudyManual));
  ASSERT_TRUE(stepUntil([] { return OKCancelForm->Visible; }));
  EXPECT_EQ(OKCancelForm->Prompt, "确定现在要记忆学点吗？");
  testing_support::ClickCentreOf(*OKCancelForm->OkButton);
  ASSERT_TRUE(stepUntil([&] { return script.ItemUses == 4 && Role->SlotCountOfItem(testkit::kDemoStudyManual) == 0; }))
      << world.ErrorLog();
  EXPECT_EQ(Role->LearningPoints, script.Values.learningPoints - 10000);

  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

// The requests the server read whose first bytes are `head`.
std::vector<std::string> ArrivedStartingWith(const testkit::TestGameServer& server, const std::string& head) {
  std::vector<std::string> out;
  for (const testkit::ClientRequest& r : server.Requests)
    if (r.request.compare(0, head.size(), head) == 0) out.push_back(r.request);
  return out;
}

TEST(BagItemUseDemo, TheFirecrackersAreThrownTheKeyOpensItsBoxAndTheTokenIsSpent) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  world.Data().Write("Dat\\Item4.dat", testkit::GroundDemoItemFile() + testkit::InventoryDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  testkit::TestGameServer server;
  server.EnterX = 1100;
  server.EnterY = 1000;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] {
    return Role && ItemForm && OKCancelForm && SysButtonColumn && Cursor && MapCtrl && MenuHandler &&
           Role->SlotCountOfItem(testkit::kDemoSocketedSword) == 1 && Role->SlotCountOfItem(testkit::kDemoToken) == 1;
  })) << world.ErrorLog();
  const testkit::RoleScript& script = accounts.Role;
  // The sword's second word keeps its socket levels, bag 1.
  const int32_t swordSlot = [] {
    const Tqo_Role::TBag& b = Role->Bags[1];
    for (int32_t i = 0; i < b.Length; ++i)
      if (b.Slots[static_cast<size_t>(i)].ItemId == testkit::kDemoSocketedSword) return i;
    return -1;
  }();
  ASSERT_GE(swordSlot, 0);
  EXPECT_EQ(static_cast<uint16_t>(Role->Bags[1].Slots[static_cast<size_t>(swordSlot)].Extra), testkit::kDemoSocketLevels);
  auto openInventory = [&] { return OpenInventory(stepUntil); };

  // The firecrackers: the throwing cursor, and the window hides.
  ASSERT_TRUE(openInventory());
  RightPress(ShownCellOf(3, testkit::kDemoFirecracker));
  ASSERT_TRUE(stepUntil([] { return !ItemForm->Visible; })) << world.ErrorLog();
  ASSERT_EQ(Cursor->Kind, kThrowCursor);
  EXPECT_EQ(Role->SlotCountOfItem(testkit::kDemoFirecracker), 1) << "aiming spends nothing";
  // A click on the map throws at the clicked point and ends the aiming.
  constexpr int32_t kClickX = 420, kClickY = 180;
  // The pointer rests there for a frame, which finds no window under it.
  MenuHandler->SetMousePos(kClickX, kClickY);
  ASSERT_TRUE(stepUntil([] { return true; }));
  const int32_t viewLeft = MapCtrl->ViewLeft, viewTop = MapCtrl->ViewTop;
  MenuHandler->MouseDown(platform::mbLeft, 0, kClickX, kClickY);
  MenuHandler->MouseUp(platform::mbLeft, 0, kClickX, kClickY);
  ASSERT_TRUE(stepUntil([&] { return ArrivedStartingWith(server, "\x98\xA0").size() == 1; })) << world.ErrorLog();
  const std::string thrown = ArrivedStartingWith(server, "\x98\xA0")[0];
  ASSERT_EQ(thrown.size(), 6u);
  int32_t x = viewLeft + kClickX, y = viewTop + kClickY;
  if ((x + y) & 1) ++x;  // the cell pairs along x
  EXPECT_EQ(static_cast<uint8_t>(thrown[2]) | static_cast<uint8_t>(thrown[3]) << 8, x);
  EXPECT_EQ(static_cast<uint8_t>(thrown[4]) | static_cast<uint8_t>(thrown[5]) << 8, y);
  EXPECT_EQ(Cursor->Kind, 0);

  // The key: the role holds its box, so the question comes; OK shows the
  // box's picture window in the ultimate key's mode.
  ASSERT_TRUE(openInventory());
  RightPress(ShownCellOf(3, testkit::kDemoKey));
  ASSERT_TRUE(stepUntil([] { return OKCancelForm->Visible && !ItemForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(OKCancelForm->Prompt, "确定使用「究极金钥」开启宝箱吗？");
  testing_support::ClickCentreOf(*OKCancelForm->OkButton);
  ASSERT_TRUE(stepUntil([] { return Rov_ShowBmp && Rov_ShowBmp->Visible; })) << world.ErrorLog();
  EXPECT_EQ(Rov_ShowBmp->Mode, 1);
  EXPECT_EQ(Role->SlotCountOfItem(testkit::kDemoKey), 1) << "the box window opens it, not the question";

  // The token: [98 96] + its kind, 00 and its key byte; the slot is empty
  // at once, and the server names the kind.
  ASSERT_TRUE(openInventory());
  RightPress(ShownCellOf(3, testkit::kDemoToken));
  EXPECT_EQ(Role->SlotCountOfItem(testkit::kDemoToken), 0);
  ASSERT_TRUE(stepUntil([&] { return script.TokenUses.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(script.TokenUses[0], std::string("\x01\x00\xC8", 3));
  ASSERT_TRUE(stepUntil([] { return session_test::NoticeQueued("令牌已兑换(种类 1)"); })) << world.ErrorLog();

  // The work tool: its slot marked in use, [5F] with the tool's second word
  // and key, and the server's notice.
  ASSERT_TRUE(openInventory());
  Tqo_ItemImage& tool = ShownCellOf(3, testkit::kDemoWorkTool);
  RightPress(tool);
  const int32_t toolSlot = session_test::Bag3SlotOf(testkit::kDemoWorkTool);
  ASSERT_GE(toolSlot, 0);
  EXPECT_EQ(Role->Bags[3].Slots[static_cast<size_t>(toolSlot)].State & 0x7F, 4);
  ASSERT_TRUE(stepUntil([&] { return script.ToolUses.size() == 1; })) << world.ErrorLog();
  EXPECT_EQ(script.ToolUses[0], std::string("\xCB\xAF\x01\x00\x64", 5));
  ASSERT_TRUE(stepUntil([] { return session_test::NoticeQueued("开始使用工具 45003"); })) << world.ErrorLog();

  EXPECT_EQ(script.ItemUses, 0) << "none of them is a plain use";
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace bag_item_use_demo_test
