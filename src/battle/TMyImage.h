#pragma once
// A picture layer of the battle screen with its panel: the command bar
// ("Table2") is the one the main loop drives once per battle frame.
class TMyImage {
 public:
  // Per battle frame: reopens the bar when the own fighter may act again
  // and draws the panels.
  void PanelsFrame();
};
