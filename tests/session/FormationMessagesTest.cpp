// The formation state (226), the thinker (235), formations (236 both
// ways), the lag question (237), the formation values (238 both ways) and
// the formation standing command (232).
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessages.h"
#include "net/RequestChecks.h"
#include "session/TNoteLog.h"
#include "support/WindowFrame.h"

namespace formation_messages_test {

using std::string_literals::operator""s;

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kMateId = 6000, kThirdId = 6001, kFoeId = 6002;
constexpr int32_t kNpcSlot = 2;
constexpr int32_t kNpcId = 100000000 + kNpcSlot * 100000 + 700;
constexpr int32_t kOutsideNpcId = 100000000 + 300 * 100000 + 700;
constexpr int32_t kSeed = 5;
// Formation 5: five cells, the wide row two rows below the leader facing 6.
constexpr int32_t kWedge = 190701;
constexpr uint8_t kOwnCamp = 1;

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

std::string State(int32_t id, int kind, int progress, int level) {
  return Int32ToBytes(id) + Bytes({kind, progress, level});
}
std::string Formation(int32_t id, int32_t code) { return Int32ToBytes(id) + Int32ToBytes(code); }
std::string Values(int32_t id, uint16_t v1, uint16_t v2, uint16_t v3, uint16_t look, uint16_t skill) {
  return Int32ToBytes(id) + Int16ToBytes(v1) + Int16ToBytes(v2) + Int16ToBytes(v3) + Int16ToBytes(look) +
         Int16ToBytes(skill);
}

class FormationWorld : public session_test::BattleMessageWorld {
 protected:
  FormationWorld() { AiServiceCalls().clear(); }
  ~FormationWorld() override { AiServiceCalls().clear(); }

  // The own fighter (camp 1, cell 20, 30), a mate (camp 1, cell 22, 30), a
  // third player (camp 1, cell 24, 30), a foe (camp 2, cell 26, 30) and an
  // NPC in side-B slot 2 (camp 2).
  // War kind 1: every cell of the grid is one the battle plays on.
  TVH_Fight& Battle(uint8_t warKind = 1, int32_t map = 0) {
    TVH_Fight& f = NewBattle(warKind, map);
    f.battleSeed = kSeed;
    Place(f.sideA[0], kOwnId, 1, 20, 30);
    Place(f.sideA[1], kMateId, 1, 22, 30);
    Place(f.sideA[2], kThirdId, 1, 24, 30);
    Place(f.sideA[3], kFoeId, 2, 26, 30);
    Place(f.sideB[kNpcSlot], kNpcId, 2, 40, 40);
    f.RecountFighters();
    f.sideAMoved = 0;
    TakeQueued();
    AiServiceCalls().clear();
    noticesBefore_ = NoteLog->SystemMessages.size();
    return f;
  }
  static void Place(Human& h, int32_t id, uint8_t camp, uint8_t row, uint8_t col) {
    h.inUse = 1;
    h.fighterId = id;
    h.camp = camp;
    h.cellY = row;
    h.cellX = col;
    h.moveRange = 3;
  }
  static std::vector<std::string> TakeQueued() { return testing_support::TakeQueuedRequests(); }
  // The one command queued, or "" when none was.
  static std::string Sent(uint8_t opcode, uint8_t subCode = 0, int32_t value = 0) {
    SendBattleCommand(opcode, subCode, value);
    const std::vector<std::string> queued = TakeQueued();
    EXPECT_LE(queued.size(), 1u);
    return queued.empty() ? std::string() : queued[0];
  }
  static std::string WithCheck(const std::string& head) {
    return head + static_cast<char>(BattleCommandCheck(head, kOwnId, kSeed));
  }
  // The notices since the battle began.
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (size_t i = noticesBefore_; i < NoteLog->SystemMessages.size(); ++i)
      out.push_back(NoteLog->SystemMessages[i].Text);
    return out;
  }
  using Cells = std::vector<std::pair<int32_t, int32_t>>;
  static void PlayEverywhere(TVH_Fight& f) {
    for (TTerrainCell& t : f.terrain) t.inPlay = 1;
  }
  // The cells (row, column) carrying the mark of a formation of `skill` laid
  // by `camp`, rows then columns ascending.
  static Cells MarkedCells(const TVH_Fight& f, uint8_t camp, int32_t skill) {
    Cells out;
    for (int32_t row = 0; row < TVH_Fight::kTerrainSide; ++row)
      for (int32_t col = 0; col < TVH_Fight::kTerrainSide; ++col) {
        const TBattleCell* c = f.CellAt(row, col);
        if (c->flashing && c->formationCamp == camp && c->formationSkill == skill) out.emplace_back(row, col);
      }
    return out;
  }

