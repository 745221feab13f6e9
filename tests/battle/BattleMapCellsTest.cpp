// The fixed cells of the special battle maps: the obstacles written at load,
// the war maps' areas, the barrier cells and gate lines, the strips, the
// arena's flee cells, the exit points of war kinds 28 and 29 and the
// teleport cells, and the tables behind them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BattleEndWorld.h"
#include "battle/model/BattleMapCells.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_map_cells_test {

constexpr int32_t kLast = 250;
constexpr int32_t kGateKinds[4] = {60329, 60330, 60331, 60332};

using TCellTest = std::function<bool(int32_t row, int32_t col)>;

class BattleMapCellsTest : public battle_end_test::BattleEndWorld {
 protected:
  BattleMapCellsTest() { VH->gateSlots = {-1, -1, -1, -1}; }
  ~BattleMapCellsTest() override {
    VH->gateSlots = {-1, -1, -1, -1};
    if (VH_Fight) VH->LeaveBattle();
  }
  // A battle of `warKind` on `battleMap` while the own character stands on
  // `ownMap`.
  TVH_Fight& Battle(uint8_t warKind, int32_t battleMap, uint16_t ownMap = 0) {
    if (VH_Fight) VH->LeaveBattle();
    Own().MapNo = ownMap;
    return Enter(warKind, battleMap);
  }
  // Gate `gate` (1..4) held by side-B slot `slot`, a fighter of `kind` with
  // `hp` hit points.
  void SetGate(int32_t gate, int32_t slot, int32_t kind, int32_t hp = 100) {
    VH->gateSlots[static_cast<size_t>(gate - 1)] = slot;
    Human& h = VH_Fight->sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.characterId = kind;
    h.curHp = hp;
  }
  void StandAllGates() {
    for (int32_t g = 1; g <= 4; ++g) SetGate(g, 10 + g, kGateKinds[g - 1]);
  }
  void LocalRow(uint8_t row) { VH_Fight->sideA[0].cellY = row; }
  static int32_t ObstacleCount(const TVH_Fight& f) {
    int32_t n = 0;
    for (const TTerrainCell& t : f.terrain) n += t.obstacle == 99 ? 1 : 0;
    return n;
  }
  static const TMapCellTable* Table(const std::string& name) {
    for (const TMapCellTable& t : BattleMapCellTables())
      if (name == t.name) return &t;
    return nullptr;
  }
};

// Every cell test of the unit, by name.
struct TNamedTest {
  const char* name;
  TCellTest test;
};
std::vector<TNamedTest> AllCellTests() {
  return {
      {"InWarMapArea", InWarMapArea},
      {"IsBarrierCellA", IsBarrierCellA},
      {"IsBarrierCellB", IsBarrierCellB},
      {"IsBarrierCell19", IsBarrierCell19},
      {"IsGateBlockedCell", IsGateBlockedCell},
      {"InStripZone", InStripZone},
      {"IsArenaMarkCell", IsArenaMarkCell},
      {"IsExitCell 28/1", [](int32_t r, int32_t c) { return IsExitCell(r, c, 28, 1); }},
      {"IsExitCell 29/2", [](int32_t r, int32_t c) { return IsExitCell(r, c, 29, 2); }},
      {"IsTeleportMarkCell", IsTeleportMarkCell},
      {"IsTeleportMarkCell25", IsTeleportMarkCell25},
      {"IsTeleportMarkCell19", IsTeleportMarkCell19},
  };
}

// --- Outside the grid and outside a battle --------------------------------------------------

TEST_F(BattleMapCellsTest, OutsideABattleNothingHoldsAndNothingIsWritten) {
  ASSERT_EQ(VH_Fight, nullptr);
  Own().MapNo = 17339;
  VH->gateSlots = {11, 12, 13, 14};
  for (const TNamedTest& t : AllCellTests())
    for (auto [row, col] : {std::pair{38, 16}, std::pair{50, 38}, std::pair{120, 5}, std::pair{82, 100}})
      EXPECT_FALSE(t.test(row, col)) << t.name << " (" << row << ", " << col << ")";
  PlaceFixedObstacles();  // no battle: nothing to write, no crash
}

