// The action target commands 216 and 223: who a strike reaches (the local
// fighter's hostile and friendly actions, the thinker's side-B actions),
// the pacing that holds the local report back, the firearm rules, the
// clay-puppet restore and the masked bytes that go out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/ActionPacing.h"
#include "battle/model/ActionTargetCommand.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "core/Timers.h"
#include "net/RequestChecks.h"
#include "session/TGameSession.h"

namespace action_target_command_test {

constexpr uint8_t kStrike = 216, kHitFrame = 223;
constexpr int32_t kSeed = 4321;
constexpr uint8_t kAimRow = 20, kAimCol = 20;
constexpr int32_t kCompanion = 38179;

// One command as the server reads it: the fields unmasked.
struct TSent {
  uint8_t opcode = 0;
  int32_t actor = 0;
  int32_t count = 0;
  std::vector<int32_t> ids;
};

int32_t NpcId(int32_t slot, int32_t kind) { return 100000000 + slot * 100000 + kind; }

class ActionTargetTest : public battle_end_test::BattleEndWorld {
 protected:
  ActionTargetTest() : fight(Enter(1)) {
    Session->OwnId = character_test::kOwnId;
    fight.battleSeed = kSeed;
    fight.areaSizeMinus1 = 40;
    ActionPacing = {};
    Human& local = fight.sideA[0];
    local.inUse = 1;
    local.fighterId = local.characterId = character_test::kOwnId;
    local.camp = 1;
    local.cellY = 5, local.cellX = 5;
    local.actionState = 3;
    local.targetY = kAimRow, local.targetX = kAimCol;
    fight.CellAt(kAimRow, kAimCol)->aimMark = 1;
    BattleCommandCounts = {};
    TakeQueued();
  }
  ~ActionTargetTest() override { ActionPacing = {}; }

  Human& Local() { return fight.sideA[0]; }
  // A side-B fighter of `kind` on the aimed cell, in camp 2.
  Human& Npc(int32_t slot, int32_t kind, uint8_t camp = 2) {
    Human& h = fight.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = NpcId(slot, kind);
    h.characterId = kind;
    h.camp = camp;
    h.cellY = kAimRow, h.cellX = kAimCol;
    return h;
  }
  // A player on side A, on the aimed cell, in the local fighter's camp.
  Human& Player(int32_t slot, int32_t id, uint8_t camp = 1) {
    Human& h = fight.sideA[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.camp = camp;
    h.cellY = kAimRow, h.cellX = kAimCol;
    return h;
  }
  // The counts, the combined list, as the automation step leaves them.
  void Ready() {
    fight.RecountFighters();
    fight.BuildCombinedList();
  }

  // The queued commands, unmasked; each one's layout, stamp and check byte
  // are checked on the way.
  std::vector<TSent> Sent() {
    std::vector<TSent> out;
    const TBattleMasks masks = BattleMasks(character_test::kOwnId, kSeed);
    for (const std::string& b : TakeQueued()) {
      TSent s;
      EXPECT_GE(b.size(), 11u);
      if (b.size() < 11) continue;
      s.opcode = static_cast<uint8_t>(b[0]);
      s.actor = static_cast<int32_t>(static_cast<uint32_t>(BytesToInt32OrZero(b.substr(1, 4))) ^ masks.IdMask);
      s.count = static_cast<uint8_t>(b[5]) ^ masks.CountMask;
      EXPECT_EQ(b.size(), 1u + 4 + 1 + 4u * static_cast<size_t>(s.count) + 4 + 1) << "count " << s.count;
      if (b.size() != 1u + 4 + 1 + 4u * static_cast<size_t>(s.count) + 4 + 1) continue;
      for (int32_t i = 0; i < s.count; ++i)
        s.ids.push_back(static_cast<int32_t>(
            static_cast<uint32_t>(BytesToInt32OrZero(b.substr(6 + 4 * static_cast<size_t>(i), 4))) ^ masks.IdMask));
      const size_t stampAt = 6 + 4 * static_cast<size_t>(s.count);
      EXPECT_EQ(BytesToInt32OrZero(b.substr(stampAt, 4)), MsgSender->GetSequenceNumber());
      EXPECT_EQ(static_cast<uint8_t>(b.back()),
                BattleCommandCheck(std::string_view(b).substr(0, b.size() - 1), character_test::kOwnId, kSeed));
      out.push_back(s);
    }
    return out;
  }
  // The ids one command of the local fighter sends (the command must go).
  std::vector<int32_t> LocalTargets(uint8_t opcode = kStrike) {
    SendBattleCommand(opcode, 0, 0);
    const std::vector<TSent> sent = Sent();
    EXPECT_EQ(sent.size(), 1u);
    if (sent.size() != 1) return {-1};
    EXPECT_EQ(sent[0].actor, Local().fighterId);
    EXPECT_EQ(sent[0].opcode, opcode);
    return sent[0].ids;
  }
  void ArmFirearm(uint16_t weapon) {
    Local().weaponItem = weapon;
    Local().reloadTimer.Make();
  }

  TVH_Fight& fight;
};

using Ids = std::vector<int32_t>;

// --- The bytes ---------------------------------------------------------------------

TEST_F(ActionTargetTest, TheStrikeCarriesTheMaskedActorCountAndTargetsInListOrderThenStampAndCheck) {
  Npc(0, 700);
  Npc(1, 701);
  Npc(2, 700, 1);  // the own camp: no target
  Ready();
  MsgSender->SetSequenceNumber(300);
  SendBattleCommand(kStrike, 0, 0);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].opcode, kStrike);
  EXPECT_EQ(sent[0].actor, character_test::kOwnId);
  EXPECT_EQ(sent[0].count, 2);
  EXPECT_EQ(sent[0].ids, (Ids{NpcId(0, 700), NpcId(1, 701)}));
  EXPECT_GT(MsgSender->GetSequenceNumber(), 300);
  // The masks are not the identity: the plain id is not on the wire.
  EXPECT_NE(BattleMasks(character_test::kOwnId, kSeed).IdMask, 0u);
}

