// The hit-point report 216 received: side-A and side-B records, the marks
// and losses, the war kinds' rules for a report of 0, the two-report
// effect, the own role's hit points, the money notice and the end
// judgement, and the malformed messages.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <string>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "battle/protocol/HitPointMessages.h"
#include "session/TNoteLog.h"
#include "world/role/Tqo_Role.h"
#include "testkit/NoteLogReset.h"

namespace hit_point_test {

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kMateId = 6000, kThirdId = 6001;
constexpr int32_t kNpcSlot = 2, kNpcKind = 700;
constexpr int32_t kNpcId = 100000000 + kNpcSlot * 100000 + kNpcKind;
constexpr int32_t kSecondNpcId = 100000000 + 3 * 100000 + kNpcKind;
constexpr int32_t kThirdNpcId = 100000000 + 4 * 100000 + kNpcKind;

std::string Record(int32_t id, int32_t hp) { return Int32ToBytes(id) + Int32ToBytes(hp); }

// The leading byte the client does not read, then the records.
std::string Report(const std::vector<std::string>& records) {
  std::string out(1, '\x07');
  for (const std::string& r : records) out += r;
  return out;
}

class HitPointWorld : public session_test::BattleMessageWorld {
 protected:
  HitPointWorld() { AiServiceCalls().clear(); }
  ~HitPointWorld() override { AiServiceCalls().clear(); }

  // The own fighter (500 of 500), two mates (200 of 300 each) in camp 1,
  // three NPCs in side-B slots 2, 3 and 4 (camp 2, 400 of 400); the combined
  // list built from them.
  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    TVH_Fight& f = NewBattle(warKind, map);
    Put(f, f.sideA[0], kOwnId, 1, 500, 500);
    Put(f, f.sideA[1], kMateId, 1, 200, 300);
    Put(f, f.sideA[2], kThirdId, 1, 200, 300);
    Put(f, f.sideB[kNpcSlot], kNpcId, 2, 400, 400);
    Put(f, f.sideB[3], kSecondNpcId, 2, 400, 400);
    Put(f, f.sideB[4], kThirdNpcId, 2, 400, 400);
    for (int32_t slot = 2; slot <= 4; ++slot) f.sideB[static_cast<size_t>(slot)].characterId = kNpcKind;
    f.RecountFighters();
    f.BuildCombinedList();
    f.endJudgeDue = f.hpReported = 0;
    Role->Qi = 500;
    Role->Money = 0;
    return f;
  }
  static void Put(TVH_Fight& f, Human& h, int32_t id, uint8_t camp, int32_t hp, int32_t maxHp) {
    h.inUse = 1;
    h.fighterId = id;
    h.characterId = id;
    h.camp = camp;
    h.curHp = hp;
    h.maxHp = maxHp;
    h.targetIndex = -1;
    f.AddCellPresence(1, h.cellY, h.cellX, camp, 0);
  }
  // The combined index of a side-B slot once the list is built.
  static int32_t CombinedOfSideB(const TVH_Fight& f, int32_t slot) { return f.countA + slot; }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& m : NoteLog->SystemMessages) out.push_back(m.Text);
    return out;
  }
};

TEST_F(HitPointWorld, ASideAHitTakesTheSetEffectValuesOffTheLossAndSpendsThem) {
  TVH_Fight& f = Battle(2);
  Human& mate = f.sideA[1];
  mate.effectFlag = {0, 1, 0, 1};
  mate.effectValue = {7, 30, 9, 5};
  EXPECT_FALSE(Receive(216, Report({Record(kMateId, 120)})));
  EXPECT_EQ(mate.curHp, 120);
  EXPECT_EQ(mate.hpLoss, 200 - 120 - 30 - 5);
  EXPECT_EQ(mate.effectValue, (std::array<int32_t, 4>{7, 0, 9, 0}));
  EXPECT_EQ(mate.damaged, 1);
  EXPECT_EQ(mate.healed, 0);
  EXPECT_EQ(mate.hpChanged, 1);
  EXPECT_EQ(mate.maxHp, 300);
  EXPECT_EQ(f.hpReported, 1);
  EXPECT_EQ(mate.fallen, 0);
  EXPECT_EQ(Role->Qi, 500);  // only the own fighter gives its hit points to the role
}

