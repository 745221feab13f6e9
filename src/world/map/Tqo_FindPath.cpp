#include "world/map/Tqo_FindPath.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

TPathFinders* PathFinders = nullptr;

namespace {

// The square finder's neighbour order: the four sides, then the corners.
constexpr std::array<std::array<int32_t, 2>, 8> kSquareSteps{
    {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};  // (column, row)

// The diamond finder's neighbour order: clockwise from north.
constexpr std::array<std::array<int32_t, 2>, 8> kDiamondSteps{
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};  // (row, column)

int32_t Sign(int32_t v) { return (v > 0) - (v < 0); }

// `v` := n fresh records, all zero bytes, in the storage it has: one memset
// (the step lists are set anew for every new world).
template <typename T>
void AssignZeros(std::vector<T>& v, size_t n) {
  static_assert(std::is_trivially_copyable_v<T>, "zero bytes must make a fresh record");
  v.resize(n);
  // The records' default member values are all zero: the bytes may be set directly.
  if (n > 0) std::memset(static_cast<void*>(v.data()), 0, n * sizeof(T));
}

constexpr int32_t kNoDirection = -100;
int32_t StepDirection(int32_t dc, int32_t dr) {
  if (dc < -1 || dc > 1 || dr < -1 || dr > 1 || (dc == 0 && dr == 0)) return kNoDirection;
  return (dr + 1) * 3 + (dc + 1);
}

}  // namespace

// --- The square finder -----------------------------------------------------------------

void Tqo_FindPath::SetGridSize(int32_t width, int32_t height) {
  Width = std::max(0, width);
  Height = std::max(0, height);
  // Every cell free, in the storage the grid has (a reset keeps its size).
  AssignZeros(Cells, static_cast<size_t>(Width) * static_cast<size_t>(Height));
  // The wave lists are sized by the first search (most finders never search).
  waveA_.clear();
  waveB_.clear();
}

void Tqo_FindPath::SetMaxSteps(int32_t n) {
  MaxSteps = std::max(0, n);
  AssignZeros(Path, static_cast<size_t>(MaxSteps));
  AssignZeros(Turns, static_cast<size_t>(MaxSteps));
  PathCount = 0;
  TurnCount = 0;
}

int16_t Tqo_FindPath::GetCell(int32_t column, int32_t row) const {
  if (!Inside(column, row)) return -1;
  return Cells[static_cast<size_t>(row) * static_cast<size_t>(Width) + static_cast<size_t>(column)];
}

void Tqo_FindPath::SetCell(int32_t column, int32_t row, int16_t value) {
  if (Inside(column, row)) At(column, row) = value;
}

void Tqo_FindPath::LinePath(TGridCell from, TGridCell to) {
  PathCount = 0;
  if (!Inside(from.Column, from.Row) || !Inside(to.Column, to.Row)) return;
  const int32_t dx = to.Column - from.Column;
  const int32_t dy = to.Row - from.Row;
  const int32_t ax = std::abs(dx), ay = std::abs(dy);
  const int32_t sx = Sign(dx), sy = Sign(dy);
  const bool alongColumns = ax >= ay;
  const int32_t major = alongColumns ? ax : ay;
  const int32_t minor = alongColumns ? ay : ax;
  int32_t c = from.Column, r = from.Row, e = 0;
  for (int32_t n = 0; n <= major; ++n) {
    if (GetCell(c, r) == -1 || PathCount >= static_cast<uint32_t>(MaxSteps)) return;
    Path[PathCount++] = {c, r};
    if (alongColumns) {
      c += sx;
      e += minor;
      if (major > 0 && e >= major) {
        r += sy;
        e -= major;
      }
    } else {
      r += sy;
      e += minor;
      if (major > 0 && e >= major) {
        c += sx;
        e -= major;
      }
    }
  }
}

bool Tqo_FindPath::FindPath(TGridCell from, TGridCell to) {
  PathCount = 0;
  if (MaxSteps < 1 || !Inside(from.Column, from.Row) || !Inside(to.Column, to.Row)) return false;
  if (At(to.Column, to.Row) == -1) return false;
  At(to.Column, to.Row) = 1;
  if (waveA_.size() != Cells.size()) {
    waveA_.assign(Cells.size(), {});
    waveB_.assign(Cells.size(), {});
  }
  std::vector<TGridCell>* front = &waveA_;
  std::vector<TGridCell>* next = &waveB_;
  size_t frontCount = 1;
  (*front)[0] = to;
  int32_t reached = from == to ? 1 : 0;
  // Neighbours are reached by their index in Cells. A cell away from the
  // grid's edge has all eight inside, so only edge cells test the bounds.
  const ptrdiff_t width = Width;
  const ptrdiff_t walkerAt = from.Row * width + from.Column;
  std::array<ptrdiff_t, 8> offsets{};
  for (size_t s = 0; s < offsets.size(); ++s) offsets[s] = kSquareSteps[s][1] * width + kSquareSteps[s][0];
  for (int32_t w = 2; reached == 0 && w <= MaxSteps; ++w) {
    size_t nextCount = 0;
    const auto enter = [&](int32_t c, int32_t r, ptrdiff_t at) {
      const bool walker = at == walkerAt;
      int16_t& cellValue = Cells[static_cast<size_t>(at)];
      if (cellValue != 0 && !walker) return;
      if (walker && reached != 0) return;  // entered once
      cellValue = static_cast<int16_t>(w);
      if (nextCount < next->size()) (*next)[nextCount++] = {c, r};
      if (walker) reached = w;
    };
    for (size_t k = frontCount; k-- > 0;) {
      const TGridCell cell = (*front)[k];
      const ptrdiff_t at = cell.Row * width + cell.Column;
      if (cell.Column > 0 && cell.Row > 0 && cell.Column < Width - 1 && cell.Row < Height - 1) {
        for (size_t s = 0; s < offsets.size(); ++s)
          enter(cell.Column + kSquareSteps[s][0], cell.Row + kSquareSteps[s][1], at + offsets[s]);
        continue;
      }
      for (size_t s = 0; s < offsets.size(); ++s) {
        const int32_t c = cell.Column + kSquareSteps[s][0], r = cell.Row + kSquareSteps[s][1];
        if (Inside(c, r)) enter(c, r, at + offsets[s]);
      }
    }
    if (nextCount == 0) break;
    std::swap(front, next);
    frontCount = nextCount;
  }
  if (reached == 0) return false;
  Path[0] = from;
  TGridCell cur = from;
  uint32_t count = 1;
  for (int32_t n = reached - 1; n >= 1; --n) {
    bool found = false;
    for (const auto& s : kSquareSteps) {
      const int32_t c = cur.Column + s[0], r = cur.Row + s[1];
      if (Inside(c, r) && At(c, r) == n) {
        cur = {c, r};
        found = true;
        break;
      }
    }
    if (!found) return false;  // cannot happen with an untouched grid
    Path[count++] = cur;
  }
  PathCount = count;
  return true;
}

void Tqo_FindPath::FindTurns() {
  TurnCount = 0;
  int32_t previous = kNoDirection;
  for (uint32_t i = 1; i < PathCount; ++i) {
    const int32_t d = StepDirection(Path[i].Column - Path[i - 1].Column, Path[i].Row - Path[i - 1].Row);
    const int32_t direction = d == kNoDirection ? previous : d;
    if (direction != previous && TurnCount < MaxSteps) Turns[static_cast<size_t>(TurnCount++)] = static_cast<uint16_t>(i - 1);
    previous = direction;
  }
}

// --- The diamond finder -----------------------------------------------------------------

void Tqo_FindDiamondPath::SetGridSize(int32_t width, int32_t height) {
  Width = std::clamp(width, 0, kMaxSide);
  Height = std::clamp(height, 0, kMaxSide);
  // Copied from fresh nodes made once: one block copy, not a record each.
  static const std::vector<TDiamondNode> fresh(static_cast<size_t>(kMaxSide) * kMaxSide);
  const auto cells = static_cast<std::ptrdiff_t>(Width) * Height;
  nodes_.assign(fresh.begin(), fresh.begin() + cells);
}

void Tqo_FindDiamondPath::SetMaxSteps(int32_t n) {
  MaxSteps = static_cast<uint32_t>(std::max(0, n));
  AssignZeros(Turns, MaxSteps);
  AssignZeros(Waypoints, MaxSteps);
  StepCount = TurnCount = WaypointCount = 0;
}

void Tqo_FindDiamondPath::SetCell(int32_t row, int32_t column, uint8_t blocked) {
  if (Inside(row, column)) NodeAt(row, column).Blocked = blocked;
}

void Tqo_FindDiamondPath::Clear() {
  for (TDiamondNode& n : nodes_) {
    n.ParentRow = n.ParentColumn = -1;
    n.PrevRow = n.PrevColumn = n.NextRow = n.NextColumn = -1;
    n.Open = 1;
  }
}

bool Tqo_FindDiamondPath::FindPath(TDiamondCell start, TDiamondCell target) {
  if (start == target) {
    StepCount = 0;
    TurnCount = 0;
    return true;
  }
  StepCount = 0;
  TurnCount = 0;
  if (!Inside(start.Row, start.Column) || !Inside(target.Row, target.Column)) return false;
  StartRow = start.Row;
  StartColumn = start.Column;
  TargetRow = target.Row;
  TargetColumn = target.Column;
  TDiamondNode& s = NodeAt(StartRow, StartColumn);
  s.G = 0;
  s.F = static_cast<int16_t>(10 * std::max(std::abs(StartRow - TargetRow), std::abs(StartColumn - TargetColumn)));
  s.PrevRow = s.PrevColumn = s.NextRow = s.NextColumn = -1;
  TailRow = StartRow;
  TailColumn = StartColumn;
  Expand(StartRow, StartColumn);
  s.Open = 0;
  for (;;) {
    int32_t row = 0, column = 0;
    if (!PickBest(row, column)) return false;
    if (row == TargetRow && column == TargetColumn) return BuildPath();
    Expand(row, column);
    Close(row, column);
  }
}

void Tqo_FindDiamondPath::Close(int32_t row, int32_t column) {
  // A closed node is never picked again, so it leaves the chain the pick
  // walks; the open nodes keep the order they were added in.
  TDiamondNode& n = NodeAt(row, column);
  n.Open = 0;
  if (n.PrevRow >= 0) {
    TDiamondNode& prev = NodeAt(n.PrevRow, n.PrevColumn);
    prev.NextRow = n.NextRow;
    prev.NextColumn = n.NextColumn;
  }
  if (n.NextRow >= 0) {
    TDiamondNode& next = NodeAt(n.NextRow, n.NextColumn);
    next.PrevRow = n.PrevRow;
    next.PrevColumn = n.PrevColumn;
  } else if (n.PrevRow >= 0) {
    TailRow = n.PrevRow;
    TailColumn = n.PrevColumn;
  }
  n.PrevRow = n.PrevColumn = n.NextRow = n.NextColumn = -1;
}

void Tqo_FindDiamondPath::Expand(int32_t row, int32_t column) {
  if (ExpansionTrace) ExpansionTrace->push_back({row, column});
  const TDiamondNode& here = NodeAt(row, column);
  const int32_t inRow = here.ParentRow < 0 ? 99 : row - here.ParentRow;
  const int32_t inColumn = here.ParentColumn < 0 ? 99 : column - here.ParentColumn;
  for (const auto& s : kDiamondSteps) {
    const int32_t r = row + s[0], c = column + s[1];
    if (!Inside(r, c)) continue;
    TDiamondNode& n = NodeAt(r, c);
    if (n.Blocked != 0 || n.Open == 0) continue;
    const bool hasParent = n.ParentRow >= 0;
    const int32_t cost = !hasParent ? 10 : (s[0] == inRow && s[1] == inColumn ? 10 : 11);
    const int32_t d = NodeAt(row, column).G + cost;
    const int32_t h = 10 * std::max(std::abs(TargetRow - r), std::abs(TargetColumn - c));
    if (!hasParent) {
      n.G = static_cast<int16_t>(d);
      n.F = static_cast<int16_t>(d + h);
      n.ParentRow = static_cast<int8_t>(row);
      n.ParentColumn = static_cast<int8_t>(column);
      n.PrevRow = static_cast<int8_t>(TailRow);
      n.PrevColumn = static_cast<int8_t>(TailColumn);
      n.NextRow = n.NextColumn = -1;
      TDiamondNode& tail = NodeAt(TailRow, TailColumn);
      tail.NextRow = static_cast<int8_t>(r);
      tail.NextColumn = static_cast<int8_t>(c);
      TailRow = r;
      TailColumn = c;
    } else if (n.G > d) {
      n.G = static_cast<int16_t>(d);
      n.F = static_cast<int16_t>(d + h);
      n.ParentRow = static_cast<int8_t>(row);
      n.ParentColumn = static_cast<int8_t>(column);
    }
  }
}

bool Tqo_FindDiamondPath::PickBest(int32_t& row, int32_t& column) const {
  int32_t bestF = 100000;
  bool found = false;
  const TDiamondNode* n = &NodeAt(StartRow, StartColumn);
  int32_t r = n->NextRow, c = n->NextColumn;
  while (r >= 0 && c >= 0) {
    n = &NodeAt(r, c);
    if (n->Open != 0 && n->F < bestF) {
      bestF = n->F;
      row = r;
      column = c;
      found = true;
    }
    r = n->NextRow;
    c = n->NextColumn;
  }
  return found;
}

bool Tqo_FindDiamondPath::BuildPath() {
  int32_t row = TargetRow, column = TargetColumn;
  int32_t previousR = 99, previousC = 99;
  const uint32_t guard = static_cast<uint32_t>(Width * Height);
  while (!(row == StartRow && column == StartColumn)) {
    const TDiamondNode& n = NodeAt(row, column);
    if (n.ParentRow < 0 || StepCount > guard) {
      StepCount = TurnCount = 0;
      return false;
    }
    const int32_t dr = row - n.ParentRow, dc = column - n.ParentColumn;
    ++StepCount;
    if (dr != previousR || dc != previousC) {
      if (TurnCount >= MaxSteps) {
        // More turning points than the list holds: no path, so the caller
        // advances in a straight line instead of following a cut path.
        StepCount = TurnCount = 0;
        return false;
      }
      Turns[TurnCount++] = {row, column};
    }
    previousR = dr;
    previousC = dc;
    row = n.ParentRow;
    column = n.ParentColumn;
  }
  return true;
}

// --- The world's finders -----------------------------------------------------------------

TPathFinders::TPathFinders() { Reset(); }

void TPathFinders::Reset() {
  // The grids are set anew in the storage they have (assign keeps it).
  for (Tqo_FindPath& f : Tile) {
    f.SetGridSize(kTileWidth, kTileHeight);
    f.SetMaxSteps(kTileSteps);
  }
  for (Tqo_FindPath& f : Scene) {
    f.SetGridSize(kSceneWidth, kSceneHeight);
    f.SetMaxSteps(kSceneSteps);
  }
  for (Tqo_FindDiamondPath& f : Diamond) {
    f.SetGridSize(kDiamondSide, kDiamondSide);
    f.SetMaxSteps(kDiamondSteps);
    f.StartRow = f.StartColumn = f.TargetRow = f.TargetColumn = 0;
    f.TailRow = f.TailColumn = 0;
    f.ExpansionTrace = nullptr;
    // SetGridSize made every node fresh: nothing for Clear to do.
  }
}
