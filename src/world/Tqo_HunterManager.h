#pragma once
// The roaming monsters of the map.
// Today it holds no monsters; the refresh for a new map and the frame only count their calls.
#include <cstdint>

// Least version: holds no monsters; the refresh for a new map and the frame only count their calls
class Tqo_HunterManager {
 public:
  void Refresh(uint16_t map) {
    RefreshedMap = map;
    ++Refreshes;
  }
  void Update() { ++Frames; }
  uint16_t RefreshedMap = 0;
  int32_t Refreshes = 0;
  int32_t Frames = 0;
};

extern Tqo_HunterManager* HunterManager;
