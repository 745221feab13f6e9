#pragma once
// The ships on the map: whether the own character is inside its boat and
// where the own boat lies.
#include <cstdint>
#include <string>

// A sea area: its name and its place on the sea chart.
struct TSeaArea {
  std::string Name;
  int32_t X = 0;
  int32_t Y = 0;
};

class TDru_BoatManager {
 public:
  // The sea area the own ship is in; nil on land.
  const TSeaArea* CurrentSeaArea = nullptr;
  bool Inside = false;
  int32_t OwnBoatX = 0;
  int32_t OwnBoatY = 0;
};

extern TDru_BoatManager* Dru_BoatManager;
