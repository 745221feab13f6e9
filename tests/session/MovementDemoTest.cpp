// The steps over the loopback: the test server relays the thinker's side-B
// step 212 back to every client, which walks the monster, and the local
// player's step 211 with the own fighter's id, which moves nothing more.
#include <gtest/gtest.h>

#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH_Fight.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"

namespace movement_demo_test {

TEST(MovementDemo, TheServerRelaysTheStepsAndTheClientsReplayThem) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  testkit::AccountScript& accounts = demo.accounts;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#battle");
  // The battle is set up once the thinker reported its scene.
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && accounts.Battles.SceneReports.Opcodes.size() >= 3; }, 3000))
      << world.ErrorLog();
  TVH_Fight& f = *VH_Fight;
  int32_t slot = -1;
  for (int32_t s = 0; s < f.countB && slot < 0; ++s)
    if (f.sideB[static_cast<size_t>(s)].inUse && !f.sideB[static_cast<size_t>(s)].fallen) slot = s;
  ASSERT_GE(slot, 0);
  Human& npc = f.sideB[static_cast<size_t>(slot)];
  const uint8_t row = npc.cellY, col = static_cast<uint8_t>(npc.cellX + 1);
  npc.stepTargetY = row;
  npc.stepTargetX = col;
  SendBattleCommand(212, 1, slot);
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && npc.cellX == col && npc.actionState == 1; }, 2000))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Battles.Steps.Relayed, 1);
  EXPECT_EQ(accounts.Battles.Steps.LastOpcode, 212);
  // The monster walks onto its new cell.
  EXPECT_TRUE(world.StepUntil([&] { return VH_Fight && npc.arrived == 1; }, 5000)) << world.ErrorLog();

  // The own step: the walk starts here, the relayed 211 names the local
  // fighter and moves nothing again.
  Human& local = f.sideA[0];
  local.arrived = 1;
  const uint8_t localRow = local.cellY, localCol = static_cast<uint8_t>(local.cellX + 1);
  f.MoveTo(localRow, localCol);
  EXPECT_EQ(local.cellX, localCol);
  ASSERT_TRUE(world.StepUntil([&] { return accounts.Battles.Steps.Relayed == 2; }, 2000)) << world.ErrorLog();
  EXPECT_EQ(accounts.Battles.Steps.LastOpcode, 211);
  world.StepUntil([] { return false; }, 5);
  ASSERT_NE(VH_Fight, nullptr);
  EXPECT_EQ(local.cellY, localRow);
  EXPECT_EQ(local.cellX, localCol);
  EXPECT_EQ(accounts.Battles.Steps.Refused, 0);
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace movement_demo_test
