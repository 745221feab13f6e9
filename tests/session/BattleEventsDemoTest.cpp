// A running demo battle's events over the loopback, as the README's client
// command shows them: "#npc" brings a third monster onto the first start
// cell of camp 2; "逃跑(E)" on an exit cell asks the server, which grants the
// flight, and the client leaves the battle; "#closing 1" starts the
// closing countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleInput.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleEvents.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_MenuHandler.h"

namespace battle_events_demo {

constexpr uint8_t kRight = 1;
constexpr uint8_t kMoveButton = 1, kFleeButton = 10;

using session_test::BattleBarUp;
using session_test::BattleScreenFrame;
using session_test::ClickBattleButton;

class BattleEventsDemo : public ::testing::Test {
 protected:
  void EnterDemoBattle() {
    ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
    battleInput.Attach();
    demo.Type("#battle");
    ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->cellOverlayShown; }, 200)) << world.ErrorLog();
  }
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  TBattleInput battleInput;
};

TEST_F(BattleEventsDemo, AJoiningMonsterTakesTheFirstStartCellOfItsCamp) {
  EnterDemoBattle();
  demo.Type("#npc");
  const int32_t id = testkit::BattleEvents::JoiningNpcId();
  ASSERT_TRUE(world.StepUntil([id] { return VH_Fight && VH_Fight->sideB[2].inUse && VH_Fight->sideB[2].fighterId == id; },
                              100))
      << world.ErrorLog();
  const Human& npc = VH_Fight->sideB[2];
  // Start zone 2 of the sample area: columns 16..18 of rows 6..14.
  EXPECT_EQ(npc.cellY, 6);
  EXPECT_EQ(npc.cellX, 16);
  EXPECT_EQ(npc.camp, 2);
  EXPECT_GT(npc.curHp, 0);
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST_F(BattleEventsDemo, TheFlightOnAnExitCellIsGrantedAndLeavesTheBattle) {
  EnterDemoBattle();
  testkit::BattleEvents& events = demo.accounts.Battles.Events;
  // The exit cells of the sample area: rows 9..11 of column 1. The fighter
  // walks there two cells at a time, each a cell the move command marked.
  constexpr uint8_t kExitRow = 10, kExitColumn = 1;
  for (int moves = 0; moves < 6 && !(events.OwnRow == kExitRow && events.OwnColumn == kExitColumn); ++moves) {
    const auto ready = [] { return BattleBarUp() || (VH_Fight && VH_Fight->commandUi.pendingCommand == 1); };
    ASSERT_TRUE(world.StepUntil(ready, 400, BattleScreenFrame)) << world.ErrorLog();
    TVH_Fight& f = *VH_Fight;
    if (BattleBarUp()) ClickBattleButton(kMoveButton);
    ASSERT_EQ(f.commandUi.pendingCommand, 1);
    const Human& own = f.sideA[0];
    const auto toward = [](int32_t from, int32_t to) { return from + (to > from ? std::min(2, to - from) : -std::min(2, from - to)); };
    const int32_t row = toward(own.cellY, kExitRow), col = toward(own.cellX, kExitColumn);
    TBattleCell& cell = *f.CellAt(row, col);
    ASSERT_EQ(cell.moveMark, 1) << row << "," << col;
    session_test::ClickScreen(cell.anchorX + f.viewX + 48, cell.anchorY + f.viewY + 16);
    ASSERT_TRUE(world.StepUntil([row, col] { return VH_Fight && VH_Fight->sideA[0].arrived && VH_Fight->sideA[0].cellY == row &&
                                                    VH_Fight->sideA[0].cellX == col; },
                                200, BattleScreenFrame))
        << world.ErrorLog();
    world.StepUntil([&events, row, col] { return events.OwnRow == row && events.OwnColumn == col; }, 20);
  }
  ASSERT_EQ(events.OwnRow, kExitRow);
  ASSERT_EQ(events.OwnColumn, kExitColumn);

  // The remembered move may come back by itself: a right click cancels it
  // and brings the bar.
  const auto ready = [] { return BattleBarUp() || (VH_Fight && VH_Fight->commandUi.pendingCommand == 1); };
  ASSERT_TRUE(world.StepUntil(ready, 400, BattleScreenFrame)) << world.ErrorLog();
  if (!BattleBarUp()) {
    MenuHandler->MouseDown(kRight, 0, 400, 300);
    MenuHandler->MouseUp(kRight, 0, 400, 300);
    ASSERT_TRUE(world.StepUntil(BattleBarUp, 100, BattleScreenFrame)) << world.ErrorLog();
  }
  ASSERT_EQ(VH_Fight->buttons[kFleeButton].name, "逃跑(E)");
  ClickBattleButton(kFleeButton);
  ASSERT_TRUE(world.StepUntil([&events] { return events.FlightsGranted == 1; }, 100)) << world.ErrorLog();
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight == nullptr; }, 1000)) << world.ErrorLog();
  EXPECT_NE(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  EXPECT_EQ(events.FlightsRefused, 0);
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST_F(BattleEventsDemo, TheClosingStartsTheCountdown) {
  EnterDemoBattle();
  demo.Type("#closing 1");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->closingStarted == 1; }, 100)) << world.ErrorLog();
  EXPECT_EQ(VH_Fight->closingEventKind, 1);
  demo.Type("#closing 4");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->closingEventKind == 4; }, 100)) << world.ErrorLog();
  EXPECT_EQ(VH_Fight->closingStarted, 1);
}

}  // namespace battle_events_demo
