// The flight answer (249), the closing (244), the tally holder (245) and
// the refused item uses (246) as this client takes them.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <string>
#include <vector>

#include "battle/model/BattleClocks.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "session/TNoteLog.h"
#include "support/WindowFrame.h"
#include "world/role/Tqo_Role.h"

namespace escape_closing_test {

constexpr int32_t kOwnId = character_test::kOwnId;
constexpr int32_t kMateId = 6000, kFarMateId = 6001;
constexpr int32_t kNpcId = 100000000 + 2 * 100000 + 700;
constexpr uint16_t kReportedFlight = 1006;  // end code 6, reported
constexpr int16_t kLightFootSkill = 1005;

std::string B(int v) { return std::string(1, static_cast<char>(v)); }

class EscapeClosingWorld : public session_test::BattleMessageWorld {
 protected:
  ~EscapeClosingWorld() override { ClearAskedBattleCommands(); }
  // The own fighter (camp 1, row 20, column 30), a mate in side-A slot 1
  // and an NPC of camp 2 in side-B slot 2, in the combined list, and a
  // second mate past countA; the judgement's start delay long past; no
  // light-foot skill ticked.
  TVH_Fight& Battle(uint8_t warKind = 2, int32_t map = 0) {
    TVH_Fight& f = NewBattle(warKind, map);
    Place(f.sideA[0], kOwnId, 1, 20, 30);
    Place(f.sideA[1], kMateId, 1, 22, 30);
    Place(f.sideB[2], kNpcId, 2, 40, 40);
    f.RecountFighters();
    f.BuildCombinedList();
    f.CountCamps();
    Place(f.sideA[5], kFarMateId, 1, 24, 30);  // in use, but past countA
    Role->EquippedArts[7] = 0;
    Role->BattleFlag = 0;
    Advance(60000);
    NoteLog->Notices.clear();
    ClearAskedBattleCommands();
    testing_support::TakeQueuedRequests();
    f.combinedStale = 0;
    return f;
  }
  static void Place(Human& h, int32_t id, uint8_t camp, uint8_t row, uint8_t col) {
    h.inUse = 1;
    h.fighterId = h.characterId = id;
    h.camp = camp;
    h.cellY = row;
    h.cellX = col;
    h.curHp = h.maxHp = 100;
  }
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : NoteLog->Notices) out.push_back(n.Text);
    return out;
  }
  static std::vector<uint8_t> Asked() {
    std::vector<uint8_t> out;
    for (const TAskedBattleCommand& c : AskedBattleCommands()) out.push_back(c.opcode);
    return out;
  }
};

// --- 249 received ------------------------------------------------------------

TEST_F(EscapeClosingWorld, AGrantedFlightEndsTheBattleInTheSameMessage) {
  TVH_Fight& f = Battle();
  EXPECT_FALSE(Receive(249, B(1)));
  EXPECT_EQ(f.escapeGranted, 1);
  EXPECT_EQ(f.endCode, kReportedFlight) << "the judgement ran and reported the flight";
  EXPECT_EQ(f.endJudgeForced, 0);
  EXPECT_EQ(Asked(), std::vector<uint8_t>{230});
  EXPECT_TRUE(Notices().empty());
}

TEST_F(EscapeClosingWorld, AGrantedFlightOfAPlayerAloneInItsCampIsReportedAsAlone) {
  TVH_Fight& f = Battle();
  f.sideA[1].inUse = 0;
  f.sideB[2].inUse = 0;
  f.sideA[5].inUse = 0;
  f.RecountFighters();
  f.BuildCombinedList();
  f.CountCamps();
  EXPECT_FALSE(Receive(249, B(1)));
  EXPECT_EQ(f.endCode, kReportedFlight);
  EXPECT_EQ(Asked(), std::vector<uint8_t>{229});
}

