// The demo battle's pickup over the loopback: the own fighter walks onto the
// cell where the server laid "金创药" and, on its arrival, takes it; the
// server's answer clears the cell and the chat log says what was found.
#include <gtest/gtest.h>

#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH_Fight.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleGroundItems.h"
#include "testkit/InventoryDemo.h"
#include "testkit/TestGameServer.h"
#include "world/items/ItemTable.h"

namespace local_fighter_pickup_demo {

TEST(LocalFighterPickupDemo, TheOwnFighterWalksOntoTheItemAndPicksItUp) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  // The sample data's supplement item file names the medicine.
  world.Data().Write("Dat\\Item4.dat", testkit::InventoryDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#battle");
  const testkit::BattleGroundItems& items = demo.accounts.Battles.GroundItems;
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && VH_Fight->cellOverlayShown && !items.Items.empty(); }, 200))
      << world.ErrorLog();
  TVH_Fight& f = *VH_Fight;
  ASSERT_TRUE(world.StepUntil([&] { return f.sideA[0].arrived != 0; }, 200)) << world.ErrorLog();
  const uint8_t row = items.Items[0].first, column = items.Items[0].second;
  ASSERT_EQ(f.CellAt(row, column)->itemId, testkit::kDemoMedicine);
  ASSERT_TRUE(items.Pickups.empty());

  f.MoveTo(row, column);
  EXPECT_EQ(f.sideA[0].arrived, 0);
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && VH_Fight->CellAt(row, column)->itemId == 0; }, 400))
      << world.ErrorLog();
  EXPECT_EQ(f.sideA[0].arrived, 1);
  EXPECT_EQ(f.sideA[0].cellY, row);
  EXPECT_EQ(f.sideA[0].cellX, column);
  ASSERT_EQ(items.Pickups.size(), 1u);
  EXPECT_EQ(items.Pickups[0], items.Items[0]);
  ASSERT_FALSE(NoteLog->SystemMessages.empty());
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "捡到金创药");
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace local_fighter_pickup_demo