TEST_F(ActionTargetTest, TheHitFrameHasTheSameLayoutAndALocalFighterWithoutTargetsStillReports) {
  Npc(0, 700);
  Ready();
  EXPECT_EQ(LocalTargets(kHitFrame), (Ids{NpcId(0, 700)}));
  Local().fallen = 1;
  EXPECT_EQ(LocalTargets(kHitFrame), Ids{});
  Local().fallen = 0;
  Local().actionState = 1;  // no action that strikes
  EXPECT_EQ(LocalTargets(kStrike), Ids{});
}

// --- The local fighter's hostile action --------------------------------------------

TEST_F(ActionTargetTest, AHostileActionTakesEnemiesInTheMarkedAreaOnly) {
  Npc(0, 700);
  Npc(1, 700).cellX = kAimCol + 1;  // off the aimed cell
  Npc(2, 700).placement = 1;        // not on the field
  Npc(3, 700).fallen = 1;
  Npc(4, 700).inUse = 0;
  Human& large = Npc(5, 701);
  large.sizeCode = 2, large.cellY = 3, large.cellX = 3, large.inActionArea = 1;  // a large body by its flag
  Human& largeOut = Npc(6, 701);
  largeOut.sizeCode = 2, largeOut.inActionArea = 0;  // on the aimed cell, but its flag is clear
  Player(1, 6001, 2);  // a player of the other camp
  Player(2, 6002, 1);  // a player of the own camp
  Ready();
  EXPECT_EQ(LocalTargets(), (Ids{6001, NpcId(0, 700), NpcId(5, 701)}));
  // Without the attack mark on the cell nobody one cell large is reached.
  fight.CellAt(kAimRow, kAimCol)->aimMark = 0;
  EXPECT_EQ(LocalTargets(), (Ids{NpcId(5, 701)}));
}

