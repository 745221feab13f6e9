// The action gauges and the action frames: the delay tables of the local
// fighter and of side B, the filling on the injected clock, the busy cap,
// the phase steps with the skill label and the hit report, the action end,
// the frame counters and the command bookkeeping.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/ActionGauge.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/SkillTables.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace action_gauge_test {

using character_test::kOwnId;

class GaugeWorld : public battle_end_test::BattleEndWorld {
 protected:
  GaugeWorld() {
    Session->OwnId = kOwnId;
    Commute->OnGameConnect();
    CreateGlobal(StageLifetime(), GameSet, "GameSet");
    BattleCommandCounts = {};
  }
  ~GaugeWorld() override { BattleCommandCounts = {}; }

  // A battle of `warKind` with the own fighter in side-A slot 0, idle; the
  // clocks restarted now.
  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    TVH_Fight& f = Enter(warKind, map);
    Human& own = f.sideA[0];
    own.inUse = 1;
    own.characterId = own.fighterId = kOwnId;
    f.countA = 1;
    f.countB = 0;
    own.gaugeTimer->Restart();
    f.frameTimer->Restart();
    BattleCommandCounts = {};
    ClearAskedBattleCommands();
    AiServiceCalls().clear();
    return f;
  }
  // Side-B slot `slot` in use with the NPC kind; countB covers it.
  static Human& Npc(TVH_Fight& f, int32_t slot, int32_t kind) {
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.characterId = kind;
    if (f.countB <= slot) f.countB = static_cast<uint8_t>(slot + 1);
    h.gaugeTimer->Restart();
    return h;
  }
  // One phase step's worth of frames (eight of 75 ms), then the frames.
  void StepPhase(TVH_Fight& f) {
    Advance(8 * 75 + 1);
    f.AdvanceActionFrames(false);
  }
  // The hit reports asked, whether or not the war kind lets one go out.
  static int32_t HitReports() {
    int32_t n = 0;
    for (const TAskedBattleCommand& c : AskedBattleCommands()) n += c.opcode == 223;
    return n;
  }
};

// --- Delay tables ---------------------------------------------------------------

