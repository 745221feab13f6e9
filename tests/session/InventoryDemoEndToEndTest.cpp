// End to end with the loopback test server, the inventory demo: the item
// button opens the inventory, the helmet dragged onto its slot is put on,
// a Ctrl+click puts the sword's link into the chat editor and the pill
// dropped on the map comes back from the server lying on the ground.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/GroundScript.h"
#include "testkit/InventoryDemo.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "world/items/ItemTable.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::SessionWorld;

// The cell of the inventory that shows the bag's slot (first row 0).
Tqo_ItemImage& CellOf(int32_t bag, uint16_t item) {
  for (int32_t i = 0; i < Role->Bags[static_cast<size_t>(bag)].Length && i < Tqo_ItemForm::kSlots; ++i)
    if (Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(i)].ItemId == item)
      return *ItemForm->Slots[static_cast<size_t>(i)];
  ADD_FAILURE() << item << " not in the first row band of bag " << bag;
  return *ItemForm->Slots[19];
}

TEST(InventoryDemoEndToEnd, TheHelmetIsPutOnTheSwordLinkedAndThePillDropped) {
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
    return GdItemManager && GdItemManager->Count == 3 && ControlForm && Role && ItemForm && SysButtonColumn &&
           Role->SlotCountOfItem(testkit::kDemoHelmet) == 1;
  })) << world.ErrorLog();

  // The item button of the bar opens the window in the belt bag's layout.
  testing_support::ClickCentreOf(*SysButtonColumn->SysButtons[2]);
  ASSERT_TRUE(stepUntil([] { return ItemForm->Visible; }));
  EXPECT_EQ(ItemForm->LayoutByte, 1);
  EXPECT_EQ(ItemForm->LayoutPicture, "Nfrm004");

  // The helmet onto the helmet slot.
  ItemForm->Tag = 1;
  ItemForm->TabClicked();
  ASSERT_TRUE(stepUntil([] { return true; }));
  ItemForm->SlotDropped(&CellOf(1, testkit::kDemoHelmet), ItemForm->EquipSlots[0]);
  ASSERT_TRUE(stepUntil([] { return Role->Equipment[1].ItemId == testkit::kDemoHelmet; })) << world.ErrorLog();

  // Ctrl+click on the sword with the chat editor focused.
  MenuHandler->SetFocus(ControlForm->ChatEditor);
  const TPoint sword = testing_support::CentreOf(CellOf(1, 1001));
  testing_support::ClickAt(sword.X, sword.Y, platform::mbLeft, 4);

  ASSERT_EQ(ControlForm->ChatEditor->ItemLinks.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(ControlForm->ChatEditor->ItemLinks[0][0]), 1001 & 0xFF);

  // The pill dropped on the map lies on the ground.
  ItemForm->Tag = 3;
  ItemForm->TabClicked();
  ASSERT_TRUE(stepUntil([] { return true; }));
  Tqo_ItemImage& pill = CellOf(3, testkit::kDemoPill);
  // A serial of its own: in the ground messages an extra of 1 marks a
  // corpse, and the role's pill carries 1.
  Role->Bags[3].Slots[static_cast<size_t>(pill.SlotIndex)].Extra = 2;
  ItemForm->SlotDropped(&pill, nullptr);
  ASSERT_TRUE(stepUntil([&] { return accounts.Ground.Drops == 1; }))
      << world.ErrorLog();
  // The server's op 13 lays it down and takes it out of the bag.
  ASSERT_TRUE(stepUntil([] {
    int32_t lying = 0;
    for (int32_t i = 0; i < GdItemManager->Top; ++i)
      if (const Tqo_GroundItem* g = GdItemManager->ItemAt(i)) lying += g->State == Tqo_GroundItem::kLying;
    return lying == 4 && Role->SlotCountOfItem(testkit::kDemoPill) == 0;
  })) << world.ErrorLog();
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace
