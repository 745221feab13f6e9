#pragma once
// The command-bar layer ("Table2") of the battle screen, created and freed
// with the battle pictures. It holds no pictures and draws nothing.
// Least version: no pictures or panels; PanelsFrame and DrawRepeatedCells draw nothing
#include <cstdint>
#include <string>

class TMyImage {
 public:
  // Draws `repeat` cells of the named picture from (x, y), `spacing` apart,
  // starting at cell `first`, up to cell `limit`; a picture the layer does
  // not hold draws nothing.
  void DrawRepeatedCells(const std::string& picture, int32_t x, int32_t y, int32_t spacing, int32_t repeat,
                         int32_t first, int32_t limit);
  // Called once per battle frame by the main loop; does nothing yet.
  void PanelsFrame();
};