TEST_F(BattleMapCellsTest, CellsOffTheGridAnswerFalseWhereTheirNeighboursHold) {
  // Each test on a map where the cell next to the bad one holds, so only the
  // range check can refuse it.
  struct TCase {
    const char* name;
    uint8_t warKind;
    int32_t battleMap;
    uint16_t ownMap;
    TCellTest test;
    int32_t goodRow, goodCol;  // holds
  };
  const std::vector<TCase> cases = {
      {"barrier 19 bottom-right", 19, 0, 17339, IsBarrierCell19, kLast, kLast},
      {"barrier 19 left edge", 19, 0, 17339, IsBarrierCell19, 98, 0},
      {"gate line", 19, 0, 17002, IsGateBlockedCell, kLast, 60},
      {"war map", 5, 9606, 0, InWarMapArea, 81, 100},
      {"exit", 28, 1739000, 0, [](int32_t r, int32_t c) { return IsExitCell(r, c, 28, 1); }, 0, 34},
  };
  const int32_t bad[] = {-1, 251, INT_MIN, INT_MAX};
  for (const TCase& c : cases) {
    Battle(c.warKind, c.battleMap, c.ownMap);
    StandAllGates();
    LocalRow(70);
    ASSERT_TRUE(c.test(c.goodRow, c.goodCol)) << c.name;
    for (int32_t b : bad) {
      EXPECT_FALSE(c.test(b, c.goodCol)) << c.name << " row " << b;
      EXPECT_FALSE(c.test(c.goodRow, b)) << c.name << " column " << b;
      EXPECT_FALSE(c.test(b, b)) << c.name << " both " << b;
    }
  }
  // And every test, on every map it knows, for every bad pair.
  for (int32_t map : {0, 9606, 430200, 645500, 1733400, 1711100, 1739000, 1710900, 1733700}) {
    Battle(28, map, 17002);
    StandAllGates();
    for (const TNamedTest& t : AllCellTests())
      for (int32_t r : bad)
        for (int32_t c : {-1, 0, 50, 251, INT_MIN, INT_MAX})
          EXPECT_FALSE(t.test(r, c)) << t.name << " " << r << "," << c;
  }
  // Any war kind or type but the listed ones answers false on a listed cell.
  Battle(28, 1739000);
  ASSERT_TRUE(IsExitCell(38, 16, 28, 1));
  for (int32_t kind : {INT_MIN, -1, 0, 27, 30, INT_MAX}) EXPECT_FALSE(IsExitCell(38, 16, kind, 1)) << kind;
  for (int32_t type : {INT_MIN, -1, 0, 3, INT_MAX}) EXPECT_FALSE(IsExitCell(38, 16, 28, type)) << type;
}

// --- The exit points of war kinds 28 and 29 ------------------------------------------------

TEST_F(BattleMapCellsTest, ExitCellsAnswerForTheirMapTypeAndWarKind) {
  struct TCase {
    int32_t map, row, col, warKind, type;
    bool expected;
  };
  const TCase cases[] = {
      {1739000, 38, 16, 28, 1, true},   {1739000, 38, 16, 29, 1, true},
      {1739000, 34, 0, 28, 1, false},   // the pair is (-34, 0)
      {1739000, -34, 0, 28, 1, false},  // a negative member never matches
      {1739000, 0, 34, 28, 1, true},    // row 0 is a real row
      {1739000, 34, 20, 28, 1, false},  // the pair is (34, -20)
      {1739000, 38, 16, 27, 1, false},  {1739000, 38, 16, 30, 1, false},
      {1739000, 38, 16, 19, 1, false},  {1739000, 38, 16, 0, 1, false},
      {1739000, 38, 16, 28, 2, false},  {1739000, 6, 32, 29, 2, true},
      {1739000, 6, 32, 29, 1, false},   {1739000, 38, 16, 28, 0, false},
      {1739000, 38, 16, 28, 3, false},  {1739100, 38, 16, 28, 1, false},
      {1739200, 8, 41, 28, 1, true},    {1739600, 28, 28, 28, 1, true},
      {1739600, 28, 28, 28, 2, false},  {1739400, 34, 28, 28, 2, false},
      {1595100, 18, 34, 28, 2, false},  {1595100, 28, 6, 28, 2, false},
      {0, 38, 16, 28, 1, false},
  };
  for (const TCase& c : cases) {
    Battle(static_cast<uint8_t>(c.warKind), c.map);
    EXPECT_EQ(IsExitCell(c.row, c.col, c.warKind, c.type), c.expected)
        << c.map << " (" << c.row << ", " << c.col << ") war kind " << c.warKind << " type " << c.type;
  }
}

TEST_F(BattleMapCellsTest, EveryExitPairWithoutANegativeMemberMatchesAndNoOtherDoes) {
  int32_t matching = 0;
  TVH_Fight& f = Battle(29, 0);
  for (const TExitPair& p : ExitPairs()) {
    f.battleMapId = p.map;
    const bool listed = p.row >= 0 && p.column >= 0;
    matching += listed ? 1 : 0;
    if (listed) {
      EXPECT_TRUE(IsExitCell(p.row, p.column, 28, p.type)) << p.map << " " << p.row << "," << p.column;
      EXPECT_TRUE(IsExitCell(p.row, p.column, 29, p.type)) << p.map << " " << p.row << "," << p.column;
      EXPECT_FALSE(IsExitCell(p.row, p.column, 26, p.type)) << p.map << " " << p.row << "," << p.column;
    } else {
      EXPECT_FALSE(IsExitCell(p.row, p.column, 28, p.type)) << p.map << " " << p.row << "," << p.column;
    }
  }
  // Type 1: 1739000 3, 1739100 3, 1739200 6, 1739300 1, 1739400 3, 1739500 6, 1739600 2; type 2: 1595100
  // none, 1739000 4, 1739200 1, 1739400 none.
  EXPECT_EQ(matching, 3 + 3 + 6 + 1 + 3 + 6 + 2 + 0 + 4 + 1 + 0);
}

