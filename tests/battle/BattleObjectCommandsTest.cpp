// The commands of the headquarters wars' battle objects as this client
// sends them: an object's strike (241), the objects a fighter's action
// reaches or the cell it strikes (242) and a tower's aim (243), byte for
// byte, with the war kinds that send nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleObjectCommands.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/ProgramRandom.h"
#include "net/RequestChecks.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "support/BattleWorldGlobals.h"
#include "support/CharacterWorld.h"
#include "support/WindowFrame.h"
#include "testkit/LittleEndian.h"

namespace battle_object_commands_test {

using character_test::kOwnId;
using testkit::Le16;
using testkit::Le32;
std::string B(int v) { return testkit::Byte(v); }

constexpr int32_t kSeed = 31;
constexpr int32_t kStamp = 500;
int32_t NpcId(int32_t slot, int32_t kind) { return 100000000 + slot * 100000 + kind; }
int32_t ObjectId(int32_t index, int32_t sub) { return 200000000 + index * 100000 + sub; }

class ObjectCommandWorld : public character_test::CharacterWorld {
 protected:
  ObjectCommandWorld() {
    character_test::MakeBattleGlobals();
    Enter(5);
  }
  ~ObjectCommandWorld() override {
    SetProgramRandomHook(nullptr);
    platform::SetFreeMemoryBytes(0);
  }
  // A battle of the war kind: the own fighter (camp 1) acting on cell 10,
  // 10; the terrain in play.
  void Enter(uint8_t warKind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    VH->warKind = warKind;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.warKind = warKind;
    f.battleMapId = map;
    f.battleSeed = kSeed;
    f.isThinker = 1;
    for (int32_t row = 0; row <= 40; ++row)
      for (int32_t col = 0; col <= 40; ++col) f.TerrainAt(row, col)->inPlay = 1;
    Human& own = f.sideA[0];
    own.inUse = 1;
    own.fighterId = own.characterId = kOwnId;
    own.camp = 1;
    own.cellY = own.cellX = 10;
    own.actionState = 2;
    MsgSender->SetSequenceNumber(kStamp);
    BattleCommandCounts = {};
    testing_support::TakeQueuedRequests();
  }
  TVH_Fight& Fight() { return *VH_Fight; }
  Human& PutA(int32_t slot, int32_t id, uint8_t camp, uint8_t row, uint8_t col) {
    Human& h = Fight().sideA[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.camp = camp;
    h.cellY = row;
    h.cellX = col;
    return h;
  }
  Human& PutB(int32_t slot, int32_t kind, uint8_t camp, uint8_t row, uint8_t col) {
    Human& h = Fight().sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.fighterId = NpcId(slot, kind);
    h.characterId = kind;
    h.camp = camp;
    h.cellY = row;
    h.cellX = col;
    return h;
  }
  TBattleObject& PutObject(int32_t index, uint16_t kind, uint16_t sub, uint8_t camp) {
    TVH_Fight& f = Fight();
    TBattleObject& o = f.objects[static_cast<size_t>(index)];
    o.inUse = 1;
    o.kind = kind;
    o.subId = sub;
    o.objectId = ObjectId(index, sub);
    o.ownerCamp = camp;
    o.durability = 35;
    f.objectCount = std::max(f.objectCount, index + 1);
    return o;
  }
  // A tower of `kind` in object 6 (sub id 3) aiming at cell 20, 21.
  TBattleObject& Tower(uint8_t animState, uint16_t kind = 45006) {
    TBattleObject& tower = PutObject(6, kind, 3, 1);
    tower.targetRow = 20;
    tower.targetCol = 21;
    tower.animState = animState;
    return tower;
  }
  // The fighters counted and the combined list built.
  void Combine() {
    Fight().RecountFighters();
    Fight().BuildCombinedList();
  }
  // The one command queued, or "" when none was.
  static std::string Sent(uint8_t opcode, uint8_t subCode, int32_t value) {
    SendBattleCommand(opcode, subCode, value);
    const std::vector<std::string> queued = testing_support::TakeQueuedRequests();
    EXPECT_LE(queued.size(), 1u);
    return queued.empty() ? std::string() : queued[0];
  }
  // Whether the command goes as its head (the opcode, the actor's id, the
  // stamp the sequence counter gave it and the check byte) and `tail`.
  static ::testing::AssertionResult SentAs(uint8_t opcode, uint8_t subCode, int32_t value, int32_t actorId,
                                           const std::string& tail) {
    const std::string sent = Sent(opcode, subCode, value);
    const std::string expected = Head(opcode, actorId) + tail;
    if (sent == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "sent " << ::testing::PrintToString(sent) << ", expected "
                                         << ::testing::PrintToString(expected);
  }
  // The head of a 241 or 242: the opcode, the actor's id, the stamp the
  // counter gave last and the check byte.
  static std::string Head(uint8_t opcode, int32_t actorId) {
    const std::string head = B(opcode) + Le32(static_cast<uint32_t>(actorId)) +
                             Le32(static_cast<uint32_t>(MsgSender->GetSequenceNumber()));
    return head + B(BattleCommandCheck(head, kOwnId, kSeed));
  }
};

// --- 241 ----------------------------------------------------------------------

TEST_F(ObjectCommandWorld, ATrapStrikesTheFirstEnemyStandingOnIt) {
  TBattleObject& trap = PutObject(4, 46002, 7, 1);
  trap.anchorRow = 12;
  trap.anchorCol = 13;
  trap.animState = 2;
  PutA(1, 6001, 1, 12, 13);                     // its own camp
  PutA(2, 6002, 2, 12, 13).fallen = 1;          // fallen
  PutA(3, 6003, 2, 12, 13).placement = 1;       // not on the field
  PutA(4, 6004, 2, 12, 14);                     // beside it
  PutB(0, 700, 2, 12, 13);                      // the one struck
  PutB(1, 701, 2, 12, 13);                      // found after it
  Combine();
  EXPECT_TRUE(SentAs(241, 3, 4, ObjectId(4, 7), Le32(NpcId(0, 700))));
}

TEST_F(ObjectCommandWorld, AnObjectThatStrikesNobodyStillReports) {
  struct Case {
    const char* what;
    uint16_t kind;
    uint8_t subCode, animState, state;
  } cases[] = {
      {"a tower asked as a trap", 45006, 3, 2, 0},
      {"an idle trap", 46002, 3, 0, 0},
      {"a trap still animating past 5", 46002, 3, 6, 0},
      {"a destroyed trap", 46002, 3, 2, 2},
      {"an aiming object with nobody on its cell", 45006, 5, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBattleObject& o = PutObject(2, c.kind, 9, 1);
    o.anchorRow = o.targetRow = 12;
    o.anchorCol = 13;
    o.targetCol = c.subCode == 5 ? 30 : 13;
    o.animState = c.animState;
    o.state = c.state;
    PutB(0, 700, 2, 12, 13);
    Combine();
    EXPECT_TRUE(SentAs(241, c.subCode, 2, ObjectId(2, 9), ""));
  }
}

// The first enemy on the target cell was just hit: it is struck unless the
// draw of 0..3 is 0, when the next enemy there is.
TEST_F(ObjectCommandWorld, AnAimingObjectPassesOverAJustHitFighterOneTimeInFour) {
  Tower(5);
  PutB(0, 700, 2, 20, 21).hpChanged = 1;
  PutB(1, 701, 2, 20, 21).hpChanged = 1;
  PutB(2, 702, 2, 20, 21);
  Combine();
  struct Case {
    std::vector<int32_t> draws;
    int32_t struck;
  } cases[] = {{{1}, NpcId(0, 700)}, {{2}, NpcId(0, 700)}, {{3}, NpcId(0, 700)},
               {{0, 3}, NpcId(1, 701)}, {{0, 0}, NpcId(2, 702)}};
  for (const Case& c : cases) {
    size_t next = 0;
    std::vector<int32_t> ranges;
    // The stamp's step draws too; only the draws of 0..3 are the strike's.
    SetProgramRandomHook([&](int32_t range) {
      if (range != 4) return 0;
      ranges.push_back(range);
      return next < c.draws.size() ? c.draws[next++] : 0;
    });
    EXPECT_TRUE(SentAs(241, 5, 6, ObjectId(6, 3), Le32(c.struck))) << c.draws[0];
    EXPECT_EQ(next, c.draws.size()) << "one draw per just-hit fighter passed";
    EXPECT_EQ(ranges, std::vector<int32_t>(c.draws.size(), 4));
  }
}

TEST_F(ObjectCommandWorld, AJustHitFirstCandidateIsTakenAboutThreeTimesInFourWithTheProgramRandom) {
  Tower(2);
  PutB(0, 700, 2, 20, 21).hpChanged = 1;
  PutB(1, 701, 2, 20, 21);
  Combine();
  SeedProgramRandom(2024);
  int32_t first = 0, second = 0;
  for (int i = 0; i < 400; ++i) {
    const std::string sent = Sent(241, 5, 6);
    ASSERT_EQ(sent.size(), 14u);
    const int32_t id = BytesToInt32OrZero(sent.substr(10, 4));
    if (id == NpcId(0, 700)) ++first;
    if (id == NpcId(1, 701)) ++second;
  }
  EXPECT_EQ(first + second, 400);
  EXPECT_GT(first, 260);
  EXPECT_LT(first, 340);
}

TEST_F(ObjectCommandWorld, AnUnhurtFighterOnTheTargetCellIsStruckWithoutADraw) {
  Tower(3, 45023);
  PutA(1, 6001, 2, 20, 21);
  PutB(0, 700, 2, 20, 21).hpChanged = 1;
  Combine();
  bool drawn = false;
  SetProgramRandomHook([&](int32_t range) {
    drawn = drawn || range == 4;
    return 0;
  });
  EXPECT_TRUE(SentAs(241, 5, 6, ObjectId(6, 3), Le32(6001)));
  EXPECT_FALSE(drawn);
}

TEST_F(ObjectCommandWorld, ObjectStrikesAndTowerAimsGoNowhereInTheWarKindsWithoutThem) {
  for (uint8_t warKind : {11, 12, 13, 15, 23, 24, 25, 26, 28, 31}) {
    SCOPED_TRACE(int{warKind});
    Enter(warKind, 9601);
    TBattleObject& o = PutObject(1, 45006, 3, 1);
    o.animState = 2;
    EXPECT_EQ(Sent(241, 5, 1), "");
    EXPECT_EQ(Sent(241, 3, 1), "");
    EXPECT_EQ(Sent(243, 3, 1), "");
    EXPECT_EQ(BattleCommandCounts.Suppressed, 3);
  }
  for (uint8_t warKind : {5, 14}) {
    SCOPED_TRACE(int{warKind});
    Enter(warKind);
    PutObject(1, 45006, 3, 1);
    EXPECT_NE(Sent(241, 5, 1), "");
    EXPECT_NE(Sent(243, 3, 1), "");
  }
}

TEST_F(ObjectCommandWorld, AnObjectOutsideTheTableOrAnotherSubCodeSendsNothing) {
  EXPECT_EQ(Sent(241, 5, 1501), "");
  EXPECT_EQ(Sent(241, 3, -1), "");
  EXPECT_EQ(Sent(243, 3, 1501), "");
  EXPECT_EQ(BattleCommandCounts.Refused, 3);
  EXPECT_EQ(Sent(241, 4, 1), "");
  EXPECT_EQ(Sent(243, 2, 1), "");
  EXPECT_EQ(BattleCommandCounts.Suppressed, 2);
}

// --- 243 ----------------------------------------------------------------------

TEST_F(ObjectCommandWorld, ATowersAimIsItsIdStateAndTargetCell) {
  TBattleObject& tower = PutObject(1500, 45025, 65535, 2);
  tower.animState = 2;
  tower.targetRow = 250;
  tower.targetCol = 7;
  EXPECT_EQ(Sent(243, 3, 1500), B(243) + Le32(ObjectId(1500, 65535)) + B(2) + B(250) + B(7));
}

// --- 242 ----------------------------------------------------------------------

TEST_F(ObjectCommandWorld, TheLocalActionListsPriorityTargetsBeforeObjectsFoundEarlier) {
  auto target = [&](int32_t index, uint16_t kind, uint16_t sub, uint8_t camp) -> TBattleObject& {
    TBattleObject& o = PutObject(index, kind, sub, camp);
    o.targetable = 1;
    return o;
  };
  target(1, 45006, 11, 2);           // ordinary, found first
  target(2, 45007, 12, 1);           // the own camp's
  target(3, 45006, 0, 2);            // no sub id
  target(4, 44005, 14, 2);           // a guardian altar
  target(5, 46003, 15, 2);           // a trap
  target(6, 45023, 16, 2).state = 2; // destroyed
  PutObject(7, 45006, 17, 2);        // not picked
  target(8, 45024, 18, 2);           // ordinary
  target(9, 41392, 19, 2);           // a priority target found last
  target(10, 44016, 20, 2).inUse = 0;
  EXPECT_TRUE(SentAs(242, 0, 0, kOwnId,
                     Le32(ObjectId(9, 19)) + Le32(ObjectId(4, 14)) + Le32(ObjectId(1, 11)) + Le32(ObjectId(8, 18))));
}

TEST_F(ObjectCommandWorld, ALocalFighterNotActingReportsAnEmptyList) {
  PutObject(1, 45006, 11, 2).targetable = 1;
  struct Case {
    const char* what;
    uint8_t actionState, fallen;
  } cases[] = {{"idle", 0, 0}, {"past its strike", 6, 0}, {"fallen", 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fight().sideA[0].actionState = c.actionState;
    Fight().sideA[0].fallen = c.fallen;
    EXPECT_TRUE(SentAs(242, 0, 0, kOwnId, ""));
  }
}

TEST_F(ObjectCommandWorld, ASideBActionListsTheObjectsInItsSkillAreaOnTheThinkerOnly) {
  Human& npc = PutB(3, 700, 2, 5, 5);
  npc.actionState = 4;
  npc.targetY = 22;
  npc.targetX = 23;
  TBattleObject& reached = PutObject(1, 45006, 11, 1);
  reached.anchorRow = 22;
  reached.anchorCol = 23;
  TBattleObject& away = PutObject(2, 45006, 12, 1);
  away.anchorRow = 22;
  away.anchorCol = 24;
  away.targetable = 1;  // the local pick does not count for side B
  TBattleObject& own = PutObject(3, 45006, 13, 2);
  own.anchorRow = 22;
  own.anchorCol = 23;
  EXPECT_TRUE(SentAs(242, 1, 3, NpcId(3, 700), Le32(ObjectId(1, 11))));
  Fight().isThinker = 0;
  EXPECT_EQ(Sent(242, 1, 3), "");
  Fight().isThinker = 1;
  EXPECT_EQ(Sent(242, 1, 250), "");
  EXPECT_EQ(BattleCommandCounts.Refused, 1);
}

TEST_F(ObjectCommandWorld, ASideBActionsAreaTakesInTheObjectsAroundItsTargetCell) {
  // A hidden weapon of area 1: the target cell and its 4 straight neighbours.
  Human& npc = PutB(3, 700, 2, 5, 5);
  npc.actionState = 4;
  npc.areaRange = 1;
  npc.targetY = 22;
  npc.targetX = 23;
  struct Case {
    int32_t index;
    uint16_t row, col;
  } objects[] = {{1, 22, 24}, {2, 21, 23}, {3, 23, 24}, {4, 22, 25}};  // beside, above, diagonal, two away
  for (const Case& c : objects) {
    TBattleObject& o = PutObject(c.index, 45006, static_cast<uint16_t>(10 + c.index), 1);
    o.anchorRow = c.row;
    o.anchorCol = c.col;
  }
  EXPECT_TRUE(SentAs(242, 1, 3, NpcId(3, 700), Le32(ObjectId(1, 11)) + Le32(ObjectId(2, 12))));
}

TEST_F(ObjectCommandWorld, TheCellStrikeGoesOnlyWhenTheSecondTargetCellArmsIt) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    uint16_t item;
    uint8_t aimMark;
    bool sent;
  } cases[] = {{11, 0, 40941, 1, true},     {13, 0, 40941, 1, true},   {15, 0, 40941, 1, true},
               {12, 9602, 40941, 1, true},  {11, 0, 40940, 1, false},  {15, 0, 40941, 0, false},
               {12, 9604, 40941, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.warKind});
    Enter(c.warKind, c.map);
    Human& own = Fight().sideA[0];
    own.target2Y = 30;
    own.target2X = 35;
    TBattleCell& cell = *Fight().CellAt(30, 35);
    cell.itemId = c.item;
    cell.aimMark = c.aimMark;
    PutObject(1, 45006, 11, 2).targetable = 1;
    const std::string sent = Sent(242, 0, 0);
    if (c.sent) {
      EXPECT_EQ(sent, Head(242, kOwnId) + Le16(35) + Le16(30));
    } else if (c.warKind == 12 && c.map == 9604) {
      EXPECT_EQ(sent, Head(242, kOwnId) + Le32(ObjectId(1, 11))) << "war kind 12 elsewhere lists objects";
    } else {
      EXPECT_EQ(sent, "");
    }
    EXPECT_EQ(Fight().structureAttackArmed, 0) << "spent by the strike";
  }
}

}  // namespace battle_object_commands_test
