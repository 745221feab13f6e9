// Fighter effects and the war-god battle (contest and event sub-codes 118,
// 119, 131, 132, 189-191, 196, 197 and 207): auras, the boss display states
// and hate tables, the battle mode, the two sides' marked cells, state
// texts, the clearing of the state values and the war-god battle's team,
// trap cells, effect notices and marked player.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/model/BattleAI.h"
#include "battle/model/FighterAIParams.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "session/TCommandPanelState.h"
#include "shell/MessageTable.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace special_battle_effect_test {

using command_test::kOwnId;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kLee = 7001, kWang = 7002;

std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string Sub(uint8_t sub, const std::string& rest = {}) { return B(sub) + rest; }

class EventBattleEffects : public command_test::CommandWorld {
 protected:
  ~EventBattleEffects() override {
    SetProgramRandomHook(nullptr);
    FreeGlobal(&VH_Fight);
    FreeGlobal(&VH);
  }
  void Battle(uint8_t warKind = 28) {
    if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = warKind;
  }
  static void Send(const std::string& payload) { OnContestEvent(payload); }
  // Side 1: the own fighter, lee twice (slots 1 and 2) and wang.
  void Fighters() {
    const int32_t ids[] = {kOwnId, kLee, kLee, kWang};
    VH_Fight->countA = 4;
    for (size_t i = 0; i < 4; ++i) {
      Human& h = VH_Fight->sideA[i];
      h.inUse = 1;
      h.fighterId = h.characterId = ids[i];
      h.drawX = static_cast<int32_t>(100 * i);
      h.drawY = 50;
    }
  }
  static Human& A(size_t slot) { return VH_Fight->sideA[slot]; }
  static std::string Hate(int32_t id, int32_t boss, int32_t points) { return Le32(id) + Le32(boss) + Le32(points); }
  static const TVH_Fight::THateEntry& HateEntry(size_t boss, size_t entry) {
    return VH_Fight->hateTables[boss][entry];
  }
};

TEST_F(EventBattleEffects, AurasMarkEveryRecordOfTheirFighter) {
  Battle();
  Fighters();
  Send(Sub(118, Le32(kLee) + B(1)));
  EXPECT_EQ(A(1).effect4Kind, 6);
  EXPECT_EQ(A(2).effect4Kind, 6) << "every record of the fighter";
  EXPECT_EQ(A(2).effect4Cycle, 1);
  Send(Sub(118, Le32(kLee) + B(3)));
  EXPECT_EQ(A(1).effect4Kind, 6);
  Send(Sub(118, Le32(kLee) + B(2)));
  EXPECT_EQ(A(1).effect4Kind, 0);
  EXPECT_EQ(A(1).effect4Cycle, 0);

  Send(Sub(119, Le32(kLee) + Le32(kWang) + B(3)));
  EXPECT_EQ(A(1).effect4Kind, 3);
  EXPECT_EQ(A(3).effect4Kind, 0) << "kind 3 marks only the first fighter";
  Send(Sub(119, Le32(kLee) + Le32(kWang) + B(5)));
  EXPECT_EQ(A(3).effect4Kind, 5);
  EXPECT_EQ(A(3).effect4Cycle, 1);
  EXPECT_EQ(A(1).effect4Kind, 3);
  for (uint8_t kind : {0, 6, 8, 255}) {
    SCOPED_TRACE(kind);
    Send(Sub(119, Le32(kLee) + Le32(kWang) + B(kind)));
    EXPECT_EQ(A(1).effect4Kind, 3);
    EXPECT_EQ(A(3).effect4Kind, 5);
  }
  A(3).inUse = 0;
  Send(Sub(119, Le32(kLee) + Le32(kWang) + B(7)));
  EXPECT_EQ(A(3).effect4Kind, 5) << "a record not in use";
}