// --- War kind 19 -----------------------------------------------------------------------

TEST_F(BattleMapCellsTest, OnOwnMap17339EveryRowFrom98OnRefusesMoves) {
  Battle(19, 450100, 17339);
  for (int32_t col = 0; col <= kLast; ++col) {
    EXPECT_FALSE(IsBarrierCell19(97, col)) << col;
    EXPECT_TRUE(IsBarrierCell19(98, col)) << col;
    EXPECT_TRUE(IsBarrierCell19(kLast, col)) << col;
  }
  for (int32_t row = 0; row <= kLast; ++row) EXPECT_EQ(IsBarrierCell19(row, 125), row >= 98) << row;
  // The battle map does not matter, the own map does.
  Battle(19, 17339, 17338);
  EXPECT_FALSE(IsBarrierCell19(120, 10));
  // Without an own character nothing holds.
  Battle(19, 0, 17339);
  Tqo_Man* own = qo_Mans->MyRole;
  qo_Mans->MyRole = nullptr;
  EXPECT_FALSE(IsBarrierCell19(120, 10));
  EXPECT_FALSE(IsGateBlockedCell(87, 51));
  EXPECT_FALSE(IsTeleportMarkCell19(60, 19));
  qo_Mans->MyRole = own;
  EXPECT_TRUE(IsBarrierCell19(120, 10));
}

TEST_F(BattleMapCellsTest, BarrierCellsOfWarKind19ByOwnMap) {
  struct TCase {
    uint16_t ownMap;
    int32_t row, col;
    bool expected;
  };
  const TCase cases[] = {
      {17001, 19, 43, true},   {17001, 19, 69, true},   {17001, 19, 70, false}, {17001, 20, 50, false},
      {17001, 74, 45, true},   {17001, 75, 45, false},  {17001, 87, 58, true},  {17001, 87, 50, false},
      {17002, 16, 66, true},   {17002, 96, 75, true},   {17002, 96, 74, false}, {17003, 101, 75, true},
      {17003, 102, 75, false}, {17128, 27, 59, true},   {17128, 32, 77, true},  {17128, 41, 49, true},
      {17128, 41, 51, false},  {17128, 28, 59, false},  {17129, 72, 51, true},  {17129, 72, 52, false},
      {17129, 75, 73, true},   {17129, 75, 51, false},  {17129, 88, 56, true},  {17004, 19, 43, false},
  };
  for (const TCase& c : cases) {
    Battle(19, 0, c.ownMap);
    EXPECT_EQ(IsBarrierCell19(c.row, c.col), c.expected) << c.ownMap << " (" << c.row << ", " << c.col << ")";
  }
}

TEST_F(BattleMapCellsTest, GateWallsCountWhileTheirGateFighterStands) {
  // The gate cells of each gate (own map, one of its cells) and a cell of
  // another gate on the same map.
  struct TGate {
    int32_t gate;
    uint16_t ownMap;
    int32_t row, col;
  };
  const TGate gates[] = {
      {1, 17002, 59, 47}, {1, 17002, 79, 45}, {2, 17002, 60, 82}, {2, 17002, 78, 84},
      {3, 17003, 59, 49}, {3, 17003, 78, 47}, {4, 17003, 60, 76}, {4, 17003, 79, 79},
  };
  enum TState { kNoSlot, kStanding, kFallen, kOtherKind, kSlotFree, kSlotNegative, kSlotPastEnd, kSlotHuge };
  for (const TGate& g : gates) {
    for (TState s : {kNoSlot, kStanding, kFallen, kOtherKind, kSlotFree, kSlotNegative, kSlotPastEnd, kSlotHuge}) {
      Battle(19, 0, g.ownMap);
      const int32_t kind = kGateKinds[g.gate - 1];
      switch (s) {
        case kNoSlot: break;
        case kStanding: SetGate(g.gate, 5, kind); break;
        case kFallen: SetGate(g.gate, 5, kind, 0); break;
        case kOtherKind: SetGate(g.gate, 5, kGateKinds[g.gate % 4]); break;
        case kSlotFree:
          SetGate(g.gate, 5, kind);
          VH_Fight->sideB[5].inUse = 0;
          break;
        case kSlotNegative: VH->gateSlots[static_cast<size_t>(g.gate - 1)] = -2; break;
        case kSlotPastEnd: VH->gateSlots[static_cast<size_t>(g.gate - 1)] = 250; break;
        case kSlotHuge: VH->gateSlots[static_cast<size_t>(g.gate - 1)] = INT_MAX; break;
      }
      EXPECT_EQ(IsBarrierCell19(g.row, g.col), s == kStanding)
          << "gate " << g.gate << " state " << s << " (" << g.row << ", " << g.col << ")";
      // The other gates' walls stay open while only this one stands.
      for (const TGate& other : gates) {
        if (other.gate != g.gate && other.ownMap == g.ownMap) {
          EXPECT_FALSE(IsBarrierCell19(other.row, other.col)) << "gate " << other.gate << " while " << g.gate;
        }
      }
    }
  }
  // A gate counts by its slot, whichever slot that is.
  Battle(19, 0, 17002);
  SetGate(2, 249, kGateKinds[1]);
  EXPECT_TRUE(IsBarrierCell19(60, 80));
  EXPECT_FALSE(IsBarrierCell19(60, 79));
}

