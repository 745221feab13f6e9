// The server's corrections of the fighters in special battles (contest and
// event sub-codes 27-32, 37, 38, 40-43, 45, 47 and 70): hit points of both
// sides, inner power, item timers, poison states, hero forms, kill tallies,
// effect animations, the skill-cost switches and the battle boost.
#include <gtest/gtest.h>

#include "scene/BattleRosters.h"

#include <string>

#include "battle/model/BattleClocks.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "handlers/contests/EventBattleFighterMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/battle/UltimateSkillCosts.h"

namespace special_battle_fighter_test {

using command_test::kOwnId;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kOther = 7001;

std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string Sub(uint8_t sub, const std::string& rest = {}) { return B(sub) + rest; }
std::string Id(int32_t id) { return Le32(static_cast<uint32_t>(id)); }

class EventBattleFighter : public command_test::CommandWorld {
 protected:
  EventBattleFighter() {
    BattleRosters().Clear();
    AddMan(kOther, 300, 300, "lee");
  }
  ~EventBattleFighter() override {
    BattleRosters().Clear();
    FreeGlobal(&VH_Fight);
    FreeGlobal(&VH);
    FreeGlobal(&SceneCtrl);
  }

  void Battle(uint8_t warKind = 1) {
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = warKind;
    VH_Fight->countA = 2;
    VH_Fight->countB = 5;
    Human& own = VH_Fight->sideA[0];
    own.inUse = 1;
    own.fighterId = own.characterId = kOwnId;
    own.name = "own";
    own.curHp = own.maxHp = 100;
    Human& other = VH_Fight->sideA[1];
    other.inUse = 1;
    other.fighterId = other.characterId = kOther;
    other.name = "lee";
    other.curHp = other.maxHp = 100;
  }
  static void Send(const std::string& payload) { OnContestEvent(payload); }
  static Human& A(size_t slot) { return VH_Fight->sideA[slot]; }
};

TEST_F(EventBattleFighter, SideOneHitPointsOfAFallenFighterOnlyTakeTheValue) {
  Battle();
  A(1).curHp = 0;
  VH_Fight->combined[7].characterId = kOther;
  Send(Sub(30, Id(kOther) + Le16(60)));
  EXPECT_EQ(A(1).curHp, 60);
  EXPECT_EQ(A(1).damaged, 0);
  EXPECT_EQ(A(1).healed, 0);
  EXPECT_EQ(A(1).hpChanged, 0);
  EXPECT_EQ(A(1).fallen, 0);
  EXPECT_EQ(VH_Fight->hpRefresh, 1);
  EXPECT_EQ(VH_Fight->combined[7].curHp, 60);
}

TEST_F(EventBattleFighter, SideOneHitPointsOfAStandingFighterKeepTheChange) {
  Battle();
  Send(Sub(30, Id(kOther) + Le16(40) + Id(kOwnId) + Le16(150) + Id(9999) + Le16(1)));
  EXPECT_EQ(A(1).curHp, 40);
  EXPECT_EQ(A(1).damaged, 1);
  EXPECT_EQ(A(1).hpLoss, 60);
  EXPECT_EQ(A(1).hpChanged, 1);
  EXPECT_EQ(A(0).curHp, 150);
  EXPECT_EQ(A(0).healed, 1);
  EXPECT_EQ(A(0).maxHp, 150);
  EXPECT_EQ(A(0).hpLoss, -50);
}

TEST_F(EventBattleFighter, AStructureTakesItsMaximumAndThinksAnew) {
  Battle();
  Human& npc = VH_Fight->sideB[3];
  npc.inUse = 1;
  npc.characterId = 58058;
  npc.fighterId = 100358058;
  npc.curHp = npc.maxHp = 500000;
  Send(Sub(42, Id(100358058) + Le32(450000)));
  EXPECT_EQ(npc.maxHp, 600000);
  EXPECT_EQ(npc.aiReady, 1);
  EXPECT_EQ(npc.curHp, 450000);
  EXPECT_EQ(npc.damaged, 1);
  EXPECT_EQ(npc.hpLoss, 50000);
  // A slot outside side 2 skips only its record.
  Send(Sub(42, Id(125058058) + Le32(1) + Id(kOther) + Le32(33)));
  EXPECT_EQ(A(1).curHp, 33);
  // Another kind in the slot: nothing.
  Send(Sub(42, Id(100358059) + Le32(1)));
  EXPECT_EQ(npc.curHp, 450000);
}

TEST_F(EventBattleFighter, StructureMaximaByKind) {
  struct Case {
    int32_t kind, maximum;
  } cases[] = {{58059, 600000}, {58066, 350000}, {58067, 300000}, {58072, 300000}, {58068, 320000}, {58071, 320000},
               {58088, 15000},  {58097, 15000},  {58128, 90000},  {58129, 90000},  {58130, 70000},  {58131, 50000},
               {58135, 50000},  {58136, 0},      {58087, 0}};
  for (const Case& c : cases) EXPECT_EQ(special_battle::StructureMaximum(c.kind), c.maximum) << c.kind;
}

TEST_F(EventBattleFighter, InnerPowerIsCappedOnlyBy29) {
  Battle();
  Send(Sub(29, Le16(1500)));
  EXPECT_EQ(A(0).energy, 1000);
  Send(Sub(41, Le16(1500)));
  EXPECT_EQ(A(0).energy, 1500);
}

TEST_F(EventBattleFighter, ItemTimersNameTheUserAnd40WidensTheShoesRange) {
  Battle(13);
  A(0).moveRange = 3;
  Send(Sub(28, Id(kOther) + B(3)));
  ASSERT_TRUE(VH_Fight->pillTimers[2]);
  EXPECT_EQ(VH_Fight->pillTimers[2]->label, "lee");
  EXPECT_EQ(A(0).moveRange, 3);
  Send(Sub(40, Id(kOther) + B(3)));
  EXPECT_EQ(VH_Fight->pillTimers[2]->label, "lee");
  EXPECT_EQ(A(0).moveRange, 7);
  // Unknown characters and other items: nothing.
  Send(Sub(40, Id(9999) + B(1)) );
  EXPECT_FALSE(VH_Fight->pillTimers[0]);
  Send(Sub(40, Id(kOther) + B(4)));
  EXPECT_EQ(A(0).moveRange, 7);
  // Past 255 the message is dropped.
  A(0).moveRange = 253;
  EXPECT_THROW(Send(Sub(40, Id(kOther) + B(3))), TProtocolError);
  EXPECT_EQ(A(0).moveRange, 253);
}

TEST_F(EventBattleFighter, PoisonStatesSetTheMarksTheCountDownAndTheNotice) {
  Battle();
  Send(Sub(31, Id(kOther) + B(30)));
  EXPECT_EQ(A(1).poisonMark1, 0);
  EXPECT_FALSE(VH_Fight->pillTimers[3]);
  EXPECT_TRUE(TakeNotices().empty());
  Send(Sub(31, Id(kOther) + B(29)));
  EXPECT_EQ(A(1).poisonMark1, 200);
  EXPECT_EQ(A(1).poisonMark2, 200);
  ASSERT_TRUE(VH_Fight->pillTimers[3]);
  EXPECT_EQ(VH_Fight->pillTimers[3]->label, "3");
  auto notices = TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].rfind("lee中了", 0), 0u);
  Send(Sub(31, Id(kOther) + B(0)));
  EXPECT_EQ(A(1).poisonMark1, 0);
  EXPECT_FALSE(VH_Fight->pillTimers[3]);
  notices = TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "lee中毒状态已解除");
  Send(Sub(43, Id(kOther) + B(20)));
  EXPECT_EQ(VH_Fight->pillTimers[3]->label, "4");
  Send(Sub(43, Id(kOther) + B(28)));
  EXPECT_EQ(VH_Fight->pillTimers[3]->label, "4");
}