TEST_F(EventBattleEffects, HatePointsAddUpPerFighterAndNameTheLeader) {
  Send(Sub(132, Hate(kLee, 60721, 5)));  // no battle
  Battle();
  Send(Sub(132, Hate(kLee, 60721, 5)));
  Send(Sub(132, Hate(kLee, 60721, 2)));
  EXPECT_EQ(HateEntry(1, 0).fighterId, kLee);
  EXPECT_EQ(HateEntry(1, 0).points, 7);
  Send(Sub(132, Hate(kWang, 60721, 3)));
  EXPECT_EQ(HateEntry(1, 1).fighterId, kWang);
  EXPECT_EQ(HateEntry(1, 1).points, 3);
  EXPECT_EQ(HateEntry(1, 0).spare, kLee);
  Send(Sub(132, Hate(kOwnId, 60721, 4)));
  EXPECT_EQ(HateEntry(1, 0).spare, kOwnId) << "points 7, 3, 4: the third rises above the second";
  Send(Sub(132, Hate(kLee, 60724, 9)));
  Send(Sub(132, Hate(0, 60721, 9)));
  EXPECT_EQ(HateEntry(1, 3).fighterId, 0);
  EXPECT_EQ(HateEntry(1, 3).points, 0);
  for (int32_t id = 1; id <= 6; ++id) Send(Sub(132, Hate(id, 60720, 1)));
  Send(Sub(132, Hate(kLee, 60720, INT32_MAX)));
  Send(Sub(132, Hate(kLee, 60720, INT32_MAX)));
  EXPECT_EQ(HateEntry(0, 6).points, INT32_MAX) << "a total never wraps";
  Send(Sub(132, Hate(kWang, 60720, 100)));
  for (size_t e = 0; e < 7; ++e) EXPECT_NE(HateEntry(0, e).fighterId, kWang) << "a full table takes nobody";
  EXPECT_EQ(HateEntry(0, 0).spare, kLee);
}

// On battle map 1713200 a boss weighs the leader of its hate table: it
// strikes the enemy beside it only while that leader is within its reach.
TEST_F(EventBattleEffects, TheHatePointsLeaderDecidesWhetherTheBossOfMap1713200StrikesOrWalks) {
  SetProgramRandomHook([](int32_t) { return 0; });
  Battle(14);
  TVH_Fight& f = *VH_Fight;
  f.battleMapId = 1713200;
  f.isThinker = 1;
  f.areaSizeMinus1 = 40;
  for (int32_t r = 0; r <= 40; ++r)
    for (int32_t c = 0; c <= 40; ++c) f.TerrainAt(r, c)->inPlay = 1;
  auto place = [](Human& h, int32_t id, uint8_t camp, uint8_t col) {
    h.inUse = h.arrived = 1;
    h.fighterId = id;
    h.characterId = id > 100000000 ? id % 100000 : id;
    h.camp = camp;
    h.curHp = h.maxHp = 100;
    h.cellY = 10;
    h.cellX = col;
  };
  f.countA = 2;
  place(A(0), kLee, 1, 11);   // beside the boss
  place(A(1), kWang, 1, 30);  // far off
  f.countB = 1;
  Human& boss = f.sideB[0];
  place(boss, 100000000 + 60720, 2, 10);
  boss.targetIndex = boss.ownerSlot = -1;
  boss.aiParams.fill(0);
  boss.aiParams[fighter_ai::kSightRange] = boss.aiParams[fighter_ai::kChaseRange] = 30;
  boss.aiParams[fighter_ai::kEngageRange] = 2;
  boss.aiParams[fighter_ai::kSeeksTargets] = 1;
  f.aiBlocks[0] = boss.aiParams;
  auto think = [&] {
    boss.actionState = 0;
    boss.actionGauge = 35;
    f.BuildCombinedList();
    AIThinkStep(0);
    return boss.actionState >= 2 && boss.actionState <= 6;
  };
  // As the dispatcher's table routes the message.
  auto hate = [](int32_t id, int32_t points) {
    const std::string payload = Sub(132, Hate(id, 60720, points));
    const TMessageRoute route = ReceivedMessageTable().Find(169, payload);
    ASSERT_EQ(route.kind, TMessageRoute::Kind::Routine);
    route.routine(payload);
  };
  hate(kLee, 5);
  EXPECT_TRUE(think()) << "the leader stands beside it";
  hate(kWang, 9);
  ASSERT_EQ(HateEntry(0, 0).spare, kWang);
  EXPECT_FALSE(think()) << "the leader is out of reach: it walks";
  hate(kLee, 9);
  EXPECT_TRUE(think()) << "the leader is the near one again";
}

