// The end of the demo battle over the loopback: "#battle" then
// "#battleend" makes the own fighter leave and the client goes back to the
// map; "#battle" then "#watch" leaves the player in the battle as a
// watcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "media/TsoundForm.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_end_demo_test {

class BattleEndDemo : public ::testing::Test {
 protected:
  // Logs in and types "#battle": the battle runs with the own fighter.
  void EnterDemoBattle() {
    ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
    mapTrack = SoundForm->CurrentMusic();
    Type("#battle");
    ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->sideA[0].inUse && VH_Fight->CellMarkCount(2) > 0; },
                                100))
        << world.ErrorLog();
    ASSERT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  }
  void Type(const std::string& text) { demo.Type(text); }

  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  testkit::TestGameServer& server = demo.server;
  std::string mapTrack;
};

TEST_F(BattleEndDemo, TheOwnFighterLeavingReturnsToTheMap) {
  EnterDemoBattle();
  Type("#battleend");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight == nullptr; }, 100)) << world.ErrorLog();
  EXPECT_NE(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  EXPECT_EQ(SoundForm->CurrentMusic(), mapTrack);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(BattleEndDemo, WatchingKeepsThePlayerInTheBattle) {
  EnterDemoBattle();
  Type("#watch");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->viewMode == 6; }, 100)) << world.ErrorLog();
  // The battle goes on around the watcher.
  world.StepUntil([] { return false; }, 20);
  ASSERT_NE(VH_Fight, nullptr);
  EXPECT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  EXPECT_EQ(VH_Fight->sideA[0].inUse, 1);
  EXPECT_EQ(VH_Fight->sideA[0].camp, 0);
  EXPECT_EQ(VH_Fight->sideA[0].placement, 1);
  EXPECT_EQ(VH_Fight->battleEnded, 0);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace battle_end_demo_test
