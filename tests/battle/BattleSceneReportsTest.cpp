// The thinker's scene reports: the exit cells (217), side B (218) and the
// scene's background (219), built for SendBattleCommand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleSceneReports.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "net/RequestChecks.h"
#include "session/TGameSession.h"

namespace battle_scene_reports_test {

using std::string_literals::operator""s;

constexpr int32_t kOwnId = 4321, kSeed = 55;

class ReportWorld : public battle_end_test::BattleEndWorld {
 protected:
  ReportWorld() { Session->OwnId = kOwnId; }
  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    if (VH_Fight) VH->LeaveBattle();
    VH->battleNumber = 0x1234;
    TVH_Fight& f = Enter(warKind, map);
    f.warKind = warKind;
    f.battleMapId = map;
    f.battleSeed = kSeed;
    f.areaSizeMinus1 = 10;
    for (Human& h : f.sideB) h.inUse = 0;
    TakeQueued();
    BattleCommandCounts = {};
    return f;
  }
  static void Exit(TVH_Fight& f, int32_t row, int32_t col, uint8_t inPlay = 1, uint8_t mark = 1) {
    TTerrainCell* t = f.TerrainAt(row, col);
    t->inPlay = inPlay;
    t->exitMark = mark;
  }
  // The one command queued, or "" when none was.
  std::string Sent(uint8_t opcode) {
    SendBattleCommand(opcode, 0, 0);
    const std::vector<std::string> queued = TakeQueued();
    EXPECT_LE(queued.size(), 1u);
    return queued.empty() ? std::string() : queued[0];
  }
  static std::string ExitHead() {
    const std::string head = "\xD9\x34\x12"s;
    return head + static_cast<char>(BattleCommandCheck(head, kOwnId, kSeed));
  }
};

TEST_F(ReportWorld, TheExitCellReportListsTheExitCellsInPlayColumnByColumn) {
  struct Case {
    const char* what;
    uint8_t warKind;
    int32_t map;
    std::vector<std::vector<int32_t>> exits;  // row, column, inPlay, mark
    std::string cells;                         // after the head; "-" nothing sent
  } cases[] = {
      {"no exit cells: the battle number and the check byte only", 1, 0, {}, ""},
      {"ordered by column, then row", 1, 0, {{3, 1, 1, 1}, {0, 2, 1, 1}}, "\x03\x01\x00\x02"s},
      {"rows inside a column", 1, 0, {{9, 4, 1, 1}, {2, 4, 1, 1}, {5, 0, 1, 1}}, "\x05\x00\x02\x04\x09\x04"s},
      {"a cell out of play or another mark is no exit", 1, 0, {{1, 1, 0, 1}, {2, 2, 1, 2}, {3, 3, 1, 1}}, "\x03\x03"s},
      {"past the area", 1, 0, {{11, 0, 1, 1}, {0, 11, 1, 1}}, ""},
      {"war kind 14 elsewhere", 14, 1739701, {{1, 0, 1, 1}}, "\x01\x00"s},
      {"war kind 14 on battle map 1739700", 14, 1739700, {{1, 0, 1, 1}}, "-"},
      {"another war kind on battle map 1739700", 13, 1739700, {}, ""},
  };
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    for (const auto& e : c.exits)
      Exit(f, e[0], e[1], static_cast<uint8_t>(e[2]), static_cast<uint8_t>(e[3]));
    const std::string sent = Sent(217);
    if (c.cells == "-") {
      EXPECT_EQ(sent, "") << c.what;
      EXPECT_EQ(BattleCommandCounts.Suppressed, 1) << c.what;
    } else {
      EXPECT_EQ(sent, ExitHead() + c.cells) << c.what;
    }
  }
}

TEST_F(ReportWorld, AnAreaFullOfExitCellsReportsWhatOneRequestCarries) {
  TVH_Fight& f = Battle(1);
  f.areaSizeMinus1 = 250;
  for (int32_t r = 0; r <= 250; ++r)
    for (int32_t c = 0; c <= 250; ++c) Exit(f, r, c);
  const std::string sent = Sent(217);
  ASSERT_EQ(sent.size(), 4u + 2u * kMostExitCells);
  // Column 0 first: rows 0..250, then column 1.
  EXPECT_EQ(sent.substr(4, 4), "\x00\x00\x01\x00"s);
  EXPECT_EQ(sent.substr(4 + 2 * 251, 2), "\x00\x01"s);
}

