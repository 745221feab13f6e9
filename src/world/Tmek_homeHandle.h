#pragma once
// The housing controller: the home plots and interiors of the maps.
// Today it holds no plots or houses; it keeps the plot-area flag, the door
// target a home door was last tested for, which house maps are built and
// the plot chosen for a house purchase.
#include <cstdint>
#include <vector>

// Where a house interior is left to: its street map, the point before its
// door and the facing there.
struct THouseEntrance {
  int32_t StreetMap = 0;
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Facing = 0;
};

// Least version: no plots or houses; it only keeps the plot-area flag, the door target, the built house maps, the game-board flag, the plot chosen for a house purchase (nothing chooses it yet) and the street and door of a decoded interior (no plot records or door coordinates: the entrance point is the street's origin)
class Tmek_homeHandle {
 public:
  // A house interior map: its street (digit 3 of the number 21000, digit 4
  // 22000, plus the block in the hundreds) and door ((the last two digits +
  // 1) div 2) become DecodedStreet and DecodedDoor; another map decodes to 0.
  void DecodeHouseMap(int32_t map);
  // The entrance of the decoded house.
  THouseEntrance EnterHouseMap() const;
  int32_t DecodedStreet = 0;
  int32_t DecodedDoor = 0;
  bool PlotArea = false;  // the map is a home plot area
  bool GameBoardOpen = false;  // the house game board started the running mini-game
  int32_t DoorTarget = 0;  // the house a home door on the plot leads to
  // The current house's owner and, while it is rented out, its tenant (0 none).
  int32_t OwnerId = 0;
  int32_t TenantId = 0;
  std::vector<int32_t> HouseMaps;  // ground floors of the owned built houses
  // The land plot the player chose (table number 1..384, 0 none) and the
  // plot code byte the purchase request names it by.
  int32_t SelectedPlot = 0;
  uint8_t SelectedPlotCode = 0;
  bool IsHouseMap(int32_t map) const {
    for (int32_t m : HouseMaps)
      if (m == map) return true;
    return false;
  }
};

extern Tmek_homeHandle* mek_homeHandle;
