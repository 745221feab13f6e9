// What lies on the battle field besides fighters and items: the remains of
// fallen fighters and the fallen marks, the cells' screen positions with
// war kind 19's flags, and the cell effects with their patterns. What is
// drawn is read from the recording draw sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/BattleEndRules.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/TRect.h"
#include "support/RecordingSink.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"

namespace battle_decorations_test {

using character_test::RecordingSink;
using character_test::TDrawCall;
using Cell = std::pair<int32_t, int32_t>;  // row, column

constexpr int32_t kEffectFigure = 42007;
constexpr int32_t kFlagFigure = 10762;

class BattleDecorationsTest : public battle_screen_test::BattleScreenWorld {
 protected:
  BattleDecorationsTest() {
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", {{"bone", 160, 4 * 72, 0x1111, {}},
                                                              {"aBone", 398, 2 * 68, 0x2222, {}},
                                                              {"Bk916", 105, 56, 0x3333, {}}}));
    LoadBattlePictures();
  }
  ~BattleDecorationsTest() override { FreeBattlePictures(); }

  TVH_Fight& Battle(uint8_t warKind, uint8_t last = 120) {
    TVH_Fight& f = Enter(warKind);
    f.areaSizeMinus1 = last;
    f.viewX = f.viewY = 0;
    f.battleSeed = 0;
    return f;
  }
  // Cell (row, col) in play and marked on screen at (x, y).
  TBattleCell& Shown(int32_t row, int32_t col, int32_t x, int32_t y) {
    VH_Fight->TerrainAt(row, col)->inPlay = 1;
    TBattleCell& cell = *VH_Fight->CellAt(row, col);
    cell.anchorX = cell.screenX = x;
    cell.anchorY = cell.screenY = y;
    cell.onScreen = 1;
    return cell;
  }
  // Every cell 0..last in play and on screen, its base point telling the
  // cell: x = 6 x column, y = 5 x row.
  void ShowAll(int32_t last) {
    for (int32_t r = 0; r <= last; ++r)
      for (int32_t c = 0; c <= last; ++c) {
        Shown(r, c, 6 * c, 5 * r);
        VH_Fight->CellAt(r, c)->screenX = VH_Fight->CellAt(r, c)->screenY = 100;
      }
  }
  // The cells of the effect figures drawn, from their points (base + 50).
  std::vector<Cell> EffectCells() const {
    std::vector<Cell> out;
    for (const TDrawCall& c : sink.Of("figure")) {
      EXPECT_EQ(c.Look, kEffectFigure);
      out.emplace_back((c.Y - 50) / 5, (c.X - 50) / 6);
    }
    return out;
  }
  // A fallen fighter in combined entry i on cell (row, col).
  Human& Fallen(TVH_Fight& f, int32_t i, int32_t row, int32_t col, uint8_t kind, uint8_t facing) {
    Human& h = f.combined[static_cast<size_t>(i)];
    h.inUse = 1;
    h.fallen = 1;
    h.cellX = static_cast<uint8_t>(col);
    h.cellY = static_cast<uint8_t>(row);
    h.npcSizeUnits = kind;
    h.facing = facing;
    f.countA = static_cast<uint8_t>(std::max<int32_t>(f.countA, i + 1));
    return h;
  }
  void SetRandom(uint8_t index, uint8_t value) { VH->randomTable[static_cast<size_t>(index) * 257] = value; }
  static const void* Sheet(int32_t slot) { return BattlePicture(slot)->picture.get(); }

  RecordingSink sink;
  TScopedDrawSink installed{sink};
};

// --- Ground marks -------------------------------------------------------------------

