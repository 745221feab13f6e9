// The demo battle's item over the loopback: the client reports the own
// fighter's start cell (227), the server lays "金创药" on the next cell;
// the client's pickup on that cell is answered with the item taken.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

namespace battle_ground_items_demo {

using Items = testkit::BattleGroundItems;

TEST(BattleGroundItemsDemo, TheServersItemLiesNextToTheOwnFighterAndIsTaken) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  // The sample data's supplement item file names the medicine.
  world.Data().Write("Dat\\Item4.dat", testkit::InventoryDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->cellOverlayShown; }, 200)) << world.ErrorLog();
  TVH_Fight& f = *VH_Fight;
  const Items& items = demo.accounts.Battles.GroundItems;
  EXPECT_EQ(items.PlacementsRefused, 0);
  // The own fighter's placement report brought the item to its right.
  const Human& own = f.sideA[0];
  const std::vector<std::pair<uint8_t, uint8_t>> laid = {{own.cellY, static_cast<uint8_t>(own.cellX + 1)}};
  ASSERT_EQ(items.Items, laid);
  const uint8_t row = laid[0].first, column = laid[0].second;
  EXPECT_EQ(f.CellAt(row, column)->itemId, testkit::kDemoMedicine);

  // The own fighter arrives on the item's cell and asks to take it.
  f.sideA[0].cellX = column;
  SendBattleCommand(228, 0, 0);
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && VH_Fight->CellAt(row, column)->itemId == 0; }, 200))
      << world.ErrorLog();
  EXPECT_EQ(items.Pickups, laid);
  ASSERT_FALSE(NoteLog->SystemMessages.empty());
  EXPECT_EQ(NoteLog->SystemMessages.back().Text, "捡到金创药");
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace battle_ground_items_demo