TEST_F(ActionTargetTest, InWarKindFiveTheTallyMakesTheOrganisationDecideWhoIsAnEnemy) {
  struct Case {
    const char* name;
    uint8_t localTally, candidateTally;
    int16_t candidateOrg;
    uint8_t candidateCamp;
    bool target;
  };
  for (const Case& c : {Case{"tally, same organisation, other camp", 1, 0, 7, 2, false},
                        Case{"tally held by the candidate, same organisation", 0, 1, 7, 2, false},
                        Case{"tally, other organisation, same camp", 1, 0, 8, 1, true},
                        Case{"no tally, same organisation, other camp", 0, 0, 7, 2, true},
                        Case{"no tally, other organisation, same camp", 0, 0, 8, 1, false}}) {
    fight.warKind = 5;
    Local().orgId = 7;
    Local().holdsTally = c.localTally;
    Human& p = Player(1, 6001, c.candidateCamp);
    p.orgId = c.candidateOrg;
    p.holdsTally = c.candidateTally;
    Ready();
    EXPECT_EQ(LocalTargets(), c.target ? Ids{6001} : Ids{}) << c.name;
  }
}

TEST_F(ActionTargetTest, TheExcludedKindsOfAHostileLocalActionAndTheStrongAttack) {
  struct Case {
    int32_t kind;
    uint8_t state;
    bool target;
  };
  for (const Case& c : {Case{44001, 3, true}, Case{44001, 5, false}, Case{44002, 3, true}, Case{44002, 5, false},
                        Case{44003, 3, false}, Case{44007, 3, false}, Case{44008, 3, true}, Case{44013, 3, true},
                        Case{44014, 3, false}, Case{44999, 4, false}, Case{41390, 3, true}, Case{41391, 3, false},
                        Case{41399, 3, false}, Case{45000, 3, true}, Case{700, 5, true}}) {
    Npc(0, c.kind);
    Local().actionState = c.state;
    Ready();
    EXPECT_EQ(LocalTargets(), c.target ? Ids{NpcId(0, c.kind)} : Ids{}) << c.kind << " in state " << int(c.state);
  }
}

TEST_F(ActionTargetTest, TheLocalFightersOwnCharacterIdIsSkippedAndSideBCompanionsStandForTheirOwners) {
  Human& twin = Player(1, 6001, 2);
  twin.characterId = character_test::kOwnId;  // a record carrying the own character
  Human& companion = Npc(0, kCompanion);
  companion.ownerId = 7001;
  Ready();
  EXPECT_EQ(LocalTargets(), (Ids{7001}));
}

TEST_F(ActionTargetTest, InTheSafeZoneWarKindsARowInTheZoneOnEitherEndSparesTheCandidate) {
  // On an ordinary map the safe zone is every row above 89.
  struct Case {
    uint8_t war;
    uint8_t localRow, candidateRow;
    bool target;
  };
  for (const Case& c : {Case{11, 5, 90, false}, Case{13, 90, kAimRow, false}, Case{5, 89, 89, true},
                        Case{1, 90, 90, true}, Case{26, 90, 90, true}}) {
    fight.warKind = c.war;
    Local().cellY = c.localRow;
    Local().targetY = c.candidateRow;
    fight.CellAt(c.candidateRow, kAimCol)->aimMark = 1;
    Npc(0, 700).cellY = c.candidateRow;
    Ready();
    EXPECT_EQ(LocalTargets(), c.target ? Ids{NpcId(0, 700)} : Ids{}) << int(c.war);
  }
}

TEST_F(ActionTargetTest, InWarKindTwentySixEveryoneIsStruckButASameCampCompanionIsNeitherSentNorCounted) {
  fight.warKind = 26;
  Npc(0, kCompanion, 1).ownerId = 7001;  // the own camp's companion
  Npc(1, kCompanion, 2).ownerId = 7002;
  Npc(2, 700, 1);                      // a plain fighter of the own camp
  Player(1, 6001, 1);
  Ready();
  SendBattleCommand(kStrike, 0, 0);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ids, (Ids{6001, 7002, NpcId(2, 700)}));
  EXPECT_EQ(sent[0].count, 3);
}

// --- The local fighter's friendly action -------------------------------------------

TEST_F(ActionTargetTest, AFriendlyActionTakesTheOwnCampTheLocalFighterIncludedAndSkipsItsKinds) {
  Local().actionState = 6;
  Local().cellY = kAimRow, Local().cellX = kAimCol;
  Player(1, 6001, 1);
  Player(2, 6002, 2);  // the other camp
  Npc(0, kCompanion, 1).ownerId = 7001;
  Npc(1, 44008, 1);
  Npc(2, 44001, 1);
  Npc(3, 41395, 1);
  Npc(4, 700, 1);
  Ready();
  EXPECT_EQ(LocalTargets(), (Ids{character_test::kOwnId, 6001, 7001, NpcId(4, 700)}));
  // The friendly states of the skills collect the same way.
  Local().actionState = 172;
  EXPECT_EQ(LocalTargets(), (Ids{character_test::kOwnId, 6001, 7001, NpcId(4, 700)}));
}