TEST_F(EventBattleFighter, ALongNameIsCutOnAWholeCharacter) {
  Battle();
  A(1).name = std::string(33, 'a');
  Send(Sub(31, Id(kOther) + B(0)));
  const auto notices = TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], std::string(33, 'a'));
}

TEST_F(EventBattleFighter, HeroFormsFillTheTableAndTheKillTally) {
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  Battle(13);
  Role->WarKind13Kills = 9;
  VH_Fight->combined[1].fighterId = kOther;
  Send(Sub(37, Id(kOther) + B(41) + B(1) + B(2) + Id(kOwnId) + B(42) + B(0) + B(0)));
  EXPECT_EQ(BattleRosters().Event[0].Id, kOther);
  EXPECT_EQ(BattleRosters().Event[0].ClassIndex, 22);
  EXPECT_EQ(BattleRosters().Event[0].Value, 2);
  EXPECT_EQ(BattleRosters().Event[1].ClassIndex, 23);
  EXPECT_EQ(VH_Fight->combined[1].killTally, 9);
  Send(Sub(37, Id(kOther) + B(5) + B(0) + B(0)));
  EXPECT_EQ(BattleRosters().Event[0].ClassIndex, 5);
  EXPECT_EQ(BattleRosters().Event[2].Id, 0);
  // 38 needs no battle, only the own character in the table.
  FreeGlobal(&VH_Fight);
  Send(Sub(38, Le16(12)));
  EXPECT_EQ(Role->WarKind13Kills, 12);
  BattleRosters().Event[1].Id = 1;
  Send(Sub(38, Le16(13)));
  EXPECT_EQ(Role->WarKind13Kills, 12);
}

