// The demo battle over the loopback: "#battle" switches the client into
// the battle scene with the battle music, "#goto 1101 290 370" brings it
// back to the map and its track.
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

TEST(BattleDemoEndToEnd, TheBattleCommandEntersABattleAndTheMapChangeLeavesIt) {
  session_test::SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  // The NPC table with the demo battle's monsters.
  ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
  LoadNpcTable(0);
  BuildNpcIdIndex();
  // The program's battle controller and sound player, as start-up makes them.
  if (!VH) CreateGlobal(ProgramLifetime(), VH, "VH");
  if (!SoundForm) CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
  testkit::TestGameServer server;
  // The demo's map: the battle's scene, and the map the battle returns to.
  server.MapNumber = 1101;
  server.EnterX = 290;
  server.EnterY = 370;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  world.LoginAtLoopback(port);
  ASSERT_TRUE(world.StepUntil([] { return OwnMan() != nullptr && SceneCtrl && SoundForm; }, 100)) << world.ErrorLog();
  ASSERT_TRUE(world.StepUntil([] { return SceneCtrl->SceneMode != Tqo_SceneCtrl::kBattleMode && !SceneCtrl->SceneChanging; }, 100));
  const std::string mapTrack = SoundForm->CurrentMusic();
  ASSERT_FALSE(mapTrack.empty());

  // The chat bar's near chat carries the command.
  Session->SendNearChatWithItems({10002}, ChatLinkBlock(), "#battle");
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

  Session->SendNearChatWithItems({10002}, ChatLinkBlock(), "#goto 1101 290 370");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight == nullptr; }, 100)) << world.ErrorLog();
  EXPECT_NE(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  EXPECT_EQ(SoundForm->CurrentMusic(), mapTrack);
  EXPECT_TRUE(server.Faults.empty());
}