TEST_F(BattleMapCellsTest, GateLinesCloseTheFarSideOfRow71FromTheLocalFighter) {
  struct TCase {
    uint16_t ownMap;
    int32_t standing;  // the gate that stands, 0 none
    uint8_t localRow;
    int32_t row, col;
    bool expected;
  };
  const TCase cases[] = {
      // Gate 2 of 17002: row 71's own cells, then the far side's columns 57..77.
      {17002, 2, 70, 90, 60, true},
      {17002, 2, 70, 90, 56, false},
      {17002, 2, 70, 90, 57, true},
      {17002, 2, 70, 90, 77, true},
      {17002, 2, 70, 90, 78, false},
      {17002, 2, 70, 72, 60, true},
      {17002, 2, 70, kLast, 60, true},
      {17002, 2, 70, 70, 60, false},  // the near side
      {17002, 2, 70, 71, 60, false},
      {17002, 2, 71, 90, 60, false},  // on row 71 itself: neither side
      {17002, 2, 71, 90, 56, false},
      {17002, 2, 71, 50, 60, false},
      {17002, 2, 71, 71, 70, true},
      {17002, 2, 71, 71, 72, true},
      {17002, 2, 71, 71, 73, false},
      {17002, 2, 72, 50, 60, true},
      {17002, 2, 72, 0, 77, true},
      {17002, 2, 72, 90, 60, false},
      {17002, 0, 70, 90, 60, false},  // no gate
      {17002, 0, 70, 71, 70, false},
      {17002, 1, 70, 90, 60, false},  // the other gate's lines are empty
      {17002, 1, 70, 90, 58, false},
      {17002, 1, 70, 90, 59, false},
      {17002, 1, 72, 50, 57, false},
      {17002, 1, 70, 71, 56, true},
      {17002, 1, 70, 71, 58, true},
      {17002, 1, 70, 71, 59, false},
      {17002, 3, 70, 71, 56, false},  // gate 3 belongs to 17003
      {17002, 4, 70, 90, 60, false},
      // 17003 with gates 3 and 4 in their place.
      {17003, 4, 70, 90, 60, true},
      {17003, 4, 72, 50, 60, true},
      {17003, 4, 71, 90, 60, false},
      {17003, 4, 70, 71, 71, true},
      {17003, 3, 70, 71, 57, true},
      {17003, 3, 70, 90, 60, false},
      {17003, 2, 70, 90, 60, false},
      {17003, 1, 70, 71, 57, false},
      // Fixed cells.
      {17001, 0, 70, 87, 51, true},
      {17001, 0, 70, 87, 59, false},
      {17128, 0, 70, 37, 50, true},
      {17128, 0, 70, 37, 51, false},
      {17129, 0, 70, 70, 73, true},
      {17129, 0, 70, 88, 53, false},
      {17339, 0, 70, 120, 10, false},  // a barrier map, not a gate-line map
  };
  for (const TCase& c : cases) {
    Battle(19, 0, c.ownMap);
    if (c.standing != 0) SetGate(c.standing, 20, kGateKinds[c.standing - 1]);
    LocalRow(c.localRow);
    EXPECT_EQ(IsGateBlockedCell(c.row, c.col), c.expected)
        << c.ownMap << " gate " << c.standing << " L " << int(c.localRow) << " (" << c.row << ", " << c.col << ")";
  }
}

