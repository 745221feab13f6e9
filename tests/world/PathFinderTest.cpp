// The two grid path finders: the straight line, the wave search with its
// neighbour order and wave limit, the turn list, the best-first diamond
// search with its tie rule and turn cost, and the refusal of cells outside
// the grid.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "world/map/Tqo_FindPath.h"

namespace {

// A square finder from rows of text: '#' blocked, anything else free.
Tqo_FindPath Square(const std::vector<std::string>& rows, int32_t maxSteps = 360) {
  Tqo_FindPath f;
  f.SetGridSize(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  f.SetMaxSteps(maxSteps);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      f.SetCell(static_cast<int32_t>(c), static_cast<int32_t>(r), rows[r][c] == '#' ? -1 : 0);
  return f;
}

std::vector<TGridCell> PathOf(const Tqo_FindPath& f) { return {f.Path.begin(), f.Path.begin() + f.PathCount}; }

Tqo_FindDiamondPath Diamond(const std::vector<std::string>& rows, int32_t maxSteps = 224) {
  Tqo_FindDiamondPath f;
  f.SetGridSize(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  f.SetMaxSteps(maxSteps);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      f.SetCell(static_cast<int32_t>(r), static_cast<int32_t>(c), rows[r][c] == '#' ? 1 : 0);
  f.Clear();
  return f;
}

// The wave search written plainly, every neighbour tested against the grid's
// bounds: the finder's indexed search must leave the same cells and path.
struct TPlainWave {
  std::vector<int16_t> Cells;
  std::vector<TGridCell> Path;
  bool Found = false;
};
TPlainWave PlainWaveSearch(std::vector<int16_t> cells, int32_t width, int32_t height, int32_t maxSteps,
                           TGridCell from, TGridCell to) {
  static constexpr int32_t kSteps[8][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  const auto inside = [&](int32_t c, int32_t r) { return c >= 0 && r >= 0 && c < width && r < height; };
  const auto at = [&](int32_t c, int32_t r) -> int16_t& { return cells[static_cast<size_t>(r * width + c)]; };
  TPlainWave out;
  if (at(to.Column, to.Row) == -1) {
    out.Cells = cells;
    return out;
  }
  at(to.Column, to.Row) = 1;
  std::vector<TGridCell> front{to};
  int32_t reached = from == to ? 1 : 0;
  for (int32_t w = 2; reached == 0 && w <= maxSteps && !front.empty(); ++w) {
    std::vector<TGridCell> next;
    for (size_t k = front.size(); k-- > 0;)
      for (const auto& s : kSteps) {
        const int32_t c = front[k].Column + s[0], r = front[k].Row + s[1];
        if (!inside(c, r)) continue;
        const bool walker = c == from.Column && r == from.Row;
        if ((at(c, r) != 0 && !walker) || (walker && reached != 0)) continue;
        at(c, r) = static_cast<int16_t>(w);
        next.push_back({c, r});
        if (walker) reached = w;
      }
    front = next;
  }
  out.Found = reached != 0;
  if (out.Found) {
    out.Path.push_back(from);
    for (int32_t n = reached - 1; n >= 1; --n)
      for (const auto& s : kSteps) {
        const TGridCell step{out.Path.back().Column + s[0], out.Path.back().Row + s[1]};
        if (inside(step.Column, step.Row) && at(step.Column, step.Row) == n) {
          out.Path.push_back(step);
          break;
        }
      }
  }
  out.Cells = cells;
  return out;
}

}  // namespace

TEST(SquareFinder, LinePathStopsBeforeTheFirstBlockedCell) {
  struct Case {
    const char* what;
    TGridCell from, to;
    std::vector<TGridCell> path;
  } cases[] = {
      {"into the wall", {0, 1}, {7, 1}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      {"open along a column", {5, 0}, {5, 2}, {{5, 0}, {5, 1}, {5, 2}}},
      {"the start alone", {2, 2}, {2, 2}, {{2, 2}}},
      {"shallow slope", {0, 0}, {3, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 2}}},
      {"steep slope", {6, 0}, {7, 2}, {{6, 0}, {6, 1}, {7, 2}}},
      {"start blocked", {4, 1}, {7, 1}, {}},
      {"outside the grid", {0, 0}, {8, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tqo_FindPath f = Square({"........", "....#...", "........"});
    f.LinePath(c.from, c.to);
    EXPECT_EQ(PathOf(f), c.path);
  }
  Tqo_FindPath wall = Square({"........", "....#...", "........"});
  wall.LinePath({0, 1}, {7, 1});
  EXPECT_NE(wall.Path[wall.PathCount - 1], (TGridCell{7, 1})) << "a walker can tell the line is not open";
}

TEST(SquareFinder, WaveSearchResults) {
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    TGridCell from, to;
    int32_t maxSteps;
    bool found;
    std::vector<TGridCell> path;
  } cases[] = {
      {"walker's cell blocked", {"#..."}, {0, 0}, {3, 0}, 360, true, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"destination blocked", {"...#"}, {0, 0}, {3, 0}, 360, false, {}},
      {"walker on the destination", {"...."}, {2, 0}, {2, 0}, 360, true, {{2, 0}}},
      {"sides before corners", {"...", "...", "..."}, {0, 0}, {2, 0}, 360, true, {{0, 0}, {1, 0}, {2, 0}}},
      {"around a wall", {".#.", ".#.", "..."}, {0, 0}, {2, 0}, 360, true,
       {{0, 0}, {0, 1}, {1, 2}, {2, 1}, {2, 0}}},
      {"walled off", {".#.", ".#.", ".#."}, {0, 0}, {2, 0}, 360, false, {}},
      {"within the wave limit", {"......"}, {0, 0}, {4, 0}, 5, true, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"beyond the wave limit", {"......"}, {0, 0}, {5, 0}, 5, false, {}},
      {"walker outside", {"...."}, {-1, 0}, {3, 0}, 360, false, {}},
      {"destination outside", {"...."}, {0, 0}, {0, 1}, 360, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tqo_FindPath f = Square(c.grid, c.maxSteps);
    EXPECT_EQ(f.FindPath(c.from, c.to), c.found);
    EXPECT_EQ(PathOf(f), c.path);
  }
}

TEST(SquareFinder, WaveSearchMatchesThePlainSearchOnRandomGrids) {
  // Walls of every density, walker and destination on edges, corners and
  // inside, and a wave limit that sometimes cuts the search short.
  std::mt19937 random(20240611);
  for (int32_t round = 0; round < 400; ++round) {
    const int32_t width = 1 + static_cast<int32_t>(random() % 12), height = 1 + static_cast<int32_t>(random() % 9);
    const uint32_t density = random() % 60;
    Tqo_FindPath f;
    f.SetGridSize(width, height);
    f.SetMaxSteps(round % 4 == 0 ? 1 + static_cast<int32_t>(random() % 8) : 360);
    for (int32_t r = 0; r < height; ++r)
      for (int32_t c = 0; c < width; ++c) f.SetCell(c, r, random() % 100 < density ? -1 : 0);
    const TGridCell from{static_cast<int32_t>(random() % static_cast<uint32_t>(width)),
                         static_cast<int32_t>(random() % static_cast<uint32_t>(height))};
    const TGridCell to{static_cast<int32_t>(random() % static_cast<uint32_t>(width)),
                       static_cast<int32_t>(random() % static_cast<uint32_t>(height))};
    const TPlainWave plain = PlainWaveSearch(f.Cells, width, height, f.MaxSteps, from, to);
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(f.FindPath(from, to), plain.Found);
    EXPECT_EQ(PathOf(f), plain.Path);
    EXPECT_EQ(f.Cells, plain.Cells);
  }
}

// The wave lists are sized by the first search after each new grid size: a
// finder made again larger or smaller searches the whole of its grid.
TEST(SquareFinder, AResizedFinderSearchesItsWholeGrid) {
  Tqo_FindPath f;
  f.SetMaxSteps(360);
  for (const auto& [width, height] : {std::pair{3, 2}, std::pair{40, 30}, std::pair{5, 4}, std::pair{51, 39}}) {
    f.SetGridSize(width, height);
    // A wall with one gap at its far end: the wave passes every cell.
    for (int32_t r = 0; r + 1 < height; ++r) f.SetCell(width / 2, r, -1);
    const TGridCell from{0, 0}, to{width - 1, 0};
    const TPlainWave plain = PlainWaveSearch(f.Cells, width, height, f.MaxSteps, from, to);
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    EXPECT_TRUE(f.FindPath(from, to));
    EXPECT_EQ(PathOf(f), plain.Path);
    EXPECT_EQ(f.Cells, plain.Cells);
  }
}

TEST(SquareFinder, BlockedDestinationAnswersBeforeAnyWave) {
  Tqo_FindPath f = Square({"...#"});
  EXPECT_FALSE(f.FindPath({0, 0}, {3, 0}));
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(f.GetCell(c, 0), 0) << c;
  EXPECT_EQ(f.GetCell(9, 9), -1) << "outside reads as blocked";
}

TEST(SquareFinder, TurnsListWhereEachStraightRunBegins) {
  Tqo_FindPath corridor = Square({"........"});
  ASSERT_TRUE(corridor.FindPath({0, 0}, {7, 0}));
  corridor.FindTurns();
  ASSERT_EQ(corridor.TurnCount, 1);
  EXPECT_EQ(corridor.Turns[0], 0);

  Tqo_FindPath bend = Square({".#.", ".#.", "..."});
  ASSERT_TRUE(bend.FindPath({0, 0}, {2, 0}));
  bend.FindTurns();
  EXPECT_EQ(std::vector<uint16_t>(bend.Turns.begin(), bend.Turns.begin() + bend.TurnCount),
            (std::vector<uint16_t>{0, 1, 2, 3}));
}

TEST(SquareFinder, TurnIndexesBeyond255AreKept) {
  // A 300-cell run, then one step down: the turn lies at path index 298.
  std::string top(300, '.'), bottom(299, '#');
  bottom += '.';
  Tqo_FindPath f = Square({top, bottom});
  ASSERT_TRUE(f.FindPath({0, 0}, {299, 1}));
  f.FindTurns();
  ASSERT_EQ(f.TurnCount, 2);
  EXPECT_EQ(f.Turns[1], 298);
  EXPECT_EQ(f.Path[f.Turns[1]], (TGridCell{298, 0}));
}

TEST(DiamondFinder, TurnsRunFromTheTargetBack) {
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    TDiamondCell start, target;
    int32_t maxSteps;
    bool found;
    uint32_t steps;
    std::vector<TDiamondCell> turns;
  } cases[] = {
      {"start is the target", {"..."}, {0, 1}, {0, 1}, 224, true, 0, {}},
      {"one turn", {".....", "####.", "#####"}, {0, 0}, {1, 4}, 224, true, 4, {{1, 4}, {0, 3}}},
      {"straight", {"....."}, {0, 0}, {0, 4}, 224, true, 4, {{0, 4}}},
      {"more turning points than the list holds", {".....", "####.", "#####"}, {0, 0}, {1, 4}, 1, false, 0, {}},
      {"walled off", {"..#..", "..#..", "..#.."}, {0, 0}, {0, 4}, 224, false, 0, {}},
      {"target outside", {"..."}, {0, 0}, {0, 3}, 224, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tqo_FindDiamondPath f = Diamond(c.grid, c.maxSteps);
    EXPECT_EQ(f.FindPath(c.start, c.target), c.found);
    EXPECT_EQ(f.StepCount, c.steps);
    EXPECT_EQ(std::vector<TDiamondCell>(f.Turns.begin(), f.Turns.begin() + f.TurnCount), c.turns);
  }
}

TEST(DiamondFinder, EquallyGoodNodesExpandInTheOrderTheyWereAdded) {
  // From (1, 0) towards (1, 4): the start adds (0, 0), (0, 1), (1, 1),
  // (2, 1), (2, 0); the three of column 1 share the best F, and (0, 1) was
  // added first.
  Tqo_FindDiamondPath f = Diamond({".....", ".....", "....."});
  std::vector<TDiamondCell> trace;
  f.ExpansionTrace = &trace;
  ASSERT_TRUE(f.FindPath({1, 0}, {1, 4}));
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[0], (TDiamondCell{1, 0}));
  EXPECT_EQ(trace[1], (TDiamondCell{0, 1}));
}

TEST(DiamondFinder, TurnCostJudgesOnlyALaterRoute) {
  // (1, 2) is first reached from (0, 1), which came straight east, by a
  // turning step: it costs 10 like any first step.
  Tqo_FindDiamondPath f = Diamond({"...#", "##..", "####"});
  ASSERT_TRUE(f.FindPath({0, 0}, {1, 3}));
  EXPECT_EQ(f.Node(0, 1).G, 10);
  EXPECT_EQ(f.Node(1, 2).G, 20);
  EXPECT_EQ(f.Node(0, 2).G, 20);
  // (1, 2) is then offered from (0, 2) by a turn (20 + 11 = 31), which is
  // not cheaper, so its parent stays (0, 1).
  EXPECT_EQ(f.Node(1, 2).ParentRow, 0);
  EXPECT_EQ(f.Node(1, 2).ParentColumn, 1);
}

TEST(PathFinders, TheWorldsFindersHaveTheirSizes) {
  TPathFinders finders;
  for (const Tqo_FindPath& f : finders.Tile) {
    EXPECT_EQ(f.Width, 51);
    EXPECT_EQ(f.Height, 39);
    EXPECT_EQ(f.MaxSteps, 360);
  }
  for (const Tqo_FindPath& f : finders.Scene) {
    EXPECT_EQ(f.Width, 41);
    EXPECT_EQ(f.Height, 31);
    EXPECT_EQ(f.MaxSteps, 288);
  }
  for (const Tqo_FindDiamondPath& f : finders.Diamond) {
    EXPECT_EQ(f.Width, 28);
    EXPECT_EQ(f.MaxSteps, 224u);
  }
}

namespace {

auto SquareValues(const Tqo_FindPath& f) {
  std::vector<std::pair<int32_t, int32_t>> path;
  for (const TGridCell& c : f.Path) path.emplace_back(c.Column, c.Row);
  return std::make_tuple(f.Cells, f.Width, f.Height, f.MaxSteps, f.PathCount, path, f.TurnCount, f.Turns);
}

auto DiamondValues(const Tqo_FindDiamondPath& f) {
  std::vector<std::tuple<int, int, int, int, int, int, int, int, int, int>> nodes;
  for (int32_t r = 0; r < f.Height; ++r)
    for (int32_t c = 0; c < f.Width; ++c) {
      const TDiamondNode& n = f.Node(r, c);
      nodes.emplace_back(n.Blocked, n.G, n.F, n.ParentRow, n.ParentColumn, n.Open, n.PrevRow, n.PrevColumn, n.NextRow,
                         n.NextColumn);
    }
  std::vector<std::pair<int32_t, int32_t>> turns, waypoints;
  for (const TDiamondCell& c : f.Turns) turns.emplace_back(c.Row, c.Column);
  for (const TPathPoint& p : f.Waypoints) waypoints.emplace_back(p.X, p.Y);
  return std::make_tuple(f.Width, f.Height, f.StartRow, f.StartColumn, f.TargetRow, f.TargetColumn, f.TailRow,
                         f.TailColumn, f.MaxSteps, f.StepCount, f.TurnCount, turns, f.WaypointCount, waypoints,
                         f.ExpansionTrace, nodes);
}

}  // namespace

TEST(PathFinders, AResetSetIsAsANewOne) {
  // A field added to a finder must be set back by Reset and compared here;
  // these sizes tell when one was added.
  static_assert(sizeof(Tqo_FindPath) == 144, "a new field: have TPathFinders::Reset set it and compare it here");
  static_assert(sizeof(Tqo_FindDiamondPath) == 136, "a new field: have TPathFinders::Reset set it and compare it here");
  TPathFinders used;
  std::vector<TDiamondCell> trace;
  for (auto* group : {&used.Tile, &used.Scene})
    for (Tqo_FindPath& f : *group) {
      f.SetCell(3, 0, 1);
      f.SetCell(3, 1, 1);
      ASSERT_TRUE(f.FindPath({0, 0}, {6, 2}));
      f.FindTurns();
      f.SetCell(9, 9, 5);
    }
  used.Tile[2].SetGridSize(5, 5);
  used.Scene[1].SetMaxSteps(3);
  for (Tqo_FindDiamondPath& f : used.Diamond) {
    f.ExpansionTrace = &trace;
    f.SetCell(2, 2, 1);
    ASSERT_TRUE(f.FindPath({0, 0}, {5, 4}));
    f.Waypoints[0] = {7, 7};
    f.WaypointCount = 1;
  }
  used.Diamond[1].SetGridSize(4, 4);
  used.Reset();
  const TPathFinders fresh;
  for (size_t i = 0; i < fresh.Tile.size(); ++i) {
    EXPECT_EQ(SquareValues(used.Tile[i]), SquareValues(fresh.Tile[i])) << i;
    EXPECT_EQ(SquareValues(used.Scene[i]), SquareValues(fresh.Scene[i])) << i;
  }
  for (size_t i = 0; i < fresh.Diamond.size(); ++i)
    EXPECT_EQ(DiamondValues(used.Diamond[i]), DiamondValues(fresh.Diamond[i])) << i;
  // And it searches as a new one does.
  TPathFinders other;
  ASSERT_TRUE(used.Tile[2].FindPath({0, 0}, {40, 30}));
  ASSERT_TRUE(other.Tile[2].FindPath({0, 0}, {40, 30}));
  EXPECT_EQ(SquareValues(used.Tile[2]), SquareValues(other.Tile[2]));
}
