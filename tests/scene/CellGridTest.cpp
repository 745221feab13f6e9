// The diamond cell grid of homes and headquarters: the conversions (exact
// centres, edges, clamping, the neighbour search against a brute-force
// search), the walk mask's bounds, footprints, the home's fixed rules, the
// headquarters' open-area skip and gate clearing, and the overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/model/TVH.h"
#include "scene/TKCellGrid.h"

namespace {

// A grid whose source lists are what the test gives.
class TestGrid : public TKCellGrid {
 public:
  explicit TestGrid(TConfig config = TConfig::Home) : TKCellGrid(config) {}
  std::vector<TCellFootprint> Stored, Edited;
  int32_t ZoneRuleCalls = 0;

 protected:
  void StoredLayout(std::vector<TCellFootprint>& out) const override { out = Stored; }
  void EditedLayout(std::vector<TCellFootprint>& out) const override { out = Edited; }
  void ApplyZoneRules(bool) override { ++ZoneRuleCalls; }
};

using Cell = std::pair<int32_t, int32_t>;
Cell C(TDiamondCell c) { return {c.Row, c.Column}; }

// The set of blocked cells of a window.
std::set<Cell> BlockedIn(const TKCellGrid& g, int32_t u0, int32_t u1, int32_t v0, int32_t v1) {
  std::set<Cell> out;
  for (int32_t u = u0; u <= u1; ++u)
    for (int32_t v = v0; v <= v1; ++v)
      if (g.IsCellBlocked(u, v)) out.insert({u, v});
  return out;
}

// The two nearest-integer steps, written out independently.
Cell FirstGuess(int32_t spanX, int32_t spanY, int64_t x, int64_t y) {
  const double v = std::nearbyint(static_cast<double>(x) / 96 + static_cast<double>(y) / 32 - spanX / 192.0 +
                                  spanY / 64.0);
  const double u = std::nearbyint(static_cast<double>(y) / 16 + spanY / 32.0 - v - 1);
  return {static_cast<int32_t>(u), static_cast<int32_t>(v)};
}

// The strict inside test, written out from the cell box.
bool Inside(int32_t spanX, int32_t spanY, int32_t u, int32_t v, int64_t x, int64_t y) {
  const int64_t left = spanX / 2 + 48 * (int64_t{v} - u) - 96, top = 16 * (int64_t{u} + v) - spanY / 2;
  if (!(left < x && x < left + 96 && top < y && y < top + 32)) return false;
  const double dx = static_cast<double>(x - left), dy = static_cast<double>(y - top);
  return 16 < dx * 0.333 + dy && dx * 0.333 + dy < 48 && 3 * dy - 48 < dx && dx < 3 * dy + 48;
}

TEST(CellGrid, SpansOfTheTwoConfigurations) {
  TKCellGrid g(TKCellGrid::TConfig::Home);
  g.SetHomeSpan(1950, 1290);  // 20 whole boxes across, 40 down
  EXPECT_EQ(g.SpanX, 48 * 40);
  EXPECT_EQ(g.SpanY, 16 * 80);
  g.SetZoneSpan(100, 200, 1333, 901);
  EXPECT_EQ(g.SpanX, 1333);
  EXPECT_EQ(g.SpanY, 801);
}

TEST(CellGrid, TheExactCentreOfEveryCellGivesItBack) {
  for (const auto& [sx, sy] : {std::pair{1920, 1280}, std::pair{1333, 801}, std::pair{0, 0}, std::pair{-97, 33}}) {
    TKCellGrid g(TKCellGrid::TConfig::Home);
    g.SpanX = sx;
    g.SpanY = sy;
    g.ViewX = 37;
    g.ViewY = -11;
    for (int32_t u = 0; u < TKCellGrid::kCells; u += 7)
      for (int32_t v = 0; v < TKCellGrid::kCells; v += 5) {
        const TPathPoint p = g.CellToPoint(u, v);
        ASSERT_EQ(p.X, sx / 2 - 48 + 48 * (v - u)) << sx;
        ASSERT_EQ(p.Y, 16 - sy / 2 + 16 * (u + v)) << sy;
        ASSERT_EQ(C(g.PointToCell(p.X, p.Y)), Cell(u, v)) << sx << " " << sy;
        ASSERT_EQ(C(g.ScreenToCell(p.X - g.ViewX, p.Y - g.ViewY)), Cell(u, v));
        const TPathPoint snapped = g.SnapToCell(p.X + 20, p.Y + 3);
        ASSERT_EQ(snapped.X, p.X);
        ASSERT_EQ(snapped.Y, p.Y);
      }
  }
}

TEST(CellGrid, APointOnAnEdgeKeepsTheCellOfTheTwoRoundingSteps) {
  // Span 0: the box of (u, v) is left 48 (v - u) - 96, top 16 (u + v). The
  // edges between (u, v) and (u + 1, v) are tested exactly; a point on them
  // is in no cell and keeps the cell of the rounding steps.
  struct Case {
    int32_t x, y;
    Cell want;
  };
  const Case edges[] = {
      {-72, 24, {0, 0}},  // between (0, 0) and (1, 0): u 0.5 goes to 0
      {-72, 56, {2, 1}},  // between (1, 1) and (2, 1): u 1.5 goes to 2
      {-24, 40, {0, 1}},  // between (0, 1) and (1, 1): u 0.5 goes to 0
  };
  TKCellGrid g(TKCellGrid::TConfig::Home);
  for (const Case& c : edges) {
    EXPECT_EQ(C(g.PointToCell(c.x, c.y)), c.want) << c.x << "," << c.y;
    EXPECT_EQ(FirstGuess(0, 0, c.x, c.y), c.want);
    for (int32_t du = -1; du <= 1; ++du)
      for (int32_t dv = -1; dv <= 1; ++dv)
        EXPECT_FALSE(g.PointInCell(c.want.first + du, c.want.second + dv, c.x, c.y));
  }
  // The edge between (1, 1) and (1, 2) is not exact: with 0.333 for a third
  // its points lie inside the upper cell, which the neighbour search finds
  // (the rounding steps give (0, 2)).
  EXPECT_EQ(FirstGuess(0, 0, -24, 56), Cell(0, 2));
  EXPECT_TRUE(g.PointInCell(1, 1, -24, 56));
  EXPECT_EQ(C(g.PointToCell(-24, 56)), Cell(1, 1));
}

TEST(CellGrid, PointsLeftOfOrAboveTheGridClampToZero) {
  TKCellGrid g(TKCellGrid::TConfig::Home);
  g.SetHomeSpan(1920, 1280);
  const TPathPoint origin = g.CellToPoint(0, 0);
  const TPathPoint left = g.CellToPoint(0, 100);
  const Cell above = C(g.PointToCell(origin.X, origin.Y - 200));
  EXPECT_EQ(above, Cell(0, 0));
  // Far up and to the right: u goes negative, v stays.
  // Ten cells of u above (0, 100) and ten of v left of (100, 0).
  EXPECT_EQ(C(g.PointToCell(left.X + 480, left.Y - 160)), Cell(0, 100));
  EXPECT_EQ(C(g.PointToCell(g.CellToPoint(100, 0).X - 480, g.CellToPoint(100, 0).Y - 160)), Cell(100, 0));
  // The clamped cell's bit decides.
  g.SetCellBlocked(0, 0, false);
  EXPECT_FALSE(g.IsBlockedAt(origin.X, origin.Y - 200));
  // Far past the 32-bit ends nothing overflows.
  const Cell far = C(g.ScreenToCell(INT32_MIN, INT32_MIN));
  EXPECT_EQ(far, Cell(0, 0));
  g.ViewX = INT32_MAX;
  g.ViewY = INT32_MAX;
  const Cell past = C(g.ScreenToCell(INT32_MAX, INT32_MAX));
  EXPECT_GE(past.second, TKCellGrid::kCells);
  EXPECT_TRUE(g.IsCellBlocked(past.first, past.second));
}

TEST(CellGrid, ScreenToCellAgreesWithABruteForceSearchOverTheNineCellsAround) {
  std::mt19937 rng(138);
  const std::pair<int32_t, int32_t> spans[] = {{1920, 1280}, {1333, 801}, {0, 0}, {4001, 99}};
  for (const auto& [sx, sy] : spans) {
    TKCellGrid g(TKCellGrid::TConfig::Home);
    g.SpanX = sx;
    g.SpanY = sy;
    std::uniform_int_distribution<int32_t> view(-300, 3000), screen(-100, 900);
    for (int32_t i = 0; i < 20000; ++i) {
      g.ViewX = view(rng);
      g.ViewY = view(rng);
      const int32_t px = screen(rng), py = screen(rng);
      const int64_t x = int64_t{px} + g.ViewX, y = int64_t{py} + g.ViewY;
      const Cell guess = FirstGuess(sx, sy, x, y);
      const Cell got = C(g.ScreenToCell(px, py));
      // Every cell of the nine around the unclamped guess that holds the point.
      std::vector<Cell> holders;
      for (int32_t du = -1; du <= 1; ++du)
        for (int32_t dv = -1; dv <= 1; ++dv)
          if (Inside(sx, sy, guess.first + du, guess.second + dv, x, y))
            holders.push_back({guess.first + du, guess.second + dv});
      ASSERT_LE(holders.size(), 1u) << "diamonds never overlap";
      Cell want = holders.empty() ? guess : holders[0];
      want = {std::max(want.first, 0), std::max(want.second, 0)};
      ASSERT_EQ(got, want) << sx << " " << sy << " at " << x << "," << y;
    }
  }
}

TEST(CellGrid, TheBattleGridConversionAgreesWithTheBruteForceSearchToo) {
  std::mt19937 rng(13104);
  std::uniform_int_distribution<int32_t> d(-500, 4000);
  for (int32_t i = 0; i < 20000; ++i) {
    const int32_t ox = -d(rng), oy = -d(rng), w = d(rng) + 500, h = d(rng) + 500, px = d(rng) % 900,
                  py = d(rng) % 700;
    const TVH::TCell got = TVH::ScreenToCell(px, py, ox, oy, w, h);
    const int32_t col = static_cast<int32_t>(
        std::nearbyint(py / 32.0 + px / 96.0 - oy / 32.0 - w / 192.0 + 3.0 * h / 192.0 - ox / 96.0));
    const int32_t row = static_cast<int32_t>(std::nearbyint(py / 16.0 - oy / 16.0 + h / 32.0 - col - 1));
    std::vector<Cell> holders;
    for (int32_t dr = -1; dr <= 1; ++dr)
      for (int32_t dc = -1; dc <= 1; ++dc)
        if (TVH::PointInCell(row + dr, col + dc, ox, oy, w, h, px, py)) holders.push_back({row + dr, col + dc});
    ASSERT_LE(holders.size(), 1u);
    Cell want = holders.empty() ? Cell(row, col) : holders[0];
    want = {std::max(want.first, 0), std::max(want.second, 0)};
    ASSERT_EQ(Cell(got.row, got.col), want);
  }
}

TEST(CellGrid, CellsOutsideTheGridReadBlockedAndAreNeverWritten) {
  TKCellGrid g(TKCellGrid::TConfig::Home);
  for (int32_t u = 0; u < TKCellGrid::kCells; ++u)
    for (int32_t v = 0; v < TKCellGrid::kCells; ++v) g.SetCellBlocked(u, v, false);
  for (const Cell& c : {Cell(-1, 5), Cell(5, 300), Cell(300, 5), Cell(303, 300), Cell(5, -1)}) {
    EXPECT_TRUE(g.IsCellBlocked(c.first, c.second));
    g.SetCellBlocked(c.first, c.second, true);
  }
  EXPECT_TRUE(BlockedIn(g, 0, 299, 0, 299).empty()) << "a write outside the grid reached a cell inside";
  // Neighbouring bits of one byte and neighbouring bytes are separate.
  g.BlockAll();
  g.SetCellBlocked(7, 10, false);
  g.SetCellBlocked(8, 11, false);
  EXPECT_EQ(BlockedIn(g, 5, 10, 8, 13).size(), 6u * 6u - 2u);
  EXPECT_FALSE(g.IsCellBlocked(7, 10));
  EXPECT_FALSE(g.IsCellBlocked(8, 11));
  EXPECT_TRUE(g.IsCellBlocked(8, 10));
  EXPECT_TRUE(g.IsCellBlocked(7, 11));
}

TEST(CellGrid, OnlyStandingItemsBlockTheirFootprint) {
  TestGrid g;
  g.MapNumber = 23002;  // no fixed cells inside the area below
  g.OpenArea = {10, 10, 40, 40};
  g.Stored = {{5, 20, 22, 0, 2, 3}, {6, 30, 30, 2, 4, 4}, {0, 35, 35, 1, 2, 2}};
  g.RebuildWalkMask();
  EXPECT_TRUE(BlockedIn(g, 10, 40, 10, 40).empty()) << "layer 0, layer 2 and kind 0 never block";
  g.Stored = {{5, 20, 22, 1, 2, 3}};
  g.RebuildWalkMask();
  std::set<Cell> want;
  for (int32_t u = 19; u <= 20; ++u)
    for (int32_t v = 20; v <= 22; ++v) want.insert({u, v});
  EXPECT_EQ(BlockedIn(g, 10, 40, 10, 40), want);
}

TEST(CellGrid, FootprintsAreCutToTheGrid) {
  TestGrid g;
  g.OpenArea = {0, 0, 299, 299};
  g.MapNumber = 23002;
  g.Stored = {{1, 1, 299, 1, 5, 5}, {1, 305, 2, 1, 3, 3}, {1, 150, 150, 1, 1, INT32_MAX}, {1, 200, 200, 1, INT32_MIN, 1}};
  g.RebuildWalkMask();
  std::set<Cell> want;
  for (int32_t u = 0; u <= 1; ++u)
    for (int32_t v = 295; v <= 299; ++v) want.insert({u, v});
  for (int32_t v = 0; v <= 150; ++v) want.insert({150, v});  // extents past the 32-bit ends
  std::set<Cell> got = BlockedIn(g, 0, 299, 0, 299);
  EXPECT_EQ(got, want);
}

TEST(CellGrid, TheViewRulesOfTheHomes) {
  struct Case {
    int32_t map;
    uint8_t size, door;
    std::vector<Cell> open, blocked;
  };
  const Case cases[] = {
      {23005, 1, 1, {{24, 22}, {16, 24}}, {}},
      {23005, 1, 2, {{24, 22}}, {{16, 24}}},
      {23004, 1, 1, {{24, 25}}, {{24, 22}, {16, 24}}},
      {23037, 4, 1, {{21, 26}}, {{21, 25}, {22, 17}}},
      {23037, 5, 1, {{21, 25}, {22, 17}}, {{21, 26}}},
      {23039, 5, 2, {{21, 25}}, {{22, 17}}},
      {23040, 5, 1, {{23, 25}}, {{21, 25}}},
      {24003, 7, 1, {{28, 23}, {28, 24}, {18, 25}, {20, 29}}, {{17, 26}, {11, 19}}},
      {24003, 5, 1, {{28, 23}, {17, 26}, {12, 21}, {11, 20}, {11, 19}}, {{18, 25}, {20, 29}}},
      {24003, 5, 2, {{28, 24}, {17, 26}, {12, 21}}, {{11, 20}, {11, 19}, {18, 26}}},
      {24025, 4, 1, {{21, 29}, {22, 29}, {24, 18}, {17, 12}}, {{23, 19}, {27, 21}}},
      {24025, 4, 2, {{21, 29}, {24, 18}, {20, 14}}, {{19, 13}, {17, 12}, {24, 20}}},
      {24025, 7, 1, {{22, 29}, {23, 19}, {27, 21}}, {{24, 18}}},
      {24004, 5, 1, {{18, 25}}, {{28, 23}, {17, 26}}},
  };
  for (const Case& c : cases) {
    TestGrid g;
    g.MapNumber = c.map;
    g.SizeClass = c.size;
    g.DoorState = c.door;
    if (c.map / 1000 == 24) g.OpenArea = {18, 19, 27, 29};
    g.RebuildWalkMask();
    for (const Cell& o : c.open) EXPECT_FALSE(g.IsCellBlocked(o.first, o.second)) << c.map << " " << o.first << "," << o.second;
    for (const Cell& b : c.blocked) EXPECT_TRUE(g.IsCellBlocked(b.first, b.second)) << c.map << " " << b.first << "," << b.second;
  }
}

TEST(CellGrid, TheEditorRulesOnlyBlock) {
  struct Case {
    int32_t map;
    uint8_t size;
    std::vector<Cell> blocked;
  };
  const Case cases[] = {
      {23005, 1, {{17, 24}, {17, 25}, {18, 24}, {18, 25}}},
      {23037, 1, {{22, 18}, {22, 19}, {23, 18}, {23, 19}}},
      {23005, 4, {}},
      {24003, 5, {{18, 26}, {18, 27}, {19, 27}, {20, 28}, {19, 28}, {18, 28}, {18, 29}, {19, 29}, {19, 26}, {20, 29}, {20, 26}, {20, 27}}},
      {24004, 5, {{19, 27}, {19, 28}, {19, 29}}},
      {24025, 5, {{24, 19}, {25, 19}, {25, 20}, {26, 20}, {26, 21}, {27, 21}, {24, 20}, {24, 21}, {25, 21}, {26, 19}, {27, 19}, {27, 20}}},
      {24026, 5, {{26, 21}, {27, 21}, {28, 21}}},
      {24026, 7, {}},
  };
  for (const Case& c : cases) {
    TestGrid g;
    g.MapNumber = c.map;
    g.SizeClass = c.size;
    g.DoorState = 1;
    g.OpenArea = {10, 10, 30, 30};
    g.RebuildEditWalkMask();
    const std::set<Cell> got = BlockedIn(g, 10, 30, 10, 30);
    EXPECT_EQ(got, std::set<Cell>(c.blocked.begin(), c.blocked.end())) << c.map;
  }
}

TEST(CellGrid, HeadquartersSkipTheOpenAreaOnTheWarZonesAndClearTheirGates) {
  TestGrid g(TKCellGrid::TConfig::Headquarters);
  g.OpenArea = {10, 10, 40, 40};
  g.Stored = {{76, 20, 20, 1, 1, 1}, {78, 30, 30, 1, 1, 1}};
  g.MapNumber = 9608;
  g.RebuildWalkMask();
  EXPECT_EQ(g.ZoneRuleCalls, 1);
  EXPECT_EQ(BlockedIn(g, 10, 40, 10, 40).size(), 31u * 31u - 5u) << "only the gates open cells";
  for (const Cell& c : {Cell(20, 18), Cell(30, 28), Cell(29, 28), Cell(28, 28), Cell(27, 28)})
    EXPECT_FALSE(g.IsCellBlocked(c.first, c.second));
  g.MapNumber = 9603;
  g.RebuildEditWalkMask();
  EXPECT_TRUE(g.IsCellBlocked(30, 62));  // outside the area anyway
  g.OpenArea = {0, 0, 100, 100};
  g.RebuildEditWalkMask();
  EXPECT_EQ(BlockedIn(g, 29, 34, 61, 66).size(), 16u);
  g.RebuildWalkMask();
  EXPECT_TRUE(BlockedIn(g, 29, 34, 61, 66).empty());
  // The home never skips the area and clears no gates.
  TestGrid home;
  home.OpenArea = {10, 10, 40, 40};
  home.MapNumber = 9608;
  home.Stored = g.Stored;
  home.RebuildWalkMask();
  EXPECT_EQ(home.ZoneRuleCalls, 0);
  EXPECT_EQ(BlockedIn(home, 10, 40, 10, 40).size(), 2u);
}

TEST(CellGrid, OnlyTheFirstItemsOfTheListSizeCount) {
  TestGrid g;
  g.OpenArea = {0, 0, 299, 299};
  g.MapNumber = 23002;
  g.Stored.assign(TKCellGrid::kHomeListSize, TCellFootprint{});
  g.Stored.push_back({1, 100, 100, 1, 1, 1});
  g.RebuildWalkMask();
  EXPECT_FALSE(g.IsCellBlocked(100, 100));
}

class Marks : public TWalkMarkSink {
 public:
  void Mark(int32_t x, int32_t y) override { got.insert({x, y}); }
  std::set<Cell> got;
};

TEST(CellGrid, TheOverlayMarksTheBlockedCellsThatMeetTheScreen) {
  for (const auto config : {TKCellGrid::TConfig::Home, TKCellGrid::TConfig::Headquarters}) {
    for (const int32_t map : {23005, 9606, 9610}) {
      TestGrid g(config);
      g.MapNumber = map;
      g.SetHomeSpan(4000, 3000);
      g.OpenArea = {20, 20, 140, 160};
      g.RebuildWalkMask();
      for (const auto& [vx, vy] : {std::pair{-400, -300}, std::pair{0, 0}, std::pair{1500, 1900}, std::pair{-5000, 800}}) {
        Marks m;
        g.DrawWalkMask(vx, vy, m);
        // Brute force over the whole square of the radius.
        const TDiamondCell corner = g.ViewCornerCell(vx, vy);
        const int32_t r = g.OverlayRadius();
        std::set<Cell> want;
        for (int32_t u = corner.Row - r; u <= corner.Row + r; ++u)
          for (int32_t v = corner.Column - r; v <= corner.Column + r; ++v) {
            const TPathPoint p = g.CellToPoint(u, v);
            const int32_t x = p.X - 48 - vx, y = p.Y - 16 - vy;
            if (x >= 800 || x + 96 <= 0 || y >= 600 || y + 33 <= 0) continue;
            const int32_t limit = map == 9606 ? 148 : 146;
            const bool zone = config == TKCellGrid::TConfig::Headquarters && map != 23005 && u > limit;
            if (g.IsCellBlocked(u, v) || zone) want.insert({x, y});
          }
        EXPECT_EQ(m.got, want) << map << " " << vx << "," << vy;
        if (vx == -400) {
          EXPECT_FALSE(want.empty());
        }
      }
    }
  }
}

}  // namespace