TEST_F(BattleDecorationsTest, EachMarkKindLeavesItsOwnRemains) {
  struct TCase {
    uint8_t kind;
    int32_t slot;  // 0: nothing
    TRect source;
    int32_t dx, dy;
  };
  // The random byte of index 20 + 10 + 3 is 7: frame 3 of 4, frame 1 of 2.
  const std::vector<TCase> cases = {
      {0, kSlotBone, {0, 216, 160, 288}, -46, -17},    {1, kSlotABone, {0, 68, 60, 136}, 14, -17},
      {2, 0, {}, 0, 0},                                 {3, kSlotABone, {57, 68, 111, 136}, 17, -19},
      {4, kSlotABone, {110, 68, 193, 136}, 2, -13},     {5, kSlotABone, {195, 68, 267, 136}, 2, -13},
      {6, kSlotABone, {266, 68, 398, 136}, -18, -13},   {7, kSlotBk916, {0, 0, 105, 56}, -6, -12},
      {8, kSlotBk916, {0, 0, 105, 56}, -6, -12},        {9, 0, {}, 0, 0},
  };
  TVH_Fight& f = Battle(1);
  Shown(20, 10, 300, 200);
  SetRandom(33, 7);
  for (const TCase& c : cases) {
    sink.Clear();
    Fallen(f, 0, 20, 10, c.kind, 3);
    VH->DrawGroundMarks();
    if (c.slot == 0) {
      EXPECT_TRUE(sink.calls.empty()) << int{c.kind};
      continue;
    }
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    ASSERT_EQ(keyed.size(), 1u) << int{c.kind};
    EXPECT_EQ(keyed[0].Sheet, Sheet(c.slot)) << int{c.kind};
    EXPECT_EQ(keyed[0].Source, c.source) << int{c.kind};
    EXPECT_EQ(keyed[0].X, 300 + c.dx) << int{c.kind};
    EXPECT_EQ(keyed[0].Y, 200 + c.dy) << int{c.kind};
  }
}

TEST_F(BattleDecorationsTest, OnlyAFallenFighterStillOnTheFieldLeavesRemains) {
  struct TCase {
    const char* what;
    void (*change)(TVH_Fight&, Human&);
    bool drawn;
  };
  const std::vector<TCase> cases = {
      {"fallen", [](TVH_Fight&, Human&) {}, true},
      {"standing", [](TVH_Fight&, Human& h) { h.fallen = 0; }, false},
      {"empty slot", [](TVH_Fight&, Human& h) { h.inUse = 0; }, false},
      {"escaped", [](TVH_Fight&, Human& h) { h.escaped = 1; }, false},
      {"mark kind 2", [](TVH_Fight&, Human& h) { h.npcSizeUnits = 2; }, false},
      {"cell off the screen", [](TVH_Fight& f, Human&) { f.CellAt(20, 10)->onScreen = 0; }, false},
      {"past the list's count", [](TVH_Fight& f, Human&) { f.countA = 0; }, false},
      {"column outside the grid", [](TVH_Fight&, Human& h) { h.cellX = 251; }, false},
      {"row outside the grid", [](TVH_Fight&, Human& h) { h.cellY = 255; }, false},
  };
  TVH_Fight& f = Battle(1);
  for (const TCase& c : cases) {
    sink.Clear();
    Shown(20, 10, 300, 200);
    Human& h = Fallen(f, 0, 20, 10, 7, 0);
    h.escaped = 0;
    c.change(f, h);
    VH->DrawGroundMarks();
    EXPECT_EQ(sink.Of("keyed").size(), c.drawn ? 1u : 0u) << c.what;
  }
}

TEST_F(BattleDecorationsTest, TheRemainsFrameComesFromTheSharedRandomNumbers) {
  TVH_Fight& f = Battle(1);
  Shown(20, 10, 300, 200);
  Fallen(f, 0, 20, 10, 0, 3);  // random index 33
  SetRandom(33, 1);
  SetRandom(34, 2);
  auto frameTop = [&] {
    sink.Clear();
    VH->DrawGroundMarks();
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    EXPECT_EQ(keyed.size(), 1u);
    return keyed.empty() ? -1 : keyed[0].Source.Top;
  };
  EXPECT_EQ(frameTop(), 72);
  EXPECT_EQ(frameTop(), 72) << "every frame, and every client with the same seed, alike";
  f.battleSeed = 1;  // another battle's seed
  EXPECT_EQ(frameTop(), 144);
  f.battleSeed = 257;  // the seed counts modulo 256
  EXPECT_EQ(frameTop(), 144);
}

