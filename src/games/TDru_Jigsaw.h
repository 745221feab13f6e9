#pragma once
// The jigsaw mini-games (24, 33, 34, 35 and 50).
class TDru_Jigsaw {
 public:
  // Draws the jigsaw grid.
  void DrawGrid() {}
};
