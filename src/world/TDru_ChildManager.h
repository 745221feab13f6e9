#pragma once
// The children characters of the map.
// Today it holds no children; Update does nothing.
#include <cstdint>

// Least version: holds no children; Update does nothing
class TDru_ChildManager {
 public:
  void Update() {}
};

extern TDru_ChildManager* Dru_ChildManager;