TEST_F(GaugeWorld, TheLocalDelayIsTheFirstSlowDownInOrder) {
  struct Case {
    const char* name;
    uint8_t warKind;
    std::function<void(Human&)> set;
    int32_t delay;
  } cases[] = {
      {"idle", 3, [](Human&) {}, 0},
      {"frozen", 3, [](Human& h) { h.status[6] = 1; }, 1400},
      {"frozen before bound", 3, [](Human& h) { h.status[6] = h.status[9] = 1; }, 1400},
      {"bound", 3, [](Human& h) { h.status[9] = 1; }, 800},
      {"bound before drained", 3, [](Human& h) { h.status[9] = 1; h.status[21] = 120; }, 800},
      {"drained 51", 3, [](Human& h) { h.status[21] = 51; }, 210},
      {"drained 100", 3, [](Human& h) { h.status[21] = 100; }, 210},
      {"drained 101", 3, [](Human& h) { h.status[21] = 101; }, 300},
      {"drained 150", 3, [](Human& h) { h.status[21] = 150; }, 300},
      {"drained 151", 3, [](Human& h) { h.status[21] = 151; }, 450},
      {"drained 120 before confused", 3, [](Human& h) { h.status[21] = 120; h.status[3] = 1; }, 300},
      {"confused", 3, [](Human& h) { h.status[3] = 1; }, 200},
      {"weakened", 3, [](Human& h) { h.status[19] = 1; }, 200},
      {"slowed 500", 3, [](Human& h) { h.status[5] = 500; }, 150},
      {"slowed -37", 3, [](Human& h) { h.status[5] = -37; }, 103},
      {"slowed 990", 3, [](Human& h) { h.status[5] = 990; }, 199},
      {"slowed 1010", 3, [](Human& h) { h.status[5] = 1010; }, 200},
      {"slowed 5 before poison", 3, [](Human& h) { h.status[5] = 5; h.status[23] = 200; }, 100},
      {"poison 151", 3, [](Human& h) { h.status[23] = 151; }, 150},
      {"poison 150", 3, [](Human& h) { h.status[23] = 150; }, 0},
      {"drained 1", 3, [](Human& h) { h.status[21] = 1; }, 90},
      {"drained 25", 3, [](Human& h) { h.status[21] = 25; }, 90},
      {"drained 26", 3, [](Human& h) { h.status[21] = 26; }, 150},
      {"drained 50", 3, [](Human& h) { h.status[21] = 50; }, 150},
      {"status 11", 3, [](Human& h) { h.status[11] = 1; }, 90},
      {"status 26", 3, [](Human& h) { h.status[26] = 1; }, 90},
      {"status 14 is no slow-down", 3, [](Human& h) { h.status[14] = 1; }, 0},
      {"negative drain, status 20", 3, [](Human& h) { h.status[21] = -4; h.status[20] = 1; }, 90},
      {"guarding", 3, [](Human& h) { h.actionSubState = 9; }, 40},
      {"guarding before busy", 3, [](Human& h) { h.actionSubState = 9; h.actionState = 3; }, 40},
      {"attacking", 3, [](Human& h) { h.actionState = 3; }, 20},
      {"state 6", 3, [](Human& h) { h.actionState = 6; }, 20},
      {"walking", 3, [](Human& h) { h.actionState = 1; }, 0},
      {"state 7", 3, [](Human& h) { h.actionState = 7; }, 0},
      {"war 11 slowed", 11, [](Human& h) { h.warSlowValue = 7; h.status[6] = 1; }, 40},
      {"war 13 not slowed", 13, [](Human& h) { h.status[6] = 1; }, 0},
      {"war 15 slowed", 15, [](Human& h) { h.warSlowValue = -1; }, 40},
      {"war 19", 19, [](Human& h) { h.status[6] = 1; h.actionState = 3; }, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    c.set(f.sideA[0]);
    EXPECT_EQ(LocalGaugeDelay(f, f.sideA[0]), c.delay) << c.name;
    VH->LeaveBattle();
  }
}

TEST_F(GaugeWorld, TheGaugeBoostOfTheOwnCharacterLeavesOneMillisecond) {
  TVH_Fight& f = Battle(3);
  f.sideA[0].status[6] = 1;
  Role->GaugeBoost = 1;
  EXPECT_EQ(LocalGaugeDelay(f, f.sideA[0]), 1);
  f.sideA[0].characterId = kOwnId + 1;  // another player's fighter in slot 0
  EXPECT_EQ(LocalGaugeDelay(f, f.sideA[0]), 1400);
  Role->GaugeBoost = 0;
  f.sideA[0].characterId = kOwnId;
  EXPECT_EQ(LocalGaugeDelay(f, f.sideA[0]), 1400);
}

TEST_F(GaugeWorld, TheSideBDelayReadsACompanionsOwner) {
  struct Case {
    const char* name;
    int32_t kind;
    uint8_t placement;
    int32_t ownerSlot;
    std::function<void(Human& owner, Human& self)> set;
    int32_t delay;
  } cases[] = {
      {"npc idle", 700, 0, -1, [](Human&, Human&) {}, 0},
      {"npc frozen", 700, 0, -1, [](Human&, Human& s) { s.status[6] = 1; }, 1000},
      {"npc bound", 700, 0, -1, [](Human&, Human& s) { s.status[9] = 1; }, 400},
      {"npc confused", 700, 0, -1, [](Human&, Human& s) { s.status[3] = 1; }, 600},
      {"npc slowed 200", 700, 0, -1, [](Human&, Human& s) { s.status[5] = 200; }, 110},
      {"npc slowed -550", 700, 0, -1, [](Human&, Human& s) { s.status[5] = -550; }, 145},
      {"npc slowed 1000", 700, 0, -1, [](Human&, Human& s) { s.status[5] = 1000; }, 190},
      {"npc slowed 1110", 700, 0, -1, [](Human&, Human& s) { s.status[5] = 1110; }, 200},
      {"npc status 11 is no slow-down", 700, 0, -1, [](Human&, Human& s) { s.status[11] = 1; }, 0},
      {"npc guarding", 700, 0, -1, [](Human&, Human& s) { s.actionSubState = 9; }, 40},
      {"npc attacking", 700, 0, -1, [](Human&, Human& s) { s.actionState = 3; }, 20},
      {"npc walking", 700, 0, -1, [](Human&, Human& s) { s.actionState = 1; }, 0},
      {"companion, owner paralysed", 38179, 0, 1, [](Human& o, Human&) { o.status[3] = 1; }, 200},
      {"companion, owner frozen", 38179, 0, 1, [](Human& o, Human&) { o.status[6] = 1; }, 1400},
      {"companion, owner bound", 38179, 0, 1, [](Human& o, Human&) { o.status[9] = 1; }, 800},
      {"companion, owner slowed", 38179, 0, 1, [](Human& o, Human&) { o.status[5] = 300; }, 130},
      {"companion, owner slowed much", 38179, 0, 1, [](Human& o, Human&) { o.status[5] = 1010; }, 200},
      {"companion's own paralysis", 38179, 0, 1, [](Human&, Human& s) { s.status[3] = 1; }, 0},
      {"companion's own status 13", 38179, 0, 1, [](Human&, Human& s) { s.status[13] = 1; }, 90},
      {"companion's own status 26", 38179, 0, 1, [](Human&, Human& s) { s.status[26] = 1; }, 0},
      {"owner guarding", 38179, 0, 1, [](Human& o, Human&) { o.actionSubState = 9; }, 40},
      {"companion's own guard", 38179, 0, 1, [](Human&, Human& s) { s.actionSubState = 9; }, 0},
      {"companion acting", 38179, 0, 1, [](Human&, Human& s) { s.actionState = 4; }, 20},
      {"companion without owner", 38179, 0, -1, [](Human& o, Human&) { o.status[3] = 1; }, 0},
      {"owner slot out of range", 38179, 0, 250, [](Human& o, Human&) { o.status[3] = 1; }, 0},
      {"companion not standing", 38179, 2, 1, [](Human&, Human& s) { s.status[3] = 1; }, 600},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(3);
    Human& self = Npc(f, 0, c.kind);
    self.placement = c.placement;
    self.ownerSlot = c.ownerSlot;
    // The owner's values stand in slot 1; with no owner slot they are in
    // slot 0 and in slot 1 and must not be read.
    Human& owner = f.sideA[1];
    c.set(owner, self);
    f.sideA[0].status = owner.status;
    f.sideA[0].actionSubState = owner.actionSubState;
    EXPECT_EQ(SideBGaugeDelay(f, self), c.delay) << c.name;
    VH->LeaveBattle();
  }
}

// --- Filling ------------------------------------------------------------------------

TEST_F(GaugeWorld, TheLocalGaugeGainsAPointPerIntervalAndDelay) {
  struct Case {
    const char* name;
    int32_t interval;
    std::function<void(Human&)> set;
    int64_t elapsed;
    uint8_t gauge;
    int32_t remainder;
  } cases[] = {
      {"500 ms, no status, 499", 500, [](Human&) {}, 499, 0, 0},
      {"500 ms, no status, exactly 500", 500, [](Human&) {}, 500, 0, 0},
      {"500 ms, no status, 501", 500, [](Human&) {}, 501, 1, 1},
      {"500 ms, no status, 1700", 500, [](Human&) {}, 1700, 3, 200},
      {"frozen, 1900", 500, [](Human& h) { h.status[6] = 1; }, 1900, 0, 0},
      {"frozen, 3801", 500, [](Human& h) { h.status[6] = 1; }, 3801, 2, 301},
      {"drained 120, 1600", 500, [](Human& h) { h.status[21] = 120; }, 1600, 2, 100},
      {"delay 200 loses its time", 500, [](Human& h) { h.status[3] = 1; }, 1500, 2, 0},
      {"interval 0", 0, [](Human&) {}, 5000, 0, 0},
      {"negative interval", -300, [](Human&) {}, 5000, 0, 0},
      {"fallen", 500, [](Human& h) { h.fallen = 1; }, 5000, 0, 0},
      {"limited to 255", 1, [](Human&) {}, 100000, 255, 0},
      {"the remainder counts", 500, [](Human& h) { h.gaugeRemainder = 450; }, 100, 1, 50},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(3);
    Human& own = f.sideA[0];
    own.gaugeInterval = c.interval;
    c.set(own);
    Advance(c.elapsed);
    f.FillGauges();
    EXPECT_EQ(own.actionGauge, c.gauge) << c.name;
    if (c.gauge != 0) { EXPECT_EQ(own.gaugeRemainder, c.remainder) << c.name; }
    VH->LeaveBattle();
  }
}

TEST_F(GaugeWorld, TheStopwatchRestartsOnlyWhenAPointIsDue) {
  TVH_Fight& f = Battle(3);
  Human& own = f.sideA[0];
  own.gaugeInterval = 500;
  Advance(400);
  f.FillGauges();  // not yet: the 400 ms stay on the stopwatch
  Advance(400);
  f.FillGauges();
  EXPECT_EQ(own.actionGauge, 1);
  EXPECT_EQ(own.gaugeRemainder, 300);
  Advance(201);
  f.FillGauges();
  EXPECT_EQ(own.actionGauge, 2);
  EXPECT_EQ(own.gaugeRemainder, 1);
}

TEST_F(GaugeWorld, AWalkingFighterNeverShowsMoreThan34) {
  TVH_Fight& f = Battle(3);
  Human& own = f.sideA[0];
  own.gaugeInterval = 100;
  own.actionGauge = 20;
  own.actionState = 1;
  Human& npc = Npc(f, 3, 700);
  npc.gaugeInterval = 100;
  npc.actionState = 1;
  for (int step = 0; step < 30; ++step) {
    Advance(250);
    f.FillGauges();
    ASSERT_LE(own.actionGauge, 34) << step;
    ASSERT_LE(npc.actionGauge, 34) << step;
    EXPECT_FALSE(f.CanAct());
  }
  EXPECT_EQ(own.actionGauge, 34);
  EXPECT_EQ(npc.actionGauge, 34);
  // Standing again, the next point makes it full.
  own.actionState = 0;
  npc.actionState = 0;
  Advance(101);
  f.FillGauges();
  EXPECT_EQ(own.actionGauge, 35);
  EXPECT_EQ(npc.actionGauge, 35);
  EXPECT_TRUE(f.CanAct());
}

TEST_F(GaugeWorld, ACompanionParalysedThroughItsOwnerWaits200MsMorePerPoint) {
  TVH_Fight& f = Battle(3);
  f.sideA[1].inUse = 1;
  f.sideA[1].status[3] = 1;
  f.countA = 2;
  Human& paralysed = Npc(f, 0, 38179);
  paralysed.ownerSlot = 1;
  paralysed.gaugeInterval = 100;
  Human& free = Npc(f, 1, 38179);
  free.ownerSlot = 0;
  free.gaugeInterval = 100;
  Advance(300);
  f.FillGauges();
  EXPECT_EQ(paralysed.actionGauge, 0);  // a point costs 300 ms
  EXPECT_EQ(free.actionGauge, 3);
  Advance(1);
  f.FillGauges();
  EXPECT_EQ(paralysed.actionGauge, 1);
  Advance(899);
  f.FillGauges();
  EXPECT_EQ(paralysed.actionGauge, 3);
}

TEST_F(GaugeWorld, SideBFillsOnlyItsCountedFightersWithoutARemainder) {
  TVH_Fight& f = Battle(3);
  Human& counted = Npc(f, 0, 700);
  counted.gaugeInterval = 100;
  Human& uncounted = f.sideB[5];
  uncounted.inUse = 1;
  uncounted.gaugeInterval = 100;
  uncounted.gaugeTimer->Restart();
  Human& fallen = Npc(f, 1, 700);
  fallen.gaugeInterval = 100;
  fallen.fallen = 1;
  f.countB = 2;
  Advance(250);
  f.FillGauges();
  EXPECT_EQ(counted.actionGauge, 2);
  EXPECT_EQ(uncounted.actionGauge, 0);
  EXPECT_EQ(fallen.actionGauge, 0);
  Advance(60);  // the 50 ms over went with the restart
  f.FillGauges();
  EXPECT_EQ(counted.actionGauge, 2);
}

TEST_F(GaugeWorld, NoGaugeFillsWithoutTheConnectionOrDuringTheTalk) {
  for (int c = 0; c < 2; ++c) {
    TVH_Fight& f = Battle(3);
    f.sideA[0].gaugeInterval = 100;
    Npc(f, 0, 700).gaugeInterval = 100;
    if (c == 0) Commute->OnGameDisconnect();
    else VH->talkPlaying = 1;
    Advance(1000);
    f.FillGauges();
    EXPECT_EQ(f.sideA[0].actionGauge, 0) << c;
    EXPECT_EQ(f.sideB[0].actionGauge, 0) << c;
    Commute->OnGameConnect();
    VH->talkPlaying = 0;
    f.FillGauges();
    EXPECT_EQ(f.sideA[0].actionGauge, 10) << c;
    EXPECT_EQ(f.sideB[0].actionGauge, 10) << c;
    VH->LeaveBattle();
  }
}

TEST_F(GaugeWorld, WarKindsElevenThirteenFifteenCopyTheirValueIntoStatus5) {
  TVH_Fight& f = Battle(13);
  Human& own = f.sideA[0];
  own.gaugeInterval = 100;
  own.warSlowValue = 25;
  Advance(141);
  f.FillGauges();
  EXPECT_EQ(own.status[5], 25);
  EXPECT_EQ(own.actionGauge, 1);  // 140 ms a point
}

TEST_F(GaugeWorld, CanActFromAFullGauge) {
  TVH_Fight& f = Battle(3);
  f.sideA[0].actionGauge = 34;
  EXPECT_FALSE(f.CanAct());
  f.sideA[0].actionGauge = 35;
  EXPECT_TRUE(f.CanAct());
  f.sideA[0].actionGauge = 255;
  EXPECT_TRUE(f.CanAct());
}

// --- Action frames -------------------------------------------------------------------

TEST_F(GaugeWorld, TheLocalHitReportFollowsTheWarKind) {
  struct Case {
    const char* name;
    uint8_t warKind;
    int32_t map;
    uint8_t actionState;
    uint8_t hitReported;
    int32_t atImpact, atSecondStroke;
  } cases[] = {
      {"war 13, two strokes", 13, 0, 3, 0, 1, 1},
      {"war 13, a skill", 13, 0, 4, 0, 1, 1},
      {"war 13, reported by the tick", 13, 0, 3, 1, 0, 0},
      {"war 11", 11, 0, 2, 0, 1, 1},
      {"war 15", 15, 0, 6, 0, 1, 1},
      {"war 13, walking", 13, 0, 1, 0, 0, 0},
      {"war 12 on map 9602", 12, 9602, 3, 0, 1, 1},
      {"war 12 on map 9604", 12, 9604, 3, 0, 1, 0},
      {"war 3, attack", 3, 0, 3, 0, 1, 0},
      {"war 3, reported flag is not read", 3, 0, 3, 1, 1, 0},
      {"war 3, skill", 3, 0, 4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    Human& own = f.sideA[0];
    own.actionState = c.actionState;
    own.actionPhase = 1;
    f.hitReported = c.hitReported;
    StepPhase(f);
    EXPECT_EQ(own.actionPhase, 2) << c.name;
    EXPECT_EQ(HitReports(), c.atImpact) << c.name;
    own.actionPhase = 3;  // the message of the second stroke
    StepPhase(f);
    EXPECT_EQ(own.actionPhase, 4) << c.name;
    EXPECT_EQ(HitReports(), c.atImpact + c.atSecondStroke) << c.name;
    StepPhase(f);
    EXPECT_EQ(own.actionPhase, 0) << c.name;
    EXPECT_EQ(HitReports(), c.atImpact + c.atSecondStroke) << c.name;
    VH->LeaveBattle();
  }
}

TEST_F(GaugeWorld, APhaseStepsAfterEightFrames) {
  TVH_Fight& f = Battle(3);
  Human& own = f.sideA[0];
  own.actionState = 3;
  own.actionPhase = 1;
  Advance(75);
  f.AdvanceActionFrames(false);  // 75 ms is not yet a frame
  EXPECT_EQ(own.effectFrameCounter, 0);
  Advance(1);
  f.AdvanceActionFrames(false);
  EXPECT_EQ(own.effectFrameCounter, 1);
  for (int frame = 2; frame < 8; ++frame) {
    Advance(76);
    f.AdvanceActionFrames(false);
    EXPECT_EQ(own.effectFrameCounter, frame);
    EXPECT_EQ(own.drawFrame, frame);
    EXPECT_EQ(own.actionPhase, 1);
  }
  Advance(76);
  f.AdvanceActionFrames(false);
  EXPECT_EQ(own.actionPhase, 2);
  EXPECT_EQ(own.effectFrameCounter, 0);
  EXPECT_EQ(own.drawFrame, 0);
  EXPECT_EQ(HitReports(), 1);
}

TEST_F(GaugeWorld, NpcHitReportsComeFromTheThinkerExceptForSomeKinds) {
  struct Case {
    int32_t kind;
    uint8_t thinker;
    uint8_t actionState;
    int32_t reports;
  } cases[] = {
      {700, 1, 3, 1},   {44005, 1, 3, 0}, {41391, 1, 3, 0}, {41399, 1, 3, 0}, {41400, 1, 3, 1},
      {44003, 1, 3, 0}, {44007, 1, 3, 0}, {44008, 1, 3, 1}, {44009, 1, 3, 0}, {44999, 1, 3, 0},
      {45000, 1, 3, 1}, {700, 0, 3, 0},   {700, 1, 4, 0},   {700, 1, 2, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(13);
    f.isThinker = c.thinker;
    Human& npc = Npc(f, 7, c.kind);
    npc.actionState = c.actionState;
    npc.actionPhase = 1;
    StepPhase(f);
    EXPECT_EQ(npc.actionPhase, 2) << c.kind;
    npc.actionPhase = 3;
    StepPhase(f);
    EXPECT_EQ(npc.actionPhase, 4) << c.kind;
    EXPECT_EQ(HitReports(), c.reports) << c.kind << " thinker " << int(c.thinker) << " state " << int(c.actionState);
    VH->LeaveBattle();
  }
}

TEST_F(GaugeWorld, OtherSideAFightersNeverReport) {
  TVH_Fight& f = Battle(13);
  f.countA = 3;
  Human& mate = f.sideA[2];
  mate.inUse = 1;
  mate.actionState = 3;
  mate.actionPhase = 1;
  Human& beyond = f.sideA[3];  // past countA: not stepped
  beyond.inUse = 1;
  beyond.actionPhase = 1;
  StepPhase(f);
  EXPECT_EQ(mate.actionPhase, 2);
  EXPECT_EQ(beyond.actionPhase, 1);
  EXPECT_EQ(HitReports(), 0);
}

TEST_F(GaugeWorld, TheActionEndClearsEachSidesFields) {
  const auto busy = [](Human& h) {
    h.inUse = 1;
    h.actionState = 3;
    h.actionPhase = 4;
    h.targetX = h.targetY = h.target2X = h.target2Y = 5;
    h.areaX = h.areaY = 6;
    h.moveCode = 120101;
    h.actionParam = 9;
    h.attackRange = 2;
    h.areaRange = 1;
  };
  TVH_Fight& f = Battle(3);
  f.countA = 2;
  busy(f.sideA[0]);
  busy(f.sideA[1]);
  busy(Npc(f, 4, 700));
  // Marks within the attack range of the local fighter on (0, 0) and one
  // beyond it.
  f.areaSizeMinus1 = 10;
  for (int32_t col : {2, 5}) {
    f.TerrainAt(0, col)->inPlay = 1;
    TBattleCell& cell = *f.CellAt(0, col);
    cell.moveMark = cell.aimMark = cell.areaMark = 1;
  }
  StepPhase(f);
  for (const Human* h : {&f.sideA[0], &f.sideA[1], &f.sideB[4]}) {
    EXPECT_EQ(h->actionPhase, 0);
    EXPECT_EQ(h->actionState, 0);
    EXPECT_EQ(h->moveCode, 0);
    EXPECT_EQ(h->targetX + h->targetY + h->target2X + h->target2Y + h->areaX + h->areaY, 0);
  }
  EXPECT_EQ(f.sideA[0].actionParam, 0);
  EXPECT_EQ(f.sideA[0].attackRange + f.sideA[0].areaRange, 0);
  EXPECT_EQ(f.sideA[1].actionParam, 9);
  EXPECT_EQ(f.sideA[1].attackRange, 2);
  EXPECT_EQ(f.sideB[4].actionParam, 0);
  EXPECT_EQ(f.sideB[4].attackRange, 2);
  // The local fighter's range marks are drawn again (move and attack): with
  // no command they go within its range and stay beyond it.
  const TBattleCell &near = *f.CellAt(0, 2), &far = *f.CellAt(0, 5);
  EXPECT_EQ(near.moveMark + near.aimMark + near.areaMark, 0);
  EXPECT_EQ(far.moveMark + far.aimMark + far.areaMark, 3);
  EXPECT_EQ(HitReports(), 0);
}

TEST_F(GaugeWorld, TheSkillLabelNamesTheMoveOverTheFighter) {
  CreateGlobal(StageLifetime(), KFManager, "KFManager");
  KFManager->LoadNameTable(testkit::EncodeSkillNames({{1201, "ABCD"}, {3859, "XY"}}));
  struct Case {
    const char* name;
    uint8_t warKind;
    int32_t side;  // 0 local, 1 side A slot 1, 2 side B
    uint8_t actionState;
    int32_t moveCode;
    std::string label;
    int32_t x;
  } cases[] = {
      {"local", 3, 0, 3, 120101, "ABCD", 100 + 152 - 28},
      {"side A", 3, 1, 3, 120101, "ABCD", 100 + 153 - 28},
      {"side B", 3, 2, 3, 120101, "ABCD", 100 + 153 - 30},
      {"生死符", 3, 0, 4, 360701, "生死符", 100 + 152 - 42},
      {"生死符 of 3616", 3, 2, 4, 361605, "生死符", 100 + 153 - 45},
      {"3607 as an attack", 3, 0, 3, 360701, "", 100 + 152},
      {"war 15", 15, 1, 3, 120101, "丢置炸弹", 100 + 153 - 56},
      {"side B 385901 emptied", 3, 2, 3, 385901, "", 100 + 153},
      {"side B 385801 emptied", 3, 2, 3, 385801, "", 100 + 153},
      {"local 385901 kept", 3, 0, 3, 385901, "XY", 100 + 152 - 14},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    f.countA = 2;
    Human& h = c.side == 0 ? f.sideA[0] : c.side == 1 ? f.sideA[1] : Npc(f, 2, 700);
    h.inUse = 1;
    h.actionState = c.actionState;
    h.actionPhase = 1;
    h.moveCode = c.moveCode;
    h.drawX = 100;
    h.drawY = 40;
    StepPhase(f);
    EXPECT_EQ(h.skillLabelFrame, 1) << c.name;
    EXPECT_EQ(h.skillLabelCode, c.moveCode) << c.name;
    EXPECT_EQ(h.skillLabel, c.label) << c.name;
    EXPECT_EQ(h.skillLabelX, c.x) << c.name;
    EXPECT_EQ(h.skillLabelY, 72) << c.name;
    VH->LeaveBattle();
  }
}

TEST_F(GaugeWorld, ALabelAlreadyShownIsKeptAndLongNamesAreCut) {
  CreateGlobal(StageLifetime(), KFManager, "KFManager");
  KFManager->LoadNameTable(testkit::EncodeSkillNames({{1201, std::string(29, 'a') + "鬼"}}));
  TVH_Fight& f = Battle(3);
  Human& own = f.sideA[0];
  own.actionState = 3;
  own.actionPhase = 1;
  own.moveCode = 120101;
  StepPhase(f);
  EXPECT_EQ(own.skillLabel, std::string(29, 'a'));  // never half a character
  own.actionPhase = 1;
  own.moveCode = 0;
  own.skillLabel = "kept";
  StepPhase(f);
  EXPECT_EQ(own.skillLabel, "kept");
  EXPECT_EQ(own.skillLabelCode, 120101);
}

TEST_F(GaugeWorld, TheFrameCountersFollowTheFramesDue) {
  TVH_Fight& f = Battle(3);
  Human& own = f.sideA[0];
  own.damaged = 1;
  own.healed = 12;
  Human& npc = Npc(f, 0, 700);
  npc.healed = 11;
  f.moveStarted = 1;
  Advance(300);
  f.AdvanceActionFrames(false);
  EXPECT_EQ(f.frameSkipPeak, 4);
  EXPECT_EQ(f.animCounter, 4);
  EXPECT_EQ(own.effectFrameCounter, 4);
  EXPECT_EQ(own.drawFrame, 4);
  EXPECT_EQ(own.damaged, 2);
  EXPECT_EQ(own.healed, 0);  // back to 0 after 12
  EXPECT_EQ(npc.healed, 12);
  EXPECT_EQ(f.moveStarted, 2);
  Advance(160);
  f.AdvanceActionFrames(false);
  EXPECT_EQ(f.frameSkipPeak, 4);
  EXPECT_EQ(f.animCounter, 6);
  EXPECT_EQ(f.moveStarted, 3);
  // Forced before a frame is due: no frame, but the counters step.
  Advance(10);
  f.AdvanceActionFrames(true);
  EXPECT_EQ(f.animCounter, 6);
  EXPECT_EQ(own.effectFrameCounter, 6);
  EXPECT_EQ(f.moveStarted, 0);
  EXPECT_EQ(own.damaged, 4);
  // Not forced, nothing happens until 75 ms have passed since then.
  Advance(75);
  f.AdvanceActionFrames(false);
  EXPECT_EQ(own.damaged, 4);
  // A long pause catches up in one step; the peak is a byte.
  Advance(60000);
  f.AdvanceActionFrames(false);
  EXPECT_EQ(f.frameSkipPeak, 255);
  EXPECT_EQ(f.animCounter, 6 + 801);
  EXPECT_EQ(own.effectFrameCounter, 0);
}

TEST_F(GaugeWorld, TheAutomationFrameRunsTheGaugesAndTheFrames) {
  TVH_Fight& f = Battle(3);
  f.sideA[0].gaugeInterval = 100;
  f.sideA[0].actionState = 3;
  f.sideA[0].actionPhase = 1;
  Advance(700);
  EXPECT_EQ(f.AutomationFrame(), 0);
  EXPECT_EQ(f.sideA[0].actionGauge, 5);  // 120 ms a point while attacking
  EXPECT_EQ(f.sideA[0].actionPhase, 2);
  EXPECT_EQ(HitReports(), 1);
}

// --- Command bookkeeping ------------------------------------------------------------

TEST_F(GaugeWorld, AFirearmAttackWhileReloadingStaysPending) {
  struct Case {
    const char* name;
    uint16_t weapon;
    int32_t fighterId;
    bool timer;
    uint8_t running;
    uint8_t command;
    bool kept;
  } cases[] = {
      {"reloading 14906", 14906, kOwnId, true, 1, 3, true},
      {"reloading 14901", 14901, kOwnId, true, 1, 3, true},
      {"reloading 14911", 14911, kOwnId, true, 1, 3, true},
      {"not a firearm 14912", 14912, kOwnId, true, 1, 3, false},
      {"not a firearm 14900", 14900, kOwnId, true, 1, 3, false},
      {"reload done", 14906, kOwnId, true, 0, 3, false},
      {"no reload timer", 14906, kOwnId, false, 0, 3, false},
      {"a skill", 14906, kOwnId, true, 1, 4, false},
      {"not a player id", 14906, 100000000, true, 1, 3, false},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(3);
    Human& own = f.sideA[0];
    own.fighterId = c.fighterId;
    own.weaponItem = c.weapon;
    if (c.timer) {
      own.reloadTimer.Make();
      own.reloadTimer->running = c.running;
    }
    own.actionGauge = 35;
    f.commandUi.pendingCommand = c.command;
    f.CommandIssued(true);
    EXPECT_EQ(own.actionGauge, c.kept ? 35 : 0) << c.name;
    EXPECT_EQ(f.commandUi.pendingCommand, c.kept ? c.command : 0) << c.name;
    EXPECT_EQ(f.CanAct(), c.kept) << c.name;
    VH->LeaveBattle();
  }
}

TEST_F(GaugeWorld, AnIssuedCommandIsRememberedForTheReplay) {
  struct Case {
    const char* name;
    uint8_t option;
    uint8_t uiState;
    uint8_t command;
    uint8_t entry;
    uint8_t blocked;
    bool spend;
    uint8_t replayCommand, replayEntry, uiBlocked;
  } cases[] = {
      {"button level", 1, 1, 4, 0, 0, true, 4, 4, 1},
      {"entry level", 1, 2, 17, 5, 0, true, 17, 5, 1},
      {"command 27", 1, 1, 27, 0, 0, true, 27, 27, 1},
      {"command 22", 1, 2, 22, 2, 0, true, 22, 2, 1},
      {"command 7 is not repeated", 1, 1, 7, 0, 0, true, 0, 0, 0},
      {"command 21 is not repeated", 1, 1, 21, 0, 0, true, 0, 0, 0},
      {"command 26 is not repeated", 1, 1, 26, 0, 0, true, 0, 0, 0},
      {"option off", 0, 1, 4, 0, 0, true, 0, 0, 0},
      {"replay blocked", 1, 1, 4, 0, 1, true, 4, 4, 0},
      {"not spent", 1, 1, 4, 0, 0, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(3);
    GameSet->OptionSwitches[74 - 60] = c.option;
    f.commandUi.uiState = c.uiState;
    f.commandUi.pendingCommand = c.command;
    f.commandUi.innerForceChoice = c.entry;
    f.replayBlocked = c.blocked;
    f.sideA[0].actionGauge = 40;
    f.CommandIssued(c.spend);
    EXPECT_EQ(f.replayCommand, c.replayCommand) << c.name;
    EXPECT_EQ(f.replayEntry, c.replayEntry) << c.name;
    EXPECT_EQ(f.replayUiState, c.replayCommand ? c.uiState : 0) << c.name;
    EXPECT_EQ(f.commandUi.uiBlocked, c.uiBlocked) << c.name;
    EXPECT_EQ(f.commandUi.pendingCommand, 0) << c.name;
    EXPECT_EQ(f.sideA[0].actionGauge, c.spend ? 0 : 40) << c.name;
    VH->LeaveBattle();
  }
}

TEST_F(GaugeWorld, CancellingAContinuousActionSaysSoOnce) {
  TVH_Fight& f = Battle(3);
  NoteLog->Notices.clear();
  f.continuousArmed = 1;
  f.CancelContinuous();  // not on: nothing, the hotkey stays armed
  EXPECT_EQ(f.continuousArmed, 1);
  EXPECT_TRUE(NoteLog->Notices.empty());
  f.continuousOn = 1;
  f.CancelContinuous();
  EXPECT_EQ(f.continuousOn, 0);
  EXPECT_EQ(f.continuousArmed, 0);
  ASSERT_EQ(NoteLog->Notices.size(), 1u);
  EXPECT_EQ(NoteLog->Notices[0].Text, "取消连续动作");
  f.CancelContinuous();
  EXPECT_EQ(NoteLog->Notices.size(), 1u);
}

}  // namespace action_gauge_test