TEST_F(BattleMapCellsTest, AFallenGateOrAGateOfAnotherKindOpensItsLines) {
  struct TCase {
    int32_t hp, kind;
    uint8_t inUse;
    bool blocked;
  };
  const TCase cases[] = {
      {100, 60330, 1, true}, {1, 60330, 1, true},   {0, 60330, 1, false},
      {-5, 60330, 1, false}, {100, 60329, 1, false}, {100, 60331, 1, false},
      {100, 0, 1, false},    {100, 60330, 0, false},
  };
  for (const TCase& c : cases) {
    Battle(19, 0, 17002);
    SetGate(2, 7, c.kind, c.hp);
    VH_Fight->sideB[7].inUse = c.inUse;
    LocalRow(70);
    EXPECT_EQ(IsGateBlockedCell(90, 60), c.blocked) << c.hp << " " << c.kind << " " << int(c.inUse);
    EXPECT_EQ(IsGateBlockedCell(71, 70), c.blocked) << c.hp << " " << c.kind << " " << int(c.inUse);
  }
}

// --- Battle-map tables -------------------------------------------------------------------

TEST_F(BattleMapCellsTest, SamplesOfTheBattleMapTables) {
  struct TCase {
    const char* test;
    TCellTest fn;
    int32_t map, row, col;
    bool expected;
  };
  const std::vector<TCase> cases = {
      {"A", IsBarrierCellA, 430200, 23, 32, true},        {"A", IsBarrierCellA, 430200, 23, 33, false},
      {"A", IsBarrierCellA, 430200, 31, 43, true},        {"A", IsBarrierCellA, 430200, 42, 36, true},
      {"A", IsBarrierCellA, 460000, 15, 16, true},        {"A", IsBarrierCellA, 460000, 15, 17, true},
      {"A", IsBarrierCellA, 460000, 15, 18, false},       {"A", IsBarrierCellA, 460000, 18, 24, true},
      {"A", IsBarrierCellA, 480200, 54, 61, true},        {"A", IsBarrierCellA, 480200, 54, 59, false},
      {"A", IsBarrierCellA, 480200, 60, 53, true},        {"A", IsBarrierCellA, 645500, 22, 29, false},
      {"B", IsBarrierCellB, 645500, 25, 30, true},        {"B", IsBarrierCellB, 645600, 25, 29, true},
      {"B", IsBarrierCellB, 645600, 25, 28, false},       {"B", IsBarrierCellB, 645550, 25, 30, false},
      {"B", IsBarrierCellB, 645500, 37, 23, true},        {"B", IsBarrierCellB, 819100, 19, 13, true},
      {"B", IsBarrierCellB, 819100, 19, 18, false},       {"B", IsBarrierCellB, 819100, 12, 15, false},
      {"B", IsBarrierCellB, 430200, 23, 32, false},       {"strip", InStripZone, 1733400, 81, 86, true},
      {"strip", InStripZone, 1733400, 81, 87, false},     {"strip", InStripZone, 1733400, 80, 87, true},
      {"strip", InStripZone, 1733400, 79, 36, true},      {"strip", InStripZone, 1733400, 79, 35, false},
      {"strip", InStripZone, 1733400, 78, 50, false},     {"strip", InStripZone, 1733400, 82, 50, false},
      {"strip", InStripZone, 1733600, 20, 38, true},      {"strip", InStripZone, 1733600, 20, 37, false},
      {"strip", InStripZone, 1733600, 21, 37, true},      {"strip", InStripZone, 1733600, 22, 71, true},
      {"strip", InStripZone, 1733600, 22, 72, false},     {"strip", InStripZone, 1733500, 80, 50, false},
      {"arena", IsArenaMarkCell, 1711100, 50, 38, true},  {"arena", IsArenaMarkCell, 1711100, 50, 42, false},
      {"arena", IsArenaMarkCell, 1711100, 51, 69, true},  {"arena", IsArenaMarkCell, 1711400, 44, 33, true},
      {"arena", IsArenaMarkCell, 1711400, 48, 33, false}, {"arena", IsArenaMarkCell, 1711700, 38, 62, true},
      {"arena", IsArenaMarkCell, 1711700, 38, 58, false}, {"arena", IsArenaMarkCell, 1711200, 50, 38, false},
      {"tp", IsTeleportMarkCell, 1710900, 28, 28, true},  {"tp", IsTeleportMarkCell, 1710900, 28, 29, false},
      {"tp", IsTeleportMarkCell, 1711800, 41, 30, true},  {"tp", IsTeleportMarkCell, 1711800, 41, 29, false},
      {"tp", IsTeleportMarkCell, 1712400, 36, 43, true},  {"tp", IsTeleportMarkCell, 1712400, 37, 43, false},
      {"tp", IsTeleportMarkCell, 1712700, 21, 14, true},  {"tp", IsTeleportMarkCell, 1711100, 50, 38, false},
      {"25", IsTeleportMarkCell25, 1733700, 28, 17, true}, {"25", IsTeleportMarkCell25, 1733700, 29, 17, false},
      {"25", IsTeleportMarkCell25, 1734200, 103, 72, true}, {"25", IsTeleportMarkCell25, 1734500, 77, 92, true},
      {"25", IsTeleportMarkCell25, 1734500, 78, 92, false}, {"25", IsTeleportMarkCell25, 1736100, 105, 63, true},
      {"25", IsTeleportMarkCell25, 1736300, 51, 53, true}, {"25", IsTeleportMarkCell25, 1710900, 28, 25, false},
  };
  for (const TCase& c : cases) {
    Battle(14, c.map);
    EXPECT_EQ(c.fn(c.row, c.col), c.expected) << c.test << " " << c.map << " (" << c.row << ", " << c.col << ")";
  }
}