TEST_F(EventBattleEffects, TheBattleModeNeedsNoBattle) {
  Send(Sub(189, B(2)));
  EXPECT_EQ(CommandPanelState->BattleMode, 2);
  Battle();
  Send(Sub(189, B(1)));
  EXPECT_EQ(CommandPanelState->BattleMode, 1);
}

TEST_F(EventBattleEffects, StateTextsFloatOverTheCharactersRecords) {
  Battle();
  Fighters();
  Send(Sub(191, Le32(kLee) + B(2)));
  EXPECT_EQ(A(2).label4Text, "超狂暴");
  EXPECT_EQ(A(2).label4Frame, 1);
  EXPECT_EQ(A(2).label4X, 320);
  EXPECT_EQ(A(2).label4Y, 80);
  EXPECT_EQ(A(1).label4Text, "超狂暴");
  Send(Sub(191, Le32(kWang) + B(8)));
  EXPECT_EQ(A(3).label4Text, "恢复");
  EXPECT_THROW(Send(Sub(191, Le32(kOwnId) + B(9))), TProtocolError);
  EXPECT_EQ(A(0).label4Frame, 0);
  EXPECT_TRUE(A(0).label4Text.empty());
  A(0).fighterId = 100000001;
  Send(Sub(191, Le32(100000001) + B(1)));
  EXPECT_TRUE(A(0).label4Text.empty()) << "an NPC's id";
}

TEST_F(EventBattleEffects, TheWarGodTeamListsKnownPlayersAndMarksEveryMember) {
  CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
  AddMan(kLee, 300, 300, "lee");
  AddMan(kWang, 310, 300, "wang");
  Battle(27);
  Fighters();
  Send(Sub(207, B(1) + Le32(kLee) + Le16(5)));
  EXPECT_EQ(StageCtrl->WarGodTeam[0].PlayerId, 0) << "only in war kind 28";
  EXPECT_EQ(A(1).warGodTeam, 0);
  FreeGlobal(&VH_Fight);
  Battle();
  Fighters();
  StageCtrl->WarGodTeam[2] = {99, "old", 1};
  Send(Sub(207, B(1) + Le32(kLee) + Le16(5) + Le32(4444) + Le16(6) + Le32(kWang) + Le16(7)));
  EXPECT_EQ(StageCtrl->WarGodTeam[0].PlayerId, kLee);
  EXPECT_EQ(StageCtrl->WarGodTeam[0].Name, "lee");
  EXPECT_EQ(StageCtrl->WarGodTeam[0].Value, 5);
  EXPECT_EQ(StageCtrl->WarGodTeam[1].PlayerId, 0) << "an unknown player leaves its entry empty";
  EXPECT_EQ(StageCtrl->WarGodTeam[2].PlayerId, kWang);
  EXPECT_EQ(StageCtrl->WarGodTeam[2].Value, 7);
  EXPECT_EQ(A(1).warGodTeam, 1);
  EXPECT_EQ(A(2).warGodTeam, 0) << "only the first record of a fighter";
  EXPECT_EQ(A(3).warGodTeam, 1);

  Send(Sub(207, B(2) + Le16(9)));
  EXPECT_EQ(StageCtrl->WarGodTeam[3].PlayerId, kOwnId);
  EXPECT_EQ(StageCtrl->WarGodTeam[3].Value, 9);

  A(3).warGodTeam = 0;
  const std::string unknown = Le32(1) + Le16(0);
  EXPECT_THROW(Send(Sub(207, B(1) + unknown + unknown + unknown + unknown + Le32(kLee) + Le16(1) + Le32(kWang) +
                         Le16(2))),
               TProtocolError);
  EXPECT_EQ(StageCtrl->WarGodTeam[0].PlayerId, 0) << "the entries were cleared before";
  EXPECT_EQ(A(3).warGodTeam, 0) << "the records after the fifth are not read";
}

