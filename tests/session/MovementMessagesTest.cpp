// The fighters' steps: the local player's step command 211 and the
// thinker's side-B step 212 as they are built, and the relayed messages
// 211 and 212 as every client replays them (the exit cells of the local
// fighter, the mover, its formation).
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "core/ProtocolError.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "support/CharacterWorld.h"
#include "world/role/Tqo_Role.h"

namespace movement_messages_test {

using std::string_literals::operator""s;

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kOtherId = 6000;
constexpr int32_t kNpcSlot = 2;
constexpr int32_t kNpcId = 100000000 + kNpcSlot * 100000 + 700;
constexpr int32_t kSeed = 77;

class StepWorld : public session_test::BattleMessageWorld {
 protected:
  StepWorld() {
    VH->warKind = 1;
    VH->EnterBattle();
    TVH_Fight& f = *VH_Fight;
    f.battleSeed = kSeed;
    // Every cell in play, anchored on a plain diamond grid (the view at the
    // origin, so the screen points are the anchors).
    f.areaSizeMinus1 = 250;
    for (int32_t row = 0; row <= 250; ++row)
      for (int32_t col = 0; col <= 250; ++col) {
        f.TerrainAt(row, col)->inPlay = 1;
        TBattleCell* c = f.CellAt(row, col);
        c->anchorX = c->screenX = 20000 + (col - row) * 48;
        c->anchorY = c->screenY = (col + row) * 16;
      }
    Put(f.sideA[0], kOwnId, 1, 20, 30);
    Put(f.sideA[1], kOtherId, 1, 22, 30);
    Put(f.sideB[kNpcSlot], kNpcId, 2, 40, 40);
    f.RecountFighters();
    f.BuildCombinedList();
    Role->BattleFlag = 0;
    TakeQueued();
    BattleCommandCounts = {};
  }
  void Put(Human& h, int32_t id, uint8_t camp, uint8_t row, uint8_t col) {
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.name = id == kOwnId ? "own" : "other";
    h.camp = camp;
    h.cellY = row;
    h.cellX = col;
    h.curHp = 50;
    h.arrived = 1;
    h.moveRange = 3;
    VH_Fight->AddCellPresence(1, row, col, camp, 0);
  }
  std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
  static std::string Step(int32_t id, uint8_t row, uint8_t col) {
    return Int32ToBytes(id) + std::string{static_cast<char>(row), static_cast<char>(col)};
  }
  // What a step could change.
  static std::string Snapshot(const TVH_Fight& f) {
    std::string s;
    auto one = [&](const Human& h) {
      s += std::to_string(h.cellX) + "," + std::to_string(h.cellY) + "," + std::to_string(h.facing) + "," +
           std::to_string(h.screenX) + "," + std::to_string(h.screenY) + "," + std::to_string(h.actionGauge) + "," +
           std::to_string(h.actionState) + "," + std::to_string(h.arrived) + "," + std::to_string(h.runKind) + "," +
           std::to_string(h.walkDistance) + "," + std::to_string(h.stepTargetX) + ";";
    };
    for (int i = 0; i < 3; ++i) one(f.sideA[static_cast<size_t>(i)]);
    one(f.sideB[kNpcSlot]);
    for (const auto& [row, col, camp] : {std::tuple{20, 30, 1}, {22, 30, 1}, {40, 40, 2}})
      s += std::to_string(f.PresenceAt(row, col, static_cast<uint8_t>(camp))) + ",";
    s += std::to_string(f.sideAMoved) + std::to_string(f.sideBMoved) + std::to_string(f.endCode);
    return s;
  }
  TVH_Fight& F() { return *VH_Fight; }
};

// --- Received steps -----------------------------------------------------------------------

TEST_F(StepWorld, AStepNamingTheLocalFighterMovesNothing) {
  const std::string before = Snapshot(F());
  EXPECT_FALSE(Receive(211, Step(kOwnId, 25, 35)));
  EXPECT_EQ(Snapshot(F()), before);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(StepWorld, AnotherPlayersStepIsReplayedOnTheGrid) {
  Human& h = F().sideA[1];
  h.actionGauge = 20;
  h.facing = 3;
  // Its companion, linked to it, stands on its old cell.
  Human& companion = F().sideB[5];
  companion.inUse = 1;
  companion.characterId = 38179;
  companion.ownerId = kOtherId;
  companion.ownerSlot = 1;
  companion.cellY = 22;
  companion.cellX = 30;
  companion.arrived = 1;
  h.companionSlot = 5;
  ASSERT_FALSE(Receive(211, Step(kOtherId, 24, 33)));
  EXPECT_EQ(h.cellY, 24);
  EXPECT_EQ(h.cellX, 33);
  EXPECT_EQ(h.actionGauge, 0);
  EXPECT_EQ(h.actionState, 1);
  EXPECT_EQ(h.arrived, 0);
  const TBattleCell& from = *F().CellAt(22, 30);
  const TBattleCell& to = *F().CellAt(24, 33);
  EXPECT_EQ(h.facing, TVH_Fight::DirectionTo(to.anchorX, to.anchorY, 3, from.anchorX, from.anchorY));
  EXPECT_EQ(h.screenX, to.anchorX - 81 - F().viewX);
  EXPECT_EQ(h.screenY, to.anchorY - 91 - F().viewY);
  EXPECT_EQ(F().PresenceAt(22, 30, 1), 0);
  EXPECT_EQ(F().PresenceAt(24, 33, 1), 99);
  EXPECT_EQ(F().sideAMoved, 1);
  EXPECT_EQ(F().sideBMoved, 0);
  // The companion walks after it to the same cell.
  EXPECT_EQ(companion.cellY, 24);
  EXPECT_EQ(companion.cellX, 33);
  EXPECT_EQ(companion.facing, h.facing);
  EXPECT_EQ(companion.screenX, h.screenX);
  EXPECT_EQ(companion.screenY, h.screenY);
  EXPECT_EQ(companion.actionState, 1);
  EXPECT_EQ(companion.arrived, 0);
  // The reach area around the cell it left and the path to its new cell.
  EXPECT_EQ(F().CellAt(22, 30)->reachCost, 99);
  EXPECT_GE(h.pathCount, 1);
  EXPECT_EQ(h.path[0][0], 33);
  EXPECT_EQ(h.path[0][1], 24);
  // The walk then carries the sprite to its new cell.
  h.drawX = h.screenX - 40;
  h.drawY = h.screenY - 40;
  for (int i = 0; i < 100 && !h.arrived; ++i) F().StepUpdate();
  EXPECT_EQ(h.arrived, 1);
}

TEST_F(StepWorld, AStepOntoTheSameCellKeepsTheGaugeButWalks) {
  Human& h = F().sideA[1];
  h.actionGauge = 20;
  ASSERT_FALSE(Receive(211, Step(kOtherId, 22, 30)));
  EXPECT_EQ(h.actionGauge, 20);
  EXPECT_EQ(h.actionState, 1);
  EXPECT_EQ(F().PresenceAt(22, 30, 1), 99);
}

TEST_F(StepWorld, AFallenMoverLeavesNoPresenceOnItsNewCell) {
  F().sideA[1].fallen = 1;
  ASSERT_FALSE(Receive(211, Step(kOtherId, 24, 33)));
  EXPECT_EQ(F().sideA[1].cellY, 24);
  EXPECT_EQ(F().PresenceAt(24, 33, 1), 0);
}

TEST_F(StepWorld, OnlyASevenByteStepReplacesRunKindAndWalkDistance) {
  struct Case {
    const char* what;
    std::string extra;
    uint8_t runKind;
    bool distanceReplaced;
  } cases[] = {
      {"6 bytes", "", 2, false},
      {"7 bytes", "\x01"s, 1, true},
      {"7 bytes with run kind 0", "\x00"s, 0, true},
      {"8 bytes: no run kind is read", "\x01\x01"s, 2, false},
  };
  for (const Case& c : cases) {
    Human& h = F().sideA[1];
    h.runKind = 2;
    h.walkDistance = 55;
    h.pathStep = 4;
    h.restX = h.restY = 0;
    ASSERT_FALSE(Receive(211, Step(kOtherId, 26, 36) + c.extra)) << c.what;
    EXPECT_EQ(h.runKind, c.runKind) << c.what;
    if (c.distanceReplaced) {
      const double d = std::sqrt(double(h.screenX) * h.screenX + double(h.screenY) * h.screenY);
      EXPECT_EQ(h.walkDistance, static_cast<int32_t>(std::nearbyint(d))) << c.what;
      EXPECT_EQ(h.pathStep, 0) << c.what;
    } else {
      EXPECT_EQ(h.walkDistance, 55) << c.what;
      // The step index the search left: the walk starts from the fighter's
      // end of the path, not from the destination.
      EXPECT_EQ(h.pathStep, h.pathCount) << c.what;
      EXPECT_NE(h.pathStep, 0) << c.what;
    }
    ASSERT_FALSE(Receive(211, Step(kOtherId, 22, 30)));  // back for the next case
  }
}

TEST_F(StepWorld, ASideBStepMovesTheFighterOfItsSlotOnlyWhenTheSlotHoldsThatId) {
  struct Case {
    const char* what;
    int32_t id;
    bool moves;
  } cases[] = {
      {"the slot's own id", kNpcId, true},
      {"the same slot, another kind", kNpcId + 1, false},
      {"an empty slot", 100000000 + 7 * 100000 + 700, false},
      {"a slot past 249", 100000000 + 250 * 100000 + 700, false},
      {"a player's id", kOtherId, false},
      {"a negative id", -kNpcId, false},
  };
  for (const Case& c : cases) {
    F().sideB[kNpcSlot].cellY = 40;
    F().sideB[kNpcSlot].cellX = 40;
    F().sideBMoved = 0;
    ASSERT_FALSE(Receive(212, Step(c.id, 42, 41))) << c.what;
    EXPECT_EQ(F().sideB[kNpcSlot].cellY == 42, c.moves) << c.what;
    EXPECT_EQ(F().sideBMoved, c.moves ? 1 : 0) << c.what;
    EXPECT_EQ(F().sideAMoved, 0) << c.what;
  }
}

TEST_F(StepWorld, ASideBStepMovesPresenceWithTheFightersSize) {
  Human& npc = F().sideB[kNpcSlot];
  F().RemoveCellPresence(1, 40, 40, 2, 0);
  npc.sizeCode = 4;  // a 2 x 2 block up and left of its cell
  F().AddCellPresence(1, 40, 40, 2, 4);
  ASSERT_EQ(F().PresenceAt(39, 39, 2), 99);
  ASSERT_FALSE(Receive(212, Step(kNpcId, 45, 45) + "\x01"s));
  EXPECT_EQ(F().PresenceAt(39, 39, 2), 0);
  EXPECT_EQ(F().PresenceAt(44, 44, 2), 99);
  EXPECT_EQ(npc.runKind, 1);
  EXPECT_EQ(npc.path[0][1], 45);  // the step search's path ends on the new cell
  EXPECT_EQ(npc.path[0][0], 45);
}

TEST_F(StepWorld, AStepCutAtAnyLengthOrNamingACellPast250ChangesNothing) {
  // The local fighter stands on a supply exit: even its request waits for a
  // whole message.
  SceneCtrl->MapNumber = 1751;
  F().sideA[0].camp = 2;
  F().sideA[0].cellY = 38;
  F().sideA[0].cellX = 67;
  F().sideA[1].actionGauge = F().sideB[kNpcSlot].actionGauge = 20;
  struct Case {
    uint8_t opcode;
    std::string payload;
  };
  std::vector<Case> cases;
  for (uint8_t opcode : {uint8_t{211}, uint8_t{212}}) {
    const std::string whole = Step(opcode == 211 ? kOtherId : kNpcId, 24, 33) + "\x01"s;
    for (size_t length = 0; length < 6; ++length) cases.push_back({opcode, whole.substr(0, length)});
    for (const auto& [row, col] : {std::pair{251, 33}, {24, 251}, {255, 255}})
      for (const std::string& run : {""s, "\x01"s})
        cases.push_back({opcode, Step(opcode == 211 ? kOtherId : kNpcId, static_cast<uint8_t>(row),
                                      static_cast<uint8_t>(col)) + run});
  }
  const std::string before = Snapshot(F());
  for (const Case& c : cases) {
    AiServiceCalls().clear();
    EXPECT_TRUE(Receive(c.opcode, c.payload)) << int(c.opcode) << " of " << c.payload.size() << " bytes";
    EXPECT_EQ(Snapshot(F()), before) << int(c.opcode) << " of " << c.payload.size() << " bytes";
    EXPECT_TRUE(AiServiceCalls().empty());
    EXPECT_TRUE(TakeQueued().empty()) << int(c.opcode) << " of " << c.payload.size() << " bytes";
  }
}

// --- The local fighter's exits --------------------------------------------------------------

TEST_F(StepWorld, EveryStepFromTheLocalFightersExitCellLeavesOrTells) {
  struct Case {
    const char* what;
    int32_t map;
    uint8_t warKind;
    int32_t battleMap;
    uint8_t camp, row, col;
    std::string request;
    const char* notice;
  } cases[] = {
      {"supply exit, camp 1", 1750, 1, 0, 1, 117, 113, "\x31\x1C\x05"s, "传送至补给场"},
      {"supply exit, camp 2", 1751, 1, 0, 2, 38, 67, "\x31\x1C\x05"s, "传送至补给场"},
      {"supply exit, camp 4", 1751, 1, 0, 4, 70, 54, "\x31\x1C\x05"s, "传送至补给场"},
      {"beside the supply exit", 1751, 1, 0, 2, 38, 68, ""s, nullptr},
      {"the supply exit on another map", 1101, 1, 0, 2, 38, 67, ""s, nullptr},
      {"escape line, camp 1", 1101, 13, 9601, 1, 85, 61, "\x9B\x1B"s, "逃离战场"},
      {"escape line, camp 2", 1101, 13, 9601, 2, 27, 70, "\x9B\x1B"s, "逃离战场"},
      {"past the escape line", 1101, 13, 9601, 2, 27, 71, ""s, nullptr},
      {"escape line on another battle map", 1101, 13, 9602, 1, 85, 65, ""s, nullptr},
      {"escape line in another war kind", 1101, 12, 9601, 1, 85, 65, ""s, nullptr},
  };
  for (const Case& c : cases) {
    for (const bool own : {true, false}) {
      SceneCtrl->MapNumber = static_cast<uint16_t>(c.map);
      F().warKind = c.warKind;
      F().battleMapId = c.battleMap;
      Human& local = F().sideA[0];
      local.camp = c.camp;
      local.cellY = c.row;
      local.cellX = c.col;
      local.characterId = own ? kOwnId : kOtherId + 1;
      const size_t seen = NoteLog->SystemMessages.size();
      for (int step = 0; step < 2; ++step) {
        ASSERT_FALSE(Receive(211, Step(kOtherId, 22, 30))) << c.what;
        const std::vector<std::string> sent = TakeQueued();
        if (own && !c.request.empty()) {
          EXPECT_EQ(sent, std::vector<std::string>{c.request}) << c.what << ", step " << step;
        } else {
          EXPECT_TRUE(sent.empty()) << c.what;
        }
      }
      if (!own && c.notice) {
        ASSERT_EQ(NoteLog->SystemMessages.size(), seen + 2) << c.what;
        EXPECT_EQ(NoteLog->SystemMessages[seen].Text, local.name + c.notice) << c.what;
      } else {
        EXPECT_EQ(NoteLog->SystemMessages.size(), seen) << c.what;
      }
    }
  }
}

TEST_F(StepWorld, TheArenasExitCellLeavesOnlyForItsStoredCharacter) {
  F().warKind = 11;
  Human& local = F().sideA[0];
  local.camp = 2;
  local.cellY = 50;
  local.cellX = 60;
  struct Case {
    const char* what;
    uint8_t row, col;
    int32_t storedId;
    bool leaves;
  } cases[] = {
      {"its camp's cell and id", 50, 60, kOwnId, true},
      {"another character's exit", 50, 60, kOwnId + 1, false},
      {"another cell", 50, 61, kOwnId, false},
  };
  for (const Case& c : cases) {
    F().endCode = 0;
    F().arenaExits = {};
    F().arenaExits[1] = {c.row, c.col, c.storedId};
    ASSERT_FALSE(Receive(211, Step(kOtherId, 22, 30))) << c.what;
    const std::vector<std::string> sent = TakeQueued();
    if (c.leaves) {
      EXPECT_EQ(sent, std::vector<std::string>{"\x9B\x11"s}) << c.what;
      EXPECT_EQ(F().endCode, 11) << c.what;
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
      EXPECT_EQ(F().endCode, 0) << c.what;
    }
  }
  // Camp 1's cell does not serve a fighter of camp 2.
  F().arenaExits = {};
  F().arenaExits[0] = {50, 60, kOwnId};
  ASSERT_FALSE(Receive(211, Step(kOtherId, 22, 30)));
  EXPECT_TRUE(TakeQueued().empty());
}

// --- The mover's formation ------------------------------------------------------------------

TEST_F(StepWorld, TheMoversFormationLeavesItsOldCellsAndIsPlacedAnew) {
  struct Case {
    const char* what;
    int32_t code;
    uint8_t camp;
    bool moved;
  } cases[] = {
      {"kind 2 of the local camp", (4126 + 2) * 100 + 1, 1, true},
      {"another camp", (4126 + 2) * 100 + 1, 2, false},
      {"no formation", 0, 1, false},
      {"not a formation code", 99900, 1, false},
  };
  for (const Case& c : cases) {
    Human& h = F().sideA[1];
    h.formationCode = c.code;
    h.camp = c.camp;
    h.formationCells = {};
    h.formationCells[0] = {1, 23, 30};
    h.formationCells[3] = {1, 21, 30};
    F().CellAt(23, 30)->markCount = {0, 2, 0, 0};
    F().CellAt(21, 30)->markCount = {1, 0, 0, 0};
    F().CellAt(22, 28)->markCount = {};
    ASSERT_FALSE(Receive(211, Step(kOtherId, 22, 30))) << c.what;
    EXPECT_EQ(F().CellAt(23, 30)->markCount[1], c.moved ? 1 : 2) << c.what;
    EXPECT_EQ(F().CellAt(21, 30)->markCount[0], 1) << c.what;  // another kind's counter
    // Kind 2 placed anew around (22, 30): (22, 28) is one of its cells.
    EXPECT_EQ(F().CellAt(22, 28)->markCount[1], c.moved ? 1 : 0) << c.what;
    EXPECT_EQ(h.formationCells[1].used, c.moved ? 1 : 0) << c.what;
    EXPECT_EQ(h.formationCells[3].row, 21) << c.what;
    EXPECT_EQ(h.formationCells[3].col, c.moved ? 31 : 30) << c.what;
  }
}

// --- The local player's step 211 ------------------------------------------------------------

TEST_F(StepWorld, TheLocalStepCarriesTheCellCheckByteTickAndARunKindOnlyWhenNotZero) {
  struct Case {
    const char* what;
    uint8_t runKind, pending;
    int16_t confused;
    std::string cell;
    std::string tail;
    int32_t lightFootSkill = 0;
  } cases[] = {
      {"walking", 0, 0, 0, "\x19\x21"s, ""s},
      {"running on", 2, 0, 0, "\x19\x21"s, "\x01"s},
      {"the light-foot command", 0, 18, 0, "\x19\x21"s, "\x01"s},
      {"the light-foot command with skill 1005", 0, 18, 0, "\x19\x21"s, "\x02"s, 1005},
      {"walking with skill 1005", 0, 0, 0, "\x19\x21"s, ""s, 1005},
      {"confused: the current cell", 0, 0, 1, "\x14\x1E"s, ""s},
  };
  for (const Case& c : cases) {
    Role->EquippedArts[7] = c.lightFootSkill;  // the ticked light-foot skill
    Human& local = F().sideA[0];
    local.runKind = c.runKind;
    F().commandUi.pendingCommand = c.pending;
    local.status[10] = c.confused;
    SendBattleCommand(211, 25, 33);
    const std::vector<std::string> sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u) << c.what;
    const std::string& m = sent[0];
    ASSERT_EQ(m.size(), 8 + c.tail.size()) << c.what;
    EXPECT_EQ(static_cast<uint8_t>(m[0]), 211) << c.what;
    EXPECT_EQ(m.substr(1, 2), c.cell) << c.what;
    EXPECT_EQ(static_cast<uint8_t>(m[3]), BattleCommandCheck(m.substr(0, 3), kOwnId, kSeed)) << c.what;
    EXPECT_EQ(m.substr(8), c.tail) << c.what;
  }
}

TEST_F(StepWorld, TheDuelAndTheSectWarSendNoStepAndKeepTheToken) {
  Role->BattleFlag = 1;
  for (const uint8_t kind : {uint8_t{6}, uint8_t{10}}) {
    F().warKind = kind;
    F().sideA[0].sendToken = 1;
    SendBattleCommand(211, 25, 33);
    EXPECT_TRUE(TakeQueued().empty()) << int(kind);
    EXPECT_EQ(F().sideA[0].sendToken, 1) << int(kind);
  }
}

TEST_F(StepWorld, WithTheBattleFlagTheStepWaitsForTheTokenButTheWalkBegins) {
  Role->BattleFlag = 1;
  Human& local = F().sideA[0];
  local.sendToken = 0;
  F().MoveTo(25, 33);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(local.sendToken, 0);
  EXPECT_EQ(BattleCommandCounts.Withheld, 1);
  EXPECT_EQ(F().moveStarted, 1);
  EXPECT_EQ(local.actionState, 1);
  EXPECT_EQ(local.arrived, 0);
  EXPECT_EQ(local.cellY, 25);
  EXPECT_EQ(local.cellX, 33);
  EXPECT_EQ(local.previousCellY, 20);
  EXPECT_EQ(F().PresenceAt(20, 30, 1), 0);
  EXPECT_EQ(F().PresenceAt(25, 33, 1), 99);
  // With the token the next step goes and spends it.
  local.arrived = 1;
  local.sendToken = 1;
  F().MoveTo(26, 33);
  const std::vector<std::string> sent = TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 3), "\xD3\x1A\x21"s);
  EXPECT_EQ(local.sendToken, 0);
}

