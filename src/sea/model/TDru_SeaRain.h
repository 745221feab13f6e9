#pragma once
// One rain drop of the sea weather, created at its offset in the grid of
// drops over the screen.
#include <cstdint>

// Least version: the record only; a drop neither falls nor draws
struct TDru_SeaRain {
  TDru_SeaRain(int32_t offsetX, int32_t offsetY) : OffsetX(offsetX), OffsetY(offsetY) {}
  int32_t OffsetX = 0, OffsetY = 0;
};