TEST_F(ActionTargetTest, TheLocalSkillAreaTakesTheMarkedCellsAroundItsAim) {
  // Shape 8 with area 1: the 3 x 3 block around the aim (row, column).
  Local().actionLevel = 8;
  Local().areaRange = 1;
  Local().skillRangeB = kAimRow, Local().skillRangeA = kAimCol;
  Npc(0, 700);                      // on the aim
  Npc(1, 700).cellX = kAimCol + 1;  // beside it, marked
  Npc(2, 700).cellY = kAimRow + 1;  // beside it, not marked
  Npc(3, 700).cellX = kAimCol + 2;  // marked, but two columns off
  fight.CellAt(kAimRow, kAimCol + 1)->aimMark = 1;
  fight.CellAt(kAimRow, kAimCol + 2)->aimMark = 1;
  Ready();
  EXPECT_EQ(LocalTargets(), (Ids{NpcId(0, 700), NpcId(1, 700)}));
  // Shape 0 with range 0 hits the target cell alone.
  Local().actionLevel = 0;
  EXPECT_EQ(LocalTargets(), (Ids{NpcId(0, 700)}));
}

TEST_F(ActionTargetTest, TheSingleTargetItemSendsExactlyOneIdAndIsUsedUp) {
  struct Case {
    const char* name;
    bool localInArea;
    int32_t expected;
  };
  for (const Case& c : {Case{"the last ally found", false, 6002}, Case{"the local fighter itself", true, 5000}}) {
    Local().actionState = 6;
    Local().actionItem = 28055;
    Local().cellY = c.localInArea ? kAimRow : 5;
    Local().cellX = c.localInArea ? kAimCol : 5;
    Player(1, 6001, 1);
    Player(2, 6002, 1);
    Ready();
    SendBattleCommand(kStrike, 0, 0);
    const std::vector<TSent> sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0].count, 1) << c.name;
    EXPECT_EQ(sent[0].ids, Ids{c.expected}) << c.name;
    EXPECT_EQ(Local().actionItem, 0) << c.name;
  }
  // With nobody in reach the count stays with the ids: none.
  Local().actionItem = 28055;
  Local().cellY = Local().cellX = 5;
  fight.CellAt(kAimRow, kAimCol)->aimMark = 0;
  SendBattleCommand(kStrike, 0, 0);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].count, 0);
  EXPECT_EQ(Local().actionItem, 0);
}

// --- Pacing and the war kinds that send nothing ------------------------------------

TEST_F(ActionTargetTest, TheStrikeWaitsThreeQuartersOfTheAnimationAfterTheLastAttempt) {
  Npc(0, 700);
  Ready();
  ActionPacing.actionDuration = 1000;  // 0.75 x 0.7 s = 0.525 s
  ActionPacing.lastActionAttemptTime = NowDateTime();
  Advance(200);
  SendBattleCommand(kStrike, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BattleCommandCounts.Suppressed, 1);
  // The hit frames are not paced by the time.
  SendBattleCommand(kHitFrame, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);
  Advance(400);
  EXPECT_EQ(LocalTargets(), Ids{NpcId(0, 700)});
}

TEST_F(ActionTargetTest, AnActionHeldBackByItsRepeatCheckReportsNoTargets) {
  Npc(0, 700);
  Ready();
  ActionPacing.actionPacingFlag = 1;
  for (uint8_t opcode : {kStrike, kHitFrame}) SendBattleCommand(opcode, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BattleCommandCounts.Suppressed, 2);
  // The thinker's fighters are not paced.
  fight.isThinker = 1;
  Human& npc = Npc(1, 700);
  npc.actionState = 3, npc.targetY = 5, npc.targetX = 5;
  Ready();
  SendBattleCommand(kStrike, 1, 1);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ActionTargetTest, WarKindsFifteenAndNineteenSendNothing) {
  Npc(0, 700);
  Human& npc = Npc(1, 700);
  npc.actionState = 3, npc.targetY = 5, npc.targetX = 5;
  Ready();
  for (uint8_t war : {15, 19}) {
    fight.warKind = war;
    for (uint8_t opcode : {kStrike, kHitFrame}) {
      SendBattleCommand(opcode, 0, 0);
      SendBattleCommand(opcode, 1, 1);
      SendBattleCommand(opcode, 1, 300);  // not even a bad slot is looked at
    }
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BattleCommandCounts.Suppressed, 12);
  EXPECT_EQ(BattleCommandCounts.Refused, 0);
}

