// The special event battles over the loopback test server: "#memory" starts
// the memory puzzle's battle on battle map 211400 with a verse, its viewing
// time and two of its cells; "#boss" sets the boss banner, lights three
// boss cells and starts their expiry; "#wargod" starts the war-god battle
// with the own character on the team, the invincibility notice and the own
// character marked.
#include <gtest/gtest.h>

#include <string>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH_Fight.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "testkit/AccountScript.h"
#include "testkit/EventBattleScript.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/social/Tqo_PlayerManager.h"

namespace event_battle_loopback_test {

using session_test::BattleDemoWorld;

int LitCells(int list) {
  int n = 0;
  for (const auto& e : ControlBarState->PointLists[static_cast<size_t>(list)]) n += e.On;
  return n;
}

TEST(EventBattleLoopback, TheMemoryPuzzleAndTheBossBanner) {
  BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#memory");
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && ControlBarState && LitCells(1) == 2; }, 200)) << world.ErrorLog();
  EXPECT_EQ(VH_Fight->warKind, 14);
  EXPECT_EQ(VH_Fight->battleMapId, testkit::EventBattleScript::kMemoryMap);
  EXPECT_EQ(ControlBarState->PointMode, 1);
  EXPECT_EQ(ControlBarState->ContestFlag, 0);  // the countdown runs
  EXPECT_GE(ControlForm->VerseNumber, 1);
  EXPECT_LE(ControlForm->VerseNumber, 20);

  demo.Type("#boss");
  ASSERT_TRUE(world.StepUntil([] { return ControlForm->CountdownStart != 0; }, 200)) << world.ErrorLog();
  EXPECT_EQ(ControlForm->BannerText, "「川岛次郎施展『分身术法』」");
  EXPECT_EQ(ControlForm->BannerDuration, 2);
  EXPECT_EQ(LitCells(3), 3);
  EXPECT_EQ(ControlForm->CountdownState, 1);
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST(EventBattleLoopback, TheWarGodBattle) {
  BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#wargod");
  const int32_t own = static_cast<int32_t>(demo.server.CharacterId);
  ASSERT_TRUE(world.StepUntil([&] { return VH_Fight && PlayerManager && PlayerManager->WarGodId == own; }, 200))
      << world.ErrorLog();
  EXPECT_EQ(VH_Fight->warKind, testkit::EventBattleScript::kWarGodWarKind);
  EXPECT_EQ(VH_Fight->sideA[0].warGodTeam, 1);
  EXPECT_TRUE(session_test::NoticeQueued("效果:无敌")) << world.ErrorLog();
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace event_battle_loopback_test
