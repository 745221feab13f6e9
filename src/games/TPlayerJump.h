#pragma once
// The object of the light-jump mini-game (mini-game 4) that the scene
// controller holds. No jump is played or drawn.
// Least version: no light-jump game; DrawPowerBar does nothing
class TPlayerJump {
 public:
  // Called while the light jump is the scene's mini-game; draws nothing yet.
  void DrawPowerBar() {}
};
