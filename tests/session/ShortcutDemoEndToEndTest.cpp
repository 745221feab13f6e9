// End to end with the loopback test server, the shortcut demo: the herb
// picked up from the ground is put on a shortcut slot and a right press
// uses it ([0B]; the server's [11] takes it out of the bag and the slot
// stays empty); the axe the role starts with, pressed on its slot, becomes
// the held work tool; the pill is sent with its code byte and item code.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/GroundScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "world/items/ItemTable.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::Bag3SlotOf;
using session_test::SessionWorld;

TEST(ShortcutDemoEndToEnd, AnItemPickedUpIsUsedFromItsSlotAndTheAxeBecomesTheHeldTool) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  world.Data().Write("Dat\\Item4.dat", testkit::GroundDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  // The items' ground pictures and the own character's figure, which the
  // mouse hovers.
  session_test::UseGroundPictures(world);
  session_test::UseMapSprites(world);
  testkit::TestGameServer server;
  server.EnterX = 1100;
  server.EnterY = 1000;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return GdItemManager && GdItemManager->Count == 3 && ControlForm && Role; }))
      << world.ErrorLog();

  // Pick the herb up: carried onto the own character, confirmed by [16].
  const int32_t herb = GdItemManager->Find(30900, 2, 1160, 1000, 200, 0);
  ASSERT_GE(herb, 0);
  // The press on its drawn picture, the release on the own character's
  // drawn figure.
  ASSERT_NO_FATAL_FAILURE(session_test::CarryGroundItemOntoOwn(world, *GdItemManager->ItemAt(herb)));
  ASSERT_TRUE(stepUntil([] { return Role->SlotCountOfItem(30900) == 1 && GdItemManager->Count == 2; }));

  // On slot 0 (as a drop from the inventory puts it), then a right press.
  Role->PlaceShortcut(0, 3, Bag3SlotOf(30900));
  ASSERT_EQ(Role->Shortcuts[0].ItemId, 30900);
  Tqo_ShortCutImage& slot0 = *ControlForm->ShortcutSlots[0];
  testing_support::ClickCentreOf(slot0, platform::mbRight);
  EXPECT_EQ(Role->Shortcuts[0].ItemId, 0) << "the use released the slot";
  ASSERT_TRUE(stepUntil([&] { return accounts.Role.ItemUses == 1 && Role->SlotCountOfItem(30900) == 0; }))
      << world.ErrorLog();

  // The axe the role started with becomes the held work tool.
  const int32_t axe = Bag3SlotOf(testkit::kDemoAxe);
  ASSERT_GE(axe, 0);
  Role->PlaceShortcut(1, 3, axe);
  testing_support::ClickCentreOf(*ControlForm->ShortcutSlots[1], platform::mbRight);
  EXPECT_EQ(Role->AdvancedToolId, testkit::kDemoAxe);
  EXPECT_EQ(Role->Shortcuts[1].ItemId, 0);
  EXPECT_EQ(Cursor->PendingShortcut, 1);
  EXPECT_EQ(Role->Bags[3].Slots[static_cast<size_t>(axe)].State & 0x7F, Tqo_Role::kUsableBag3);

  // The pill: [9E 50], its code byte 2, 1 and the item code.
  const int32_t pill = Bag3SlotOf(testkit::kDemoPill);
  ASSERT_GE(pill, 0);
  Role->PlaceShortcut(2, 3, pill);
  testing_support::ClickCentreOf(*ControlForm->ShortcutSlots[2], platform::mbRight);
  const std::string sent = std::string("\x9E\x50\x02\x01\x92\xE4\x01\x00\xC8", 9);
  ASSERT_TRUE(stepUntil([&] {
    for (const testkit::ClientRequest& r : server.Requests)
      if (r.request == sent) return true;
    return false;
  }));

  // The ancient-weapon attribute line with no record of the worn weapon:
  // the request goes without its attribute byte and the server says why.
  AncientWeaponAttributeChoice(1);
  ASSERT_TRUE(stepUntil([&] { return accounts.Ground.AttributeAnswers == 1; })) << world.ErrorLog();
  ASSERT_TRUE(stepUntil([] { return session_test::NoticeQueued(testkit::GroundScript::kNoAttributeText); }));
  EXPECT_EQ(world.Stage().FailedMessages, 0);
}

}  // namespace
