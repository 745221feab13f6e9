#pragma once
// The housing controller: the home plots and interiors of the maps.
// Today it holds no plots or houses; it keeps the plot-area flag, the door
// target a home door was last tested for, and which house maps are built.
#include <cstdint>
#include <vector>

// Least version: no plots or houses; it only keeps the plot-area flag, the door target and the built house maps
class Tmek_homeHandle {
 public:
  bool PlotArea = false;  // the map is a home plot area
  bool GameBoardOpen = false;  // the house game board started the running mini-game
  int32_t DoorTarget = 0;  // the house a home door on the plot leads to
  std::vector<int32_t> HouseMaps;  // ground floors of the owned built houses
  bool IsHouseMap(int32_t map) const {
    for (int32_t m : HouseMaps)
      if (m == map) return true;
    return false;
  }
};

extern Tmek_homeHandle* mek_homeHandle;