TEST_F(EscapeClosingWorld, AnotherResultAfterAGrantKeepsItAndJudgesAgain) {
  TVH_Fight& f = Battle();
  Receive(249, B(1));
  ClearAskedBattleCommands();
  EXPECT_FALSE(Receive(249, B(2)));
  EXPECT_EQ(f.escapeGranted, 1);
  EXPECT_EQ(f.endCode, kReportedFlight);
  EXPECT_EQ(Asked(), std::vector<uint8_t>{230}) << "the judgement ran again";
  EXPECT_TRUE(Notices().empty());
  // A refusal after all takes the grant back.
  ClearAskedBattleCommands();
  EXPECT_FALSE(Receive(249, B(0)));
  EXPECT_EQ(f.escapeGranted, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此处非逃离点"});
  EXPECT_TRUE(Asked().empty());
}

TEST_F(EscapeClosingWorld, AnotherResultWithoutAGrantIsARefusal) {
  TVH_Fight& f = Battle();
  EXPECT_FALSE(Receive(249, B(7)));
  EXPECT_EQ(f.escapeGranted, 0);
  EXPECT_EQ(f.endCode, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此处非逃离点"});
}

TEST_F(EscapeClosingWorld, ARefusalSaysWhyFromWhereTheLocalFighterStands) {
  struct Case {
    const char* what;
    int32_t map;
    uint8_t row, col, exitMark;
    int16_t lightFoot;
    const char* notice;
  };
  const Case cases[] = {
      {"exit-marked cell", 0, 20, 30, 1, 0, "逃离失败"},
      {"exit-marked cell with light-foot", 0, 20, 30, 1, kLightFootSkill, "逃离失败"},
      {"escape point of map 1739000", 1739000, 28, 6, 0, kLightFootSkill, "逃离失败"},
      {"teleport point of map 1739000 is no escape point", 1739000, 0, 34, 0, 0, "此处非逃离点"},
      {"ordinary cell without light-foot", 0, 20, 30, 0, 0, "此处非逃离点"},
      {"ordinary cell, skill number 19", 0, 20, 30, 0, 19, "此处非逃离点"},
      {"ordinary cell, skill number 20", 0, 20, 30, 0, 20, "使用轻功逃离失败"},
      {"ordinary cell with light-foot", 0, 20, 30, 0, kLightFootSkill, "使用轻功逃离失败"},
      {"escape point's cell on another map", 1739100, 28, 6, 0, kLightFootSkill, "使用轻功逃离失败"},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(2, c.map);
    f.sideA[0].cellY = c.row;
    f.sideA[0].cellX = c.col;
    f.TerrainAt(c.row, c.col)->exitMark = c.exitMark;
    Role->EquippedArts[7] = c.lightFoot;
    f.escapeGranted = 1;
    EXPECT_FALSE(Receive(249, B(0))) << c.what;
    EXPECT_EQ(f.escapeGranted, 0) << c.what;
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice}) << c.what;
    EXPECT_EQ(f.endCode, 0) << c.what << ": the battle goes on";
    EXPECT_TRUE(Asked().empty()) << c.what;
  }
}

TEST_F(EscapeClosingWorld, ARefusalRepeatsTheStandingCommandOfARestingFighter) {
  for (uint8_t standing : {0, 6, 7, 8, 9}) {
    TVH_Fight& f = Battle();
    f.sideA[0].actionSubState = standing;
    Receive(249, B(0));
    const bool repeats = standing == 7 || standing == 8;
    EXPECT_EQ(Asked(), repeats ? std::vector<uint8_t>{222} : std::vector<uint8_t>{}) << int(standing);
    EXPECT_EQ(testing_support::TakeQueuedRequests().size(), repeats ? 1u : 0u) << int(standing);
  }
}

// --- 244 ---------------------------------------------------------------------

