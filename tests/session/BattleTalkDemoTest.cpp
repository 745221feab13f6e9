// The duel's talk over the loopback: "#battle 6" starts a duel (war kind 6)
// on the sample battle map; its first frames set the talk list up and show
// its first entry, the bottom bar hides while the talk runs, and it comes
// back at the talk's end entry.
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
#include "testkit/BattleScript.h"
#include "testkit/TestGameServer.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_talk_demo_test {

using testkit::DemoBattleFighters;

TEST(BattleTalkDemo, TheDuelsTalkHidesTheBarUntilItsEndEntry) {
  session_test::BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  ASSERT_TRUE(ControlForm->Visible);

  demo.Type("#battle 6");
  // The battle's first frames: the map set up, the talk's first entry shown.
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH->talkPlaying; }, 20))
      << world.ErrorLog() << (VH_Fight ? int(VH_Fight->warKind) : -1);
  TVH_Fight& f = *VH_Fight;
  EXPECT_EQ(f.warKind, testkit::BattleScript::kDuelWarKind);
  EXPECT_EQ(f.battleMapId, testkit::BattleScript::kBattleMap);
  // The duel's list: the sects' lines, then the end entry (any speaker),
  // then the end of the list.
  size_t end = 0;
  while (end < f.talkList.size() && f.talkList[end].kind != 0) ++end;
  ASSERT_GE(end, 1u);
  ASSERT_LT(end, f.talkList.size());
  const TVH_Fight::TTalkEntry& closing = f.talkList[end - 1];
  EXPECT_EQ(closing.kind, -1);
  EXPECT_TRUE(closing.text == 42222 || closing.text == 42234) << closing.text;
  EXPECT_EQ(f.currentTalk, 0);

  // The bar is gone after the frame's deferred hides, and stays gone while
  // the entries follow one another.
  world.TickAfter(20);
  EXPECT_FALSE(ControlForm->Visible);
  std::vector<int> shown{f.currentTalk};
  ASSERT_TRUE(world.StepUntil(
      [&] {
        if (VH_Fight && VH->talkPlaying) {
          EXPECT_FALSE(ControlForm->Visible) << "entry " << int(VH_Fight->currentTalk);
          if (shown.back() != VH_Fight->currentTalk) shown.push_back(VH_Fight->currentTalk);
        }
        return VH_Fight && !VH->talkPlaying;
      },
      200))
      << world.ErrorLog();
  // Every entry before the end came in turn, the last the closing entry.
  std::vector<int> expected;
  for (size_t i = 0; i < end; ++i) expected.push_back(static_cast<int>(i));
  EXPECT_EQ(shown, expected);
  // At the end entry the bar comes back.
  world.TickAfter(20);
  EXPECT_TRUE(ControlForm->Visible);
  EXPECT_EQ(VH->talkPlaying, 0);
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace battle_talk_demo_test
