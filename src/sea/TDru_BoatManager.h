#pragma once
// The ships on the map: whether the own character is inside its boat and
// where the own boat lies.
#include <cstdint>

class TDru_BoatManager {
 public:
  bool Inside = false;
  int32_t OwnBoatX = 0;
  int32_t OwnBoatY = 0;
};

extern TDru_BoatManager* Dru_BoatManager;