 private:
  size_t noticesBefore_ = 0;
};

// --- 226 received ------------------------------------------------------------

TEST_F(FormationWorld, ABuildingFormationGetsItsCodeAndCellsOnceAndStandsAtProgressNine) {
  TVH_Fight& f = Battle();
  Human& own = f.sideA[0];
  EXPECT_FALSE(Receive(226, State(kOwnId, 2, 3, 1)));
  EXPECT_EQ(own.formationCode, 412801);
  EXPECT_EQ(own.formationFormed, 0);
  EXPECT_EQ(own.formationProgress, 3);
  EXPECT_EQ(own.formationLevel, 1);
  // Kind 2's five cells around (20, 30) count it once.
  for (const auto& [row, col] : {std::pair{20, 30}, {20, 28}, {19, 29}, {19, 31}, {20, 32}})
    EXPECT_EQ(f.CellAt(row, col)->markCount, (std::array<int32_t, 4>{0, 1, 0, 0})) << row << "," << col;
  EXPECT_EQ(own.formationCells[4].used, 1);
  EXPECT_EQ(own.formationCells[4].col, 32);
  EXPECT_TRUE(Notices().empty());

  EXPECT_FALSE(Receive(226, State(kOwnId, 2, 9, 4)));
  EXPECT_EQ(Notices(), std::vector<std::string>{"阵型成立"});
  EXPECT_EQ(own.formationFormed, 1);
  EXPECT_EQ(own.formationCode, 412801);
  EXPECT_EQ(own.formationLevel, 4);
  EXPECT_EQ(f.CellAt(20, 30)->markCount[1], 1);  // not counted again
}

TEST_F(FormationWorld, AFighterKeepsItsFormationCodeAndTheKindsPastFourSetNone) {
  struct Case {
    int32_t code;
    uint8_t formed;
    int kind;
    int32_t wantCode;
    bool marked;
  } cases[] = {
      {412801, 0, 3, 412801, false},  // a code is kept
      {0, 0, 5, 0, false},            // no fifth kind
      {0, 1, 4, 413001, false},       // a standing formation is not marked again
      {0, 0, 1, 412701, true},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& mate = f.sideA[1];
    mate.formationCode = c.code;
    mate.formationFormed = c.formed;
    EXPECT_FALSE(Receive(226, State(kMateId, c.kind, 2, 7)));
    EXPECT_EQ(mate.formationCode, c.wantCode) << c.kind;
    EXPECT_EQ(mate.formationProgress, 2) << c.kind;
    EXPECT_EQ(mate.formationLevel, 7) << c.kind;
    // Kind 1 counts on the mate's cell (22, 30) and on (24, 32) among others.
    const std::array<int32_t, 4> counted{c.marked ? 1 : 0, 0, 0, 0};
    EXPECT_EQ(f.CellAt(22, 30)->markCount, counted) << c.kind;
    EXPECT_EQ(f.CellAt(24, 32)->markCount, counted) << c.kind;
  }
}

