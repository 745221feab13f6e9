// The automation step: the display counters with their limits and end
// actions, the floating labels' jumps, the hit trail, the sprite step, the
// run arc, walking and arrival, the stale-flag steps, the escape item, the
// combined list and the snap after the program window came back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleStep.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"

namespace battle_step_test {

class StepWorld : public battle_end_test::BattleEndWorld {
 protected:
  // A battle with `a` side-A and `b` side-B fighters in use, all standing.
  TVH_Fight& Battle(int32_t a, int32_t b) {
    TVH_Fight& f = Enter(3);
    f.countA = static_cast<uint8_t>(a);
    f.countB = static_cast<uint8_t>(b);
    for (int32_t s = 0; s < a; ++s) Stand(f.sideA[static_cast<size_t>(s)]);
    for (int32_t s = 0; s < b; ++s) Stand(f.sideB[static_cast<size_t>(s)]);
    AiServiceCalls().clear();
    return f;
  }
  static void Stand(Human& h) {
    h.inUse = 1;
    h.arrived = 1;
  }
  static void Steps(TVH_Fight& f, int32_t n) {
    for (int32_t i = 0; i < n; ++i) f.StepUpdate();
  }
  // The walker heads for the fighter's path points; with no path, for its
  // own cell. The cell's screen point is set so that this walk ends where
  // the test sends the fighter (its screenX, screenY).
  static void AimOwnCellAtTarget(TVH_Fight& f, const Human& h) {
    TBattleCell& cell = *f.CellAt(h.cellY, h.cellX);
    cell.screenX = h.screenX + battle_step::kSpriteFootX + f.viewX;
    cell.screenY = h.screenY + battle_step::kSpriteFootY + f.viewY;
  }
};

// --- Display counters ---------------------------------------------------------------

TEST_F(StepWorld, EachDisplayCounterRunsToItsLimitAndDoesItsEndAction) {
  struct Case {
    const char* name;
    bool sideB;
    std::function<void(Human&)> start;
    int32_t steps;
    std::function<bool(const Human&)> holds;
  } cases[] = {
      {"hit trail at 29", false, [](Human& h) { h.hpChanged = 1; h.effectCode = 5; }, 28,
       [](const Human& h) { return h.hpChanged == 29 && h.effectCode == 5; }},
      {"hit trail ends", false, [](Human& h) { h.hpChanged = 1; h.effectCode = 5; }, 29,
       [](const Human& h) { return h.hpChanged == 0 && h.effectCode == 0; }},
      {"side-B hit trail ends", true, [](Human& h) { h.hpChanged = 1; h.effectCode = 5; }, 29,
       [](const Human& h) { return h.hpChanged == 0 && h.effectCode == 0; }},
      {"effect frame 1", false, [](Human& h) { h.effectFrame1 = 1; }, 29, [](const Human& h) { return h.effectFrame1 == 0; }},
      {"effect frame 2", false, [](Human& h) { h.effectFrame2 = 1; }, 28, [](const Human& h) { return h.effectFrame2 == 29; }},
      {"effect frame 3", false, [](Human& h) { h.effectFrame3 = 1; }, 29, [](const Human& h) { return h.effectFrame3 == 0; }},
      {"side B keeps its effect frames", true, [](Human& h) { h.effectFrame1 = 1; }, 5,
       [](const Human& h) { return h.effectFrame1 == 1; }},
      {"counter label from frame 0", false, [](Human& h) { h.tallyLabelCode = 3; h.tallyLabelValue = 1; h.tallyLabelTotal = 9; }, 29,
       [](const Human& h) { return h.tallyLabelFrame == 29 && h.tallyLabelTotal == 9; }},
      {"counter label cycles at 30", false, [](Human& h) { h.tallyLabelCode = 3; h.tallyLabelValue = 1; h.tallyLabelTotal = 9; }, 30,
       [](const Human& h) { return h.tallyLabelFrame == 0 && h.tallyLabelTotal == 0; }},
      {"counter label again", false, [](Human& h) { h.tallyLabelCode = 3; h.tallyLabelValue = 1; }, 61,
       [](const Human& h) { return h.tallyLabelFrame == 1; }},
      {"counter label without a value", false, [](Human& h) { h.tallyLabelCode = 3; h.tallyLabelFrame = 4; }, 40,
       [](const Human& h) { return h.tallyLabelFrame == 4; }},
      {"counter label without a code", false, [](Human& h) { h.tallyLabelValue = 2; h.tallyLabelFrame = 4; }, 40,
       [](const Human& h) { return h.tallyLabelFrame == 4; }},
      {"gain label", false, [](Human& h) { h.gainLabelFrame = 1; h.gainLabelValue = 7; }, 29,
       [](const Human& h) { return h.gainLabelFrame == 0 && h.gainLabelValue == 0; }},
      {"effect frame 4", false, [](Human& h) { h.effectFrame4 = 1; }, 29, [](const Human& h) { return h.effectFrame4 == 0; }},
      {"cycle runs", false, [](Human& h) { h.effect4Cycle = 5; h.effect4Kind = 1; }, 24,
       [](const Human& h) { return h.effect4Cycle == 29; }},
      {"cycle cleared at 30", false, [](Human& h) { h.effect4Cycle = 5; h.effect4Kind = 1; }, 25,
       [](const Human& h) { return h.effect4Cycle == 0; }},
      {"cycle of kind 6 stands", false, [](Human& h) { h.effect4Cycle = 5; h.effect4Kind = 6; }, 40,
       [](const Human& h) { return h.effect4Cycle == 5; }},
      {"cycle of kind 6 cleared at 30", false, [](Human& h) { h.effect4Cycle = 30; h.effect4Kind = 6; }, 1,
       [](const Human& h) { return h.effect4Cycle == 0; }},
      {"skill label", false, [](Human& h) { h.skillLabelFrame = 1; h.skillLabel = "x"; }, 29,
       [](const Human& h) { return h.skillLabelFrame == 0 && h.skillLabel.empty(); }},
      {"side-B skill label", true, [](Human& h) { h.skillLabelFrame = 1; h.skillLabel = "x"; }, 28,
       [](const Human& h) { return h.skillLabelFrame == 29 && h.skillLabel == "x"; }},
      {"label 4", false, [](Human& h) { h.label4Frame = 1; h.label4Text = "x"; h.label4Y = 3; }, 35,
       [](const Human& h) { return h.label4Frame == 0 && h.label4Text.empty() && h.label4Y == 3; }},
      {"side B keeps label 2", true, [](Human& h) { h.label2Frame = 1; h.label2Text = "x"; }, 40,
       [](const Human& h) { return h.label2Frame == 1 && h.label2Text == "x"; }},
      {"a frame past its limit ends", false, [](Human& h) { h.effectFrame1 = 200; }, 1,
       [](const Human& h) { return h.effectFrame1 == 0; }},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1, 1);
    Human& h = c.sideB ? f.sideB[0] : f.sideA[0];
    c.start(h);
    Steps(f, c.steps);
    EXPECT_TRUE(c.holds(h)) << c.name;
    VH->LeaveBattle();
  }
}