TEST_F(BattleMapCellsTest, TeleportCellsOfWarKind19GoByTheOwnMap) {
  struct TCase {
    uint16_t ownMap;
    int32_t row, col;
    bool expected;
  };
  const TCase cases[] = {
      {17128, 60, 19, true},  {17128, 67, 19, true},  {17128, 68, 19, false}, {17128, 75, 98, true},
      {17129, 16, 16, true},  {17129, 16, 17, false}, {17129, 50, 95, true},  {17164, 39, 43, true},
      {17165, 45, 37, true},  {17165, 45, 38, false}, {17166, 43, 39, true},  {17166, 43, 40, false},
      {17167, 44, 38, true},  {17168, 21, 33, true},  {17168, 21, 14, false}, {17169, 34, 45, true},
      {17170, 23, 15, true},  {17170, 23, 32, false}, {17171, 32, 42, true},  {17171, 33, 41, false},
      {17172, 45, 35, true},  {17163, 20, 29, false}, {17173, 15, 23, false},
  };
  for (const TCase& c : cases) {
    // The battle map is one of another table's: it does not matter.
    Battle(19, 1710900, c.ownMap);
    EXPECT_EQ(IsTeleportMarkCell19(c.row, c.col), c.expected) << c.ownMap << " (" << c.row << ", " << c.col << ")";
  }
}

TEST_F(BattleMapCellsTest, WarMapAreasAreTheirRectanglesLessTheHolesPlusTheShutGates) {
  Battle(5, 9606);
  EXPECT_FALSE(InWarMapArea(82, 101));
  EXPECT_TRUE(InWarMapArea(82, 100));
  EXPECT_TRUE(InWarMapArea(81, 101));
  struct TArea {
    int32_t map;
    int32_t r0, r1, c0, c1;  // the rectangle
    int32_t h0, h1, k0, k1;  // the hole (rows h0..h1, columns k0..k1)
    bool gates;              // (88, 93) and (119, 93)
  };
  const TArea areas[] = {
      {9606, 81, 88, 100, 106, 82, 83, 101, 102, false}, {9607, 82, 88, 99, 107, 82, 83, 100, 101, false},
      {9608, 86, 94, 104, 113, 87, 88, 105, 106, true},  {9612, 86, 94, 104, 113, 87, 88, 105, 106, true},
      {9609, 81, 88, 99, 106, 82, 83, 100, 101, false},  {9613, 81, 88, 99, 106, 82, 83, 100, 101, false},
      {9610, 82, 88, 100, 108, 82, 83, 100, 101, false}, {9611, 82, 88, 100, 108, 82, 83, 100, 101, false},
      {9605, 0, -1, 0, -1, 0, -1, 0, -1, false},         {9614, 0, -1, 0, -1, 0, -1, 0, -1, false},
  };
  for (const TArea& a : areas) {
    Battle(5, a.map);
    int32_t wrong = 0;
    for (int32_t row = 0; row <= kLast; ++row)
      for (int32_t col = 0; col <= kLast; ++col) {
        const bool inRect = row >= a.r0 && row <= a.r1 && col >= a.c0 && col <= a.c1;
        const bool inHole = row >= a.h0 && row <= a.h1 && col >= a.k0 && col <= a.k1;
        const bool gate = a.gates && col == 93 && (row == 88 || row == 119);
        const bool expected = (inRect && !inHole) || gate;
        if (InWarMapArea(row, col) != expected && ++wrong <= 5)
          ADD_FAILURE() << a.map << " (" << row << ", " << col << ") expected " << expected;
      }
    EXPECT_EQ(wrong, 0) << a.map;
  }
}

// --- The obstacles written at load -------------------------------------------------------