TEST_F(FormationWorld, ACancelRemembersTheLocalKindClearsTheCellsAndKeepsTheProgressRules) {
  struct Case {
    int32_t slot, id, code;
    int progress;
    uint8_t lastFormation, formed;
    std::vector<std::string> notices;
  } cases[] = {
      {0, kOwnId, 413001, 0, 4, 0, {"取消布阵"}},
      {0, kOwnId, 412701, 9, 1, 1, {"取消布阵", "阵型成立"}},  // progress 9 still stands
      {0, kOwnId, 0, 0, 2, 0, {"取消布阵"}},       // no formation code: the kind stays
      {0, kOwnId, 999999, 0, 2, 0, {"取消布阵"}},  // nor a code of another kind
      {1, kMateId, 412801, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& h = f.sideA[static_cast<size_t>(c.slot)];
    h.formationCode = c.code;
    // The array counted on (5, 5) as kind 4 or 1 (the codes' kinds) would.
    h.formationCells[0] = {1, 5, 5};
    f.CellAt(5, 5)->markCount = {1, 1, 1, 1};
    const bool array = c.code >= 412701 && c.code <= 413001;
    h.formationFormed = 1;
    h.formationProgress = h.formationLevel = 6;
    h.lastFormation = c.slot == 0 ? 2 : 0;
    EXPECT_FALSE(Receive(226, State(c.id, 0, c.progress, 0))) << c.code;
    EXPECT_EQ(h.lastFormation, c.lastFormation) << c.code;
    EXPECT_EQ(h.formationFormed, c.formed) << c.code;
    EXPECT_EQ(h.formationProgress, c.progress) << c.code;
    EXPECT_EQ(h.formationLevel, 0) << c.code;
    // An array's cells lose its count; any other code names no array.
    const int32_t kind = array ? c.code / 100 - 4126 : 0;
    for (int32_t k = 1; k <= 4; ++k)
      EXPECT_EQ(f.CellAt(5, 5)->markCount[static_cast<size_t>(k - 1)], k == kind ? 0 : 1) << c.code;
    EXPECT_EQ(h.formationCode, array ? 0 : c.code) << c.code;
    EXPECT_EQ(h.formationCells[0].used, array ? 0 : 1) << c.code;
    EXPECT_EQ(Notices(), c.notices) << c.code;
  }
}

TEST_F(FormationWorld, StateRecordsOfOtherCampsNpcsAndStrangersAreSkippedAndACutTailIgnored) {
  TVH_Fight& f = Battle();
  const std::string payload = State(kFoeId, 1, 9, 1) + State(kNpcId, 1, 9, 1) + State(4711, 1, 9, 1) +
                              State(kThirdId, 2, 9, 3) + State(kMateId, 1, 9, 1).substr(0, 6);
  EXPECT_FALSE(Receive(226, payload));
  EXPECT_EQ(f.sideA[3].formationCode, 0);
  EXPECT_EQ(f.sideA[3].formationFormed, 0);
  EXPECT_EQ(f.sideA[2].formationCode, 412801);
  EXPECT_EQ(f.sideA[2].formationFormed, 1);
  EXPECT_EQ(f.sideA[1].formationCode, 0);
  EXPECT_TRUE(Notices().empty());  // no notice for another player's formation
}

TEST_F(FormationWorld, AStateRecordOfAnNpcSlotPast249StopsTheListAfterTheRecordsBefore) {
  TVH_Fight& f = Battle();
  EXPECT_TRUE(Receive(226, State(kMateId, 1, 2, 0) + State(kOutsideNpcId, 1, 2, 0) + State(kThirdId, 1, 2, 0)));
  EXPECT_EQ(f.sideA[1].formationCode, 412701);
  EXPECT_EQ(f.sideA[2].formationCode, 0);
}

// --- 235 received ------------------------------------------------------------

TEST_F(FormationWorld, TheThinkerFlagFollowsByteOneAndEveryPendingNpcOrderIsDropped) {
  for (int flag : {2, 1, 0}) {
    TVH_Fight& f = Battle();
    f.isThinker = flag == 2 ? 1 : 0;
    Human& npc = f.sideB[kNpcSlot];
    npc.targetIndex = 7, npc.aiMode = 3, npc.actionState = 4, npc.actionPhase = 2;
    Human& empty = f.sideB[0];  // below countB, not in use
    empty.targetIndex = 9, empty.aiMode = 1;
    EXPECT_FALSE(Receive(235, Bytes({flag})));
    EXPECT_EQ(f.isThinker, flag == 1 ? 1 : 0) << flag;
    EXPECT_EQ(npc.targetIndex, -1);
    EXPECT_EQ(npc.aiMode, 0);
    EXPECT_EQ(npc.actionState, 0);
    EXPECT_EQ(npc.actionPhase, 0);
    EXPECT_EQ(empty.targetIndex, 9);
    EXPECT_EQ(empty.aiMode, 1);
  }
}

TEST_F(FormationWorld, AnEmptyThinkerMessageChangesNothing) {
  TVH_Fight& f = Battle();
  f.isThinker = 1;
  f.sideB[kNpcSlot].targetIndex = 7;
  EXPECT_TRUE(Receive(235, ""));
  EXPECT_EQ(f.isThinker, 1);
  EXPECT_EQ(f.sideB[kNpcSlot].targetIndex, 7);
}

TEST_F(FormationWorld, ANewThinkerRestartsTheBattleObjectsOnlyWhereTheyRun) {
  struct Case {
    uint8_t warKind;
    int32_t map;
    bool restarted;
  } cases[] = {{5, 0, true}, {11, 0, true}, {13, 0, true}, {15, 0, true}, {12, 9601, true},
               {12, 9603, true}, {12, 9604, false}, {2, 9601, false}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    f.objectCount = 2;
    for (size_t i = 0; i < 3; ++i) f.objects[i].animState = 2;
    EXPECT_FALSE(Receive(235, Bytes({1})));
    EXPECT_EQ(f.objects[0].animState, c.restarted ? 0 : 2) << int(c.warKind) << " " << c.map;
    EXPECT_EQ(f.objects[1].animState, c.restarted ? 0 : 2) << int(c.warKind) << " " << c.map;
    EXPECT_EQ(f.objects[2].animState, 2);  // past objectCount
  }
}

// --- 236 received ------------------------------------------------------------

TEST_F(FormationWorld, TheLocalFormationIsMarkedAndCheckedAndAnotherPlayersIsDissolved) {
  TVH_Fight& f = Battle();
  PlayEverywhere(f);
  f.formationShortage = 1;
  f.formationActive = 0;
  f.sideA[0].facing = 6;
  f.sideA[1].formation = 412801;
  f.sideA[1].formationGranted = 412801;
  f.areaSizeMinus1 = 60;
  f.CellAt(20, 30)->reachCost = 7;
  ClearAskedBattleCommands();
  // The mate's formation goes first: its cancel would clear the camp's
  // cells around it.
  EXPECT_FALSE(Receive(236, Formation(kMateId, 0) + Formation(kOwnId, kWedge)));
  EXPECT_EQ(f.sideA[0].formation, kWedge);
  EXPECT_EQ(f.sideA[1].formation, 0);
  EXPECT_EQ(f.sideA[1].formationGranted, 0);  // the cancel reaches the mate's camp
  EXPECT_EQ(f.CellAt(20, 30)->reachCost, 99);  // the reach area around the local fighter
  EXPECT_EQ(MarkedCells(f, kOwnCamp, kWedge), (Cells{{20, 30}, {21, 29}, {21, 31}, {22, 28}, {22, 32}}));
  EXPECT_EQ(f.formationShortage, 0);
  EXPECT_EQ(f.formationActive, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"布阵成功"});
  // The camp's cancel reports the local fighter out of formation.
  EXPECT_EQ(AskedBattleCommands(), (std::vector<TAskedBattleCommand>{{232, 0, 0}}));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{WithCheck("\xE8"s + Bytes({0}))});
  EXPECT_EQ(f.sideAMoved, 1);
}