TEST_F(StepWorld, AFloatingLabelJumpsFallsBouncesAndSettles) {
  const std::vector<int32_t> jumps = {-4, -3, -3, -3, -2, -2, -2, -1, -1, -1, 0, 0, 1, 2, 2, 2, 2, 2, 2, 2,
                                      3,  3,  -2, -2, -2, -1, -1, -1, 0,  0,  1, 1, 1, 1, 1};
  for (size_t f = 1; f <= 35; ++f) EXPECT_EQ(battle_step::LabelJump(static_cast<uint8_t>(f)), jumps[f - 1]) << f;
  struct Label {
    const char* name;
    bool sideB;
    uint8_t Human::*frame;
    int32_t Human::*y;
    std::string Human::*text;
  } labels[] = {
      {"1", false, &Human::label1Frame, &Human::label1Y, &Human::label1Text},
      {"2", false, &Human::label2Frame, &Human::label2Y, &Human::label2Text},
      {"3", false, &Human::label3Frame, &Human::label3Y, &Human::label3Text},
      {"5", false, &Human::label5Frame, &Human::label5Y, &Human::label5Text},
      {"side-B 1", true, &Human::label1Frame, &Human::label1Y, &Human::label1Text},
  };
  for (const Label& l : labels) {
    TVH_Fight& f = Battle(1, 1);
    Human& h = l.sideB ? f.sideB[0] : f.sideA[0];
    h.*l.frame = 1;
    h.*l.text = "abc";
    Steps(f, 12);
    EXPECT_EQ(h.*l.y, -22) << l.name;
    Steps(f, 22);
    EXPECT_EQ(h.*l.frame, 35) << l.name;
    EXPECT_EQ(h.*l.text, "abc") << l.name;
    Steps(f, 1);
    EXPECT_EQ(h.*l.frame, 0) << l.name;
    EXPECT_EQ(h.*l.y, -5) << l.name;
    EXPECT_TRUE((h.*l.text).empty()) << l.name;
    VH->LeaveBattle();
  }
}