TEST_F(HitPointWorld, TheSpecExampleOfOneEffectValue) {
  TVH_Fight& f = Battle(2);
  Human& mate = f.sideA[1];
  mate.effectFlag[1] = 1;
  mate.effectValue[1] = 30;
  Receive(216, Report({Record(kMateId, 120)}));
  EXPECT_EQ(mate.curHp, 120);
  EXPECT_EQ(mate.hpLoss, 50);
  EXPECT_EQ(mate.damaged, 1);
  EXPECT_EQ(mate.effectValue[1], 0);
}

TEST_F(HitPointWorld, AHealRaisesAPlayersMaximumButNeverAnNpcs) {
  struct Case {
    const char* what;
    int32_t id;
    int32_t hp, maxHp, report;
    int32_t wantHp, wantMax, wantLoss;
    uint8_t healed, damaged, changed;
  } cases[] = {
      {"player heal past the maximum", kMateId, 80, 100, 150, 150, 150, -70, 1, 0, 1},
      {"player heal below the maximum", kMateId, 80, 100, 90, 90, 100, -10, 1, 0, 1},
      {"player same value", kMateId, 80, 100, 80, 80, 100, 0, 0, 0, 1},
      {"npc heal past the maximum", kNpcId, 80, 100, 150, 150, 100, -70, 1, 0, 1},
      {"npc hit", kNpcId, 80, 100, 30, 30, 100, 50, 0, 1, 1},
      {"fallen npc is not raised", kNpcId, 0, 100, 150, 0, 100, 0, 0, 0, 0},
      {"npc below 0 is not raised", kNpcId, -5, 100, 150, -5, 100, 0, 0, 0, 0},
      {"fallen player is not raised", kMateId, 0, 100, 150, 0, 100, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(2);
    Human& h = c.id == kMateId ? f.sideA[1] : f.sideB[kNpcSlot];
    h.curHp = c.hp;
    h.maxHp = c.maxHp;
    EXPECT_FALSE(Receive(216, Report({Record(c.id, c.report)}))) << c.what;
    EXPECT_EQ(h.curHp, c.wantHp) << c.what;
    EXPECT_EQ(h.maxHp, c.wantMax) << c.what;
    EXPECT_EQ(h.hpLoss, c.wantLoss) << c.what;
    EXPECT_EQ(h.healed, c.healed) << c.what;
    EXPECT_EQ(h.damaged, c.damaged) << c.what;
    EXPECT_EQ(h.hpChanged, c.changed) << c.what;
    // Every found side-A record reports, a fallen one too.
    EXPECT_EQ(f.hpReported, c.id == kMateId ? 1 : 0) << c.what;
  }
}

TEST_F(HitPointWorld, AnNpcThatReachesZeroFallsAfterItsStructureAndLowHpSteps) {
  TVH_Fight& f = Battle(2);
  Human& npc = f.sideB[kNpcSlot];
  npc.characterId = 60393;  // a kind that retreats at low health
  npc.curHp = 50;
  EXPECT_FALSE(Receive(216, Report({Record(kNpcId, 0)})));
  EXPECT_EQ(npc.fallen, 1);
  EXPECT_EQ(npc.curHp, 0);
  EXPECT_EQ(npc.hpLoss, 50);
  EXPECT_EQ(npc.targetIndex, -1);
  // The low-health step ran before the fall: the retreat mode and its
  // block (passive, seeking no targets).
  EXPECT_EQ(npc.aiMode, 7);
  EXPECT_EQ(npc.aiParams[5], 1);
  EXPECT_EQ(npc.aiParams[8], 0);
  EXPECT_EQ(f.endJudgeDue, 1);
  EXPECT_EQ(f.hpReported, 0);  // side B does not report
}

TEST_F(HitPointWorld, ASummonedNpcsObjectFollowsItsHitPointsAndFallsWithIt) {
  TVH_Fight& f = Battle(5);
  Human& npc = f.sideB[kNpcSlot];
  npc.characterId = 44010;  // a summoned fighter, linked to object 3
  npc.ownerSlot = 3;
  TBattleObject& o = f.objects[3];
  o.inUse = 1;
  o.kind = 44005;
  o.durability = 35;
  o.anchorRow = o.anchorCol = 20;
  o.footRows = o.footCols = 1;
  f.objectCount = 4;
  f.TerrainAt(20, 20)->obstacle = 30;
  EXPECT_FALSE(Receive(216, Report({Record(kNpcId, 200)})));
  EXPECT_EQ(o.durability, 200 / (400 / 35));
  EXPECT_EQ(o.state, 0);
  EXPECT_FALSE(Receive(216, Report({Record(kNpcId, 0)})));
  EXPECT_EQ(npc.fallen, 1);
  EXPECT_EQ(o.durability, 0);
  EXPECT_EQ(o.state, 2);
  EXPECT_EQ(f.TerrainAt(20, 20)->obstacle, 1);
  EXPECT_EQ(f.objectsChanged, 1);
}

TEST_F(HitPointWorld, APlayerThatReachesZeroFallsOutsideWarKinds26And31) {
  TVH_Fight& f = Battle(2);
  Human& mate = f.sideA[1];
  Receive(216, Report({Record(kMateId, 0)}));
  EXPECT_EQ(mate.fallen, 1);
  EXPECT_EQ(mate.curHp, 0);
  EXPECT_EQ(mate.hpLoss, 200);
}

TEST_F(HitPointWorld, WarKind26KeepsAPlayersHitPointsAndFreesTheFirstNpcAimingAtHim) {
  TVH_Fight& f = Battle(26);
  const int32_t mateIndex = 1;
  Human* npc2 = &f.combined[static_cast<size_t>(CombinedOfSideB(f, kNpcSlot))];
  Human* npc3 = &f.combined[static_cast<size_t>(CombinedOfSideB(f, 3))];
  Human* npc4 = &f.combined[static_cast<size_t>(CombinedOfSideB(f, 4))];
  ASSERT_EQ(npc2->fighterId, kNpcId);
  // The first aims past the list's bound, the second has fallen, the third
  // is the one freed; the fourth keeps its target.
  npc2->targetIndex = 400;
  npc3->targetIndex = mateIndex;
  npc3->fallen = 1;
  npc4->targetIndex = mateIndex;
  f.sideB[4].targetIndex = mateIndex;
  f.sideB[4].aiMode = 3;
  npc4->aiMode = 3;
  Human& mate = f.sideA[1];
  EXPECT_FALSE(Receive(216, Report({Record(kMateId, 0)})));
  EXPECT_EQ(mate.curHp, 200);
  EXPECT_EQ(mate.fallen, 0);
  EXPECT_EQ(mate.hpLoss, 0);
  EXPECT_EQ(mate.hpChanged, 1);
  EXPECT_EQ(npc2->targetIndex, 400);
  EXPECT_EQ(npc3->targetIndex, mateIndex);
  EXPECT_EQ(npc4->targetIndex, -1);
  EXPECT_EQ(npc4->aiMode, 0);
  // The side-B record lets go too, so the next rebuild keeps the release.
  EXPECT_EQ(f.sideB[4].targetIndex, -1);
  EXPECT_EQ(f.sideB[4].aiMode, 0);
  EXPECT_EQ(f.hpReported, 1);
}

TEST_F(HitPointWorld, WarKind26FreesOnlyOneNpcAndOnlyForAReportOfZero) {
  TVH_Fight& f = Battle(26);
  Human* npc3 = &f.combined[static_cast<size_t>(CombinedOfSideB(f, 3))];
  Human* npc4 = &f.combined[static_cast<size_t>(CombinedOfSideB(f, 4))];
  npc3->targetIndex = npc4->targetIndex = 1;
  Receive(216, Report({Record(kMateId, 150)}));
  EXPECT_EQ(npc3->targetIndex, 1);
  EXPECT_EQ(f.sideA[1].curHp, 150);
  Receive(216, Report({Record(kMateId, 0)}));
  EXPECT_EQ(npc3->targetIndex, -1);
  EXPECT_EQ(npc4->targetIndex, 1);
  EXPECT_EQ(f.sideA[1].curHp, 150);
}

TEST_F(HitPointWorld, WarKind31StopsTheMessageAtAPlayersReportOfZero) {
  TVH_Fight& f = Battle(31);
  Role->Money = 5000;
  f.sideA[0].moneyMark = 4200;
  EXPECT_FALSE(Receive(216, Report({Record(kThirdId, 150), Record(kMateId, 0), Record(kNpcId, 10)})));
  EXPECT_EQ(f.sideA[2].curHp, 150);  // before the stop
  EXPECT_EQ(f.sideA[1].curHp, 200);
  EXPECT_EQ(f.sideA[1].fallen, 0);
  EXPECT_EQ(f.sideB[kNpcSlot].curHp, 400);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(f.sideA[0].moneyMark, 4200u);
  EXPECT_EQ(f.endJudgeDue, 0);
}

TEST_F(HitPointWorld, TheEffectOfCode20LastsTwoReportsOnEitherSide) {
  for (const int32_t id : {kMateId, kNpcId}) {
    TVH_Fight& f = Battle(2);
    Human& h = id == kMateId ? f.sideA[1] : f.sideB[kNpcSlot];
    h.effectCode = 20;
    h.effectToggle = 0;
    f.BuildCombinedList();
    Human& copy = f.combined[static_cast<size_t>(f.FindInCombinedList(id))];
    Receive(216, Report({Record(id, 150)}));
    EXPECT_EQ(h.effectCode, 20) << id;
    EXPECT_EQ(h.effectToggle, 1) << id;
    EXPECT_EQ(copy.effectCode, 20) << id;
    Receive(216, Report({Record(id, 140)}));
    EXPECT_EQ(h.effectCode, 0) << id;
    EXPECT_EQ(h.effectToggle, 0) << id;
    EXPECT_EQ(copy.effectCode, 0) << id;
  }
}

TEST_F(HitPointWorld, AnotherEffectCodeIsLeftAlone) {
  TVH_Fight& f = Battle(2);
  f.sideA[1].effectCode = 19;
  f.sideA[1].effectToggle = 0;
  Receive(216, Report({Record(kMateId, 150)}));
  Receive(216, Report({Record(kMateId, 140)}));
  EXPECT_EQ(f.sideA[1].effectCode, 19);
  EXPECT_EQ(f.sideA[1].effectToggle, 0);
}

TEST_F(HitPointWorld, TheOwnFightersReportReachesTheRoleOutsideWarKinds11_13And15) {
  struct Case {
    uint8_t warKind;
    int32_t ownHp, report;
    int32_t wantRole, wantFighter;
  } cases[] = {
      {2, 500, 320, 320, 320}, {11, 500, 320, 500, 320}, {13, 500, 320, 500, 320},
      {15, 500, 320, 500, 320}, {2, 0, 320, 320, 0},  // a fallen own fighter still tells the role
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    f.sideA[0].curHp = c.ownHp;
    f.sideA[0].fallen = c.ownHp <= 0;
    Receive(216, Report({Record(kOwnId, c.report)}));
    EXPECT_EQ(Role->Qi, c.wantRole) << int(c.warKind) << " " << c.ownHp;
    EXPECT_EQ(f.sideA[0].curHp, c.wantFighter) << int(c.warKind) << " " << c.ownHp;
  }
}

TEST_F(HitPointWorld, TheMoneyNoticeTellsTheGainSinceTheLastNotice) {
  struct Case {
    const char* what;
    uint32_t money, mark;
    uint8_t fallen;
    std::vector<std::string> notices;
    uint32_t wantMark;
  } cases[] = {
      {"a gain", 5000, 4200, 0, {"得到金钱800两"}, 5000},
      {"a gain past 2^31", 4000000000u, 1000, 0, {"得到金钱3999999000两"}, 4000000000u},
      {"no mark: the notice is off", 5000, 0, 0, {}, 0},
      {"a fallen own fighter", 5000, 4200, 1, {}, 4200},
      {"no gain", 4200, 4200, 0, {}, 4200},
      {"a loss keeps the mark", 3000, 4200, 0, {}, 4200},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(2);
    testkit::ResetNoteLog(*NoteLog);
    Role->Money = c.money;
    f.sideA[0].moneyMark = c.mark;
    f.sideA[0].fallen = c.fallen;
    EXPECT_FALSE(Receive(216, Report({})));
    EXPECT_EQ(Notices(), c.notices) << c.what;
    EXPECT_EQ(f.sideA[0].moneyMark, c.wantMark) << c.what;
    EXPECT_EQ(f.endJudgeDue, 1) << c.what;
  }
}

TEST_F(HitPointWorld, TheLeadingByteAloneAppliesNothingButRunsTheClosingSteps) {
  TVH_Fight& f = Battle(2);
  Role->Money = 5000;
  f.sideA[0].moneyMark = 4200;
  for (Human& h : f.sideA) h.hpChanged = 0;
  EXPECT_FALSE(Receive(216, std::string(1, '\x00')));
  EXPECT_EQ(Notices(), std::vector<std::string>{"得到金钱800两"});
  EXPECT_EQ(f.sideA[0].moneyMark, 5000u);
  EXPECT_EQ(f.endJudgeDue, 1);
  EXPECT_EQ(f.hpReported, 0);
  EXPECT_EQ(f.sideA[1].hpChanged, 0);
}

TEST_F(HitPointWorld, TheEndJudgementIsAskedForOutsideTheWarKindsAndMapsThatJudgeByThemselves) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    uint8_t due;
  } cases[] = {{2, 0, 1},    {26, 0, 1},    {5, 0, 0},    {11, 0, 0},   {13, 0, 0},
               {15, 0, 0},   {12, 9601, 0}, {12, 9603, 0}, {12, 9600, 1}, {12, 9604, 1}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    Receive(216, Report({Record(kMateId, 150)}));
    EXPECT_EQ(f.endJudgeDue, c.due) << int(c.warKind) << " " << c.map;
  }
}

