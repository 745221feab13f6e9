// The structure report 246 of war kind 8: the structures the local
// fighter's strike reaches (its targets), those of a side-B strike (the
// skill area, only on the thinker), the six-structure limit, the actors
// that strike no structure, and the bytes that go out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/StructureDamageCommand.h"
#include "net/RequestChecks.h"
#include "session/TGameSession.h"

namespace structure_damage_command_test {

constexpr uint8_t kReport = 246;
constexpr int32_t kSeed = 777;
constexpr uint8_t kAimRow = 30, kAimCol = 31;
constexpr int32_t kNpcSlot = 4;
constexpr int32_t kNpcId = 100000000 + kNpcSlot * 100000 + 700;

int32_t StructureId(int32_t index) { return 200000000 + index * 100000 + 61001; }

// One command as the server reads it.
struct TSent {
  int32_t actor = 0;
  std::vector<int32_t> ids;
};

class StructureDamageTest : public battle_end_test::BattleEndWorld {
 protected:
  StructureDamageTest() : fight(Enter(8)) {
    Session->OwnId = character_test::kOwnId;
    fight.battleSeed = kSeed;
    Human& local = fight.sideA[0];
    local.inUse = 1;
    local.fighterId = local.characterId = character_test::kOwnId;
    local.camp = 1;
    local.actionState = 3;
    Human& npc = fight.sideB[kNpcSlot];
    npc.inUse = 1;
    npc.fighterId = kNpcId;
    npc.camp = 2;
    npc.actionState = 2;
    npc.targetY = kAimRow, npc.targetX = kAimCol;
    BattleCommandCounts = {};
    TakeQueued();
  }

  // A standing structure of camp 2 that the local player picked, on the
  // side-B fighter's aimed cell.
  TMapStructure& Structure(int32_t index, uint8_t camp = 2) {
    TMapStructure& s = fight.mapStructures[static_cast<size_t>(index)];
    s.inUse = 1;
    s.id = StructureId(index);
    s.type = 101;
    s.ownerCamp = camp;
    s.hp = 50;
    s.targetable = 1;
    s.cellRow = kAimRow, s.cellCol = kAimCol;
    fight.mapStructureCount = std::max(fight.mapStructureCount, index + 1);
    return s;
  }

  // The queued reports; each one's layout, stamp and check byte are checked.
  std::vector<TSent> Sent() {
    std::vector<TSent> out;
    for (const std::string& b : TakeQueued()) {
      EXPECT_EQ(static_cast<uint8_t>(b[0]), kReport);
      EXPECT_GE(b.size(), 10u);
      EXPECT_EQ((b.size() - 10) % 4, 0u);
      if (b.size() < 10 || (b.size() - 10) % 4 != 0) continue;
      TSent s;
      s.actor = BytesToInt32OrZero(b.substr(1, 4));
      EXPECT_EQ(BytesToInt32OrZero(b.substr(5, 4)), MsgSender->GetSequenceNumber());
      EXPECT_EQ(static_cast<uint8_t>(b[9]),
                BattleCommandCheck(std::string_view(b).substr(0, 9), character_test::kOwnId, kSeed));
      for (size_t at = 10; at < b.size(); at += 4) s.ids.push_back(BytesToInt32OrZero(b.substr(at, 4)));
      out.push_back(s);
    }
    return out;
  }

  TVH_Fight& fight;
};

TEST_F(StructureDamageTest, TheLocalStrikeListsTheFirstSixTargetedEnemyStructuresByIndex) {
  for (int32_t i = 0; i < 8; ++i) Structure(i);
  SendBattleCommand(kReport, 0, 0);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actor, character_test::kOwnId);
  EXPECT_EQ(sent[0].ids, (std::vector<int32_t>{StructureId(0), StructureId(1), StructureId(2), StructureId(3),
                                               StructureId(4), StructureId(5)}));
  EXPECT_EQ(BattleCommandCounts.Queued, 1);
}

TEST_F(StructureDamageTest, TheLocalStrikeSkipsStructuresItCannotReach) {
  Structure(0).inUse = 0;
  Structure(1).state = 2;
  Structure(2, 1);  // the own camp
  Structure(3).targetable = 0;
  Structure(4).id = 0;
  Structure(5).state = 1;  // damaged is still standing
  Structure(6);
  Structure(9);
  fight.mapStructureCount = 9;  // index 9 lies past the count
  SendBattleCommand(kReport, 0, 0);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ids, (std::vector<int32_t>{StructureId(5), StructureId(6)}));
}