TEST_F(StepWorld, TheHitTrailShiftsInTheLossesAndZerosForTheFallen) {
  TVH_Fight& f = Battle(1, 1);
  for (Human* h : {&f.sideA[0], &f.sideB[0]}) {
    h->hpChanged = 1;
    h->hitTrail[30] = 99;
    h->hitTrail[29] = 8;
    h->hpLoss = 7;
  }
  f.StepUpdate();
  f.sideA[0].hpLoss = 3;
  f.sideB[0].hpLoss = 3;
  f.sideB[0].fallen = 1;
  f.StepUpdate();
  EXPECT_EQ(f.sideA[0].hitTrail[0], 3);
  EXPECT_EQ(f.sideA[0].hitTrail[1], 7);
  EXPECT_EQ(f.sideA[0].hitTrail[30], 0);  // 8 passed through entry 30 and the oldest value dropped out
  EXPECT_EQ(f.sideA[0].hpLoss, 0);
  EXPECT_EQ(f.sideB[0].hitTrail[0], 0);
  EXPECT_EQ(f.sideB[0].hitTrail[1], 7);
  EXPECT_EQ(f.sideB[0].hpLoss, 0);
  EXPECT_EQ(f.sideB[0].hpChanged, 3);
  // Without a hit shown nothing shifts.
  f.sideA[0].hpChanged = 0;
  f.sideA[0].hpLoss = 5;
  f.StepUpdate();
  EXPECT_EQ(f.sideA[0].hitTrail[0], 3);
  EXPECT_EQ(f.sideA[0].hpLoss, 5);
}

// --- Sprite step and run arc ---------------------------------------------------------

TEST_F(StepWorld, TheSpriteStepFavoursTheLongerAxisAndTakesOvershootsBack) {
  struct Case {
    const char* name;
    int32_t x, y, wx, wy, toX, toY;
  } cases[] = {
      {"5 to the right: there and back", 0, 0, 5, 0, 0, 0},
      {"20 to the right", 0, 0, 20, 0, 9, 0},
      {"20 to the left", 0, 0, -20, 0, -9, 0},
      {"down and right, the row slower", 0, 0, 30, 10, 9, 3},
      {"up, the column slower", 0, 0, 4, -40, 1, -9},
      {"on the waypoint", 7, 7, 7, 7, 7, 7},
      {"far apart", -2000000000, 0, 2000000000, 1, -1999999991, 1},
  };
  for (const Case& c : cases) {
    Human h;
    h.drawX = c.x;
    h.drawY = c.y;
    h.waypointX = c.wx;
    h.waypointY = c.wy;
    battle_step::SpriteStep(h);
    EXPECT_EQ(h.drawX, c.toX) << c.name;
    EXPECT_EQ(h.drawY, c.toY) << c.name;
  }
}

TEST_F(StepWorld, TheRunArcRisesAndFallsByTheRunKind) {
  struct Case {
    const char* name;
    uint8_t kind;
    int32_t distance, ex, ey;  // the walk's length and the target less the sprite
    int32_t remaining, height;
  } cases[] = {
      {"kind 1 half way", 1, 100, 30, 40, 50, 194},
      {"kind 2 half way", 2, 100, 30, 40, 50, 153},
      {"kind 1 high", 1, 300, 90, 120, 150, 235},
      {"kind 2 high: held at -10", 2, 300, 90, 120, 150, -10},
      {"kind 1 too high: flat", 1, 400, 120, 160, 200, 130},
      {"kind 2 no walk", 2, 0, 0, 0, 0, 150},
      {"kind 1 near the end", 1, 200, 12, 16, 20, 160},
  };
  for (const Case& c : cases) {
    Human h;
    h.runKind = c.kind;
    h.walkDistance = c.distance;
    h.screenX = 500 + c.ex;
    h.screenY = 300 + c.ey;
    h.drawX = 500;
    h.drawY = 300;
    battle_step::UpdateRunArc(h);
    EXPECT_EQ(h.walkRemaining, c.remaining) << c.name;
    EXPECT_EQ(h.runHeight, c.height) << c.name;
  }
  Human still;
  still.runHeight = 77;
  battle_step::UpdateRunArc(still);
  EXPECT_EQ(still.runHeight, 77);  // no run: the arc is left alone
}

