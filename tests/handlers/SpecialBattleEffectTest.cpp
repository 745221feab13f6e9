// Fighter effects and the war-god battle (contest and event sub-codes 131,
// 190, 196, 197 and 207): the boss display states, the two sides' marked
// cells, the clearing of the state values and the war-god battle's trap
// cells, effect notices and marked player.
#include <gtest/gtest.h>

#include <string>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/ContestEventMessages.h"
#include "testkit/LittleEndian.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace special_battle_effect_test {

using testkit::Le32;

std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string Sub(uint8_t sub, const std::string& rest = {}) { return B(sub) + rest; }

class SpecialBattleEffects : public command_test::CommandWorld {
 protected:
  ~SpecialBattleEffects() override {
    FreeGlobal(&VH_Fight);
    FreeGlobal(&VH);
  }
  void Battle(uint8_t warKind = 28) {
    if (!VH) CreateGlobal(StageLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = warKind;
  }
  static void Send(const std::string& payload) { OnContestEvent(payload); }
};

TEST_F(SpecialBattleEffects, BossDisplayStatesOnlyForTheFourBosses) {
  Send(Sub(131, Le32(60721) + B(3)));  // no battle
  Battle();
  Send(Sub(131, Le32(60721) + B(3)));
  EXPECT_EQ(VH_Fight->kindState[1], 3);
  EXPECT_THROW(Send(Sub(131, Le32(60724) + B(2))), TProtocolError);
  EXPECT_EQ(VH_Fight->kindState, (std::array<uint8_t, 4>{0, 3, 0, 0}));
}

TEST_F(SpecialBattleEffects, SideCellsReplaceTheSidesEightCells) {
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

TEST_F(SpecialBattleEffects, StateValuesAreClearedByKindOfFighter) {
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

TEST_F(SpecialBattleEffects, TheWarGodBattleNeedsWarKind28ButForTheMarkedPlayer) {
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