TEST_F(StepWorld, WarKind19ReportsTheStepRawUnderTheToken) {
  F().warKind = 19;
  Human& local = F().sideA[0];
  local.facing = 5;
  struct Case {
    const char* what;
    uint8_t flag, token;
    bool sent;
  } cases[] = {
      {"flag and token", 1, 1, true},
      {"flag without token", 1, 0, false},
      {"no flag", 0, 1, false},
  };
  for (const Case& c : cases) {
    Role->BattleFlag = c.flag;
    local.sendToken = c.token;
    SendBattleCommand(211, 25, 33);
    const std::vector<std::string> sent = TakeQueued();
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{"\xD1\x09"s + Int32ToBytes(kOwnId) + "\x14\x00\x1E\x00\x05"s}) << c.what;
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
    }
    EXPECT_EQ(local.sendToken, 0) << c.what;
  }
}

// --- The thinker's side-B step 212 ----------------------------------------------------------

TEST_F(StepWorld, TheSideBStepCarriesItsTargetAndIsNeverPaced) {
  Role->BattleFlag = 1;
  F().sideA[0].sendToken = 0;
  Human& npc = F().sideB[kNpcSlot];
  npc.stepTargetY = 41;
  npc.stepTargetX = 42;
  npc.facing = 6;
  struct Case {
    const char* what;
    uint8_t warKind, runKind;
    std::string expectedHead;
    size_t size;
  } cases[] = {
      {"walking", 1, 0, "\xD4"s + Int32ToBytes(kNpcId) + "\x29\x2A"s, 12},
      {"running", 1, 2, "\xD4"s + Int32ToBytes(kNpcId) + "\x29\x2A"s, 13},
      {"war kind 19", 19, 0, "\xD1\x09"s + Int32ToBytes(kNpcId) + "\x28\x00\x28\x00\x06"s, 11},
  };
  for (const Case& c : cases) {
    F().warKind = c.warKind;
    npc.runKind = c.runKind;
    SendBattleCommand(212, 1, kNpcSlot);
    const std::vector<std::string> sent = TakeQueued();
    ASSERT_EQ(sent.size(), 1u) << c.what;
    ASSERT_EQ(sent[0].size(), c.size) << c.what;
    EXPECT_EQ(sent[0].substr(0, c.expectedHead.size()), c.expectedHead) << c.what;
    if (c.warKind != 19) {
      EXPECT_EQ(static_cast<uint8_t>(sent[0][7]), BattleCommandCheck(sent[0].substr(0, 7), kOwnId, kSeed)) << c.what;
      if (c.runKind != 0) {
        EXPECT_EQ(static_cast<uint8_t>(sent[0][12]), c.runKind) << c.what;
      }
    }
  }
  EXPECT_EQ(F().sideA[0].sendToken, 0);
}

TEST_F(StepWorld, ASideBStepOfAnEmptyOrOutsideSlotIsRefused) {
  for (const int32_t slot : {7, 250, -1}) {
    SendBattleCommand(212, 1, slot);
    EXPECT_TRUE(TakeQueued().empty()) << slot;
  }
  EXPECT_EQ(BattleCommandCounts.Refused, 3);
}

}  // namespace movement_messages_test
