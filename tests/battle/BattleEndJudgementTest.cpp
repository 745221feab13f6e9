// The end of a battle as the client judges it: the start delay, the rules,
// the grace time, the reports 229 and 230 with their outcome classes, the
// fallen fighters and their marks.
#include <gtest/gtest.h>

#include "BattleEndWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleEndReports.h"
#include "net/RequestChecks.h"
#include "scene/TZil_EventPack.h"
#include "session/TGameSession.h"

namespace battle_end_judgement_test {

constexpr int32_t kSeed = 0x1234;

class JudgeWorld : public battle_end_test::BattleEndWorld {
 protected:
  JudgeWorld() {
    Session->OwnId = character_test::kOwnId;
    CreateGlobal(StageLifetime(), Zil_Event, "Zil_Event");
    BattleCommandCounts = {};
  }
  // A battle of `warKind` with the own fighter in camp 1 and `mates` more
  // camp-1 fighters, one living enemy of camp 2; the clock past the start.
  TVH_Fight& Battle(uint8_t warKind, int32_t mates = 0) {
    TVH_Fight& f = Enter(warKind);
    f.battleSeed = kSeed;
    Human& own = f.sideA[0];
    own.inUse = 1;
    own.camp = 1;
    own.curHp = 100;
    own.fighterId = character_test::kOwnId;
    for (int32_t m = 1; m <= mates; ++m) {
      f.sideA[static_cast<size_t>(m)].inUse = 1;
      f.sideA[static_cast<size_t>(m)].camp = 1;
      f.sideA[static_cast<size_t>(m)].curHp = 100;
    }
    f.sideB[0].inUse = 1;
    f.sideB[0].camp = 2;
    f.sideB[0].curHp = 100;
    Refresh(f);
    Advance(6000);
    TakeQueued();
    return f;
  }
  static void Refresh(TVH_Fight& f) {
    f.RecountFighters();
    f.BuildCombinedList();
    f.CountCamps();
  }
  // The opcode and the unmasked class of the one report queued; 0, 0 none.
  std::pair<uint8_t, int32_t> Report() {
    const std::vector<std::string> q = TakeQueued();
    if (q.empty()) return {0, -1};
    EXPECT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].size(), 7u);
    const uint8_t mask = BattleMasks(character_test::kOwnId, kSeed).OutcomeMask;
    const uint8_t opcode = static_cast<uint8_t>(q[0][0]);
    EXPECT_EQ(static_cast<uint8_t>(q[0][6]),
              BattleCommandCheck(std::string_view(q[0]).substr(0, 6), character_test::kOwnId, kSeed));
    return {opcode, static_cast<uint8_t>(q[0][1]) ^ mask};
  }
};

TEST_F(JudgeWorld, NothingIsJudgedInTheFirstFiveSecondsUnlessForced) {
  TVH_Fight& f = Enter(2);
  f.sideA[0].inUse = 1;
  f.sideA[0].camp = 1;
  f.sideA[0].fallen = 1;  // the own camp is wiped out
  Refresh(f);
  f.battleClock->Restart();
  Advance(5000);
  f.JudgeBattleEnd();
  EXPECT_EQ(f.endCode, 0);
  f.endJudgeForced = 1;
  f.JudgeBattleEnd();
  EXPECT_EQ(f.endCode, 11);
  EXPECT_EQ(f.endJudgeForced, 0);
  f.endCode = 0;
  Advance(1);
  f.JudgeBattleEnd();
  EXPECT_EQ(f.endCode, 11);
}

TEST_F(JudgeWorld, ADefeatInAGroupIsNeverReportedAndAloneGoesOutWith229AfterTheGraceTime) {
  for (int32_t mates : {0, 1}) {
    TVH_Fight& f = Battle(2, mates);
    for (int32_t m = 0; m <= mates; ++m) f.sideA[static_cast<size_t>(m)].fallen = 1;
    Refresh(f);
    f.JudgeBattleEnd();
    EXPECT_EQ(f.endCode, 11) << mates;
    Advance(15000);
    f.JudgeBattleEnd();
    EXPECT_EQ(Report().first, 0) << mates;  // still within the grace time
    Advance(1);
    f.JudgeBattleEnd();
    const auto [opcode, outcome] = Report();
    if (mates == 0) {
      EXPECT_EQ(opcode, 229);
      EXPECT_EQ(outcome, 0);
      EXPECT_EQ(f.endCode, 1011);
    } else {
      EXPECT_EQ(opcode, 0);
      EXPECT_EQ(f.endCode, 11);
    }
    VH->LeaveBattle();
  }
}

