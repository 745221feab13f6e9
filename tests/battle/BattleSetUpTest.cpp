// The battle's tie to the frames: the clocks and view at battle start, the
// one-time set-up and the model's frame with its pace, its opening frames,
// the ended battle and the object automation switch.
#include <gtest/gtest.h>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleSetUp.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

namespace battle_set_up_test {

class SetUpWorld : public battle_end_test::BattleEndWorld {
 protected:
  // A battle whose local fighter shows effect frame 1 (each step moves it
  // on) and whose step clock was just restarted.
  TVH_Fight& Battle(uint8_t arrivalStage) {
    TVH_Fight& f = Enter(3);
    f.countA = 1;
    f.sideA[0].inUse = 1;
    f.sideA[0].arrived = 1;
    f.sideA[0].effectFrame1 = 1;
    f.arrivalStage = arrivalStage;
    f.stepTimer->Restart();
    AiServiceCalls().clear();
    return f;
  }
  // War kind 5 with one object standing for a summoned fighter: every walk
  // of the linked objects counts it (up to 2) and flags it as near.
  static void PlaceLinkedObject(TVH_Fight& f) {
    f.warKind = 5;
    f.objectCount = 1;
    TBattleObject& o = f.objects[0];
    o = TBattleObject{};
    o.inUse = 1, o.subId = 1, o.kind = 44003;
    o.anchorRow = o.anchorCol = 10;
    VH->linkedAnchorRow = VH->linkedAnchorCol = 0;
    VH->linkedCounter = VH->linkedFlag = 0;
  }
};

TEST_F(SetUpWorld, TheClocksFollowTheMapsSize) {
  struct Case {
    int32_t width, height;
    int32_t originX, originY;
    uint8_t area;
  } cases[] = {
      {1000, 800, 404, -400, 50},  {0, 0, -96, 0, 0},        {1001, 801, 404, -400, 50},
      {0, 4095, -96, -2047, 250},  {0, 4096, -96, -2048, 250}, {-3, -16, -97, 8, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Enter(1);
    f.mapPixelWidth = c.width;
    f.mapPixelHeight = c.height;
    f.viewX = f.viewY = 33;
    VH->talkPlaying = 1;
    VH->talkIndexOffset = 4;
    Advance(500);
    f.StartClocks();
    EXPECT_EQ(f.gridOriginX, c.originX) << c.height;
    EXPECT_EQ(f.gridOriginY, c.originY) << c.height;
    EXPECT_EQ(f.areaSizeMinus1, c.area) << c.height;
    EXPECT_EQ(f.viewX + f.viewY, 0) << c.height;
    EXPECT_EQ(VH->talkPlaying + VH->talkIndexOffset, 0) << c.height;
    for (const TGTime* t : {f.battleClock.get(), f.frameTimer.get(), f.endTimer.get(), f.talkTimer.get(),
                            f.stepTimer.get(), f.timer4.get()})
      EXPECT_EQ(t->ElapsedMs(), 0u) << c.height;
    VH->LeaveBattle();
  }
}

TEST_F(SetUpWorld, AnEndedBattleTouchesNoClockAndRunsNoUpdater) {
  TVH_Fight& f = Battle(0);
  f.battleEnded = 2;
  f.reanchorCounter = 1;
  f.stepTimer->counter = 7;
  Advance(100);
  EXPECT_EQ(f.AutomationFrame(), 2);
  EXPECT_EQ(f.stepTimer->counter, 7);
  EXPECT_EQ(f.stepTimer->ElapsedMs(), 100u);
  EXPECT_EQ(f.sideA[0].effectFrame1, 1);
  EXPECT_EQ(f.reanchorCounter, 1);
  EXPECT_TRUE(AiServiceCalls().empty());
}

TEST_F(SetUpWorld, TheStepKeepsItsPaceOnceTheBattleHasOpened) {
  struct Case {
    uint8_t arrivalStage;
    int32_t firstWait, secondWait;
    uint8_t frameAfter;  // effect frame 1 after the two frames
  } cases[] = {
      {3, 50, 10, 2},  // the second frame comes too early
      {3, 50, 41, 3},
      {3, 40, 0, 1},   // 40 ms are not more than 40
      {2, 0, 10, 3},   // while opening, every frame
      {0, 0, 0, 3},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.arrivalStage);
    PlaceLinkedObject(f);
    Advance(c.firstWait);
    EXPECT_EQ(f.AutomationFrame(), 0);
    Advance(c.secondWait);
    EXPECT_EQ(f.AutomationFrame(), 0);
    EXPECT_EQ(f.sideA[0].effectFrame1, c.frameAfter) << int{c.arrivalStage} << " " << c.secondWait;
    EXPECT_EQ(f.stepTimer->counter, c.frameAfter - 1) << int{c.arrivalStage} << " " << c.secondWait;
    EXPECT_EQ(VH->linkedCounter, c.frameAfter - 1) << int{c.arrivalStage} << " " << c.secondWait;
    VH->LeaveBattle();
  }
}

TEST_F(SetUpWorld, TheSwitchStopsTheObjectAutomationButNotTheStep) {
  for (uint8_t off : {0, 1}) {
    TVH_Fight& f = Battle(0);
    PlaceLinkedObject(f);
    VH->stepAutomationOff = off;
    EXPECT_EQ(f.AutomationFrame(), 0);
    EXPECT_EQ(f.sideA[0].effectFrame1, 2) << int{off};
    EXPECT_EQ(f.stepTimer->counter, 1) << int{off};
    EXPECT_EQ(VH->linkedCounter, off ? 0 : 1) << int{off};
    EXPECT_EQ(f.objects[0].nearLinked, off ? 0 : 1) << int{off};
    VH->LeaveBattle();
  }
}

TEST_F(SetUpWorld, EveryFrameTheSpritesAreReanchoredAfterAnActivation) {
  TVH_Fight& f = Battle(3);
  f.CellAt(0, 0)->screenX = 181;
  f.sideA[0].drawX = 5;
  f.reanchorCounter = 1;
  for (int i = 0; i < 2; ++i) f.AutomationFrame();  // within the step's pace
  EXPECT_EQ(f.reanchorCounter, 4);
  EXPECT_EQ(f.sideA[0].drawX, 181 - f.viewX - 81);
  EXPECT_EQ(f.sideA[0].effectFrame1, 1);  // no step ran
}

TEST_F(SetUpWorld, ThePreparedBattleHasItsFightersButtonsAndAnEmptyGauge) {
  for (uint8_t viewMode : {0, 6}) {
    TVH_Fight& f = Enter(2);
    f.viewMode = viewMode;
    f.sideA[0].actionGauge = 35;
    f.commandUi.pendingCommand = 4;
    f.combined[0] = Human{};
    f.PrepareBattle();
    const Human& own = f.sideA[0];
    EXPECT_EQ(own.inUse, 1) << int{viewMode};
    EXPECT_EQ(own.actionGauge, 0) << int{viewMode};
    EXPECT_EQ(f.commandUi.pendingCommand, 0) << int{viewMode};
    EXPECT_GE(f.countA, 1) << int{viewMode};
    EXPECT_EQ(f.combined[0].fighterId, own.fighterId) << int{viewMode};
    EXPECT_EQ(f.combined[0].combinedSide, 1) << int{viewMode};
    EXPECT_FALSE(f.buttons[1].name.empty()) << int{viewMode};
    VH->LeaveBattle();
  }
}

}  // namespace battle_set_up_test
