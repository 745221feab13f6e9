#pragma once
// The sky lanterns of the map.
// Today it holds no lanterns.
#include <cstdint>

// Least version: holds no lanterns
class TDru_SkyLanternManager {
 public:
  TDru_SkyLanternManager() = default;
};

extern TDru_SkyLanternManager* Dru_SkyLanternManager;