TEST_F(JudgeWorld, AnEnemyHitInTheGraceTimeWithdrawsTheCode) {
  TVH_Fight& f = Battle(2);
  f.sideA[0].fallen = 1;
  Refresh(f);
  f.JudgeBattleEnd();
  ASSERT_EQ(f.endCode, 11);
  f.CancelExitOnHit(1);  // a hit of the own camp
  EXPECT_EQ(f.endCode, 11);
  f.CancelExitOnHit(2);
  EXPECT_EQ(f.endCode, 0);
  EXPECT_EQ(f.endCodeSeen, 0);
  f.endCode = 1022;  // reported codes stay
  f.CancelExitOnHit(2);
  EXPECT_EQ(f.endCode, 1022);
}

TEST_F(JudgeWorld, SomeWarKindsDoNotReportAVictory) {
  struct Case {
    uint8_t kind;
    uint16_t code;
    uint8_t opcode;  // 0: nothing sent
  } cases[] = {
      {13, 222, 0}, {13, 22, 230}, {14, 22, 0}, {14, 222, 0}, {20, 22, 0},   {20, 222, 0},
      {27, 22, 0},  {27, 222, 0},  {2, 22, 230}, {2, 222, 230}, {29, 33, 230}, {2, 3, 230},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.kind, 1);
    f.endCode = c.code;
    f.endTimer->Restart();
    Advance(15001);
    f.JudgeBattleEnd();
    EXPECT_EQ(Report().first, c.opcode) << int(c.kind) << " " << c.code;
    EXPECT_EQ(f.endCode, c.opcode ? c.code + 1000 : c.code) << int(c.kind) << " " << c.code;
    VH->LeaveBattle();
  }
}

TEST_F(JudgeWorld, ALeaveClickShortensTheGraceTimeAndMakes222) {
  TVH_Fight& f = Battle(2, 1);
  f.endRules[1].killKind = 700;
  f.sideB[0].characterId = 700;
  f.sideB[0].fallen = 1;
  f.leaveClicked = 1;
  Refresh(f);
  f.JudgeBattleEnd();
  EXPECT_EQ(f.endCode, 222);
  Advance(1001);
  f.JudgeBattleEnd();
  const auto [opcode, outcome] = Report();
  EXPECT_EQ(opcode, 230);
  EXPECT_EQ(outcome, 0);
  EXPECT_EQ(f.endCode, 1222);
  EXPECT_EQ(f.leaveClicked, 0);
}

TEST_F(JudgeWorld, AGoalCellAtZeroZeroIsOffAndOneNonZeroCoordinateIsTested) {
  struct Case {
    uint8_t goalX, goalY, cellX, cellY;
    uint16_t code;
  } cases[] = {{0, 0, 0, 0, 0}, {0, 5, 0, 5, 22}, {7, 0, 7, 0, 22}, {7, 0, 7, 1, 0}, {3, 4, 3, 4, 22}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(2, 1);
    f.endRules[1].goalCellX = c.goalX;
    f.endRules[1].goalCellY = c.goalY;
    f.sideA[0].arrived = 1;
    f.sideA[0].cellX = c.cellX;
    f.sideA[0].cellY = c.cellY;
    f.JudgeBattleEnd();
    EXPECT_EQ(f.endCode, c.code) << int(c.goalX) << "," << int(c.goalY);
    VH->LeaveBattle();
  }
}

TEST_F(JudgeWorld, TheWipeTestIsNotMadeInTheWarKindsThatCountNobody) {
  for (uint8_t kind : {5, 7, 11, 13, 15, 2, 28}) {
    TVH_Fight& f = Battle(kind);
    f.sideA[0].fallen = 1;
    f.endRules[1].annihilationRule = 1;
    Refresh(f);
    f.JudgeBattleEnd();
    EXPECT_EQ(f.endCode, kind == 2 ? 11 : 0) << int(kind);
    Advance(20000);
    f.JudgeBattleEnd();
    EXPECT_EQ(Report().first, kind == 2 ? 229 : 0) << int(kind);
    VH->LeaveBattle();
  }
}

