// Message 230: a fighter leaves the battle; for the local fighter it ends
// the battle for this client or turns the player into a watcher.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <string>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/ProtocolError.h"
#include "media/TsoundForm.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "support/CharacterWorld.h"

namespace fighter_leaving_test {

constexpr int32_t kMateId = 6000;
constexpr int32_t kNpcId = 100000000 + 2 * 100000 + 700;

class LeavingWorld : public session_test::BattleMessageWorld {
 protected:
  LeavingWorld() { AiServiceCalls().clear(); }
  ~LeavingWorld() override { AiServiceCalls().clear(); }
  // The own fighter (camp 1, on cell row 20 column 30) and a mate in side
  // A, an NPC in side-B slot 2; presence counted on their cells.
  TVH_Fight& Battle(uint8_t warKind) {
    VH->warKind = warKind;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    Place(f, f.sideA[0], character_test::kOwnId, 1, 20, 30);
    Place(f, f.sideA[1], kMateId, 1, 22, 30);
    Place(f, f.sideB[2], kNpcId, 2, 40, 40);
    f.sideB[2].characterId = 700;
    f.RecountFighters();
    f.CountCamps();
    return f;
  }
  static void Place(TVH_Fight& f, Human& h, int32_t id, uint8_t camp, uint8_t row, uint8_t col) {
    h.inUse = 1;
    h.fighterId = id;
    h.characterId = id;
    h.camp = camp;
    h.cellY = row;
    h.cellX = col;
    h.drawX = h.drawY = h.screenX = h.screenY = 77;
    f.TerrainAt(row, col)->inPlay = 1;
    f.AddCellPresence(1, row, col, camp, 0);
  }
};

TEST_F(LeavingWorld, AFourByte230ForTheLocalFighterReturnsToTheMapOnTheNextFrame) {
  TVH_Fight& f = Battle(2);
  HandleBattleMessage(230, Int32ToBytes(character_test::kOwnId));
  ASSERT_EQ(VH_Fight, &f);
  EXPECT_EQ(f.battleEnded, 1);
  EXPECT_EQ(f.sideA[0].inUse, 0);
  EXPECT_EQ(f.PresenceAt(20, 30, 1), 0);
  EXPECT_EQ(VH->ownFighter.fighterId, character_test::kOwnId);
  EXPECT_EQ(VH->ownFighter.cellY, 20);  // the copy is taken before the cell is cleared
  EXPECT_NE(f.AutomationFrame(), 0);    // the scene's battle frame then returns to the map
}

TEST_F(LeavingWorld, ASixByte230InWarKind2KeepsTheLocalFighterAsAWatcher) {
  TVH_Fight& f = Battle(2);
  f.endCode = 11;
  HandleBattleMessage(230, Int32ToBytes(character_test::kOwnId) + std::string(2, '\0'));
  ASSERT_EQ(VH_Fight, &f);
  const Human& own = f.sideA[0];
  EXPECT_EQ(own.inUse, 1);
  EXPECT_EQ(own.camp, 0);
  EXPECT_EQ(own.placement, 1);
  EXPECT_EQ(f.viewMode, 6);
  EXPECT_EQ(f.battleEnded, 0);
  EXPECT_EQ(f.endCode, 0);
  EXPECT_EQ(f.PresenceAt(20, 30, 1), 0);  // the old cell no longer counts for camp 1
  EXPECT_EQ(f.PresenceAt(22, 30, 1), 99);  // the mate's stays
  EXPECT_EQ(f.endJudgeForced, 1);
  // The next frame's step runs the forced judgement, which consumes the flag.
  EXPECT_EQ(f.AutomationFrame(), 0);
  EXPECT_EQ(f.endJudgeForced, 0);
}

TEST_F(LeavingWorld, AWatching230InTheReturningWarKindsGoesBackAtOnce) {
  for (uint8_t kind : {6, 10, 18, 32, 2}) {
    Battle(kind);
    HandleBattleMessage(230, Int32ToBytes(character_test::kOwnId) + std::string(1, '\0'));
    if (kind == 2) {
      EXPECT_NE(VH_Fight, nullptr);
      VH->LeaveBattle();
    } else {
      EXPECT_EQ(VH_Fight, nullptr) << int(kind);
    }
  }
}

TEST_F(LeavingWorld, ASideBFighterLeavesItsCellAndAFallenOneLeavesAMark) {
  TVH_Fight& f = Battle(2);
  f.sideB[2].fallen = 1;
  // The local player's companion, linked to the hidden local fighter.
  Human& own = f.sideA[0];
  f.sideB[2].characterId = 38179;
  f.sideB[2].ownerId = character_test::kOwnId;
  f.sideB[2].ownerSlot = 0;
  f.sideB[2].facing = 5;
  f.sideB[2].actionGauge = 12;
  f.sideB[2].drawX = 311;
  f.sideB[2].drawY = 312;
  own.companionSlot = 2;
  own.placement = 1;
  HandleBattleMessage(230, Int32ToBytes(kNpcId));
  const Human& b = f.sideB[2];
  EXPECT_EQ(b.inUse, 0);
  EXPECT_EQ(b.cellX + b.cellY + b.drawX + b.drawY + b.screenX + b.screenY, 0);
  EXPECT_EQ(f.PresenceAt(40, 40, 2), 0);
  EXPECT_EQ(f.fallenMarkNext, 1);
  EXPECT_EQ(f.fallenMarks[0].cellX, 40);
  // The link dissolves: the local fighter shows again where the companion
  // stood, with its gauge and facing, and counts on that cell.
  EXPECT_EQ(b.ownerId, 0);
  EXPECT_EQ(b.ownerSlot, -1);
  EXPECT_EQ(own.companionSlot, -1);
  EXPECT_EQ(own.placement, 0);
  EXPECT_EQ(own.cellY, 40);
  EXPECT_EQ(own.cellX, 40);
  EXPECT_EQ(own.facing, 5);
  EXPECT_EQ(own.actionGauge, 12);
  EXPECT_EQ(own.drawX, 311);
  EXPECT_EQ(own.drawY, 312);
  EXPECT_EQ(own.screenX, f.CellAt(40, 40)->screenX - 81 - f.viewX);
  EXPECT_EQ(own.screenY, f.CellAt(40, 40)->screenY - 91 - f.viewY);
  EXPECT_EQ(f.PresenceAt(40, 40, 1), 99);
  EXPECT_EQ(f.countB, 0);  // nobody left in side B
}

TEST_F(LeavingWorld, AMateLeavingCancelsItsFormationAndRecounts) {
  TVH_Fight& f = Battle(2);
  Human& mate = f.sideA[1];
  mate.formation = 3;
  mate.formationGranted = f.sideA[0].formationGranted = 301;
  mate.holdsTally = mate.warRole = 1;
  // The mate's array of kind 1, counted on its cell.
  mate.formationCode = 412701;
  mate.formationCells[0] = {1, 22, 30};
  f.CellAt(22, 30)->markCount[0] = 1;
  ClearAskedBattleCommands();
  HandleBattleMessage(230, Int32ToBytes(kMateId));
  EXPECT_EQ(mate.inUse, 0);
  EXPECT_EQ(mate.holdsTally + mate.warRole, 0);
  EXPECT_EQ(f.countA, 1);
  EXPECT_EQ(f.campCount1, 1);
  EXPECT_EQ(f.battleEnded, 0);
  // Its formation ends for the camp (the local fighter reports leaving it)
  // and its array leaves its cells.
  EXPECT_EQ(mate.formation, 0);
  EXPECT_EQ(f.sideA[0].formationGranted, 0);
  ASSERT_FALSE(AskedBattleCommands().empty());
  EXPECT_EQ(AskedBattleCommands().front(), (TAskedBattleCommand{232, 0, 0}));
  EXPECT_EQ(mate.formationCode, 0);
  EXPECT_EQ(f.CellAt(22, 30)->markCount[0], 0);
  EXPECT_TRUE(AiServiceCalls().empty());
}

TEST_F(LeavingWorld, A230NamingNobodyStillRecountsAndRaisesTheFlags) {
  TVH_Fight& f = Battle(2);
  f.sideA[5].inUse = 1;  // not counted yet
  HandleBattleMessage(230, Int32ToBytes(4711));
  EXPECT_EQ(f.countA, 6);
  EXPECT_EQ(f.sideAMoved, 1);
  EXPECT_EQ(f.endJudgeDue, 1);
  EXPECT_EQ(f.rangeFlagsStale, 1);
  EXPECT_EQ(f.sideA[0].inUse, 1);
}

TEST_F(LeavingWorld, ACut230ChangesNothing) {
  for (size_t length : {0u, 1u, 3u}) {
    TVH_Fight& f = Battle(2);
    f.sideA[5].inUse = 1;
    EXPECT_THROW(HandleBattleMessage(230, Int32ToBytes(character_test::kOwnId).substr(0, length)), TProtocolError);
    EXPECT_EQ(f.sideA[0].inUse, 1) << length;
    EXPECT_EQ(f.countA, 2) << length;  // no recount
    EXPECT_EQ(f.sideAMoved, 0) << length;
    EXPECT_EQ(f.endJudgeDue, 0) << length;
    VH->LeaveBattle();
  }
  // An NPC id naming a slot above 249 changes nothing either.
  TVH_Fight& f = Battle(2);
  EXPECT_THROW(HandleBattleMessage(230, Int32ToBytes(100000000 + 251 * 100000 + 700)), TProtocolError);
  EXPECT_EQ(f.sideAMoved, 0);
}

}  // namespace fighter_leaving_test