// --- Walking and arrival --------------------------------------------------------------

TEST_F(StepWorld, FightersWalkToTheirCellAndArriveOnItsPoint) {
  struct Case {
    const char* name;
    bool sideB;
    int32_t slot;
    uint8_t walkingState;  // the action state seen while walking
  } cases[] = {{"side A slot 1", false, 1, 1}, {"the local fighter", false, 0, 0}, {"side B", true, 0, 0}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(2, 1);
    f.viewX = 10;
    f.viewY = 20;
    TBattleCell* cell = f.CellAt(3, 4);
    ASSERT_NE(cell, nullptr);
    cell->screenX = 500;
    cell->screenY = 300;
    Human& h = c.sideB ? f.sideB[static_cast<size_t>(c.slot)] : f.sideA[static_cast<size_t>(c.slot)];
    h.cellY = 3;
    h.cellX = 4;
    h.arrived = 0;
    h.runKind = 1;
    h.screenX = 500 - 10 - 81 + 3;  // the target a little off the cell's point
    h.screenY = 300 - 20 - 91;
    h.drawX = h.screenX - 60;
    h.drawY = h.screenY + 45;
    h.walkDistance = 75;
    f.StepUpdate();
    EXPECT_EQ(h.arrived, 0) << c.name;
    EXPECT_EQ(h.actionState, c.walkingState) << c.name;
    EXPECT_NE(h.runHeight, 0) << c.name;
    int32_t steps = 1;
    while (!h.arrived && steps < 50) {
      f.StepUpdate();
      ++steps;
    }
    EXPECT_EQ(h.arrived, 1) << c.name;
    EXPECT_LE(steps, 8) << c.name;
    EXPECT_EQ(h.runKind, 0) << c.name;
    EXPECT_EQ(h.actionState, 0) << c.name;
    EXPECT_EQ(h.drawX, 409) << c.name;
    EXPECT_EQ(h.drawY, 189) << c.name;
    EXPECT_EQ(h.restX, 409) << c.name;
    EXPECT_EQ(h.restY, 189) << c.name;
    const Human& entry = f.combined[static_cast<size_t>(c.sideB ? 2 + c.slot : c.slot)];
    EXPECT_EQ(entry.drawX, 409) << c.name;  // the step ends with the combined list
    VH->LeaveBattle();
  }
}

TEST_F(StepWorld, TheLocalFightersMoveIsKeptForTheView) {
  TVH_Fight& f = Battle(1, 0);
  Human& own = f.sideA[0];
  own.arrived = 0;
  own.drawX = 100;
  own.drawY = 100;
  own.screenX = 200;
  own.screenY = 100;
  AimOwnCellAtTarget(f, own);
  f.StepUpdate();
  EXPECT_EQ(own.drawX, 109);
  EXPECT_EQ(f.localMoveDX, -9);
  EXPECT_EQ(f.localMoveDY, 0);
}

TEST_F(StepWorld, AFallenFighterNeitherWalksNorArrives) {
  for (bool sideB : {false, true}) {
    TVH_Fight& f = Battle(2, 1);
    Human& h = sideB ? f.sideB[0] : f.sideA[1];
    h.fallen = 1;
    h.arrived = 0;
    h.drawX = 100;
    h.screenX = 105;  // within reach
    h.waypointX = 105;
    f.commandUi.pendingCommand = 1;
    f.arrivalStage = 2;  // the local fighter's opening reach is done
    f.CellAt(0, 0)->reachCost = 7;
    Steps(f, 3);
    EXPECT_EQ(h.arrived, 0) << sideB;
    EXPECT_EQ(h.drawX, 100) << sideB;
    EXPECT_EQ(f.CellAt(0, 0)->reachCost, 7) << sideB;  // no side moved: no reach area computed
    VH->LeaveBattle();
  }
}

TEST_F(StepWorld, SideBStandsStillWhileTheTalkIsShown) {
  TVH_Fight& f = Battle(1, 1);
  Human& h = f.sideB[0];
  h.arrived = 0;
  h.screenX = 300;
  AimOwnCellAtTarget(f, h);
  VH->talkPlaying = 1;
  f.StepUpdate();
  EXPECT_EQ(h.drawX, 0);
  VH->talkPlaying = 0;
  f.StepUpdate();
  EXPECT_EQ(h.drawX, 9);
}

