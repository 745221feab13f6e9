#pragma once
// The roaming monsters of the map.
// Today it holds no monsters; the refresh for a new map and the frame only count their calls, and the
// server's target orders are kept in order of arrival (the last 64).
#include <cstdint>
#include <vector>

// One target order: kind 0 stop, 1 chase the character `target`, 2 and 3
// other behaviours, 4 return home.
struct THunterTarget {
  uint16_t Monster = 0;
  uint8_t Kind = 0;
  int32_t Target = 0;
};

// Least version: holds no monsters; the refresh for a new map and the frame only count their calls, the target orders are only kept
class Tqo_HunterManager {
 public:
  void Refresh(uint16_t map) {
    RefreshedMap = map;
    ++Refreshes;
  }
  void Update() { ++Frames; }
  void SetTarget(uint16_t monster, uint8_t kind, int32_t target) {
    if (Targets.size() >= 64) Targets.erase(Targets.begin());
    Targets.push_back({monster, kind, target});
  }
  // Every monster back to its start state.
  void ResetAll() { ++Resets; }
  std::vector<THunterTarget> Targets;
  int32_t Resets = 0;
  uint16_t RefreshedMap = 0;
  int32_t Refreshes = 0;
  int32_t Frames = 0;
  // The monster whose reach or click triggered the current event.
  int32_t CurrentMonsterId = 0;
};

extern Tqo_HunterManager* HunterManager;
