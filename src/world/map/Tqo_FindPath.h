#pragma once
// The two grid path finders. They know nothing of maps: the caller fills a
// window of walk cells (free or blocked), asks for a path between two cells
// of the window and turns the cells back into map points.
//
// Tqo_FindPath (square cells of tile and scene maps): a wave search from the
// destination back to the walker, a straight-line shortcut (LinePath) and
// the reduction of a path to the indexes where its straight runs begin
// (FindTurns). Cells hold 0 free, -1 blocked, or the wave numbers of the
// last search; the caller writes every cell before each search.
//
// Tqo_FindDiamondPath (diamond cells of the headquarters and the home): a
// best-first search over a linked open list, a change of direction costing
// one more than a straight step; its Turns list the turning points from the
// target back towards the start. Callers fill Waypoints from them.
//
// Cells outside the grid are refused: reads give -1 (blocked), writes do
// nothing, and a search from or to such a cell finds nothing.
//
// The finders the world uses are made once by CreateWorld (TPathFinders);
// see there who uses which.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct TGridCell {
  int32_t Column = 0;
  int32_t Row = 0;
  bool operator==(const TGridCell&) const = default;
};

class Tqo_FindPath {
 public:
  // Allocates the cells (all 0); the two wave lists follow with the first
  // search.
  void SetGridSize(int32_t width, int32_t height);
  // The capacity of Path and Turns and the wave limit.
  void SetMaxSteps(int32_t n);
  bool Inside(int32_t column, int32_t row) const {
    return column >= 0 && row >= 0 && column < Width && row < Height;
  }
  // -1 outside the grid.
  int16_t GetCell(int32_t column, int32_t row) const;
  void SetCell(int32_t column, int32_t row, int16_t value);
  // Path := the straight line from `from` towards `to`, ending before the
  // first blocked cell.
  void LinePath(TGridCell from, TGridCell to);
  // True with Path from the walker's cell (`from`) to the destination;
  // false with PathCount 0.
  bool FindPath(TGridCell from, TGridCell to);
  // Turns := 0 and every Path index at which a further straight run begins.
  void FindTurns();

  std::vector<int16_t> Cells;  // Height rows of Width cells
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t MaxSteps = 0;
  uint32_t PathCount = 0;
  std::vector<TGridCell> Path;
  int32_t TurnCount = 0;
  // Path indexes reach MaxSteps - 1 (up to 359), so they are 16-bit.
  std::vector<uint16_t> Turns;

 private:
  int16_t& At(int32_t column, int32_t row) {
    return Cells[static_cast<size_t>(row) * static_cast<size_t>(Width) + static_cast<size_t>(column)];
  }
  // Each cell joins a wave list at most once per search, so the lists hold
  // every cell of the grid (sized by the first search of a grid).
  std::vector<TGridCell> waveA_;
  std::vector<TGridCell> waveB_;
};

// A diamond cell: on the home and headquarters grids Row is u and Column
// is v; in the diamond search's window they are the node's row and column.
struct TDiamondCell {
  int32_t Row = 0;
  int32_t Column = 0;
  bool operator==(const TDiamondCell&) const = default;
};

struct TPathPoint {
  int32_t X = 0;
  int32_t Y = 0;
};

// One cell of the diamond search.
struct TDiamondNode {
  uint8_t Blocked = 0;
  int16_t G = 0;  // cost from the start
  int16_t F = 0;  // G plus the estimate to the target
  int8_t ParentRow = -1;
  int8_t ParentColumn = -1;
  uint8_t Open = 1;  // 1 not yet closed
  int8_t PrevRow = -1;
  int8_t PrevColumn = -1;
  int8_t NextRow = -1;
  int8_t NextColumn = -1;
};

class Tqo_FindDiamondPath {
 public:
  static constexpr int32_t kMaxSide = 127;  // parent and list links are bytes

  void SetGridSize(int32_t width, int32_t height);
  void SetMaxSteps(int32_t n);
  bool Inside(int32_t row, int32_t column) const {
    return row >= 0 && column >= 0 && row < Height && column < Width;
  }
  void SetCell(int32_t row, int32_t column, uint8_t blocked);
  // Every node: parent and list links -1, Open 1 (Blocked, G and F stay).
  void Clear();
  // True with StepCount and Turns filled; false when the target cannot be
  // reached or its path has more turning points than Turns can hold (the
  // caller then advances in a straight line).
  bool FindPath(TDiamondCell start, TDiamondCell target);
  const TDiamondNode& Node(int32_t row, int32_t column) const { return NodeAt(row, column); }

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t StartRow = 0, StartColumn = 0, TargetRow = 0, TargetColumn = 0;
  int32_t TailRow = 0, TailColumn = 0;
  uint32_t MaxSteps = 0;
  uint32_t StepCount = 0;
  uint32_t TurnCount = 0;
  std::vector<TDiamondCell> Turns;  // from the target towards the start
  uint32_t WaypointCount = 0;
  std::vector<TPathPoint> Waypoints;  // filled by the callers
  // When set, every expanded node is appended (tests read the order).
  std::vector<TDiamondCell>* ExpansionTrace = nullptr;

 private:
  TDiamondNode& NodeAt(int32_t row, int32_t column) {
    return nodes_[static_cast<size_t>(row) * static_cast<size_t>(Width) + static_cast<size_t>(column)];
  }
  const TDiamondNode& NodeAt(int32_t row, int32_t column) const {
    return nodes_[static_cast<size_t>(row) * static_cast<size_t>(Width) + static_cast<size_t>(column)];
  }
  void Expand(int32_t row, int32_t column);
  void Close(int32_t row, int32_t column);
  bool PickBest(int32_t& row, int32_t& column) const;
  bool BuildPath();
  std::vector<TDiamondNode> nodes_;
};

// The finders of the world, made once by CreateWorld and kept for the run.
// Each user has its own, so no search overwrites a path another user still
// reads on later frames (the own click path is followed leg by leg):
//   Tile[0], Scene[0], Diamond[0]  the own character's click and order walks
//   Tile[1], Scene[1], Diamond[1]  the own child following its owner
//   Tile[2], Scene[2]              roaming monsters and pets (their searches
//                                  finish within the call; no diamond search
//                                  runs for them)
class TPathFinders {
 public:
  static constexpr int32_t kOwn = 0, kOwnChild = 1, kMovers = 2;
  static constexpr int32_t kTileWidth = 51, kTileHeight = 39, kTileSteps = 360;
  static constexpr int32_t kSceneWidth = 41, kSceneHeight = 31, kSceneSteps = 288;
  static constexpr int32_t kDiamondSide = 28, kDiamondSteps = 224;

  TPathFinders();
  // Every finder back to what a new one is: its grid clear, no path, no
  // search state.
  void Reset();

  std::array<Tqo_FindPath, 3> Tile;
  std::array<Tqo_FindPath, 3> Scene;
  std::array<Tqo_FindDiamondPath, 2> Diamond;
};

extern TPathFinders* PathFinders;
