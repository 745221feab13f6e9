// The demo battle over the loopback, from the battle map on: "#battle"
// loads battle area 0 of the sample scene 1101 into the grid, places the
// fighters on their start cells and, as the thinker, reports the scene to
// the server: the server's log lists 217, 210, 218 and 219.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "media/TsoundForm.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/TestGameServer.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_map_demo_test {

TEST(BattleMapDemo, TheBattleLoadsTheAreaPlacesTheFightersAndReportsTheScene) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  testkit::AccountScript& accounts = demo.accounts;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();

  demo.Type("#battle");
  const testkit::SceneReportLog& reports = accounts.Battles.SceneReports;
  ASSERT_TRUE(world.StepUntil([&] { return reports.Opcodes.size() + reports.Refused >= 3; }, 200)) << world.ErrorLog();
  ASSERT_NE(VH_Fight, nullptr);
  const TVH_Fight& f = *VH_Fight;

  // The battle map was set up once: both readiness flags are spent.
  EXPECT_EQ(VH->sceneReady, 0);
  EXPECT_EQ(VH->rosterReady, 0);
  // Battle area 0 of the scene: 21 rows and columns.
  EXPECT_EQ(f.areaSizeMinus1, testkit::kSampleAreaSide - 1);

  // The local fighter stands on the first camp-1 start cell (row 6, column
  // 2), facing the camp-2 start point; its sprite at the cell's point.
  const Human& local = f.sideA[0];
  EXPECT_EQ(local.placed, 1);
  EXPECT_EQ(local.cellY, 6);
  EXPECT_EQ(local.cellX, 2);
  ASSERT_NE(f.TerrainAt(local.cellY, local.cellX), nullptr);
  EXPECT_EQ(f.TerrainAt(local.cellY, local.cellX)->startZone, 1);
  EXPECT_EQ(local.screenX, f.CellAt(6, 2)->screenX - 81);
  EXPECT_EQ(local.screenY, f.CellAt(6, 2)->screenY - 91);
  // The monsters of camp 2 stand next to the camp-2 start cells, one each.
  std::vector<std::pair<int, int>> npcCells;
  for (int slot = 0; slot < 2; ++slot) {
    const Human& h = f.sideB[static_cast<size_t>(slot)];
    EXPECT_EQ(h.placed, 1) << slot;
    npcCells.emplace_back(h.cellY, h.cellX);
    EXPECT_EQ(std::pair(int(h.stepTargetY), int(h.stepTargetX)), npcCells.back()) << slot;
  }
  EXPECT_EQ(npcCells, (std::vector<std::pair<int, int>>{{5, 15}, {5, 16}}));
  EXPECT_NE(npcCells[0], npcCells[1]);

  // The server's log: the four reports in their order.
  std::vector<uint8_t> logged;
  for (const testkit::ClientRequest& r : demo.server.Requests) {
    const uint8_t op = r.Opcode();
    if (op == 210 || (op >= 217 && op <= 219)) logged.push_back(op);
  }
  EXPECT_EQ(logged, (std::vector<uint8_t>{217, 210, 218, 219}));
  // Every report passed the server's checks (218's byte sum among them).
  EXPECT_EQ(reports.Refused, 0);
  EXPECT_EQ(reports.Opcodes, (std::vector<uint8_t>{217, 218, 219}));
  EXPECT_EQ(reports.BattleNumber, testkit::BattleScript::kBattleNumber);
  // The exit cells of the sample area, column by column.
  EXPECT_EQ(reports.ExitCells,
            (std::vector<std::pair<uint8_t, uint8_t>>{{9, 1}, {10, 1}, {11, 1}, {9, 19}, {10, 19}, {11, 19}}));
  // Side B as the client placed it.
  ASSERT_EQ(reports.SideB.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const Human& h = f.sideB[i];
    EXPECT_EQ(reports.SideB[i].FighterId, h.fighterId) << i;
    EXPECT_EQ(reports.SideB[i].Camp, 2) << i;
    EXPECT_EQ(reports.SideB[i].Row, h.stepTargetY) << i;
    EXPECT_EQ(reports.SideB[i].Column, h.stepTargetX) << i;
  }
  EXPECT_EQ(reports.Background, f.sceneBackground);

  // The battle map is set up once: further frames report nothing again.
  world.StepUntil([] { return false; }, 5);
  EXPECT_EQ(reports.Opcodes.size(), 3u);
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace battle_map_demo_test
