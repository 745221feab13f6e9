// The attack and skill ranges: which cells a fighter can aim a command at
// and which cells the command hits, drawn over an 11 x 11 window of the
// battle grid (rows and columns 5..15) and compared as a whole, so a rule
// that reaches one cell too far or too short shows as a changed picture.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/model/BattleRanges.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"

namespace battle_ranges_test {

constexpr int32_t kFirst = 5, kLast = 15;  // the window's rows and columns
constexpr int32_t kRow = 10, kCol = 10;    // the fighter's cell, the window's middle
constexpr int32_t kSlot = 7;
constexpr int32_t kCompanion = 38179;

// The window as text, one line per row, '\n' first so a failure prints
// the two pictures aligned. '#' a cell reached, '.' one not; the fighter's
// cell (or the centre) is '@' reached and 'o' not; the aim is '*' reached
// and '+' not.
template <class Hit>
std::string Render(Hit hit, int32_t cy, int32_t cx, int32_t ay = INT32_MIN, int32_t ax = INT32_MIN) {
  std::string out;
  for (int32_t y = kFirst; y <= kLast; ++y) {
    out += '\n';
    for (int32_t x = kFirst; x <= kLast; ++x) {
      const bool in = hit(y, x);
      if (y == cy && x == cx) out += in ? '@' : 'o';
      else if (y == ay && x == ax) out += in ? '*' : '+';
      else out += in ? '#' : '.';
    }
  }
  return out;
}

std::string Grid(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& r : rows) out += '\n' + r;
  return out;
}

// Pictures that several cases share.
const std::vector<std::string> kOwnCell = {
    "...........", "...........", "...........", "...........", "...........", ".....@.....",
    "...........", "...........", "...........", "...........", "..........."};
const std::vector<std::string> kNothing = {
    "...........", "...........", "...........", "...........", "...........", ".....o.....",
    "...........", "...........", "...........", "...........", "..........."};
const std::vector<std::string> kBlock3 = {
    "...........", "...........", "...........", "...........", "....###....", "....#@#....",
    "....###....", "...........", "...........", "...........", "..........."};
const std::vector<std::string> kBlock5 = {
    "...........", "...........", "...........", "...#####...", "...#####...", "...##@##...",
    "...#####...", "...#####...", "...........", "...........", "..........."};
const std::vector<std::string> kDiamond1 = {
    "...........", "...........", "...........", "...........", ".....#.....", "....#@#....",
    ".....#.....", "...........", "...........", "...........", "..........."};
const std::vector<std::string> kDiamond2 = {
    "...........", "...........", "...........", ".....#.....", "....###....", "...##@##...",
    "....###....", ".....#.....", "...........", "...........", "..........."};
const std::vector<std::string> kDiamond3 = {
    "...........", "...........", ".....#.....", "....###....", "...#####...", "..###@###..",
    "...#####...", "....###....", ".....#.....", "...........", "..........."};
const std::vector<std::string> kPlus2 = {
    "...........", "...........", "...........", ".....#.....", ".....#.....", "...##@##...",
    ".....#.....", ".....#.....", "...........", "...........", "..........."};
// The row, the column and the main diagonal, 3 steps each way.
const std::vector<std::string> kShape3R3 = {
    "...........", "...........", "..#..#.....", "...#.#.....", "....##.....", "..###@###..",
    ".....##....", ".....#.#...", ".....#..#..", "...........", "..........."};
// As above, and the cross diagonal for 3 / 2 + 1 = 2 steps.
const std::vector<std::string> kShape9R3 = {
    "...........", "...........", "..#..#.....", "...#.#.#...", "....###....", "..###@###..",
    "....###....", "...#.#.#...", ".....#..#..", "...........", "..........."};
const std::vector<std::string> kRing5 = {
    "...........", "...........", "...........", "...#####...", "...#####...", "...##o##...",
    "...#####...", "...#####...", "...........", "...........", "..........."};
const std::vector<std::string> kRing3 = {
    "...........", "...........", "...........", "...........", "....###....", "....#o#....",
    "....###....", "...........", "...........", "...........", "..........."};