TEST_F(EventBattleEffects, BossDisplayStatesOnlyForTheFourBosses) {
  Send(Sub(131, Le32(60721) + B(3)));  // no battle
  Battle();
  Send(Sub(131, Le32(60721) + B(3)));
  EXPECT_EQ(VH_Fight->kindState[1], 3);
  EXPECT_THROW(Send(Sub(131, Le32(60724) + B(2))), TProtocolError);
  EXPECT_EQ(VH_Fight->kindState, (std::array<uint8_t, 4>{0, 3, 0, 0}));
}

TEST_F(EventBattleEffects, SideCellsReplaceTheSidesEightCells) {
  Battle();
  std::string cells;
  for (uint8_t n = 1; n <= 8; ++n) cells += B(n) + B(static_cast<uint8_t>(n + 10));
  Send(Sub(190, B(1) + cells));
  EXPECT_EQ(VH_Fight->war26CellsB[7].row, 8);
  EXPECT_EQ(VH_Fight->war26CellsB[7].col, 18);
  EXPECT_EQ(VH_Fight->war26CellsA[0].row, 0);
  Send(Sub(190, B(2) + cells));  // another side: nothing
  EXPECT_EQ(VH_Fight->war26CellsA[0].row, 0);
}

TEST_F(EventBattleEffects, StateValuesAreClearedByKindOfFighter) {
  Battle();
  Human& player = VH_Fight->sideA[0];
  Human& npc = VH_Fight->sideB[0];
  Human& listedNpc = VH_Fight->combined[1];
  player.inUse = npc.inUse = listedNpc.inUse = 1;
  player.fighterId = 5000;
  npc.fighterId = listedNpc.fighterId = 100000001;
  player.status.fill(1);
  npc.status.fill(1);
  listedNpc.status.fill(1);
  Role->Conditions.fill(2);
  Send(Sub(196));
  EXPECT_EQ(player.status[27], 0);
  EXPECT_EQ(npc.status[27], 1);
  EXPECT_EQ(Role->Conditions[5], 0);
  Send(Sub(197));
  EXPECT_EQ(npc.status[0], 0);
  EXPECT_EQ(listedNpc.status[0], 0);
}

TEST_F(EventBattleEffects, TheWarGodBattleNeedsWarKind28ButForTheMarkedPlayer) {
  Battle(14);
  Send(Sub(207, B(4) + B(5)));
  Send(Sub(207, B(3) + B(0) + B(1) + B(2)));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(VH_Fight->CellMarkCount(2), 0);
  EXPECT_EQ(VH->BuffStarts[1], 0u);
  FreeGlobal(&VH_Fight);
  Battle();
  Wait(100);
  Send(Sub(207, B(4) + B(5)));
  Send(Sub(207, B(4) + B(9)));
  Send(Sub(207, B(4) + B(20)));
  Send(Sub(207, B(5) + B(14)));
  Send(Sub(207, B(5) + B(19)));
  const auto notices = TakeNotices();
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[0], "效果:无敌");
  EXPECT_EQ(notices[1], "效果:恢复");
  EXPECT_EQ(notices[2], "大战神施展定身术");
  EXPECT_NE(VH->BuffStarts[1], 0u);
  EXPECT_EQ(VH->BuffStarts[2], 0u);
  Send(Sub(207, B(3) + B(0) + B(1) + B(2) + B(0) + B(3) + B(4) + B(1) + B(1) + B(2)));
  ASSERT_EQ(VH_Fight->CellMarkCount(2), 1);
  EXPECT_EQ(VH_Fight->CellMarkAt(2, 0)->picture, 58987);
  EXPECT_EQ(VH_Fight->CellMarkAt(2, 0)->row, 3);
  Send(Sub(207, B(6)));
  EXPECT_EQ(VH_Fight->CellMarkCount(2), 0);
  Send(Sub(207, B(7) + Le32(77)));
  EXPECT_EQ(PlayerManager->WarGodId, 77);
  Send(Sub(207, B(7) + Le32(77)));
  EXPECT_EQ(PlayerManager->WarGodId, 77);
  FreeGlobal(&VH_Fight);
  Send(Sub(207, B(7) + Le32(78)));
  EXPECT_EQ(PlayerManager->WarGodId, 78);
}

}  // namespace special_battle_effect_test
