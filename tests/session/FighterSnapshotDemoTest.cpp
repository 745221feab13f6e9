// The demo battle's fighters over the loopback: after "#battle" the
// server's snapshot puts the own fighter, 赵灵儿 and 林月如 on the own side
// and the two sample monsters against them; the bottom bar's gauges show
// the own character's values in this war kind and the local fighter's
// values from the snapshot in the war kinds that fight with them.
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
#include "testkit/BattleFighterList.h"
#include "testkit/TestGameServer.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_snapshot_demo_test {

using testkit::DemoBattleFighters;

TEST(FighterSnapshotDemo, TheBattleCommandBringsBothSidesAndTheBarShowsTheirValues) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  // The scripted players stand on the map before the battle.
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();

  demo.Type("#battle");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->sideB[1].inUse; }, 100))
      << world.ErrorLog() << (VH_Fight ? int(VH_Fight->countA) : -1) << " " << (VH_Fight ? int(VH_Fight->countB) : -1);
  const TVH_Fight& f = *VH_Fight;
  const Human& own = f.sideA[0];
  EXPECT_EQ(own.inUse, 1);
  EXPECT_EQ(own.fighterId, OwnManId());
  EXPECT_EQ(own.curHp, DemoBattleFighters::kOwnHitPoints);
  EXPECT_EQ(own.camp, 1);
  EXPECT_EQ(f.sideA[1].name, "赵灵儿");
  EXPECT_EQ(f.sideA[2].name, "林月如");
  EXPECT_EQ(f.sideA[1].camp, 1);
  EXPECT_EQ(f.sideB[0].name, "野狼");
  EXPECT_EQ(f.sideB[0].maxHp, DemoBattleFighters::kWolfHitPoints);
  EXPECT_EQ(f.sideB[1].name, "山猪");
  EXPECT_EQ(f.sideB[1].camp, 2);
  EXPECT_EQ(f.countA, 3);
  EXPECT_EQ(f.countB, 2);
  EXPECT_EQ(f.fighterLimit, 5);
  EXPECT_GT(f.PresenceAt(12, 16, 2), 0);
  // The battle map's set-up took the roster.
  EXPECT_EQ(VH->rosterReady, 0);

  // War kind 1: the bar shows the own character's values.
  ASSERT_NE(Role, nullptr);
  auto gauges = ControlForm->Gauges();
  EXPECT_EQ(gauges[1].Value, Role->Qi);
  EXPECT_EQ(gauges[1].Maximum, Role->MaxQi);
  // The war kinds that fight with the local fighter's values show the
  // snapshot's: 气 of the local fighter over 1000 in war kind 15.
  VH_Fight->warKind = 15;
  gauges = ControlForm->Gauges();
  EXPECT_EQ(gauges[1].Value, DemoBattleFighters::kOwnHitPoints);
  EXPECT_EQ(gauges[1].Maximum, 1000);
  VH_Fight->warKind = 1;
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace fighter_snapshot_demo_test
