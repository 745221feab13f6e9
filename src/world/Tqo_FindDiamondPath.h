#pragma once
// A path finder over a diamond grid (the headquarters and home views): its grid size and the longest path.
// Today it no path search; the finder only keeps its grid size and path limit.
#include <cstdint>

// Least version: no path search; the finder only keeps its grid size and path limit
class Tqo_FindDiamondPath {
 public:
  Tqo_FindDiamondPath(int32_t columns, int32_t rows, int32_t maxLength)
      : Columns(columns), Rows(rows), MaxLength(maxLength) {}
  int32_t Columns;
  int32_t Rows;
  int32_t MaxLength;
};

extern Tqo_FindDiamondPath* FindDiamondPath1;
extern Tqo_FindDiamondPath* FindDiamondPath2;