// --- The thinker's side-B actions ---------------------------------------------------

TEST_F(ActionTargetTest, ASideBStrikeReachOfFourIsCountedInCellsWhateverTheSkillAreaSays) {
  Human& actor = Npc(0, 700);
  actor.cellY = 10, actor.cellX = 10;
  actor.actionState = 3;
  actor.aiParams[2] = 4;
  Human& near = Player(1, 6001, 1);
  near.cellY = 12, near.cellX = 12;  // 4 cells
  Human& far = Player(2, 6002, 1);
  far.cellY = 13, far.cellX = 12;  // 5 cells
  actor.targetY = 13, actor.targetX = 12;  // the skill's area would take the far one
  Ready();
  SendBattleCommand(kHitFrame, 1, 0);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].opcode, kHitFrame);
  EXPECT_EQ(sent[0].actor, NpcId(0, 700));
  EXPECT_EQ(sent[0].ids, (Ids{6001}));
  // A reach below 3 leaves it to the skill's area.
  actor.aiParams[2] = 2;
  Ready();
  SendBattleCommand(kHitFrame, 1, 0);
  const std::vector<TSent> skill = Sent();
  ASSERT_EQ(skill.size(), 1u);
  EXPECT_EQ(skill[0].ids, (Ids{6002}));
}

TEST_F(ActionTargetTest, ASideBSkillAreaIsLaidAroundTheTargetCellAndAimedAtTheSkillCell) {
  // Shape 4: within the range 3 of the target cell and the area 1 of the
  // aim, three columns to its right.
  Human& actor = Npc(0, 700);
  actor.cellY = 10, actor.cellX = 10;
  actor.actionState = 3;
  actor.actionLevel = 4;
  actor.attackRange = 3, actor.areaRange = 1;
  actor.targetY = kAimRow, actor.targetX = kAimCol;
  actor.skillRangeB = kAimRow, actor.skillRangeA = kAimCol + 3;
  struct Case {
    int32_t id, dy, dx;
  } cells[] = {{6001, 0, 2}, {6002, 0, 3},    // in both
               {6003, 0, 4}, {6004, 1, 3},    // beside the aim, too far from the target cell
               {6005, 0, 1}, {6006, -1, 2}};  // near the target cell, too far from the aim
  int32_t slot = 1;
  for (const Case& c : cells) {
    Human& p = Player(slot++, c.id, 1);
    p.cellY = static_cast<uint8_t>(kAimRow + c.dy);
    p.cellX = static_cast<uint8_t>(kAimCol + c.dx);
  }
  Ready();
  SendBattleCommand(kHitFrame, 1, 0);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ids, (Ids{6001, 6002}));
}

TEST_F(ActionTargetTest, ASideBActionWithNoTargetIsNotSentAndABadSlotIsRefused) {
  Human& actor = Npc(0, 700);
  actor.actionState = 3;
  actor.targetY = 30, actor.targetX = 30;  // nobody there
  Player(1, 6001, 1);
  Ready();
  SendBattleCommand(kStrike, 1, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BattleCommandCounts.Suppressed, 1);
  // An actor that does not strike, or is gone, has no targets either.
  actor.targetY = kAimRow, actor.targetX = kAimCol;
  for (auto change : {+[](Human& h) { h.actionState = 7; }, +[](Human& h) { h.fallen = 1; }}) {
    Human copy = actor;
    change(actor);
    Ready();
    SendBattleCommand(kStrike, 1, 0);
    EXPECT_TRUE(Sent().empty());
    actor = copy;
  }
  SendBattleCommand(kStrike, 1, 250);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(BattleCommandCounts.Refused, 1);
  SendBattleCommand(kStrike, 2, 0);
  EXPECT_EQ(BattleCommandCounts.Refused, 2);
}

