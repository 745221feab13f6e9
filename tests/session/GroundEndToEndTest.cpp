// End to end with the loopback test server: the ground items and the corpse
// near the arrival point reach the map's draw list; an item carried onto the
// own character is asked for with [0F] and, after the server's [16], is
// gone from the ground and in the bag; the item the server refuses ([168])
// lies again and leaves no placeholder.
#include <gtest/gtest.h>

#include <functional>

#include "SessionTestSupport.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/TcpSocket.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/AccountScript.h"
#include "testkit/GroundScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace {

using session_test::SessionWorld;

TEST(GroundEndToEnd, TheDemoItemsAreDrawnAndOneCarriedOntoTheOwnCharacterEndsInTheBag) {
  SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  // The demo ground's items, as the sample data has them.
  world.Data().Write("Dat\\Item4.dat", testkit::GroundDemoItemFile());
  // The items' ground pictures and the own character's figure, which the
  // mouse hovers.
  session_test::UseGroundPictures(world);
  session_test::UseMapSprites(world);
  LoadItemTable(0);
  BuildItemIdIndex();
  testkit::TestGameServer server;
  server.EnterX = 1100;
  server.EnterY = 1000;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  auto step = [&] { world.LoopbackStep(100); };
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  Tqo_StageCtrl& stage = world.Stage();
  world.LoginAtLoopback(port);
  ASSERT_TRUE(stepUntil([] { return GdItemManager && GdItemManager->Count == 3 && BodyManager && BodyManager->Count == 1; }))
      << world.ErrorLog();

  // The items lie in the view: the viewport lists them.
  ASSERT_NE(MapCtrl, nullptr);
  MapCtrl->CenterOn(1100, 1000);
  MapCtrl->DrawMap();
  int32_t listed = 0;
  for (int32_t i = 0; i < MapCtrl->DrawCount; ++i) {
    const TMapObject* o = MapCtrl->Entry(i).Object;
    if (o && (o->ClassTag() == TMapObjectClass::GroundItem || o->ClassTag() == TMapObjectClass::Body)) ++listed;
  }
  EXPECT_EQ(listed, 4);

  // The press on the item's drawn picture, the release on the own
  // character's drawn figure.
  const int32_t herb = GdItemManager->Find(30900, 2, 1160, 1000, 200, 0);
  ASSERT_GE(herb, 0);
  ASSERT_NO_FATAL_FAILURE(session_test::CarryGroundItemOntoOwn(world, *GdItemManager->ItemAt(herb)));
  EXPECT_EQ(GdItemManager->ItemAt(herb)->State, Tqo_GroundItem::kPickUpPending);
  ASSERT_TRUE(stepUntil([] { return GdItemManager->Count == 2; }));
  EXPECT_EQ(accounts.Ground.PickUps, 1) << "the server read the request";
  EXPECT_EQ(Role->SlotCountOfItem(30900), 1);
  const TBagSlot* held = nullptr;
  for (const TBagSlot& s : Role->Bags[3].Slots)
    if (s.ItemId == 30900) held = &s;
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Extra, 2);
  EXPECT_EQ(held->Key, 200);
  EXPECT_EQ(held->State, Tqo_Role::kNormal) << "confirmed";

  const int32_t heavy = GdItemManager->Find(testkit::kHeavyGroundItem, 6, 900, 1120, 200, 0);
  ASSERT_GE(heavy, 0);
  ASSERT_NO_FATAL_FAILURE(session_test::CarryGroundItemOntoOwn(world, *GdItemManager->ItemAt(heavy)));
  ASSERT_TRUE(stepUntil([&] { return accounts.Ground.Refusals == 1 && GdItemManager->ItemAt(heavy)->State == 0; }));
  step();
  EXPECT_EQ(Role->SlotCountOfItem(testkit::kHeavyGroundItem), 0);
  EXPECT_EQ(stage.FailedMessages, 0);
}

}  // namespace
