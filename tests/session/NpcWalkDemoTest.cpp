// The demo battle's walking wolf over the loopback: the test server sends
// the wolf's step [212] once a second, as another client's thinker would,
// and the client walks it from cell to cell around the battle area, each
// step arriving before the next.
#include <gtest/gtest.h>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleFighterList.h"
#include "testkit/TestGameServer.h"

namespace npc_walk_demo_test {

TEST(NpcWalkDemo, TheWolfWalksTheServersStepsAcrossTheBattleArea) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  testkit::AccountScript& accounts = demo.accounts;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && accounts.Battles.SceneReports.Opcodes.size() >= 3; }, 3000))
      << world.ErrorLog();
  ASSERT_TRUE(accounts.Battles.Walker.Walking());
  TVH_Fight& f = *VH_Fight;
  // The server names another client the thinker: this one decides for no
  // monster and only walks the steps it is sent.
  demo.Type("#thinker 0");
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && f.isThinker == 0; }, 100)) << world.ErrorLog();
  const int32_t wolfId = testkit::DemoBattleFighters::NpcFighterId(0, testkit::DemoBattleFighters::kWolfKind);
  ASSERT_EQ(f.sideB[0].fighterId, wolfId);
  Human& wolf = f.sideB[0];
  const int32_t startX = wolf.drawX, startY = wolf.drawY;

  int64_t serverMs = 0;
  accounts.Battles.Step(demo.server, serverMs);  // the walk's first step is due a second later
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    serverMs += testkit::BattleNpcWalker::kStepMs;
    accounts.Battles.Step(demo.server, serverMs);
    ASSERT_EQ(accounts.Battles.Walker.StepsSent, step);
    const testkit::BattleNpcWalker::Cell to = accounts.Battles.Walker.Position();
    ASSERT_TRUE(world.StepUntil(
        [&] { return VH_Fight && wolf.cellY == to.row && wolf.cellX == to.column && wolf.arrived == 1; }, 3000))
        << "step " << step << world.ErrorLog();
  }
  // Out of its start column and five rows up: (12, 16) -> (12, 17) -> (7, 17) -> (7, 15).
  EXPECT_EQ(wolf.cellY, 7);
  EXPECT_EQ(wolf.cellX, 15);
  EXPECT_NE(wolf.drawY, startY);
  EXPECT_NE(wolf.drawX, startX);
  EXPECT_EQ(wolf.fallen, 0);
  EXPECT_TRUE(demo.server.Faults.empty());

  // The battle's end ends the walk.
  demo.Type("#battleend");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight == nullptr; }, 3000)) << world.ErrorLog();
  EXPECT_FALSE(accounts.Battles.Walker.Walking());
}

}  // namespace npc_walk_demo_test
