#pragma once
// The housing controller: the home plots and interiors of the maps.
// Today it holds no plots or houses; it only keeps the plot-area flag.
#include <cstdint>

// Least version: no plots or houses; it only keeps the plot-area flag
class Tmek_homeHandle {
 public:
  bool PlotArea = false;  // the map is a home plot area
};

extern Tmek_homeHandle* mek_homeHandle;