TEST_F(StructureDamageTest, NothingGoesWhenTheStrikeReachesNoStructure) {
  Structure(0).targetable = 0;
  SendBattleCommand(kReport, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BattleCommandCounts.Suppressed, 1);
}

TEST_F(StructureDamageTest, AnActorThatIsNotStrikingReportsNothing) {
  struct Case {
    const char* what;
    uint8_t inUse, fallen, actionState;
  } cases[] = {
      {"not in use", 0, 0, 3}, {"fallen", 1, 1, 3}, {"state 1", 1, 0, 1}, {"state 6 heals", 1, 0, 6},
  };
  Structure(0);
  for (const Case& c : cases) {
    Human& local = fight.sideA[0];
    local.inUse = c.inUse, local.fallen = c.fallen, local.actionState = c.actionState;
    SendBattleCommand(kReport, 0, 0);
    EXPECT_TRUE(Sent().empty()) << c.what;
  }
  for (uint8_t state : {2, 5}) {
    fight.sideA[0] = {};
    Human& local = fight.sideA[0];
    local.inUse = 1, local.fighterId = character_test::kOwnId, local.camp = 1, local.actionState = state;
    SendBattleCommand(kReport, 0, 0);
    EXPECT_EQ(Sent().size(), 1u) << int{state};
  }
}

TEST_F(StructureDamageTest, TheThinkerReportsTheStructuresInASideBFightersSkillArea) {
  fight.isThinker = 1;
  Structure(0).targetable = 0;  // the side-B strike does not ask the pick
  Structure(1).cellCol = kAimCol + 1;
  Structure(2, 2);  // the striker's own camp
  Structure(3, 1);
  SendBattleCommand(kReport, 1, kNpcSlot);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actor, kNpcId);
  EXPECT_EQ(sent[0].ids, (std::vector<int32_t>{StructureId(3)}));
}

TEST_F(StructureDamageTest, ASideBSkillAreaIsLaidAroundTheFightersTargetCell) {
  // A special attack of shape 2 and range 2: the target cell's row and
  // column, 2 cells each way.
  fight.isThinker = 1;
  Human& npc = fight.sideB[kNpcSlot];
  npc.actionState = 3;
  npc.actionLevel = 2;
  npc.attackRange = 2;
  Structure(0, 1).cellCol = kAimCol + 2;
  Structure(1, 1).cellRow = kAimRow - 1;
  Structure(2, 1).cellCol = kAimCol + 3;  // too far
  TMapStructure& diagonal = Structure(3, 1);
  diagonal.cellRow = kAimRow + 1, diagonal.cellCol = kAimCol + 1;
  Structure(4, 1);  // the target cell itself
  SendBattleCommand(kReport, 1, kNpcSlot);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ids, (std::vector<int32_t>{StructureId(0), StructureId(1), StructureId(4)}));
}

TEST_F(StructureDamageTest, OnlyTheThinkerReportsForSideB) {
  Structure(0, 1);
  SendBattleCommand(kReport, 1, kNpcSlot);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BattleCommandCounts.Refused, 0);
  // The thinker with a slot past 249 is refused, another sub-code too.
  fight.isThinker = 1;
  SendBattleCommand(kReport, 1, 250);
  SendBattleCommand(kReport, 2, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BattleCommandCounts.Refused, 2);
  // A side-B fighter that is not striking reports nothing.
  fight.sideB[kNpcSlot].actionState = 6;
  SendBattleCommand(kReport, 1, kNpcSlot);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StructureDamageTest, TheCollectionReadsTheModelOnly) {
  for (int32_t i = 0; i < 3; ++i) Structure(i, 1);
  TStructureTargetList list;
  CollectStructureTargets(fight, kNpcSlot, list);
  EXPECT_EQ(list.count, 3);
  CollectStructureTargets(fight, TVH_Fight::kSideSlots, list);
  EXPECT_EQ(list.count, 0);
  fight.mapStructureCount = 100000;  // a count past the records reads no further
  CollectStructureTargets(fight, -1, list);
  EXPECT_EQ(list.count, 0);  // camp 1 is the local fighter's own
  EXPECT_TRUE(Sent().empty());
}

}  // namespace structure_damage_command_test
