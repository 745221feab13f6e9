#pragma once
// The world objects the server places on the map (resource zones, camp
// fires, personal stalls) as far as the ground items need them: whether
// the manager is active (stall goods then survive a new ground list). It
// exists only once world objects were sent; nothing creates it yet.
#include <cstdint>

// Least version: no world objects are held, drawn or clicked; only the active flag
class TDru_ItemNpcManager {
 public:
  bool Active = false;
};

extern TDru_ItemNpcManager* Dru_ItemNpcManager;
