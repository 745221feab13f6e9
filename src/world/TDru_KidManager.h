#pragma once
// The kids that follow their owners on the map.
// Today it holds no kids.
#include <cstdint>

// Least version: holds no kids
class TDru_KidManager {
 public:
  TDru_KidManager() = default;
};

extern TDru_KidManager* Dru_KidManager;
