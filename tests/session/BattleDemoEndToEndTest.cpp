// The demo battle over the loopback: "#battle" switches the client into
// the battle scene with the battle music, "#goto 1101 290 370" brings it
// back to the map and its track.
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

TEST(BattleDemoEndToEnd, TheBattleCommandEntersABattleAndTheMapChangeLeavesIt) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  testkit::AccountScript& accounts = demo.accounts;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  const std::string mapTrack = SoundForm->CurrentMusic();
  ASSERT_FALSE(mapTrack.empty());

  // The chat bar's near chat carries the command.
  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight != nullptr; }, 100)) << world.ErrorLog();
  EXPECT_EQ(accounts.Battles.BattlesStarted, 1);
  EXPECT_EQ(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  EXPECT_EQ(SoundForm->CurrentMusic(), "Fight");
  EXPECT_EQ(VH->warKind, 1);
  EXPECT_EQ(VH_Fight->warKind, 1);
  EXPECT_EQ(VH_Fight->battleMapId, 110100);
  EXPECT_EQ(VH_Fight->isThinker, 1);
  EXPECT_EQ(VH_Fight->battleSeed, 1);
  // The fighter snapshot follows the battle start: three players, two NPCs.
  EXPECT_EQ(VH_Fight->fighterLimit, 5);
  // The server's battle-area block follows the battle start: 16 marks.
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->CellMarkCount(2) == 16; }, 100)) << world.ErrorLog();
  EXPECT_EQ(VH_Fight->CellMarkAt(2, 0)->row, 10);
  EXPECT_EQ(VH_Fight->CellMarkAt(2, 0)->col, 12);
  // The battle frame runs while the battle lasts.
  world.StepUntil([] { return false; }, 5);
  EXPECT_NE(VH_Fight, nullptr);

  demo.Type("#goto 1101 290 370");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight == nullptr; }, 100)) << world.ErrorLog();
  EXPECT_NE(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  EXPECT_EQ(SoundForm->CurrentMusic(), mapTrack);
  EXPECT_TRUE(demo.server.Faults.empty());
}