TEST_F(BattleDecorationsTest, TheFallenMarkRingShowsTheLast31Marks) {
  TVH_Fight& f = Battle(1);
  VH->DrawGroundMarks();
  EXPECT_TRUE(sink.calls.empty()) << "empty entries";
  for (int32_t k = 0; k < 32; ++k) {
    Shown(k + 1, 5, 20 * k, 300);
    Human& h = f.sideB[static_cast<size_t>(k)];
    h.inUse = 1;
    h.fallen = 1;
    h.cellY = static_cast<uint8_t>(k + 1);
    h.cellX = 5;
    h.npcSizeUnits = 7;
    f.AddFallenMark(2, k);
  }
  VH->DrawGroundMarks();
  std::set<int32_t> xs;
  for (const TDrawCall& c : sink.Of("keyed")) xs.insert(c.X + 6);
  std::set<int32_t> expected;
  for (int32_t k = 1; k < 32; ++k) expected.insert(20 * k);  // the first mark was written over
  EXPECT_EQ(xs, expected);
}

TEST_F(BattleDecorationsTest, AFallenMarkIsDrawnByItsKindAndItsOwnRandomIndex) {
  TVH_Fight& f = Battle(1);
  Shown(5, 0, 100, 100);    // column 0: not an empty entry
  Shown(6, 7, 200, 100).onScreen = 0;
  SetRandom(77, 3);
  f.fallenMarks[0] = {0, 5, 0, 77};    // bones, frame 3
  f.fallenMarks[1] = {7, 6, 1, 77};    // off the screen
  f.fallenMarks[2] = {251, 5, 1, 77};  // outside the grid
  f.fallenMarks[3] = {5, 251, 1, 77};
  f.fallenMarks[4] = {0, 5, 2, 77};    // mark kind 2 leaves nothing
  VH->DrawGroundMarks();
  const std::vector<TDrawCall> keyed = sink.Of("keyed");
  ASSERT_EQ(keyed.size(), 1u);
  EXPECT_EQ(keyed[0].Sheet, Sheet(kSlotBone));
  EXPECT_EQ(keyed[0].Source, (TRect{0, 216, 160, 288}));
  EXPECT_EQ(keyed[0].X, 100 - 46);
}

// --- Cell positions and war flags ---------------------------------------------------

TEST_F(BattleDecorationsTest, WarKind19FlagsStandOnTheOwnCharactersMap) {
  struct TCase {
    uint8_t warKind;
    uint16_t map;
    std::set<Cell> flags;
  };
  const std::vector<TCase> cases = {
      {19, 17128, {{38, 50}, {39, 50}, {40, 50}, {41, 50}}},
      {19, 17129, {{70, 51}, {71, 51}, {72, 51}, {73, 51}, {74, 51}}},
      {19, 17130, {}},
      {14, 17128, {}},
  };
  TVH_Fight& f = Battle(19, 80);
  f.viewX = 3;
  f.viewY = -4;
  for (int32_t r = 36; r <= 76; ++r)
    for (int32_t c = 48; c <= 53; ++c) {
      Shown(r, c, 6 * c, 5 * r);
      VH_Fight->CellAt(r, c)->screenX = 0;  // stale
    }
  for (const TCase& c : cases) {
    sink.Clear();
    f.warKind = c.warKind;
    Own().SetMapNo(c.map);
    VH->DrawWarFlags();
    std::set<Cell> drawn;
    for (const TDrawCall& d : sink.Of("figure")) {
      EXPECT_EQ(d.Look, kFlagFigure);
      drawn.insert({(d.Y - 24 + 4) / 5, (d.X - 40 - 3) / 6});
    }
    EXPECT_EQ(drawn, c.flags) << int{c.warKind} << "/" << c.map;
    EXPECT_EQ(sink.Of("figure").size(), c.flags.size());
  }
  EXPECT_EQ(f.CellAt(40, 50)->screenX, 303) << "the screen position follows the base and the view";
}