TEST_F(StepWorld, AnArrivalOnSideBJudgesTheEndWhenAGoalCellIsSet) {
  struct Case {
    uint8_t goalX, goalY;
    bool judged;
  } cases[] = {{0, 0, false}, {5, 0, false}, {5, 6, true}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1, 1);
    f.endRules[0].goalCellX = c.goalX;
    f.endRules[0].goalCellY = c.goalY;
    f.sideB[0].arrived = 0;
    f.sideB[0].drawX = 2;  // within reach of its target (0, 0)
    f.endCode = 5;         // the judgement notes the code it saw
    f.endCodeSeen = 0;
    Advance(5001);         // past the judgement's start delay
    f.StepUpdate();
    EXPECT_EQ(f.sideB[0].arrived, 1) << int{c.goalX} << " " << int{c.goalY};
    EXPECT_EQ(f.endCodeSeen, c.judged ? 5 : 0) << int{c.goalX} << " " << int{c.goalY};
    VH->LeaveBattle();
  }
}

// --- The stale flags ------------------------------------------------------------------

// No formation skill gives this membership: only a recount changes it.
constexpr int32_t kStaleMembership = -5;

TEST_F(StepWorld, TheMoveFlagsDriveTheRangeFormationAndInRangeSteps) {
  struct Case {
    const char* name;
    uint8_t sideAMoved, sideBMoved, rangeStale, buttonsChanged, pending;
    int32_t reach, marks, formation;
    bool inRangeRefreshed;
  } cases[] = {
      {"nothing changed", 0, 0, 0, 0, 1, 0, 0, 0, false},
      {"side A moved, a move pending", 1, 0, 0, 0, 1, 1, 1, 1, true},
      {"side B moved, light-foot pending", 0, 1, 0, 0, 18, 1, 1, 0, true},
      {"side B moved, an attack pending", 0, 1, 0, 0, 2, 0, 0, 0, true},
      {"buttons changed", 0, 0, 0, 1, 1, 0, 0, 1, false},
      {"ranges stale", 0, 0, 1, 0, 1, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1, 1);
    f.formationActive = 1;
    f.commandUi.pendingCommand = c.pending;
    f.sideB[0].underCursor = 1;  // the cell under the mouse is not its own
    f.clickedCellX = f.clickedCellY = 9;
    f.sideAMoved = c.sideAMoved;
    f.sideBMoved = c.sideBMoved;
    f.rangeFlagsStale = c.rangeStale;
    f.buttonsChanged = c.buttonsChanged;
    f.CellAt(0, 0)->reachCost = 7;  // the local fighter's cell: a reach area around it ends at 99
    // A stale move mark beside the local fighter that a re-marking replaces
    // and a membership the formation recount takes from the own character.
    f.areaSizeMinus1 = 10;
    f.TerrainAt(0, 1)->inPlay = 1;
    f.sideA[0].moveRange = f.sideA[0].lightFootRange = 2;
    f.CellAt(0, 1)->moveMark = 7;
    f.sideA[0].formationGranted = kStaleMembership;
    f.StepUpdate();
    EXPECT_EQ(f.CellAt(0, 0)->reachCost == 99 ? 1 : 0, c.reach) << c.name;
    EXPECT_EQ(f.CellAt(0, 1)->moveMark != 7 ? 1 : 0, c.marks) << c.name;
    EXPECT_EQ(f.sideA[0].formationGranted != kStaleMembership ? 1 : 0, c.formation) << c.name;
    EXPECT_EQ(f.sideB[0].underCursor, c.inRangeRefreshed ? 0 : 1) << c.name;
    EXPECT_EQ(f.sideAMoved + f.sideBMoved + f.rangeFlagsStale + f.buttonsChanged + f.endJudgeDue + f.combinedStale, 0)
        << c.name;
    VH->LeaveBattle();
  }
}

TEST_F(StepWorld, WithoutAFormationTheMovesRecheckNothing) {
  TVH_Fight& f = Battle(1, 0);
  f.sideAMoved = 1;
  f.sideA[0].formationGranted = kStaleMembership;
  f.StepUpdate();
  EXPECT_EQ(f.sideA[0].formationGranted, kStaleMembership);
}

TEST_F(StepWorld, TheEscapeItemEndsTheBattleOncePastSeven) {
  for (uint8_t counter : {7, 8}) {
    TVH_Fight& f = Battle(1, 0);
    f.bodyguardSummoned1 = counter;
    f.StepUpdate();
    EXPECT_EQ(f.bodyguardSummoned1, counter == 8 ? 0 : 7) << int{counter};
    EXPECT_EQ(f.endCode >= 6, counter == 8) << int{counter};
    VH->LeaveBattle();
  }
}

