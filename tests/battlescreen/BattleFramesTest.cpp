// The battle screen's per-frame entry points: the logic frame's order and
// result, and the drawn frame's layers from the bottom up.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleFrames.h"

namespace battle_frames_test {

class BattleFramesTest : public battle_screen_test::BattleScreenWorld {
 protected:
  ~BattleFramesTest() override { SetBattleDrawObserver(nullptr); }

  std::vector<std::string> DrawnSteps() {
    std::vector<std::string> steps;
    SetBattleDrawObserver([&](int i) { steps.emplace_back(BattleDrawStepName(i)); });
    BattleDrawFrame();
    SetBattleDrawObserver(nullptr);
    return steps;
  }
};

TEST_F(BattleFramesTest, OneFrameDrawsTheNineteenLayersFromTheBottomUp) {
  Enter(1);
  const std::vector<std::string> expected = {
      "DrawSceneBelow", "DrawWarBackdrop",  "DrawGrid",          "DrawCellObjects",     "DrawGroundMarks",
      "DrawGroundItems", "BuildDrawList",   "DrawWarFlags",      "DrawCellEffects",     "DrawFighterList",
      "DrawMapObjects",  "DrawFighterLabels", "DrawSiegeObjects", "DrawSceneAbove",      "DrawStructureOverlay",
      "DrawHoverMark",   "DrawBattleTexts", "DrawFighterOverlays", "DrawFog"};
  ASSERT_EQ(static_cast<int>(expected.size()), kBattleDrawSteps);
  EXPECT_EQ(DrawnSteps(), expected);
  EXPECT_EQ(BattleDrawStepName(kBattleDrawSteps), std::string_view());
  EXPECT_EQ(BattleDrawStepName(-1), std::string_view());
}

TEST_F(BattleFramesTest, WithoutABattleOnlyTheSceneAndTheOverlaysRun) {
  const std::vector<std::string> expected = {"DrawSceneBelow", "DrawSceneAbove", "DrawFighterOverlays", "DrawFog"};
  EXPECT_EQ(DrawnSteps(), expected);
}

TEST_F(BattleFramesTest, TheLogicFrameAnswersTheAutomationEvenWhenTheWarMapIsSetUpInTheSameFrame) {
  TVH_Fight& f = Enter(14, 1739900);
  f.battleEnded = 1;
  ASSERT_EQ(VH->warMapSetUpPending, 1);
  EXPECT_TRUE(BattleLogicFrame());
  EXPECT_EQ(VH->warMapSetUpPending, 0);
  EXPECT_EQ(f.CellMarkCount(1), 36);
  f.battleEnded = 0;
  EXPECT_FALSE(BattleLogicFrame());
  EXPECT_EQ(f.CellMarkCount(1), 36);
}

TEST_F(BattleFramesTest, TheLogicFrameWithoutABattleIsNotOver) { EXPECT_FALSE(BattleLogicFrame()); }

}  // namespace battle_frames_test