TEST_F(BattleDecorationsTest, TheScreenPositionsOfInPlayCellsAreRefreshed) {
  TVH_Fight& f = Battle(1, 10);
  f.viewX = 100;
  f.viewY = 50;
  TBattleCell& near = Shown(2, 3, 10, 20);
  TBattleCell& far = Shown(4, 5, 900, 20);
  TBattleCell& outOfPlay = Shown(6, 7, 10, 20);
  VH_Fight->TerrainAt(6, 7)->inPlay = 0;
  TBattleCell& pastGrid = Shown(11, 11, 10, 20);
  VH->DrawWarFlags();
  EXPECT_EQ(near.screenX, 110);
  EXPECT_EQ(near.screenY, 70);
  EXPECT_EQ(near.onScreen, 1);
  EXPECT_EQ(far.screenX, 1000);
  EXPECT_EQ(far.onScreen, 0);
  EXPECT_EQ(outOfPlay.screenX, 10);
  EXPECT_EQ(pastGrid.screenX, 10);
  EXPECT_TRUE(sink.calls.empty());
}

// --- Cell effects -------------------------------------------------------------------

TEST_F(BattleDecorationsTest, ACellEffectIsDrawn101TimesAndThenEnds) {
  TVH_Fight& f = Battle(1, 20);
  Shown(10, 10, 30, 40);
  *f.CellEffectAt(10, 10) = {7, 1, 0};
  int32_t framesDrawn = 0;
  for (int32_t frame = 0; frame < 110; ++frame) {
    sink.Clear();
    VH->DrawCellEffects();
    const std::vector<TDrawCall> figures = sink.Of("figure");
    if (figures.empty()) continue;
    ++framesDrawn;
    // The effect cell lies on both of its lines.
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].Look, kEffectFigure);
    EXPECT_EQ(figures[0].X, 80);
    EXPECT_EQ(figures[0].Y, 90);
  }
  EXPECT_EQ(framesDrawn, 101);
  EXPECT_EQ(f.CellEffectAt(10, 10)->active, 0);
  EXPECT_EQ(f.CellEffectAt(10, 10)->age, 0);
}

TEST_F(BattleDecorationsTest, AnEffectEndingInARowMakesTheRowsLaterEffectsMissAFrame) {
  TVH_Fight& f = Battle(1, 20);
  ShowAll(20);
  for (int32_t r = 0; r <= 20; ++r)
    for (int32_t c = 0; c <= 20; ++c) f.TerrainAt(r, c)->inPlay = 0;
  for (Cell cell : {Cell{5, 3}, Cell{5, 12}, Cell{6, 1}}) f.TerrainAt(cell.first, cell.second)->inPlay = 1;
  *f.CellEffectAt(5, 3) = {7, 1, 101};  // ends now
  *f.CellEffectAt(5, 12) = {7, 1, 10};
  *f.CellEffectAt(6, 1) = {7, 1, 10};
  VH->DrawCellEffects();
  EXPECT_EQ(EffectCells(), (std::vector<Cell>{{6, 1}, {6, 1}}));
  EXPECT_EQ(f.CellEffectAt(5, 3)->active, 0);
  EXPECT_EQ(f.CellEffectAt(5, 12)->age, 10) << "not aged either";
  EXPECT_EQ(f.CellEffectAt(6, 1)->age, 11);
  sink.Clear();
  VH->DrawCellEffects();
  EXPECT_EQ(EffectCells(), (std::vector<Cell>{{5, 12}, {5, 12}, {6, 1}, {6, 1}}));
  EXPECT_EQ(f.CellEffectAt(5, 12)->age, 11);
}