TEST_F(BattleMapCellsTest, FixedObstaclesByWarKindAndBattleMap) {
  struct TCase {
    uint8_t warKind;
    int32_t map;
    int32_t count;  // cells with cost 99 afterwards
    int32_t row, col;  // a listed cell of the war kind
  };
  const TCase cases[] = {
      {13, 9601, 39, 73, 52}, {13, 9603, 39, 77, 84},     {13, 9605, 39, 20, 51}, {13, 9606, 0, 73, 52},
      {13, 9600, 0, 73, 52},  {13, 1713400, 0, 73, 52},  {20, 450100, 36, 32, 70}, {20, 0, 36, 90, 73},
      {20, -7, 36, 61, 67},   {20, 9601, 36, 65, 49},     {14, 1713400, 23, 24, 53}, {14, 1713401, 0, 24, 53},
      {14, 9601, 0, 24, 53},  {5, 9601, 0, 73, 52},       {19, 1713400, 0, 24, 53}, {0, 0, 0, 32, 70},
  };
  for (const TCase& c : cases) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    f.areaSizeMinus1 = 200;
    PlaceFixedObstacles();
    EXPECT_EQ(ObstacleCount(f), c.count) << int(c.warKind) << " on " << c.map;
    EXPECT_EQ(f.TerrainAt(c.row, c.col)->obstacle, c.count > 0 ? 99 : 0) << int(c.warKind) << " on " << c.map;
  }
  // Every listed cell of each list is written, and only those.
  struct TList {
    const char* table;
    uint8_t warKind;
    int32_t map;
  };
  for (const TList& l : {TList{"obstacles of war kind 13", 13, 9602}, TList{"obstacles of war kind 20", 20, 77},
                         TList{"obstacles of war kind 14", 14, 1713400}}) {
    const TMapCellTable* table = Table(l.table);
    ASSERT_NE(table, nullptr) << l.table;
    TVH_Fight& f = Battle(l.warKind, l.map);
    f.areaSizeMinus1 = 200;
    PlaceFixedObstacles();
    std::set<std::pair<int32_t, int32_t>> listed;
    for (const TMapCellRange& e : table->entries) {
      EXPECT_EQ(e.row0, e.row1);
      EXPECT_EQ(e.col0, e.col1);
      listed.insert({e.row0, e.col0});
      EXPECT_EQ(f.TerrainAt(e.row0, e.col0)->obstacle, 99) << l.table << " " << e.row0 << "," << e.col0;
    }
    EXPECT_EQ(ObstacleCount(f), static_cast<int32_t>(listed.size())) << l.table;
  }
}

TEST_F(BattleMapCellsTest, FixedObstaclesStopAtTheGridsLastIndex) {
  struct TCase {
    uint8_t last;
    int32_t row, col;
    uint8_t expected;
  };
  // War kind 13's list reaches row 90 and column 84.
  const TCase cases[] = {
      {75, 73, 52, 99}, {75, 75, 57, 99},  // on the last index: written
      {75, 77, 84, 0},  {75, 75, 84, 0},  {75, 83, 45, 0},  {75, 90, 69, 0},
      {90, 90, 69, 99}, {90, 77, 84, 99}, {0, 73, 52, 0},   {255, 77, 84, 99},
  };
  for (const TCase& c : cases) {
    TVH_Fight& f = Battle(13, 9601);
    f.areaSizeMinus1 = c.last;
    PlaceFixedObstacles();
    EXPECT_EQ(f.TerrainAt(c.row, c.col)->obstacle, c.expected) << int(c.last) << " (" << c.row << ", " << c.col << ")";
    for (int32_t row = c.last + 1; row <= kLast; ++row)
      for (int32_t col = 0; col <= kLast; ++col)
        ASSERT_EQ(f.TerrainAt(row, col)->obstacle, 0) << int(c.last) << " row " << row;
    for (int32_t row = 0; row <= kLast; ++row)
      for (int32_t col = c.last + 1; col <= kLast; ++col)
        ASSERT_EQ(f.TerrainAt(row, col)->obstacle, 0) << int(c.last) << " column " << col;
  }
  // Other costs of the listed cells' neighbours stay as they were.
  TVH_Fight& f = Battle(20, 1);
  f.areaSizeMinus1 = 200;
  f.TerrainAt(32, 71)->obstacle = 3;
  f.TerrainAt(32, 70)->obstacle = 3;
  PlaceFixedObstacles();
  EXPECT_EQ(f.TerrainAt(32, 71)->obstacle, 3);
  EXPECT_EQ(f.TerrainAt(32, 70)->obstacle, 99);
}

// --- The tables themselves ---------------------------------------------------------------