TEST_F(EventBattleFighter, AFullHeroFormTableStaysUnchanged) {
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  for (size_t i = 0; i < TBattleRosters::kEventEntries; ++i) BattleRosters().Event[i].Id = static_cast<int32_t>(i + 1);
  Send(Sub(37, Id(kOther) + B(5) + B(0) + B(0)));
  for (const auto& e : BattleRosters().Event) EXPECT_NE(e.Id, kOther);
}

TEST_F(EventBattleFighter, CarriersScoresAndEffectAnimations) {
  CreateGlobal(StageLifetime(), VH, "VH");
  Send(Sub(32, Le32(5) + Le32(6)));
  EXPECT_EQ(VH->campScore1, 0);  // no battle
  Battle();
  Send(Sub(27, Id(11) + B(1) + Id(12) + B(2) + Id(13) + B(3)));
  EXPECT_EQ(VH_Fight->carrierId1, 11);
  EXPECT_EQ(VH_Fight->carrierId2, 12);
  Send(Sub(32, Le32(5) + Le32(6)));
  EXPECT_EQ(VH->campScore1, 5);
  EXPECT_EQ(VH->campScore2, 6);
  A(1).effectB1Frame = 4;
  Send(Sub(45, Id(kOther) + B(1)));
  EXPECT_EQ(A(1).effectA, 1);
  EXPECT_EQ(A(1).effectAFrame, 21);
  Send(Sub(45, Id(kOther) + B(2)));
  EXPECT_EQ(A(1).effectB, 1);
  EXPECT_EQ(A(1).effectB1Frame, 0);
}

TEST_F(EventBattleFighter, SkillCostSwitchesNeedNoBattleAndCutTheUltimateArtsCost) {
  if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  Send(Sub(47, B(3)));
  EXPECT_EQ(Session->ReducedCostSecond, 1);
  EXPECT_EQ(Session->ReducedCostFirst, 0);
  EXPECT_TRUE(IsReducedCostMode());
  Send(Sub(47, B(4)));
  EXPECT_EQ(Session->ReducedCostSecond, 0);
  EXPECT_FALSE(IsReducedCostMode());
  Send(Sub(47, B(1)));
  EXPECT_EQ(Session->ReducedCostFirst, 1);
  Send(Sub(47, B(5)));
  EXPECT_EQ(Session->ReducedCostFirst, 1);
  EXPECT_TRUE(IsReducedCostMode());
  Send(Sub(47, B(2)));
  EXPECT_EQ(Session->ReducedCostFirst, 0);
  EXPECT_FALSE(IsReducedCostMode());
}

TEST_F(EventBattleFighter, TheBattleBoostSetsTheRecordAndTheMoveRange) {
  Send(Sub(70, B(5)));  // no battle: the record only
  EXPECT_EQ(Role->BattleTimedEffect.Kind, 5);
  Battle();
  Send(Sub(70, B(8)));
  EXPECT_EQ(Role->BattleTimedEffect.Kind, 8);
  EXPECT_EQ(A(0).moveRange, 7);
  Send(Sub(70, B(11)));
  EXPECT_EQ(VH_Fight->fx15Shown, 1);
  EXPECT_EQ(VH_Fight->fx15Kind, 2);
  EXPECT_EQ(A(0).moveRange, 4);
  A(0).moveRange = 9;
  Send(Sub(70, B(13)));
  EXPECT_EQ(Role->BattleTimedEffect.Kind, 0);
  EXPECT_EQ(Role->BattleTimedEffect.StartMs, 0u);
  EXPECT_EQ(A(0).moveRange, 4);
}

TEST_F(EventBattleFighter, WithoutABattleNothingOfTheBattleSideIsWritten) {
  for (uint8_t sub : {27, 28, 29, 30, 31, 32, 40, 41, 42, 43, 45}) {
    EXPECT_NO_THROW(Send(Sub(sub, Id(kOther) + Le32(3) + B(1)))) << int(sub);
  }
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(EventBattleFighter, TheBossActsForAKnownPlayersKindTwo) {
  Battle();
  VH_Fight->battleMapId = 6;
  Human& boss = VH_Fight->sideB[0];
  boss.actionState = 7;
  Send(Sub(75, Id(9999) + B(2)));  // not in the directory
  EXPECT_EQ(boss.actionState, 7);
  Send(Sub(75, Id(kOther) + B(1)));
  EXPECT_EQ(boss.actionState, 7);
  Send(Sub(75, Id(kOther) + B(2)));
  EXPECT_EQ(boss.actionState, 3);
  EXPECT_EQ(boss.moveCode, 424801);
  EXPECT_EQ(boss.actionLevel, 1);
  VH_Fight->battleMapId = 9;
  Send(Sub(75, Id(kOther) + B(2)));
  EXPECT_EQ(boss.moveCode, 424801);
}

}  // namespace special_battle_fighter_test