TEST_F(ActionTargetTest, TheSideBTablesExcludeTheirKindsAndAFriendlySideBActionMayTakeItself) {
  struct Case {
    int32_t kind;
    uint8_t state;
    bool target;
  };
  Human& actor = Npc(0, 700);
  actor.cellY = 10, actor.cellX = 10;
  for (const Case& c : {Case{44008, 3, true}, Case{44009, 3, false}, Case{44013, 2, false}, Case{44001, 4, true},
                        Case{44001, 5, false}, Case{44005, 3, false}, Case{41391, 3, false}, Case{700, 3, true}}) {
    actor.actionState = c.state;
    actor.targetY = kAimRow, actor.targetX = kAimCol;
    Npc(1, c.kind, 1);
    Ready();
    SendBattleCommand(kStrike, 1, 0);
    const std::vector<TSent> sent = Sent();
    ASSERT_EQ(sent.size(), c.target ? 1u : 0u) << c.kind << " in state " << int(c.state);
    if (c.target) { EXPECT_EQ(sent[0].ids, Ids{NpcId(1, c.kind)}) << c.kind; }
  }
  // Friendly: the own camp, the actor too, and not 44008.
  actor.actionState = 6;
  actor.cellY = kAimRow, actor.cellX = kAimCol;
  Npc(1, 44008, 2);
  Npc(2, 701, 2);
  Player(1, 6001, 2);
  Ready();
  SendBattleCommand(kStrike, 1, 0);
  const std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ids, (Ids{6001, NpcId(0, 700), NpcId(2, 701)}));
}

TEST_F(ActionTargetTest, ACompanionActsUnderItsOwnersIdAndIsStruckUnderItsOwnersId) {
  Human& owner = Player(1, 6001, 1);
  owner.cellY = owner.cellX = 2;
  Human& companion = Npc(0, kCompanion, 1);
  companion.ownerId = 6001;
  companion.ownerSlot = 1;
  companion.actionState = 3;
  companion.targetY = kAimRow, companion.targetX = kAimCol;
  Human& victim = Npc(1, kCompanion, 2);
  victim.ownerId = 7002;
  Ready();
  SendBattleCommand(kStrike, 1, 0);
  std::vector<TSent> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actor, 6001);
  EXPECT_EQ(sent[0].ids, Ids{7002});
  // Without a linked slot the owner's id the companion carries stands in.
  companion.ownerSlot = -1;
  SendBattleCommand(kStrike, 1, 0);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actor, 6001);
}