TEST_F(BattleMapCellsTest, EveryTableEntryLiesOnTheGrid) {
  std::set<std::string> names;
  int32_t emptyClauses = 0;
  for (const TMapCellTable& t : BattleMapCellTables()) {
    ASSERT_NE(t.name, nullptr);
    EXPECT_TRUE(names.insert(t.name).second) << "two tables named " << t.name;
    EXPECT_FALSE(t.entries.empty()) << t.name;
    for (const TMapCellRange& e : t.entries) {
      const std::string where = std::string(t.name) + " map " + std::to_string(e.map0) + " rows " +
                                std::to_string(e.row0) + ".." + std::to_string(e.row1) + " columns " +
                                std::to_string(e.col0) + ".." + std::to_string(e.col1);
      EXPECT_LE(e.map0, e.map1) << where;
      EXPECT_LE(e.gate, 4) << where;
      EXPECT_GE(e.row0, 0) << where;
      EXPECT_LE(e.row1, kLast) << where;
      EXPECT_LE(e.row0, e.row1) << where;
      EXPECT_GE(e.col0, 0) << where;
      EXPECT_LE(e.col1, kLast) << where;
      EXPECT_LE(e.col0, kLast) << where;
      EXPECT_GE(e.col1, 0) << where;
      if (e.col0 > e.col1) {
        // Only the first gate's far-side lines of the gate maps are empty.
        ++emptyClauses;
        EXPECT_EQ(std::string(t.name), "gate-blocked cells") << where;
        EXPECT_TRUE(e.gate == 1 || e.gate == 3) << where;
        EXPECT_NE(e.localRowTest, TLocalRowTest::kAny) << where;
        EXPECT_EQ(e.col0, 59) << where;
        EXPECT_EQ(e.col1, 57) << where;
      }
      if (e.localRowTest != TLocalRowTest::kAny) {
        EXPECT_NE(e.gate, 0) << where;
      }
    }
  }
  EXPECT_EQ(emptyClauses, 4);
  for (const char* name :
       {"obstacles of war kind 13", "obstacles of war kind 20", "obstacles of war kind 14", "war map areas",
        "barrier cells A", "barrier cells B", "barrier cells of war kind 19", "gate-blocked cells", "strip zones",
        "arena marks", "arena teleports", "teleports of war kind 25", "teleports of war kind 19"})
    EXPECT_EQ(names.count(name), 1u) << name;
  ASSERT_FALSE(ExitPairs().empty());
  for (const TExitPair& p : ExitPairs()) {
    EXPECT_TRUE(p.type == 1 || p.type == 2) << p.map;
    EXPECT_GE(p.row, -kLast) << p.map;
    EXPECT_LE(p.row, kLast) << p.map;
    EXPECT_GE(p.column, -kLast) << p.map;
    EXPECT_LE(p.column, kLast) << p.map;
  }
}

TEST_F(BattleMapCellsTest, EveryTableEntryIsAnsweredByItsTest) {
  // The test of each cell table and whether it goes by the own map.
  struct TOwner {
    const char* table;
    TCellTest test;
    bool byOwnMap;
  };
  const TOwner owners[] = {
      {"war map areas", InWarMapArea, false},
      {"barrier cells A", IsBarrierCellA, false},
      {"barrier cells B", IsBarrierCellB, false},
      {"barrier cells of war kind 19", IsBarrierCell19, true},
      {"gate-blocked cells", IsGateBlockedCell, true},
      {"strip zones", InStripZone, false},
      {"arena marks", IsArenaMarkCell, false},
      {"arena teleports", IsTeleportMarkCell, false},
      {"teleports of war kind 25", IsTeleportMarkCell25, false},
      {"teleports of war kind 19", IsTeleportMarkCell19, true},
  };
  // One battle for all entries: only the maps and the local row change.
  TVH_Fight& f = Battle(19, 0);
  StandAllGates();
  for (const TOwner& o : owners) {
    const TMapCellTable* table = Table(o.table);
    ASSERT_NE(table, nullptr) << o.table;
    for (const TMapCellRange& e : table->entries) {
      if (e.col0 > e.col1) continue;  // holds no cell
      ASSERT_EQ(e.map0, e.map1) << o.table;
      f.battleMapId = o.byOwnMap ? 0 : e.map0;
      Own().MapNo = static_cast<uint16_t>(o.byOwnMap ? e.map0 : 0);
      LocalRow(e.localRowTest == TLocalRowTest::kGreater ? 200 : 10);
      for (auto [row, col] : {std::pair<int32_t, int32_t>{e.row0, e.col0}, {e.row1, e.col1}, {e.row0, e.col1}})
        EXPECT_TRUE(o.test(row, col)) << o.table << " map " << e.map0 << " (" << row << ", " << col << ")";
      if (o.byOwnMap) {
        Own().MapNo = static_cast<uint16_t>(e.map0 + 1000);
        EXPECT_FALSE(o.test(e.row0, e.col0)) << o.table << " on another own map";
      } else {
        f.battleMapId = e.map0 + 1000000;
        EXPECT_FALSE(o.test(e.row0, e.col0)) << o.table << " on another battle map";
      }
    }
  }
}

}  // namespace battle_map_cells_test
