#pragma once
// A grid path finder of the map view: its grid size in cells and the longest path it may return.
// Today it no path search; the finder only keeps its grid size and path limit.
#include <cstdint>

// Least version: no path search; the finder only keeps its grid size and path limit
class Tqo_FindPath {
 public:
  Tqo_FindPath(int32_t columns, int32_t rows, int32_t maxLength)
      : Columns(columns), Rows(rows), MaxLength(maxLength) {}
  int32_t Columns;
  int32_t Rows;
  int32_t MaxLength;
};

// The six grid finders of the world, in the order they are made: 51 x 39,
// 51 x 39, 41 x 31, 41 x 31, then (after the two diamond finders) 51 x 39
// and 41 x 31.
extern Tqo_FindPath* FindPath1;
extern Tqo_FindPath* FindPath2;
extern Tqo_FindPath* FindPath3;
extern Tqo_FindPath* FindPath4;
extern Tqo_FindPath* FindPath5;
extern Tqo_FindPath* FindPath6;
