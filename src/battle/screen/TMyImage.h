#pragma once
// The command-bar layer ("Table2") of the battle screen, created and freed
// with the battle pictures. It holds no pictures and draws nothing.
// Least version: no pictures or panels; PanelsFrame does nothing
class TMyImage {
 public:
  // Called once per battle frame by the main loop; does nothing yet.
  void PanelsFrame();
};