TEST_F(FormationWorld, ALocalFormationWithoutRoomIsRefusedAndReportedAsNone) {
  struct Case {
    const char* what;
    uint8_t warKind;
    int32_t map;
    int32_t inPlay;  // how many of the formation's five cells are in play
    // The local fighter stands on row 92 (in the safe zone of an ordinary
    // map, with all its formation cells), else on row 20.
    bool safeRow;
    bool taken;  // one of its cells carries another formation's mark
    bool room;
  } cases[] = {
      {"all five cells", 1, 0, 5, false, false, true},
      {"four cells in play", 1, 0, 4, false, false, false},
      {"a cell taken", 1, 0, 5, false, true, false},
      {"safe-zone rows do not count", 5, 0, 5, true, false, false},
      {"only where the safe zone rules", 3, 0, 5, true, false, true},
      {"the siege maps count nothing", 1, 9602, 5, false, false, false},
      {"but in the siege kinds", 13, 9602, 5, false, false, true},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    Human& own = f.sideA[0];
    own.facing = 6;
    if (c.safeRow) own.cellY = 92;
    f.areaSizeMinus1 = 100;
    const int32_t row = own.cellY;
    const Cells cells{{row, 30}, {row + 1, 29}, {row + 1, 31}, {row + 2, 28}, {row + 2, 32}};
    for (int32_t i = 0; i < c.inPlay; ++i) {
      const auto& [y, x] = cells[static_cast<size_t>(i)];
      f.TerrainAt(y, x)->inPlay = 1;
    }
    if (c.taken) f.CellAt(row + 2, 32)->flashing = 1;
    EXPECT_FALSE(Receive(236, Formation(kOwnId, kWedge)));
    const std::string where = c.what;
    EXPECT_EQ(f.formationShortage, c.room ? 0 : 1) << where;
    EXPECT_EQ(f.sideA[0].formation, c.room ? kWedge : 0) << where;
    EXPECT_EQ(Notices(), std::vector<std::string>{c.room ? "布阵成功" : "空间不足,布阵失败"}) << where;
    EXPECT_EQ(TakeQueued(), c.room ? std::vector<std::string>{}
                                   : std::vector<std::string>{WithCheck("\xEC"s + Int32ToBytes(0))})
        << where;
  }
}

