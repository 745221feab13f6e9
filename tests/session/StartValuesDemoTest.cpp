// The demo battle over the loopback: after the fighter snapshot the server
// sends the fighters' start values, so every fighter has its gauge pace,
// its move range and, on side A, its clocks.
#include <gtest/gtest.h>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "testkit/BattleFighterList.h"
#include "testkit/BattleStartValues.h"
#include "testkit/TestGameServer.h"

namespace start_values_demo_test {

TEST(StartValuesDemo, TheDemoBattlesFightersGetTheirStartValues) {
  using testkit::DemoBattleFighters;
  using testkit::DemoStartValues;
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->sideB[1].moveRange != 0; }, 100))
      << world.ErrorLog();
  const TVH_Fight& f = *VH_Fight;
  for (int32_t slot = 0; slot < 3; ++slot) {
    const Human& h = f.sideA[static_cast<size_t>(slot)];
    EXPECT_EQ(h.savedGaugeInterval, DemoStartValues::kPlayerGaugeInterval) << slot;
    EXPECT_EQ(h.moveRange, DemoStartValues::kPlayerMoveRange) << slot;
    EXPECT_TRUE(h.reloadTimer) << slot;
    EXPECT_TRUE(h.actionClock) << slot;
  }
  for (int32_t slot = 0; slot < 2; ++slot) {
    const Human& h = f.sideB[static_cast<size_t>(slot)];
    EXPECT_EQ(h.gaugeInterval, DemoStartValues::kMonsterGaugeInterval) << slot;
    EXPECT_EQ(h.moveRange, DemoStartValues::kMonsterMoveRange) << slot;
  }
  EXPECT_EQ(f.sideA[1].fighterId, DemoBattleFighters::kZhaoId);
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace start_values_demo_test
