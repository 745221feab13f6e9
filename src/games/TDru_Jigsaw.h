#pragma once
// The object of the jigsaw mini-games (24, 33, 34, 35 and 50) that the scene
// controller holds. No jigsaw is played or drawn.
// Least version: no jigsaw game; DrawGrid does nothing
class TDru_Jigsaw {
 public:
  // Called while a jigsaw is the scene's mini-game; draws nothing yet.
  void DrawGrid() {}
};