// A fighter's values as the ranges read them.
struct TFighter {
  uint8_t range = 0, area = 0;
  int32_t shape = 0, kind = 700;
  uint8_t aimY = 0, aimX = 0;  // a structure fighter's own aim cell
};

class BattleRangesTest : public ::testing::Test {
 protected:
  BattleRangesTest() { CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight"); }
  ~BattleRangesTest() override { FreeGlobal(&VH_Fight); }

  // The same fighter on both sides' slot, so the side code alone decides
  // whether it is read.
  void Put(const TFighter& f, int32_t slot = kSlot) {
    for (Human* h : {&VH_Fight->sideA[static_cast<size_t>(slot)], &VH_Fight->sideB[static_cast<size_t>(slot)]}) {
      h->attackRange = f.range;
      h->areaRange = f.area;
      h->actionLevel = f.shape;
      h->characterId = f.kind;
      h->target2Y = f.aimY;
      h->target2X = f.aimX;
    }
  }
  static std::string Attack(int32_t command, int32_t side, int32_t index = kSlot) {
    return Render([&](int32_t y, int32_t x) { return IsInAttackRange(y, x, kRow, kCol, command, side, index); },
                  kRow, kCol);
  }
  static std::string Skill(int32_t command, int32_t side, int32_t cy, int32_t cx, int32_t ay, int32_t ax,
                           int32_t index = kSlot) {
    return Render([&](int32_t y, int32_t x) { return IsInSkillRange(y, x, cy, cx, ay, ax, command, side, index); },
                  cy, cx, ay, ax);
  }
};

// --- The ranges a fighter reads --------------------------------------------------------

TEST_F(BattleRangesTest, TheAttackAndAreaRangesFollowTheReducedCommandAndTheSideCode) {
  VH_Fight->sideA[kSlot].attackRange = 6, VH_Fight->sideA[kSlot].areaRange = 2;
  VH_Fight->sideB[kSlot].attackRange = 7, VH_Fight->sideB[kSlot].areaRange = 3;
  struct Case {
    int32_t side, command, index, attack, area;
  } cases[] = {
      {1, 2, kSlot, 2, 0},   {2, 2, kSlot, 2, 0},    {3, 2, kSlot, 2, 0},  {1, 2, 250, 2, 0},  // 2: always 2
      {1, 3, kSlot, 6, 2},   {2, 3, kSlot, 7, 3},    {4, 3, kSlot, 7, 0},  {3, 3, kSlot, 0, 0},
      {0, 3, kSlot, 0, 0},   {-1, 3, kSlot, 0, 0},   {1, 4, kSlot, 6, 2},  {1, 5, kSlot, 6, 2},
      {1, 6, kSlot, 6, 2},   {1, 17, kSlot, 6, 2},   {1, 19, kSlot, 6, 2}, {1, 20, kSlot, 6, 2},
      {1, 27, kSlot, 6, 2},  {1, 170, kSlot, 6, 2},  {1, 279, kSlot, 6, 2}, {1, 205, kSlot, 6, 2},
      {1, 1, kSlot, 0, 0},   {1, 18, kSlot, 0, 0},   {1, 0, kSlot, 0, 0},  {1, 7, kSlot, 0, 0},
      {1, 30, kSlot, 0, 0},  {1, 100, kSlot, 0, 0},  {1, 101, kSlot, 0, 0}, {1, 1000, kSlot, 0, 0},
      {1, -3, kSlot, 0, 0},  {1, INT32_MAX, kSlot, 0, 0}, {1, INT32_MIN, kSlot, 0, 0},
      {1, 3, 250, 0, 0},     {2, 3, -1, 0, 0},       {4, 3, INT32_MIN, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AttackRangeOf(c.side, c.command, c.index), c.attack) << c.side << " " << c.command << " " << c.index;
    EXPECT_EQ(AreaRangeOf(c.side, c.command, c.index), c.area) << c.side << " " << c.command << " " << c.index;
  }
}

TEST_F(BattleRangesTest, WithoutABattleEveryFighterReadsAsZero) {
  Put({.range = 6, .area = 3, .shape = 9, .kind = 50003, .aimY = 10, .aimX = 10});
  FreeGlobal(&VH_Fight);
  ASSERT_EQ(VH_Fight, nullptr);
  EXPECT_EQ(AttackRangeOf(1, 3, kSlot), 0);
  EXPECT_EQ(AttackRangeOf(1, 2, kSlot), 2);
  EXPECT_EQ(AreaRangeOf(2, 4, kSlot), 0);
  EXPECT_EQ(Attack(2, 1), Grid(kBlock3));
  EXPECT_EQ(Attack(3, 1), Grid(kOwnCell));
  EXPECT_EQ(Skill(3, 2, kRow, kCol, kRow, kCol), Grid(kOwnCell));
}

// --- The lines the shapes are made of ------------------------------------------------

TEST_F(BattleRangesTest, TheMainDiagonalRunsUpLeftAndDownRightForTheFullCount) {
  struct Case {
    int32_t steps, y, x;
    bool on;
  } cases[] = {
      {3, 7, 7, true},   {3, 13, 13, true}, {3, 9, 9, true},    {3, 14, 14, false}, {3, 6, 6, false},
      {3, 10, 10, false}, {3, 13, 7, false}, {3, 7, 13, false},  {3, 10, 13, false}, {1, 11, 11, true},
      {0, 9, 9, false},  {0, 10, 10, false}, {-1, 9, 9, false}, {-5, 11, 11, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OnMainDiagonal(c.steps, c.y, c.x, kRow, kCol), c.on) << c.steps << ": " << c.y << "," << c.x;
  // Far apart cells do not overflow the differences.
  EXPECT_TRUE(OnMainDiagonal(INT32_MAX, INT32_MAX, INT32_MAX, 0, 0));
  EXPECT_FALSE(OnMainDiagonal(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN));
  EXPECT_FALSE(OnMainDiagonal(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN));
}

TEST_F(BattleRangesTest, TheCrossDiagonalRunsUpRightAndDownLeftForHalfTheCountPlusOne) {
  struct Case {
    int32_t r, y, x;
    bool on;
  } cases[] = {
      {3, 9, 11, true},  {3, 8, 12, true},  {3, 12, 8, true},   {3, 7, 13, false}, {3, 13, 7, false},
      {4, 7, 13, true},  {4, 6, 14, false}, {3, 9, 9, false},   {3, 10, 10, false}, {3, 11, 11, false},
      {0, 9, 11, true},  {0, 11, 9, true},  {0, 8, 12, false},  {1, 8, 12, false}, {-1, 9, 11, true},
      {-2, 9, 11, false}, {-4, 9, 11, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OnCrossDiagonal(c.r, c.y, c.x, kRow, kCol), c.on) << c.r << ": " << c.y << "," << c.x;
  EXPECT_FALSE(OnCrossDiagonal(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN));
  EXPECT_TRUE(OnCrossDiagonal(INT32_MAX, -5, 5, 0, 0));
}

TEST_F(BattleRangesTest, TheRayRunsFromTheCentreThroughTheAimOnARowOrAColumn) {
  struct Case {
    int32_t y, x, ay, ax;
    bool on;
  } cases[] = {
      {10, 11, 10, 12, true},  {10, 12, 10, 12, true},  {10, 15, 10, 12, true},  // right, past the aim too
      {10, 9, 10, 12, false},  {10, 10, 10, 12, false},                           // behind, the centre
      {10, 5, 10, 8, true},    {10, 11, 10, 8, false},                            // left
      {13, 10, 12, 10, true},  {7, 10, 12, 10, false},  {7, 10, 8, 10, true},     // down, up
      {10, 12, 10, 10, false}, {12, 10, 10, 10, false},                           // aim on the centre
      {11, 12, 10, 12, false}, {10, 12, 11, 12, false}, {12, 12, 12, 12, false},  // off the line
  };
  for (const Case& c : cases)
    EXPECT_EQ(OnRayTowardAim(c.y, c.x, kRow, kCol, c.ay, c.ax), c.on)
        << c.y << "," << c.x << " aim " << c.ay << "," << c.ax;
  EXPECT_TRUE(OnRayTowardAim(0, INT32_MAX, 0, INT32_MIN, 0, 0));
  EXPECT_FALSE(OnRayTowardAim(0, INT32_MIN, 0, INT32_MIN, 0, INT32_MAX));
}

// --- The attack range ------------------------------------------------------------------

TEST_F(BattleRangesTest, TheAttackRangeOfEachCommandAndShape) {
  struct Case {
    const char* name;
    int32_t command, side;
    TFighter f;
    std::vector<std::string> grid;
  };
  const std::vector<Case> cases = {
      {"normal attack, range 9: the 3 x 3 block", 2, 1, {.range = 9}, kBlock3},
      {"normal attack, range 0", 2, 1, {.range = 0}, kBlock3},
      {"normal attack of side B with a reach", 2, 2, {.range = 4, .area = 2, .shape = 3}, kBlock3},
      {"normal attack without a fighter", 2, 3, {.range = 4}, kBlock3},
      {"code 25 is no command", 25, 1, {.range = 4}, kNothing},
      {"hidden weapon, range 2", 4, 1, {.range = 2, .shape = 7}, kDiamond2},
      {"poison of side 4, range 3", 5, 4, {.range = 3}, kDiamond3},
      {"healing, range 0", 6, 2, {.range = 0, .area = 3}, kOwnCell},
      {"inner force 170, range 1", 170, 1, {.range = 1}, kDiamond1},
      {"taming, range 2", 20, 1, {.range = 2}, kDiamond2},
      {"sealing, range 3", 19, 1, {.range = 3}, kDiamond3},
      {"move", 1, 1, {.range = 5}, kNothing},
      {"light-foot jump", 18, 1, {.range = 5}, kNothing},
      {"no command", 0, 1, {.range = 5}, kNothing},
      {"shape 0, range 3", 3, 1, {.range = 3, .shape = 0}, kDiamond3},
      {"shape 4, range 2", 3, 1, {.range = 2, .shape = 4}, kDiamond2},
      {"shape 5, range 2", 27, 1, {.range = 2, .shape = 5}, kDiamond2},
      {"shape 8, range 3", 3, 1, {.range = 3, .shape = 8}, kDiamond3},
      {"shape 10, range 1", 3, 1, {.range = 1, .shape = 10}, kDiamond1},
      {"shape 11, range 2", 3, 1, {.range = 2, .shape = 11}, kDiamond2},
      {"shape 12, range 3", 3, 1, {.range = 3, .shape = 12}, kDiamond3},
      {"shape 1, range 2: the row and column", 3, 1, {.range = 2, .shape = 1}, kPlus2},
      {"shape 2, range 2", 27, 1, {.range = 2, .shape = 2}, kPlus2},
      {"shape 3, range 3", 3, 1, {.range = 3, .shape = 3}, kShape3R3},
      {"shape 9, range 3", 3, 1, {.range = 3, .shape = 9}, kShape9R3},
      {"shape 9, range 0: the own cell and two cross neighbours",
       3,
       1,
       {.range = 0, .shape = 9},
       {"...........", "...........", "...........", "...........", "......#....", ".....@.....", "....#......",
        "...........", "...........", "...........", "..........."}},
      {"shape 6, range 4: the 5 x 5 block without its centre", 3, 1, {.range = 4, .shape = 6}, kRing5},
      {"shape 6, range 5 (even 4)", 3, 1, {.range = 5, .shape = 6}, kRing5},
      {"shape 6, range 2: the 8 neighbours", 3, 1, {.range = 2, .shape = 6}, kRing3},
      {"shape 6, range 3 (even 2)", 3, 1, {.range = 3, .shape = 6}, kRing3},
      {"shape 6, range 6: the ring at 3 and the 8 neighbours",
       3,
       1,
       {.range = 6, .shape = 6},
       {"...........", "...........", "..#######..", "..#.....#..", "..#.###.#..", "..#.#o#.#..", "..#.###.#..",
        "..#.....#..", "..#######..", "...........", "..........."}},
      {"shape 7, range 1: the own cell and 4 straight neighbours", 3, 1, {.range = 1, .shape = 7}, kDiamond1},
      {"shape 7, range 3: the 3 x 3 block", 3, 1, {.range = 3, .shape = 7}, kBlock3},
      {"shape 7, range 4: the 5 x 5 block", 3, 1, {.range = 4, .shape = 7}, kBlock5},
      {"shape 7, range 5 (even 4)", 27, 1, {.range = 5, .shape = 7}, kBlock5},
      {"shape 13 reaches nothing", 3, 1, {.range = 3, .shape = 13}, kNothing},
      {"a negative shape reaches nothing", 3, 1, {.range = 3, .shape = -1}, kNothing},
      {"shape 0, range 0: the own cell", 3, 1, {.range = 0}, kOwnCell},
      {"270 is 27 with shape 0", 270, 1, {.range = 2, .shape = 9}, kDiamond2},
      {"side 3 reads range and shape as 0", 3, 3, {.range = 3, .area = 2, .shape = 9}, kOwnCell},
      {"side 3, hidden weapon", 4, 3, {.range = 3}, kOwnCell},
      {"side 4 reads side B's shape", 3, 4, {.range = 2, .area = 1, .shape = 1}, kPlus2},
  };
  for (const Case& c : cases) {
    Put(c.f);
    EXPECT_EQ(Attack(c.command, c.side), Grid(c.grid)) << c.name;
  }
}

TEST_F(BattleRangesTest, ASideBFighterWithAnAreaAlsoReachesItsEightNeighbours) {
  struct Case {
    const char* name;
    int32_t command, side;
    TFighter f;
    std::vector<std::string> grid;
  };
  const std::vector<Case> cases = {
      {"side B, area 1, shape 1", 3, 2, {.range = 0, .area = 1, .shape = 1}, kBlock3},
      {"side B, area 1, shape 9 range 0 (the cross neighbours twice)", 27, 2, {.area = 1, .shape = 9}, kBlock3},
      {"side B, shape 6 range 2: the reach adds no own cell", 3, 2, {.range = 2, .area = 1, .shape = 6}, kRing3},
      {"side B, shape 13: the reach alone", 3, 2, {.range = 3, .area = 2, .shape = 13}, kRing3},
      {"a companion has no reach", 3, 2, {.area = 1, .shape = 1, .kind = kCompanion}, kOwnCell},
      {"shape 4 has no reach", 3, 2, {.area = 1, .shape = 4}, kOwnCell},
      {"shape 5 has no reach", 3, 2, {.area = 1, .shape = 5}, kOwnCell},
      {"area 0 has no reach", 3, 2, {.area = 0, .shape = 1}, kOwnCell},
      {"side A has no reach", 3, 1, {.area = 1, .shape = 1}, kOwnCell},
      {"side 4 has no reach", 3, 4, {.area = 1, .shape = 1}, kOwnCell},
      {"270 reads no area", 270, 2, {.area = 1, .shape = 1}, kOwnCell},
      {"hidden weapon: no shape, no reach", 4, 2, {.area = 1, .shape = 1}, kOwnCell},
  };
  for (const Case& c : cases) {
    Put(c.f);
    EXPECT_EQ(Attack(c.command, c.side), Grid(c.grid)) << c.name;
  }
}

TEST_F(BattleRangesTest, TheSpecialAttackShapesHitTheCellsNamedForThem) {
  // Shape 3 with range 3 from (10, 10).
  Put({.range = 3, .shape = 3});
  EXPECT_TRUE(IsInAttackRange(13, 13, 10, 10, 3, 1, kSlot));
  EXPECT_TRUE(IsInAttackRange(7, 7, 10, 10, 3, 1, kSlot));
  EXPECT_FALSE(IsInAttackRange(13, 7, 10, 10, 3, 1, kSlot));
  // Shape 9 walks the cross diagonal 3 / 2 + 1 = 2 steps.
  Put({.range = 3, .shape = 9});
  EXPECT_TRUE(IsInAttackRange(12, 8, 10, 10, 3, 1, kSlot));
  EXPECT_FALSE(IsInAttackRange(13, 7, 10, 10, 3, 1, kSlot));
  // The fighter's cell is taken as given, near the grid's edge too.
  Put({.range = 2, .shape = 0});
  EXPECT_TRUE(IsInAttackRange(-1, -1, 0, 0, 3, 1, kSlot));
  EXPECT_FALSE(IsInAttackRange(-2, -1, 0, 0, 3, 1, kSlot));
}

// --- The skill area --------------------------------------------------------------------

TEST_F(BattleRangesTest, TheSkillAreaOfEachCommandAndShape) {
  struct Case {
    const char* name;
    int32_t command, side;
    TFighter f;
    int32_t cy, cx, ay, ax;
    std::vector<std::string> grid;
  };
  const std::vector<Case> cases = {
      {"normal attack: the centre alone", 2, 1, {.range = 5, .area = 3}, 10, 10, 10, 10, kOwnCell},
      {"normal attack of side B", 2, 2, {.range = 5, .area = 3, .shape = 3}, 10, 10, 10, 10, kOwnCell},
      {"hidden weapon, area 1: around the centre",
       4,
       1,
       {.range = 5, .area = 1},
       10,
       10,
       7,
       13,
       {"...........", "...........", "........+..", "...........", ".....#.....", "....#@#....", ".....#.....",
        "...........", "...........", "...........", "..........."}},
      {"healing of side B, area 2", 6, 2, {.area = 2}, 10, 10, 10, 10, kDiamond2},
      {"side 4 has no area", 5, 4, {.range = 3, .area = 2}, 10, 10, 10, 10, kOwnCell},
      {"move hits nothing", 1, 1, {.range = 3, .area = 2}, 10, 10, 10, 10, kNothing},
      {"shape 0, range 2", 3, 1, {.range = 2, .shape = 0}, 10, 10, 10, 10, kDiamond2},
      {"shape 1 toward an aim on the row",
       3,
       1,
       {.range = 3, .shape = 1},
       10,
       10,
       10,
       13,
       {"...........", "...........", "...........", "...........", "...........", ".....o##*..", "...........",
        "...........", "...........", "...........", "..........."}},
      {"shape 1 goes on past a near aim",
       3,
       1,
       {.range = 3, .shape = 1},
       10,
       10,
       10,
       12,
       {"...........", "...........", "...........", "...........", "...........", ".....o#*#..", "...........",
        "...........", "...........", "...........", "..........."}},
      {"shape 1 toward an aim up the column",
       27,
       1,
       {.range = 3, .shape = 1},
       10,
       10,
       7,
       10,
       {"...........", "...........", ".....*.....", ".....#.....", ".....#.....", ".....o.....", "...........",
        "...........", "...........", "...........", "..........."}},
      {"shape 1 with the aim off the row and column adds nothing",
       3,
       1,
       {.range = 3, .shape = 1},
       10,
       10,
       12,
       13,
       {"...........", "...........", "...........", "...........", "...........", ".....o.....", "...........",
        "........+..", "...........", "...........", "..........."}},
      {"shape 1 aimed at the centre adds nothing", 3, 1, {.range = 3, .shape = 1}, 10, 10, 10, 10, kNothing},
      {"shape 2, range 2", 3, 1, {.range = 2, .shape = 2}, 10, 10, 10, 13,
       {"...........", "...........", "...........", ".....#.....", ".....#.....", "...##@##+..", ".....#.....",
        ".....#.....", "...........", "...........", "..........."}},
      {"shape 3, range 3", 3, 1, {.range = 3, .shape = 3}, 10, 10, 10, 10, kShape3R3},
      {"shape 9, range 3", 27, 1, {.range = 3, .shape = 9}, 10, 10, 10, 10, kShape9R3},
      {"shape 6, range 4", 3, 1, {.range = 4, .shape = 6}, 10, 10, 10, 10, kRing5},
      {"shape 7, range 1", 3, 1, {.range = 1, .shape = 7}, 10, 10, 10, 10, kDiamond1},
      {"shape 4: the area around the aim within range of the centre",
       3,
       1,
       {.range = 3, .area = 1, .shape = 4},
       10,
       10,
       10,
       13,
       {"...........", "...........", "...........", "...........", "...........", ".....o.#*..", "...........",
        "...........", "...........", "...........", "..........."}},
      {"shape 5, area 2, aim on the centre", 3, 1, {.range = 5, .area = 2, .shape = 5}, 10, 10, 10, 10, kDiamond2},
      {"shape 8, area 0: the aim alone",
       3,
       1,
       {.range = 0, .area = 0, .shape = 8},
       10,
       10,
       7,
       13,
       {"...........", "...........", "........*..", "...........", "...........", ".....o.....", "...........",
        "...........", "...........", "...........", "..........."}},
      {"shape 8, area 1: the 3 x 3 block around the aim",
       3,
       1,
       {.range = 0, .area = 1, .shape = 8},
       10,
       10,
       7,
       13,
       {"...........", ".......###.", ".......#*#.", ".......###.", "...........", ".....o.....", "...........",
        "...........", "...........", "...........", "..........."}},
      {"shape 8, area 4: still the 3 x 3 block", 27, 1, {.area = 4, .shape = 8}, 10, 10, 10, 10, kBlock3},
      {"shape 10: within 2 of the aim and the range of the centre",
       3,
       1,
       {.range = 3, .shape = 10},
       10,
       10,
       10,
       12,
       {"...........", "...........", "...........", "...........", "......##...", ".....@#*#..", "......##...",
        "...........", "...........", "...........", "..........."}},
      {"shape 11: the aim and its diagonal neighbours",
       3,
       1,
       {.range = 0, .shape = 11},
       10,
       10,
       7,
       13,
       {"...........", ".......#.#.", "........*..", ".......#.#.", "...........", ".....o.....", "...........",
        "...........", "...........", "...........", "..........."}},
      {"shape 11 with the centre far away",
       3,
       1,
       {.range = 0, .shape = 11},
       200,
       3,
       7,
       13,
       {"...........", ".......#.#.", "........*..", ".......#.#.", "...........", "...........", "...........",
        "...........", "...........", "...........", "..........."}},
      {"shape 12: the aim's chessboard colour within 2 of it and the range of the centre",
       3,
       1,
       {.range = 3, .shape = 12},
       10,
       10,
       10,
       12,
       {"...........", "...........", "...........", "...........", "......#....", ".....@.*...", "......#....",
        "...........", "...........", "...........", "..........."}},
      {"shape 12 with the range wide enough",
       3,
       1,
       {.range = 9, .shape = 12},
       10,
       10,
       10,
       12,
       {"...........", "...........", "...........", ".......#...", "......#.#..", ".....@.*.#.", "......#.#..",
        ".......#...", "...........", "...........", "..........."}},
      {"shape 13 hits nothing", 3, 1, {.range = 3, .area = 3, .shape = 13}, 10, 10, 10, 10, kNothing},
      {"270 is 27 with shape 0 and area 0", 270, 1, {.range = 2, .area = 1, .shape = 8}, 10, 10, 10, 10,
       kDiamond2},
      {"27 with the same fighter", 27, 1, {.range = 2, .area = 1, .shape = 8}, 10, 10, 10, 10, kBlock3},
      {"side 3 reads range, area and shape as 0", 3, 3, {.range = 3, .area = 1, .shape = 8}, 10, 10, 10, 10,
       kOwnCell},
      {"side 4 reads the range but not the shape", 3, 4, {.range = 2, .area = 1, .shape = 8}, 10, 10, 10, 10,
       kDiamond2},
      {"side B's reach around the centre", 3, 2, {.area = 1, .shape = 0}, 10, 10, 10, 10, kBlock3},
      {"a side-B companion has no reach", 3, 2, {.area = 1, .shape = 0, .kind = kCompanion}, 10, 10, 10, 10,
       kOwnCell},
      {"side B, shape 5: no reach", 3, 2, {.area = 1, .shape = 5}, 10, 10, 10, 10, kOwnCell},
  };
  for (const Case& c : cases) {
    Put(c.f);
    EXPECT_EQ(Skill(c.command, c.side, c.cy, c.cx, c.ay, c.ax), Grid(c.grid)) << c.name;
  }
}

TEST_F(BattleRangesTest, AStructureFighterHitsAroundItsOwnAimCellWhateverTheCommand) {
  // The normal attack's centre and the diamond of 2 around the aim the
  // fighter records, (7, 12).
  const std::vector<std::string> withCentre = {
      ".......#...", "......###..", ".....#####.", "......###..", ".......#...", ".....@.....",
      "...........", "...........", "...........", "...........", "..........."};
  const std::vector<std::string> aloneAround = {
      ".......#...", "......###..", ".....#####.", "......###..", ".......#...", ".....o.....",
      "...........", "...........", "...........", "...........", "..........."};
  struct Case {
    const char* name;
    int32_t command, side, kind;
    std::vector<std::string> grid;
  };
  const std::vector<Case> cases = {
      {"kind 50001, normal attack", 2, 2, 50001, withCentre},
      {"kind 50003, special attack", 3, 2, 50003, withCentre},
      {"kind 50005, move", 1, 2, 50005, aloneAround},
      {"kind 50005, no command", 0, 2, 50005, aloneAround},
      {"kind 50000 is no structure", 2, 2, 50000, kOwnCell},
      {"kind 50006 is no structure", 2, 2, 50006, kOwnCell},
      {"side A is no structure", 2, 1, 50003, kOwnCell},
      {"side 4 is no structure", 2, 4, 50003, kOwnCell},
  };
  for (const Case& c : cases) {
    Put({.kind = c.kind, .aimY = 7, .aimX = 12});
    EXPECT_EQ(Skill(c.command, c.side, kRow, kCol, kRow, kCol), Grid(c.grid)) << c.name;
  }
}

TEST_F(BattleRangesTest, ASlotOutsideTheListsReadsAsNoFighter) {
  for (int32_t slot : {0, 249}) Put({.range = 3, .area = 2, .shape = 9, .kind = 50003, .aimY = 7, .aimX = 12}, slot);
  for (int32_t index : {-1, 250, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(Attack(2, 1, index), Grid(kBlock3)) << index;
    EXPECT_EQ(Attack(3, 2, index), Grid(kOwnCell)) << index;
    EXPECT_EQ(Skill(2, 2, kRow, kCol, kRow, kCol, index), Grid(kOwnCell)) << index;
    EXPECT_EQ(Skill(27, 1, kRow, kCol, kRow, kCol, index), Grid(kOwnCell)) << index;
  }
  // The first and last slots are read.
  EXPECT_EQ(Attack(3, 1, 0), Grid(kShape9R3));
  EXPECT_EQ(Attack(27, 2, 249), Grid(kShape9R3));
}

TEST_F(BattleRangesTest, CellsAndCommandsAtTheEndsOfTheIntegersAnswerWithoutOverflow) {
  Put({.range = 255, .area = 255, .shape = 0});
  const int32_t ends[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
  for (int32_t shape = -1; shape <= 13; ++shape) {
    VH_Fight->sideA[kSlot].actionLevel = VH_Fight->sideB[kSlot].actionLevel = shape;
    for (int32_t a : ends)
      for (int32_t b : ends) {
        // 255 cells reach no further than 255 cells.
        const bool near = static_cast<int64_t>(a) - b <= 255 && static_cast<int64_t>(b) - a <= 255;
        EXPECT_FALSE(IsInAttackRange(a, a, b, b, 3, 1, kSlot) && !near) << shape << " " << a << " " << b;
        EXPECT_FALSE(IsInSkillRange(a, a, b, b, b, b, 27, 2, kSlot) && !near) << shape << " " << a << " " << b;
      }
  }
  // The own cell answers the same at either end.
  VH_Fight->sideA[kSlot].actionLevel = 0;
  EXPECT_TRUE(IsInAttackRange(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, 3, 1, kSlot));
  EXPECT_TRUE(IsInSkillRange(INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, 0, 0, 3, 1, kSlot));
}

}  // namespace battle_ranges_test