TEST_F(JudgeWorld, TheLivingAreCountedByCampAndRuleMode) {
  TVH_Fight& f = Battle(2);
  f.sideA[0].camp = 4;
  f.sideA[1] = Human{};
  f.sideA[1].inUse = 1, f.sideA[1].camp = 4, f.sideA[1].curHp = 1;
  f.sideA[2].inUse = 1, f.sideA[2].camp = 5, f.sideA[2].curHp = 9, f.sideA[2].placement = 1;  // not placed
  f.sideA[3].inUse = 1, f.sideA[3].camp = 5, f.sideA[3].curHp = 9, f.sideA[3].placement = 2;
  f.sideA[4].inUse = 1, f.sideA[4].camp = 1, f.sideA[4].fallen = 1, f.sideA[4].curHp = 9;
  Refresh(f);
  TVH_Fight::TLiving n = f.CountLiving();
  EXPECT_EQ(n.camp1, 0);
  EXPECT_EQ(n.camp2, 1);
  EXPECT_EQ(n.ownHigh, 2);
  EXPECT_EQ(n.otherHigh, 1);
  f.endRules[0].ruleMode = 1;  // by hit points: 1 or less is down, fallen does not matter
  n = f.CountLiving();
  EXPECT_EQ(n.camp1, 1);
  EXPECT_EQ(n.ownHigh, 1);
  VH->LeaveBattle();
  TVH_Fight& g = Battle(11);
  n = g.CountLiving();
  EXPECT_EQ(n.camp1 + n.camp2 + n.ownHigh + n.otherHigh, 0);
}

TEST_F(JudgeWorld, WarKind11LeaderOnTheGoalCellSendsThe9BRequestAndLoses) {
  TVH_Fight& f = Battle(11);
  f.leaderFighterId = character_test::kOwnId;
  f.sideA[0].arrived = 1;
  f.sideA[0].cellX = 66;
  f.sideA[0].cellY = 26;
  f.JudgeBattleEnd();
  EXPECT_EQ(f.endCode, 11);
  const std::vector<std::string> q = TakeQueued();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(q[0][0]), 0x9B);
  EXPECT_EQ(static_cast<uint8_t>(q[0][1]), 0x11);
}

TEST_F(JudgeWorld, WarKind19HoldsTheReportOnItsMaps) {
  for (uint16_t map : {17170, 17100}) {
    Own().MapNo = map;
    TVH_Fight& f = Battle(19, 1);
    f.endCode = 22;
    Advance(16000);
    f.JudgeBattleEnd();
    EXPECT_EQ(Report().first, map == 17170 ? 0 : 230) << map;
    VH->LeaveBattle();
  }
}

TEST_F(JudgeWorld, TheReportsClassFollowsTheLastDigitAndResetsTheRunningEvent) {
  struct Case {
    uint8_t kind;
    int32_t mates;
    uint16_t code;
    uint8_t ruleMode;
    uint8_t opcode;
    int32_t outcome;
    int32_t resets;
  } cases[] = {
      {29, 1, 33, 0, 230, 0, 0}, {2, 0, 111, 0, 229, 0, 1},  {2, 0, 22, 0, 229, 1, 0}, {2, 1, 222, 0, 230, 0, 0},
      {2, 1, 6, 0, 230, 1, 1},   {2, 1, 6, 1, 230, 1, 0},    {2, 1, 101, 0, 230, 2, 0}, {2, 1, 101, 1, 230, 0, 0},
      {2, 0, 6, 1, 229, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.kind, c.mates);
    f.endRules[0].ruleMode = c.ruleMode;
    f.endCode = c.code;
    const int32_t before = Zil_Event->RunningEventResets;
    Advance(16000);
    f.JudgeBattleEnd();
    const auto [opcode, outcome] = Report();
    EXPECT_EQ(opcode, c.opcode) << c.code << " kind " << int(c.kind);
    EXPECT_EQ(outcome, c.outcome) << c.code << " kind " << int(c.kind);
    EXPECT_EQ(Zil_Event->RunningEventResets - before, c.resets) << c.code << " kind " << int(c.kind);
    VH->LeaveBattle();
  }
}

TEST(EndReportClasses, TheRangeClassesStayInTheirRanges) {
  for (int i = 0; i < 50; ++i) {
    for (uint16_t code : {0, 5, 1000, 7}) {
      const uint8_t alone = EndReportClass(229, code), group = EndReportClass(230, code);
      EXPECT_GE(alone, 4);
      EXPECT_LE(alone, 7);
      EXPECT_GE(group, 3);
      EXPECT_LE(group, 6);
    }
    const uint8_t three = EndReportClass(229, 1003);
    EXPECT_GE(three, 4);
    EXPECT_LE(three, 7);
  }
  EXPECT_EQ(EndReportClass(229, 1111), 0);
  EXPECT_EQ(EndReportClass(230, 1011), 2);
}

