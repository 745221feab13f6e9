#pragma once
// The children characters of the map.
// Today it holds no children; Update does nothing and no child is selected.
#include <cstdint>

// Least version: holds no children; Update does nothing; SelectedChild is only what others set
class TDru_ChildManager {
 public:
  void Update() {}
  // The child chosen for a work order (-1 none), read by the tile map's targeting.
  int32_t SelectedChild = -1;
};

extern TDru_ChildManager* Dru_ChildManager;