TEST_F(FormationWorld, AnotherPlayersFormationIsMarkedWithoutTheRoomCheck) {
  TVH_Fight& f = Battle();
  f.areaSizeMinus1 = 60;
  f.CellAt(24, 30)->reachCost = 7;
  f.sideA[2].facing = 6;
  // Only the fighter's own cell is in play: one cell of five would lack room.
  f.TerrainAt(24, 30)->inPlay = 1;
  EXPECT_FALSE(Receive(236, Formation(kThirdId, kWedge)));
  EXPECT_EQ(f.sideA[2].formation, kWedge);
  EXPECT_EQ(f.CellAt(24, 30)->reachCost, 99);  // the reach area around that fighter
  EXPECT_EQ(MarkedCells(f, kOwnCamp, kWedge), (Cells{{24, 30}}));
  EXPECT_EQ(f.formationShortage, 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(FormationWorld, FormationEntriesOfNpcsAndStrangersDoNothingButSideAStillMoves) {
  TVH_Fight& f = Battle();
  PlayEverywhere(f);
  f.sideA[0].formationGranted = kWedge;
  EXPECT_FALSE(Receive(236, Formation(kNpcId, kWedge) + Formation(4711, 0) + Bytes({1, 2, 3})));
  EXPECT_EQ(f.sideB[kNpcSlot].formation, 0);
  EXPECT_EQ(f.sideA[0].formationGranted, kWedge);  // nobody's formation was cancelled
  EXPECT_TRUE(MarkedCells(f, kOwnCamp, kWedge).empty());
  EXPECT_EQ(f.formationActive, 0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(f.sideAMoved, 1);

  TVH_Fight& g = Battle();
  g.sideA[1].formation = g.sideA[2].formation = kWedge;
  ClearAskedBattleCommands();
  EXPECT_TRUE(Receive(236, Formation(kMateId, 0) + Formation(kOutsideNpcId, 0) + Formation(kThirdId, 0)));
  EXPECT_EQ(g.sideA[1].formation, 0);
  EXPECT_EQ(g.sideA[2].formation, kWedge);  // its record came after the fault
  EXPECT_EQ(AskedBattleCommands(), (std::vector<TAskedBattleCommand>{{232, 0, 0}}));  // the mate's cancel
  EXPECT_EQ(g.sideAMoved, 1);
}

// --- 237 ---------------------------------------------------------------------

TEST_F(FormationWorld, EachLagQuestionIsAnsweredWithOneByteOfTheFrameSkipPeak) {
  TVH_Fight& f = Battle();
  f.frameSkipPeak = 17;
  EXPECT_FALSE(Receive(237, ""));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"\xED"s + Bytes({17})});
  f.frameSkipPeak = 3;
  EXPECT_FALSE(Receive(237, Bytes({9, 9})));
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"\xED"s + Bytes({3})});
}

// --- 238 received ------------------------------------------------------------

TEST_F(FormationWorld, FormationValuesSetTheFighterAndReplaceOneLook) {
  struct Case {
    uint16_t look, wantLook;
  } cases[] = {{3800, 2307}, {3801, 3801}, {2307, 2307}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    Human& mate = f.sideA[1];
    mate.equippedArts[0] = 12;
    mate.equippedArts[10] = 77;  // not one the message names
    EXPECT_FALSE(Receive(238, Values(kMateId, 11, 22, 65535, c.look, 4127)));
    const std::array<uint16_t, 12> arts{0, 0, 11, 22, 65535, 0, 0, 0, 0, 0, 77, c.wantLook};
    EXPECT_EQ(mate.equippedArts, arts);
    EXPECT_EQ(mate.formationGranted, 412701);
    EXPECT_EQ(f.sideAMoved, 1);
  }
}