TEST_F(BattleDecorationsTest, EachEffectKindDrawsItsPattern) {
  struct TCase {
    int32_t kind;
    size_t figures;
  };
  // Kind 6: two lines of 17 and four triangles of 28, 21, 28 and 28 cells.
  const std::vector<TCase> cases = {{5, 30}, {6, 139}, {7, 18}, {9, 18}, {8, 0}, {4, 0}, {0, 0}, {10, 0}};
  Battle(1, 80);
  ShowAll(80);
  for (const TCase& c : cases) {
    sink.Clear();
    VH->DrawCellEffectShape(c.kind, 40, 40);
    EXPECT_EQ(sink.Of("figure").size(), c.figures) << c.kind;
  }
  // Kind 6's triangles reach 8 rows and columns together, the lower right
  // one only 7.
  sink.Clear();
  VH->DrawCellEffectShape(6, 40, 40);
  const std::vector<Cell> cells = EffectCells();
  const std::set<Cell> drawn(cells.begin(), cells.end());
  for (Cell in : {Cell{36, 36}, Cell{44, 36}, Cell{36, 44}, Cell{43, 35}, Cell{35, 43}, Cell{44, 43}, Cell{40, 48},
                  Cell{32, 40}})
    EXPECT_EQ(drawn.count(in), 1u) << in.first << "," << in.second;
  for (Cell out : {Cell{44, 44}, Cell{35, 36}, Cell{44, 35}, Cell{35, 44}, Cell{40, 49}, Cell{31, 40}})
    EXPECT_EQ(drawn.count(out), 0u) << out.first << "," << out.second;
}

TEST_F(BattleDecorationsTest, AKind6EffectAtRow85DrawsOnlyRowsAbove90) {
  Battle(1, 120);
  ShowAll(120);
  VH->DrawCellEffectShape(6, 85, 60);
  const std::vector<Cell> cells = EffectCells();
  // 139 cells less 4 of the column, 3 of the lower right and 6 of the
  // lower left triangle.
  EXPECT_EQ(cells.size(), 126u);
  int32_t lowest = 0;
  for (const Cell& c : cells) lowest = std::max(lowest, c.first);
  EXPECT_EQ(lowest, 89);
  const std::set<Cell> drawn(cells.begin(), cells.end());
  EXPECT_EQ(drawn.count({89, 60}), 1u);  // the column
  EXPECT_EQ(drawn.count({89, 56}), 1u);  // the lower left triangle
  EXPECT_EQ(drawn.count({89, 63}), 1u);  // the lower right triangle
}

TEST_F(BattleDecorationsTest, AnEffectNearTheGridsEdgeDrawsNoCellOutsideIt) {
  struct TCase {
    int32_t kind, row, col;
    uint8_t last;
    size_t figures;
  };
  const std::vector<TCase> cases = {
      {5, 2, 3, 120, 10 + 11},  // rows 0..9 of the column, columns 0..10 of the row
      {6, 0, 0, 120, 9 + 9 + 21},
      {5, 48, 48, 50, 10 + 10},  // the grid ends at 50
      {7, -3, 2, 120, 2},        // the effect cell itself lies outside
      {7, 2, -6, 120, 0},
  };
  for (const TCase& c : cases) {
    Battle(1, 120);
    ShowAll(120);
    VH_Fight->areaSizeMinus1 = c.last;
    sink.Clear();
    VH->DrawCellEffectShape(c.kind, c.row, c.col);
    const std::vector<Cell> cells = EffectCells();
    EXPECT_EQ(cells.size(), c.figures) << c.kind << " at " << c.row << "," << c.col;
    for (const Cell& cell : cells) {
      EXPECT_GE(cell.first, 0);
      EXPECT_GE(cell.second, 0);
      EXPECT_LE(cell.first, c.last);
      EXPECT_LE(cell.second, c.last);
    }
  }
}

TEST_F(BattleDecorationsTest, AnEffectSkipsCellsOffTheScreenOrNotPlainlyInPlay) {
  TVH_Fight& f = Battle(1, 30);
  ShowAll(30);
  f.TerrainAt(10, 11)->inPlay = 2;
  f.CellAt(10, 12)->screenX = 900;
  f.CellAt(11, 10)->screenY = -33;
  VH->DrawCellEffectShape(7, 10, 10);
  const std::vector<Cell> cells = EffectCells();
  EXPECT_EQ(cells.size(), 18u - 3u);
  const std::set<Cell> drawn(cells.begin(), cells.end());
  EXPECT_EQ(drawn.count({10, 11}) + drawn.count({10, 12}) + drawn.count({11, 10}), 0u);
  EXPECT_EQ(f.CellAt(10, 12)->onScreen, 0) << "the screen test writes the cell's flag";
  EXPECT_EQ(f.CellAt(10, 13)->onScreen, 1);
}

}  // namespace battle_decorations_test