TEST_F(JudgeWorld, AFallenFighterIsTakenOffTheFieldAndForcesTheJudgement) {
  TVH_Fight& f = Battle(29, 1);
  VH->torchCount = 3;
  Human& a = f.sideA[1];
  a.curHp = 0;
  a.formation = 4;
  a.formationGranted = f.sideA[0].formationGranted = 401;
  a.cellX = 10, a.cellY = 12;
  f.TerrainAt(12, 10)->inPlay = 1;
  f.AddCellPresence(1, 12, 10, 1, 0);
  a.actionGauge = 9;
  // Its array of kind 3, counted on its cell.
  a.formationCode = 412901;
  a.formationCells[0] = {1, 12, 10};
  f.CellAt(12, 10)->markCount[2] = 1;
  ClearAskedBattleCommands();
  f.CheckFighterDown(1, 1);
  EXPECT_EQ(a.fallen, 1);
  EXPECT_EQ(a.actionGauge, 0);
  EXPECT_EQ(f.PresenceAt(12, 10, 1), 0);
  // Its formation ends for the camp, the local fighter reporting it left,
  // and its array leaves its cells.
  EXPECT_EQ(a.formation, 0);
  EXPECT_EQ(f.sideA[0].formationGranted, 0);
  ASSERT_FALSE(AskedBattleCommands().empty());
  EXPECT_EQ(AskedBattleCommands().front(), (TAskedBattleCommand{232, 0, 0}));
  EXPECT_EQ(a.formationCode, 0);
  EXPECT_EQ(f.CellAt(12, 10)->markCount[2], 0);
  EXPECT_EQ(f.endJudgeForced & f.sideAMoved & f.rangeFlagsStale & f.endJudgeDue, 1);
  Role->CombatExp = 501;
  Human& b = f.sideB[0];
  b.curHp = -5;
  b.characterId = 700;
  b.name = "npc";
  b.status[3] = 4;
  f.CheckFighterDown(0, 2);
  EXPECT_EQ(b.fallen, 1);
  EXPECT_EQ(b.curHp, 0);
  EXPECT_EQ(b.targetIndex, -1);
  EXPECT_EQ(b.npcSizeUnits, 2);
  EXPECT_EQ(b.status[3], 0);
  EXPECT_EQ(VH->torchCount, 2);
  EXPECT_EQ(f.addNpc.kind, 700);
  EXPECT_EQ(f.addNpc.name, "npc");
  f.CheckFighterDown(0, 2);  // fallen already: nothing
  EXPECT_EQ(VH->torchCount, 2);
  f.CheckFighterDown(250, 2);
  f.CheckFighterDown(0, 3);
}

TEST_F(JudgeWorld, AnOwnedGuardsFallIsADefeat) {
  TVH_Fight& f = Battle(2, 1);
  f.sideB[0].characterId = 39036;
  f.sideB[0].ownerId = character_test::kOwnId;
  f.sideB[0].curHp = 0;
  f.CheckFighterDown(0, 2);
  EXPECT_EQ(f.endCode, 11);
}

TEST_F(JudgeWorld, TheFallenMarksRingHolds31Entries) {
  TVH_Fight& f = Battle(2);
  Human& b = f.sideB[1];
  b.inUse = 1;
  b.cellX = 200, b.cellY = 50, b.facing = 7, b.npcSizeUnits = 3;
  f.AddFallenMark(2, 1);  // not fallen: nothing
  EXPECT_EQ(f.fallenMarkNext, 0);
  EXPECT_EQ(f.fallenMarks[0].cellX, 0);
  b.fallen = 1;
  for (int i = 0; i < 30; ++i) f.AddFallenMark(2, 1);
  EXPECT_EQ(f.fallenMarkNext, 30);
  b.cellX = 9;
  f.AddFallenMark(2, 1);
  EXPECT_EQ(f.fallenMarkNext, 0);
  EXPECT_EQ(f.fallenMarks[30].cellX, 9);
  EXPECT_EQ(f.fallenMarks[29].cellX, 200);
  EXPECT_EQ(f.fallenMarks[29].variant, static_cast<uint8_t>(200 + 50 + 7));
  EXPECT_EQ(f.fallenMarks[29].sizeUnits, 3);
  f.AddFallenMark(3, 1);
  f.AddFallenMark(1, 1);  // side A slot 1 has not fallen
  EXPECT_EQ(f.fallenMarkNext, 0);
  f.AddFallenMark(2, 1);
  EXPECT_EQ(f.fallenMarks[0].cellX, 9);  // the 32nd overwrites the first
}

}  // namespace battle_end_judgement_test