TEST_F(FormationWorld, ALocalFormationNoLongerGrantedIsDissolvedAndReported) {
  struct Case {
    int32_t formation;
    uint16_t skill;
    bool dissolved;
  } cases[] = {{412701, 4128, true}, {412701, 4127, false}, {0, 4128, false}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    f.sideA[0].formation = c.formation;
    f.sideA[1].formation = 412701;  // only the local fighter's is judged here
    EXPECT_FALSE(Receive(238, Values(kOwnId, 1, 2, 3, 4, c.skill) + Values(kMateId, 1, 2, 3, 4, c.skill)));
    EXPECT_EQ(f.sideA[0].formation, c.dissolved ? 0 : c.formation) << c.skill;
    EXPECT_EQ(f.sideA[1].formation, 412701);
    EXPECT_EQ(TakeQueued(), c.dissolved ? std::vector<std::string>{WithCheck("\xEC"s + Int32ToBytes(0))}
                                        : std::vector<std::string>{})
        << c.formation << " " << c.skill;
  }
}

TEST_F(FormationWorld, FormationValuesOfNpcsAreSkippedAndAnNpcSlotPast249StopsTheList) {
  TVH_Fight& f = Battle();
  EXPECT_FALSE(Receive(238, Values(kNpcId, 1, 2, 3, 4, 4127) + Values(kMateId, 1, 2, 3, 4, 4129) + "\x01\x02"s));
  EXPECT_EQ(f.sideB[kNpcSlot].formationGranted, 0);
  EXPECT_EQ(f.sideA[1].formationGranted, 412901);

  TVH_Fight& g = Battle();
  EXPECT_TRUE(Receive(238, Values(kMateId, 1, 2, 3, 4, 4128) + Values(kOutsideNpcId, 1, 2, 3, 4, 4128) +
                               Values(kThirdId, 1, 2, 3, 4, 4128)));
  EXPECT_EQ(g.sideA[1].formationGranted, 412801);
  EXPECT_EQ(g.sideA[2].formationGranted, 0);
  EXPECT_EQ(g.sideAMoved, 1);
}

// --- Commands 232, 236, 238 and 226 sent -------------------------------------------

TEST_F(FormationWorld, LeavingAFormationSendsTheSubCodeAndCheckByteOnly) {
  Battle();
  EXPECT_EQ(Sent(232, 0, 0), WithCheck("\xE8"s + Bytes({0})));
}

TEST_F(FormationWorld, StandingInFormationListsTheOtherMarkedMembersOfTheCampAndFormation) {
  TVH_Fight& f = Battle();
  for (int i = 0; i < 4; ++i) f.sideA[static_cast<size_t>(i)].formationGranted = 412701;
  Place(f.sideA[4], 6004, 1, 28, 30);  // another formation granted
  f.sideA[4].formationGranted = 412801;
  Place(f.sideA[5], 6005, 1, 32, 30);  // on an unmarked cell
  f.sideA[5].formationGranted = 412701;
  f.RecountFighters();
  for (int row : {20, 22, 24, 26, 28}) f.CellAt(row, 30)->flashing = 1;
  EXPECT_EQ(Sent(232, 1, 0), WithCheck("\xE8"s + Bytes({1})) + Int32ToBytes(kMateId) + Int32ToBytes(kThirdId));
  // Another reference slot lists the local fighter among the others.
  EXPECT_EQ(Sent(232, 1, 2), WithCheck("\xE8"s + Bytes({1})) + Int32ToBytes(kOwnId) + Int32ToBytes(kMateId));
}

TEST_F(FormationWorld, AFormationStandingCommandWithABadSubCodeOrSlotIsRefused) {
  Battle();
  BattleCommandCounts = {};
  EXPECT_EQ(Sent(232, 2, 0), "");
  EXPECT_EQ(Sent(232, 1, 250), "");
  EXPECT_EQ(Sent(232, 0, -1), "");
  EXPECT_EQ(Sent(236, 1, 0), "");
  EXPECT_EQ(BattleCommandCounts.Refused, 4);
}

TEST_F(FormationWorld, TheFormationReportsCarryTheirFieldsAndCheckBytes) {
  TVH_Fight& f = Battle();
  f.sideA[0].formation = 412901;
  EXPECT_EQ(Sent(236), WithCheck("\xEC"s + Int32ToBytes(412901)));
  EXPECT_EQ(Sent(238), WithCheck("\xEE"s));
  EXPECT_EQ(Sent(226), "\xE2"s);
}

}  // namespace formation_messages_test
