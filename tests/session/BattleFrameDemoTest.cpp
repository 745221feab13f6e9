// The battle field's frame over the loopback, as the demo shows it: the
// accepted "#challenge" is fought on the demo's battle area, the fighters
// are drawn back to front, and the battle's end returns to the map; "#battle
// 14 1739900" sets up the twelve-gates map's animated marks, brings the
// serpent king and fells the two monsters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "BattleDemoWorld.h"
#include "SessionTestSupport.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleFrames.h"
#include "battle/screen/FighterPoint.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/RecordingSink.h"
#include "testkit/AccountScript.h"
#include "testkit/BattleFighterList.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/BattlePictureSamples.h"
#include "testkit/BattleScript.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/map/TMapDrawSink.h"

namespace battle_frame_demo_test {

using session_test::BattleDemoWorld;

bool InBattle() { return SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode; }

// The battle is set up once the thinker has sent its opening scene reports.
bool BattleIsSetUp(BattleDemoWorld& demo) {
  const testkit::SceneReportLog& reports = demo.accounts.Battles.SceneReports;
  return demo.world.StepUntil([&] { return VH_Fight && reports.Opcodes.size() + reports.Refused >= 3; }, 200);
}

TEST(BattleFrameDemo, TheAcceptedChallengeIsDrawnBackToFrontAndEndsOnTheMap) {
  BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#challenge");
  ASSERT_TRUE(world.StepUntil([] { return OKCancelForm && OKCancelForm->Visible && OKCancelForm->IntTag == 10002; }, 100));
  OKCancelForm->Confirm();
  ASSERT_TRUE(world.StepUntil(InBattle, 100));
  ASSERT_TRUE(BattleIsSetUp(demo)) << world.ErrorLog();
  const TVH_Fight& f = *VH_Fight;
  // The three players and the wolf the battle value names.
  ASSERT_EQ(f.countA, 3);

  character_test::RecordingSink sink;
  {
    TScopedDrawSink installed{sink};
    BattleDrawFrame();
  }
  // The three players are drawn from the top of the screen down, whatever
  // their places in the list (李逍遥, the last, stands above 林月如).
  const std::vector<character_test::TDrawCall> players = sink.Of("player");
  ASSERT_EQ(players.size(), 3u) << world.ErrorLog();
  std::vector<int32_t> listed;
  for (int32_t i = 0; i < 3; ++i) {
    int32_t x = 0, y = 0;
    FighterFootPoint(f, f.combined[static_cast<size_t>(i)], x, y);
    listed.push_back(y);
  }
  ASSERT_GT(listed[1], listed[2]) << "林月如 stands below 李逍遥";
  std::vector<int32_t> drawn;
  for (const character_test::TDrawCall& c : players) drawn.push_back(c.Y);
  std::vector<int32_t> sorted = listed;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(drawn, sorted);

  // The scripted end: the own fighter leaves and the scene returns to the map.
  demo.Type("#battleend");
  ASSERT_TRUE(world.StepUntil([] { return !InBattle(); }, 200)) << world.ErrorLog();
  EXPECT_EQ(VH_Fight, nullptr);
  EXPECT_TRUE(demo.server.Faults.empty());
}

TEST(BattleFrameDemo, TheTwelveGatesBattleAnimatesItsMarksBringsTheSerpentAndLeavesTheRemains) {
  BattleDemoWorld demo;
  session_test::SessionWorld& world = demo.world;
  std::string error;
  ASSERT_TRUE(testkit::WriteBattlePictures(world.Data().Path(), error)) << error;
  ASSERT_TRUE(demo.LogIn()) << demo.SetUpError << world.ErrorLog();
  demo.Type("#battle 14 1739900");
  ASSERT_TRUE(world.StepUntil(InBattle, 100));
  ASSERT_TRUE(BattleIsSetUp(demo)) << world.ErrorLog();
  ASSERT_TRUE(world.StepUntil([] { return VH_Fight && VH_Fight->CellMarkCount(1) == 36 && VH_Fight->SnakeEffectOn; }, 200))
      << world.ErrorLog();
  const TVH_Fight& f = *VH_Fight;
  EXPECT_EQ(f.warKind, 14);
  EXPECT_EQ(f.battleMapId, testkit::kTwelveGatesMap);
  // The two monsters fell at once; the serpent king stands.
  int32_t fallen = 0, serpents = 0;
  for (int32_t i = 0; i < f.countA + f.countB; ++i) {
    const Human& h = f.combined[static_cast<size_t>(i)];
    if (h.fallen) ++fallen;
    if (h.characterId == testkit::BattleScript::kSerpentKind && !h.fallen) ++serpents;
  }
  EXPECT_EQ(fallen, 2);
  EXPECT_EQ(serpents, 1);
  ASSERT_NE(VH->WarEffectPicture("twelve_5"), nullptr) << "the marks' pictures are loaded";

  // The view goes back to the own fighter, next to the marks (the serpent
  // king's arrival drew the camera away).
  VH_Fight->UpdateCameraTarget(f.sideA[0].drawX, f.sideA[0].drawY);
  world.StepUntil([] { return VH_Fight->cameraShiftX == 0 && VH_Fight->cameraShiftY == 0; }, 20);
  // A drawn frame: the animated marks on screen draw frames of their three
  // pictures, the serpents cross the top and the serpent steps on. (The
  // loopback world has no grid layer, which keeps the cells' screen flags:
  // the first frame's war flags step sets them.)
  character_test::RecordingSink sink;
  {
    TScopedDrawSink installed{sink};
    BattleDrawFrame();
    sink.calls.clear();
    BattleDrawFrame();
  }
  const void* marks[3] = {VH->WarEffectPicture("twelve_5"), VH->WarEffectPicture("twelve_6"),
                          VH->WarEffectPicture("twelve_7")};
  int32_t markDraws = 0, serpentDraws = 0;
  for (const character_test::TDrawCall& c : sink.Of("keyed")) {
    if (c.Sheet == marks[0] || c.Sheet == marks[1] || c.Sheet == marks[2]) ++markDraws;
    for (const auto& p : VH->snakePictures)
      if (p && c.Sheet == p.get()) ++serpentDraws;
  }
  EXPECT_GT(markDraws, 0);
  EXPECT_GT(serpentDraws, 0);
  EXPECT_GT(VH->snakeStep, 0);
  EXPECT_TRUE(demo.server.Faults.empty());
}

}  // namespace battle_frame_demo_test
