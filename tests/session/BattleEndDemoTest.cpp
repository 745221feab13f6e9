// The end of the demo battle over the loopback: "#battle" then
// "#battleend" makes the own fighter leave and the client goes back to the
// map; "#battle" then "#watch" leaves the player in the battle as a
// watcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "media/TsoundForm.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/Tqo_ControlForm.h"
#include "world/NpcTable.h"
#include "world/Tqo_ManManager.h"

namespace battle_end_demo_test {

class BattleEndDemo : public ::testing::Test {
 protected:
  BattleEndDemo() : accounts(server) {
    testkit::WriteStartupTables(world.Data().Path());
    testkit::WriteSampleMapNpcs(world.Data().Path());
    LoadNpcTable(0);
    BuildNpcIdIndex();
    if (!VH) CreateGlobal(ProgramLifetime(), VH, "VH");
    if (!SoundForm) CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
    server.MapNumber = 1101;
    server.EnterX = 290;
    server.EnterY = 370;
    accounts.Accounts["player"] = {"secret1", "侠客"};
  }
  // Logs in and types "#battle": the battle runs with the own fighter.
  void EnterDemoBattle() {
    world.LoginAtLoopback(server.Start());
    ASSERT_TRUE(world.StepUntil(
        [] { return OwnMan() && SceneCtrl && SoundForm && SceneCtrl->SceneMode != Tqo_SceneCtrl::kBattleMode &&
                    !SceneCtrl->SceneChanging; },
        100))
        << world.ErrorLog();
    mapTrack = SoundForm->CurrentMusic();
    Session->SendNearChatWithItems({10002}, ChatLinkBlock(), "#battle");
    ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->sideA[0].inUse && VH_Fight->CellMarkCount(2) > 0; },
                                100))
        << world.ErrorLog();
    ASSERT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  }
  void Type(const std::string& text) { Session->SendNearChatWithItems({10002}, ChatLinkBlock(), text); }

  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts;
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
