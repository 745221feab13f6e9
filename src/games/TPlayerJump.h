#pragma once
// The light-jump mini-game (mini-game 4).
class TPlayerJump {
 public:
  // Draws the power bar on the back buffer.
  void DrawPowerBar() {}
};