TEST_F(HitPointWorld, RecordsNamingNobodyAreSkippedAndTheRestApplied) {
  TVH_Fight& f = Battle(2);
  const int32_t freeSlotNpc = 100000000 + 9 * 100000 + kNpcKind;
  const int32_t otherKindInSlot2 = 100000000 + kNpcSlot * 100000 + 1;
  EXPECT_FALSE(Receive(216, Report({Record(4711, 1), Record(freeSlotNpc, 1), Record(otherKindInSlot2, 1),
                                    Record(0, 1), Record(-3, 1), Record(kMateId, 150)})));
  EXPECT_EQ(f.sideB[kNpcSlot].curHp, 400);
  EXPECT_EQ(f.sideB[kNpcSlot].hpChanged, 0);
  EXPECT_EQ(f.sideA[1].curHp, 150);
}

TEST_F(HitPointWorld, TrailingBytesShorterThanARecordAreIgnored) {
  TVH_Fight& f = Battle(2);
  EXPECT_FALSE(Receive(216, Report({Record(kMateId, 150), std::string("\x01\x02\x03\x04\x05", 5)})));
  EXPECT_EQ(f.sideA[1].curHp, 150);
}

TEST_F(HitPointWorld, AnEmptyMessageChangesNothing) {
  TVH_Fight& f = Battle(2);
  Role->Money = 5000;
  f.sideA[0].moneyMark = 4200;
  EXPECT_TRUE(Receive(216, std::string()));
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(f.sideA[0].moneyMark, 4200u);
  EXPECT_EQ(f.endJudgeDue, 0);
}