TEST_F(EscapeClosingWorld, TheFirstClosingStartsTheCountdownAndALaterOneOnlyRenamesIt) {
  TVH_Fight& f = Battle();
  ASSERT_GT(f.endTimer->ElapsedMs(), 50000u);
  EXPECT_FALSE(Receive(244, B(1)));
  EXPECT_EQ(f.closingStarted, 1);
  EXPECT_EQ(f.closingEventKind, 1);
  EXPECT_EQ(f.endTimer->ElapsedMs(), 0u) << "the countdown starts now";
  EXPECT_EQ(f.combinedStale, 0) << "the closing does not rebuild the combined list";
  Advance(4000);
  EXPECT_FALSE(Receive(244, B(4)));
  EXPECT_EQ(f.closingStarted, 1);
  EXPECT_EQ(f.closingEventKind, 4) << "the countdown's text names the later event";
  EXPECT_EQ(f.endTimer->ElapsedMs(), 4000u) << "the countdown keeps running";
  EXPECT_EQ(f.combinedStale, 0);
}

TEST_F(EscapeClosingWorld, APendingEndKeepsItsTimerWhenTheClosingStarts) {
  TVH_Fight& f = Battle();
  f.endCode = 11;
  const uint32_t before = f.endTimer->ElapsedMs();
  EXPECT_FALSE(Receive(244, B(2)));
  EXPECT_EQ(f.closingStarted, 1);
  EXPECT_EQ(f.closingEventKind, 2);
  EXPECT_EQ(f.endTimer->ElapsedMs(), before);
}

// --- 245 ---------------------------------------------------------------------

TEST_F(EscapeClosingWorld, TheTallyGoesToTheSideAFighterWithTheId) {
  struct Case {
    int32_t id;
    int32_t holder;  // side-A slot, -1 none
  };
  for (const Case& c : {Case{kMateId, 1}, {kOwnId, 0}, {kFarMateId, -1}, {kNpcId, -1}, {4711, -1}}) {
    TVH_Fight& f = Battle(5);
    EXPECT_FALSE(Receive(245, Int32ToBytes(c.id) + B(9))) << c.id;
    for (int32_t slot : {0, 1, 5}) EXPECT_EQ(f.sideA[static_cast<size_t>(slot)].holdsTally, slot == c.holder ? 1 : 0) << c.id;
    EXPECT_EQ(f.sideB[2].holdsTally, 0);
  }
}

// --- 246 ---------------------------------------------------------------------

TEST_F(EscapeClosingWorld, ARefusedItemUseShowsItsReason) {
  struct Case {
    uint8_t reason;
    const char* notice;  // nullptr: none
  };
  const Case cases[] = {{0, nullptr},
                        {1, "精不足,无法使用"},
                        {2, "气不足,无法使用"},
                        {3, "神不足,无法使用"},
                        {4, "内力不足,无法使用"},
                        {5, "使用药品失败"},
                        {6, nullptr},
                        {9, nullptr},
                        {255, nullptr}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle();
    EXPECT_FALSE(Receive(246, B(c.reason))) << int(c.reason);
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << int(c.reason);
    EXPECT_EQ(f.combinedStale, 0) << int(c.reason);
  }
}

// --- Cut messages -----------------------------------------------------------------

TEST_F(EscapeClosingWorld, CutMessagesChangeNothing) {
  struct Case {
    uint8_t opcode;
    std::string payload;
  };
  const Case cases[] = {{249, ""}, {244, ""}, {246, ""}, {245, ""}, {245, Int32ToBytes(kMateId).substr(0, 3)}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(5);
    f.escapeGranted = 1;
    f.sideA[0].actionSubState = 7;
    EXPECT_TRUE(Receive(c.opcode, c.payload)) << int(c.opcode) << " of " << c.payload.size();
    EXPECT_EQ(f.escapeGranted, 1);
    EXPECT_EQ(f.endCode, 0);
    EXPECT_EQ(f.closingStarted, 0);
    EXPECT_EQ(f.closingEventKind, 0);
    EXPECT_EQ(f.sideA[1].holdsTally, 0);
    EXPECT_EQ(f.combinedStale, 1) << "the rebuild request stands";
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(Asked().empty());
  }
}

}  // namespace escape_closing_test