TEST_F(StepWorld, TheTowersStrikeOnlyOnTheThinkerOfWarKinds5And15) {
  struct Case {
    uint8_t warKind, thinker;
    int32_t shots;
  } cases[] = {{5, 1, 1}, {15, 1, 1}, {5, 0, 0}, {3, 1, 0}};
  // Every draw of the program's random source 0: a tower takes its turn
  // and shoots the first fighter in range at once.
  SetProgramRandomHook([](int32_t) { return 0; });
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(1, 0);
    f.warKind = c.warKind;
    f.isThinker = c.thinker;
    Human& own = f.sideA[0];
    own.camp = 1;
    own.cellY = 20;
    own.cellX = 30;
    f.combinedStale = 1;
    TBattleObject& tower = f.objects[0];
    tower.inUse = 1;
    tower.kind = 45006;
    tower.ownerCamp = 2;
    tower.anchorRow = 22;
    tower.anchorCol = 32;
    f.objectCount = 1;
    ClearAskedBattleCommands();
    f.StepUpdate();
    const auto& asked = AskedBattleCommands();
    const int32_t shots = static_cast<int32_t>(std::count(asked.begin(), asked.end(), TAskedBattleCommand{243, 3, 0}));
    EXPECT_EQ(shots, c.shots) << int{c.warKind} << " " << int{c.thinker};
    EXPECT_EQ(tower.animState, c.shots ? 2 : 0) << int{c.warKind} << " " << int{c.thinker};
    EXPECT_EQ(tower.targetRow, c.shots ? 20 : 0) << int{c.warKind} << " " << int{c.thinker};
    VH->LeaveBattle();
  }
  SetProgramRandomHook(nullptr);
  ClearAskedBattleCommands();
}

// --- Combined list and re-anchoring --------------------------------------------------

TEST_F(StepWorld, TheCombinedListPutsSideBAfterSideAAndKeepsTheRest) {
  TVH_Fight& f = Battle(2, 2);
  f.combined[4].fighterId = 444;
  f.combined[4].combinedSide = 2;
  f.sideA[1].fighterId = 11;
  f.sideB[1].fighterId = 21;
  f.BuildCombinedList();
  EXPECT_EQ(f.combined[1].fighterId, 11);
  EXPECT_EQ(f.combined[1].combinedSide, 1);
  EXPECT_EQ(f.combined[3].fighterId, 21);
  EXPECT_EQ(f.combined[3].combinedSide, 2);
  EXPECT_EQ(f.combined[4].fighterId, 444);
  f.countA = 255;  // a count past the side's slots stops at 250
  f.countB = 255;
  f.BuildCombinedList();
  EXPECT_EQ(f.combined[499].combinedSide, 2);
}

TEST_F(StepWorld, AfterAnActivationTheSpritesSnapOnTheCounterValues3To6) {
  TVH_Fight& f = Battle(1, 1);
  f.viewX = -100;
  for (Human* h : {&f.sideA[0], &f.sideB[0]}) {
    h->cellY = 2;
    h->cellX = 2;
  }
  f.CellAt(2, 2)->screenX = 400;
  f.CellAt(2, 2)->screenY = 200;
  f.reanchorCounter = 1;
  const int32_t counters[] = {2, 4, 5, 6, 0, 0, 0};
  const bool snapped[] = {false, true, true, true, true, false, false};
  for (size_t frame = 0; frame < 7; ++frame) {
    for (Human* h : {&f.sideA[0], &f.sideB[0]}) h->drawX = h->screenX = h->restX = 0;
    f.combined[1].drawX = 0;
    f.ReanchorAfterActivate();
    EXPECT_EQ(f.reanchorCounter, counters[frame]) << frame;
    const int32_t x = snapped[frame] ? 400 + 100 - 81 : 0;
    for (const Human* h : {&f.sideA[0], &f.sideB[0]}) {
      EXPECT_EQ(h->drawX, x) << frame;
      EXPECT_EQ(h->restX, x) << frame;
      EXPECT_EQ(h->screenX, x) << frame;
    }
    EXPECT_EQ(f.combined[1].drawX, x) << frame;
    if (snapped[frame]) {
      EXPECT_EQ(f.sideA[0].drawY, 200 - 91) << frame;
    }
  }
}

}  // namespace battle_step_test