TEST_F(ReportWorld, TheSideBReportHasOneEntryPerSlotInUseInSlotOrder) {
  TVH_Fight& f = Battle(1);
  struct Slot {
    int32_t slot, id;
    uint8_t camp, row, col;
    uint16_t object;
  } slots[] = {{0, 100000700, 2, 7, 9, 3}, {2, -5, 255, 0, 250, 65535}, {5, 100500701, 1, 149, 1, 0}};
  for (const Slot& s : slots) {
    Human& h = f.sideB[static_cast<size_t>(s.slot)];
    h.inUse = 1;
    h.fighterId = s.id;
    h.camp = s.camp;
    h.stepTargetY = s.row;
    h.stepTargetX = s.col;
    h.mapObjectSlot = s.object;
  }
  f.sideB[7].inUse = 1;  // past countB
  f.countB = 6;
  const std::string sent = Sent(218);
  ASSERT_EQ(sent.size(), 1u + 4u + 2u + 3u * kSideBEntryBytes);
  EXPECT_EQ(static_cast<uint8_t>(sent[0]), 218);
  const std::string body = sent.substr(5);
  EXPECT_EQ(static_cast<uint32_t>(BytesToInt32OrZero(sent.substr(1, 4))), ReportByteSum(body));
  EXPECT_EQ(static_cast<uint8_t>(body[0]), 3);
  EXPECT_EQ(static_cast<uint8_t>(body[1]), SideBReportCheck(3, kOwnId, kSeed));
  for (size_t i = 0; i < 3; ++i) {
    const Slot& s = slots[i];
    const std::string e = body.substr(2 + i * kSideBEntryBytes, kSideBEntryBytes);
    EXPECT_EQ(BytesToInt32OrZero(e.substr(0, 4)), s.id) << s.slot;
    EXPECT_EQ(static_cast<uint8_t>(e[4]), s.camp) << s.slot;
    EXPECT_EQ(static_cast<uint8_t>(e[5]), s.row) << s.slot;
    EXPECT_EQ(static_cast<uint8_t>(e[6]), s.col) << s.slot;
    EXPECT_EQ(static_cast<uint8_t>(e[7]), SideBEntryCheck(e.substr(0, 7), kOwnId, kSeed)) << s.slot;
    EXPECT_EQ(BytesToInt16(e.substr(8, 2)), s.object) << s.slot;
  }
}

TEST_F(ReportWorld, TheSideBReportsCountAndSumByTheWarKind) {
  struct Case {
    uint8_t warKind;
    int32_t inUse;  // slots 0..inUse - 1
    size_t size;    // 0: nothing sent
  } cases[] = {{1, 0, 7}, {28, 3, 0}, {19, 2, 7 + 2 * kSideBEntryBytes}, {5, 250, 7 + 250 * kSideBEntryBytes}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    for (int32_t s = 0; s < c.inUse; ++s) {
      f.sideB[static_cast<size_t>(s)].inUse = 1;
      f.sideB[static_cast<size_t>(s)].camp = 0xFF;  // the sum counts bytes 0..255
      f.sideB[static_cast<size_t>(s)].fighterId = -1;
    }
    f.countB = static_cast<uint8_t>(c.inUse);
    const std::string sent = Sent(218);
    ASSERT_EQ(sent.size(), c.size) << int(c.warKind);
    if (!c.size) continue;
    EXPECT_EQ(static_cast<uint8_t>(sent[5]), c.inUse);
    EXPECT_EQ(static_cast<uint32_t>(BytesToInt32OrZero(sent.substr(1, 4))), ReportByteSum(sent.substr(5)));
  }
  EXPECT_EQ(ReportByteSum("\xFF\xFF\x01"s), 511u);
}

TEST_F(ReportWorld, TheBackgroundReportIsOneByteOutsideWarKinds19And28) {
  struct Case {
    uint8_t warKind;
    std::string sent;
  } cases[] = {{1, "\xDB\x07"s}, {14, "\xDB\x07"s}, {19, ""}, {28, ""}};
  for (const Case& c : cases) {
    TVH_Fight& f = Battle(c.warKind);
    f.sceneBackground = 7;
    EXPECT_EQ(Sent(219), c.sent) << int(c.warKind);
  }
}

TEST_F(ReportWorld, WithoutABattleNothingIsSent) {
  Battle(1);
  VH->LeaveBattle();
  for (uint8_t opcode : {217, 218, 219}) EXPECT_EQ(Sent(opcode), "");
  EXPECT_EQ(BattleCommandCounts.Queued, 0);
}

}  // namespace battle_scene_reports_test