TEST_F(HitPointWorld, ASideBSlotPast249EndsTheMessageWithoutTheClosingSteps) {
  TVH_Fight& f = Battle(2);
  Role->Money = 5000;
  f.sideA[0].moneyMark = 4200;
  const int32_t slot300 = 100000000 + 300 * 100000 + kNpcKind;
  EXPECT_TRUE(Receive(216, Report({Record(kMateId, 150), Record(slot300, 1), Record(kNpcId, 10)})));
  EXPECT_EQ(f.sideA[1].curHp, 150);  // applied before the bad record
  EXPECT_EQ(f.sideB[kNpcSlot].curHp, 400);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(f.sideA[0].moneyMark, 4200u);
  EXPECT_EQ(f.endJudgeDue, 0);
}

TEST_F(HitPointWorld, ExtremeValuesGiveASaturatedLoss) {
  TVH_Fight& f = Battle(2);
  f.sideB[kNpcSlot].curHp = 2147483647;
  f.sideA[1].effectFlag[0] = 1;
  f.sideA[1].effectValue[0] = -2147483647 - 1;
  Receive(216, Report({Record(kNpcId, -2147483647 - 1), Record(kMateId, -2147483647 - 1)}));
  EXPECT_EQ(f.sideB[kNpcSlot].hpLoss, 2147483647);
  EXPECT_EQ(f.sideA[1].hpLoss, 2147483647);
  EXPECT_EQ(f.sideB[kNpcSlot].fallen, 1);
}

TEST(HitPointNotice, TheMoneyNoticeIsTheGainInDecimalBetweenTheTwoTexts) {
  EXPECT_EQ(MoneyGainNotice(800), "得到金钱800两");
  EXPECT_EQ(MoneyGainNotice(4294967295u), "得到金钱4294967295两");
}

}  // namespace hit_point_test
