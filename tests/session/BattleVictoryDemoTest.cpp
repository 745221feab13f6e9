// A whole demo battle over the loopback, as the README's client command
// shows it: "一般攻击(A)" and a click on a monster strike it; the test
// server answers every strike with the monster's hit points, 30 % of its
// maximum lower each time, until both monsters have fallen; the victory's
// result shows and the client goes back to the map.
#include <gtest/gtest.h>

#include <string>


#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleInput.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleFighterList.h"
#include "testkit/TestGameServer.h"
#include "ui/Tqo_MenuHandler.h"

namespace battle_victory_demo {

constexpr uint8_t kAttackButton = 2;
constexpr uint8_t kAttackCommand = 2;
constexpr uint16_t kVictory = 22;

using session_test::BattleBarUp;
using session_test::BattleScreenFrame;

// The first monster still standing; -1 when both have fallen.
int32_t StandingMonster(const TVH_Fight& f) {
  for (int32_t slot = 0; slot < 2; ++slot) {
    const Human& h = f.sideB[static_cast<size_t>(slot)];
    if (h.inUse && !h.fallen && h.curHp > 0) return slot;
  }
  return -1;
}

TEST(BattleVictoryDemo, AttackingBothMonstersWinsTheBattleAndReturnsToTheMap) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  TBattleInput battleInput;
  battleInput.Attach();
  // The client takes a battle's end rules from the fight limits its own
  // fight request loads; the demo's battle comes from the server alone, so
  // the test puts the limits such a request would load: the battle is won
  // when every enemy is down.
  const auto keptLimits = VH->limitRecords;
  struct TRestore {
    const decltype(keptLimits)& kept;
    ~TRestore() {
      if (VH) VH->limitRecords = kept;
    }
  } restore{keptLimits};
  VH->limitRecords = {};
  VH->limitRecords[1][0] = 1;
  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->cellOverlayShown; }, 200)) << world.ErrorLog();
  const testkit::BattleStrikes& strikes = demo.accounts.Battles.Strikes;

  constexpr int kMostAttacks = 30;
  int attacks = 0;
  while (VH_Fight && StandingMonster(*VH_Fight) >= 0 && attacks < kMostAttacks) {
    // The gauge fills: the bar offers the attack, or the remembered
    // command prepares it again by itself.
    const auto ready = [] { return BattleBarUp() || (VH_Fight && VH_Fight->commandUi.pendingCommand == kAttackCommand); };
    ASSERT_TRUE(world.StepUntil(ready, 400, BattleScreenFrame)) << world.ErrorLog();
    TVH_Fight& f = *VH_Fight;
    if (BattleBarUp()) {
      ASSERT_EQ(f.buttons[kAttackButton].name, "一般攻击(A)");
      session_test::ClickBattleButton(kAttackButton);
    }
    ASSERT_EQ(f.commandUi.pendingCommand, kAttackCommand);
    const int32_t slot = StandingMonster(f);
    ASSERT_GE(slot, 0);
    const Human& monster = f.sideB[static_cast<size_t>(slot)];
    // The own fighter does not walk up to the monsters in this demo: the
    // test marks the monster's cell as in reach of the normal attack, and
    // the pointer finds the cell.
    TBattleCell& cell = *f.CellAt(monster.cellY, monster.cellX);
    cell.aimMark = 1;
    session_test::ClickScreen(cell.anchorX + f.viewX + 48, cell.anchorY + f.viewY + 16);
    ++attacks;
    // The action plays and ends; the server's report comes in between.
    const bool ended =
        world.StepUntil([] { return !VH_Fight || VH_Fight->sideA[0].actionState == 0; }, 100, BattleScreenFrame);
    ASSERT_TRUE(ended) << world.ErrorLog();
  }
  ASSERT_NE(VH_Fight, nullptr);
  EXPECT_EQ(StandingMonster(*VH_Fight), -1) << "after " << attacks << " attacks";
  EXPECT_GT(strikes.ActionsRelayed, 0);
  EXPECT_EQ(strikes.Refused, 0);
  using testkit::DemoBattleFighters;
  EXPECT_EQ(strikes.HitPoints(DemoBattleFighters::NpcFighterId(0, DemoBattleFighters::kWolfKind)), 0);
  EXPECT_EQ(strikes.HitPoints(DemoBattleFighters::NpcFighterId(1, DemoBattleFighters::kBoarKind)), 0);

  // The victory: its result shows, the end report goes and the server's
  // answer takes the client back to the map.
  const bool won = world.StepUntil([] { return !VH_Fight || VH_Fight->endCode % 100 == kVictory % 100; }, 400);
  ASSERT_TRUE(won) << world.ErrorLog();
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight == nullptr; }, 1000)) << world.ErrorLog();
  EXPECT_NE(SceneCtrl->SceneMode, Tqo_SceneCtrl::kBattleMode);
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace battle_victory_demo