TEST_F(ActionTargetTest, SideBSafeZoneTestLooksAtBothRowsInItsWarKinds) {
  Human& actor = Npc(0, 700);
  actor.cellY = 90, actor.cellX = 10;  // in the safe zone of an ordinary map
  actor.actionState = 3;
  actor.targetY = kAimRow, actor.targetX = kAimCol;
  Player(1, 6001, 1);
  Ready();
  fight.warKind = 13;
  SendBattleCommand(kStrike, 1, 0);
  EXPECT_TRUE(Sent().empty());
  fight.warKind = 2;
  SendBattleCommand(kStrike, 1, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

// --- Firearms ------------------------------------------------------------------------

TEST_F(ActionTargetTest, AHostileShotOfTheOwnCharacterTakesItsFirearmsReach) {
  const uint8_t reach[] = {2, 5, 8, 11, 5, 12, 2, 12, 11, 11, 11};
  Npc(0, 700);
  Ready();
  for (uint16_t weapon = 14901; weapon <= 14911; ++weapon) {
    if (weapon == 14907) continue;  // the friendly shot
    ArmFirearm(weapon);
    Local().actionState = 3;
    Local().attackRange = 0;
    EXPECT_EQ(LocalTargets(), Ids{NpcId(0, 700)}) << weapon;
    EXPECT_EQ(Local().attackRange, reach[weapon - 14901]) << weapon;
  }
  // No reload timer, or a fighter that is not the own character: the
  // range stays.
  Local().weaponItem = 14903;
  Local().reloadTimer.Free();
  Local().attackRange = 1;
  LocalTargets();
  EXPECT_EQ(Local().attackRange, 1);
  ArmFirearm(14903);
  Local().fighterId = 5001;
  LocalTargets(kHitFrame);
  EXPECT_EQ(Local().attackRange, 1);
}

TEST_F(ActionTargetTest, TheFirearm14907TurnsTheShotIntoAFriendlyAction) {
  ArmFirearm(14907);
  Local().attackRange = 9;
  Npc(0, 700);         // an enemy on the aimed cell
  Player(1, 6001, 1);  // an ally on it
  Ready();
  EXPECT_EQ(LocalTargets(), Ids{6001});
  EXPECT_EQ(Local().actionState, 6);
  EXPECT_EQ(Local().attackRange, 2);
  // Only for the own character.
  Local().actionState = 3;
  Local().fighterId = 5001;
  LocalTargets();
  EXPECT_EQ(Local().actionState, 3);
}

TEST_F(ActionTargetTest, TheThirdShotCountedTakesTheAimAndAreaMarksAway) {
  ArmFirearm(14905);
  Npc(0, 700);
  Ready();
  fight.CellAt(3, 4)->areaMark = 1;
  fight.CellAt(40, 40)->aimMark = 1;
  ActionPacing.shotCounter = 1;
  LocalTargets();
  EXPECT_EQ(ActionPacing.shotCounter, 2);
  EXPECT_EQ(fight.CellAt(kAimRow, kAimCol)->aimMark, 1);
  // The count runs after the targets were collected: this shot still hits.
  EXPECT_EQ(LocalTargets(kHitFrame), Ids{NpcId(0, 700)});
  EXPECT_EQ(ActionPacing.shotCounter, 0);
  EXPECT_EQ(fight.CellAt(kAimRow, kAimCol)->aimMark, 0);
  EXPECT_EQ(fight.CellAt(3, 4)->areaMark, 0);
  EXPECT_EQ(fight.CellAt(40, 40)->aimMark, 0);
  // A counter at 0 (the buttons were not refreshed) is left alone.
  fight.CellAt(kAimRow, kAimCol)->aimMark = 1;
  LocalTargets();
  EXPECT_EQ(ActionPacing.shotCounter, 0);
  EXPECT_EQ(fight.CellAt(kAimRow, kAimCol)->aimMark, 1);
}

// --- The clay puppet ------------------------------------------------------------------

TEST_F(ActionTargetTest, TheStrikeOfAPuppetMoveBringsThePreparedMoveBack) {
  struct Case {
    uint8_t opcode;
    int32_t effect, move;
    bool restored;
  };
  for (const Case& c : {Case{kStrike, 58605, 550001, true}, Case{kStrike, 58635, 552210, true},
                        Case{kHitFrame, 58605, 550001, false}, Case{kStrike, 58605, 552211, false},
                        Case{kStrike, 0, 550001, false}}) {
    fight.puppetEffect = c.effect;
    fight.savedMoveCode = 120101, fight.savedActionParam = 45, fight.savedActionLevel = 3;
    Local().moveCode = c.move;
    Local().actionParam = 250;
    Local().actionLevel = 0;
    Local().actionState = 1;  // restored whether or not anything is struck
    LocalTargets(c.opcode);
    EXPECT_EQ(fight.puppetEffect, c.restored ? 0 : c.effect) << c.move;
    EXPECT_EQ(Local().moveCode, c.restored ? 120101 : c.move) << c.move;
    EXPECT_EQ(Local().actionParam, c.restored ? 45 : 250) << c.move;
    EXPECT_EQ(Local().actionLevel, c.restored ? 3 : 0) << c.move;
  }
}

// --- The collection on its own ------------------------------------------------------

TEST_F(ActionTargetTest, TheCollectionCountsEveryIdItHolds) {
  for (int32_t s = 0; s < 250; ++s) Npc(s, 700);
  Ready();
  TActionTargetList list;
  CollectActionTargets(fight, -1, list);
  // The local fighter and 249 of side B fit the combined list's limit.
  EXPECT_EQ(list.count, fight.fighterLimit - 1);
  EXPECT_EQ(list.ids[0], NpcId(0, 700));
  CollectActionTargets(fight, 250, list);
  EXPECT_EQ(list.count, 0);
}

}  // namespace action_target_command_test
