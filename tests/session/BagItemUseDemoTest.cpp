// End to end with the loopback test server, the right press on the bag
// cells of the demo role: the medicine and the food go out as use requests
// [0B] that the server answers (the items leave the bag), the elixir's
// request [9E 50] is answered with the notice that it started, the helmet
// is put on, the practice book is used for the art the role knows and the
// study-point manual asks first and stores the points once the player
// agrees.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "session/TCommandPanelState.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/GroundScript.h"
#include "testkit/InventoryDemo.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/StandardDialogs.h"
#include "windows/Tqo_ItemForm.h"
#include "windows/Tqo_ItemImage.h"
#include "windows/Tqo_OKCancelForm.h"
#include "windows/Tqo_SysButton.h"
#include "world/ItemTable.h"
#include "world/Tqo_Role.h"

namespace {

using session_test::SessionWorld;

// The inventory shows the bag (from its first row) and the cell of the
// bag's slot holding the item.
Tqo_ItemImage& ShownCellOf(int32_t bag, uint16_t item) {
  ItemForm->Tag = bag;
  ItemForm->TabClicked();
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  for (int32_t i = 0; i < b.Length && i < Tqo_ItemForm::kSlots; ++i)
    if (b.Slots[static_cast<size_t>(i)].ItemId == item) return *ItemForm->Slots[static_cast<size_t>(i)];
  ADD_FAILURE() << item << " not in the first row band of bag " << bag;
  return *ItemForm->Slots[19];
}

void RightPress(Tqo_ItemImage& cell) { cell.RightMouseDown(platform::mbRight, 0, 300, 250); }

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
  SysButtonColumn->SysButtons[2]->MouseDown(platform::mbLeft, 0, 0, 0);
  ASSERT_TRUE(stepUntil([] { return ItemForm->Visible; }));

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
  RightPress(ShownCellOf(1, testkit::kDemoHelmet));
  ASSERT_TRUE(stepUntil([] {
    return Role->Equipment[1].ItemId == testkit::kDemoHelmet && Role->Equipment[1].State == 0 &&
           Role->SlotCountOfItem(testkit::kDemoHelmet) == 0;
  })) << world.ErrorLog();

  // The practice book: the role has its art below level 200 and meets the
  // practice's needs, so the book is used and the panel notes it.
  RightPress(ShownCellOf(3, testkit::kDemoPracticeBook));
  ASSERT_TRUE(stepUntil([&] { return script.ItemUses == 3 && Role->SlotCountOfItem(testkit::kDemoPracticeBook) == 0; }))
      << world.ErrorLog();
  ASSERT_NE(CommandPanelState, nullptr);
  EXPECT_EQ(CommandPanelState->UsedItemNumber, testkit::kDemoPracticeBook);

  // The manual asks before it stores the points; OK uses it.
  RightPress(ShownCellOf(3, testkit::kDemoStudyManual));
  ASSERT_TRUE(stepUntil([] { return OKCancelForm->Visible; }));
  EXPECT_EQ(OKCancelForm->Prompt, "确定现在要记忆学点吗？");
  OKCancelForm->OkButton->MouseDown(platform::mbLeft, 0, 0, 0);
  ASSERT_TRUE(stepUntil([&] { return script.ItemUses == 4 && Role->SlotCountOfItem(testkit::kDemoStudyManual) == 0; }))
      << world.ErrorLog();
  EXPECT_EQ(Role->LearningPoints, script.Values.learningPoints - 10000);

  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace
