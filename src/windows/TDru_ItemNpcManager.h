#pragma once
// The world objects the server places on the map (resource zones, camp
// fires, personal stalls) as far as the ground items need them: whether
// the manager is active (stall goods then survive a new ground list). It
// exists only once world objects were sent; nothing creates it yet.
#include <cstdint>

class Tqo_MrgFile;

// Least version: no world objects are held, drawn or clicked; only the active flag
class TDru_ItemNpcManager {
 public:
  bool Active = false;
  // The picture archive of the world objects while it is open (nil until
  // the world objects are loaded); the children take their glow sheet from it.
  Tqo_MrgFile* ObjectArchive = nullptr;
};

extern TDru_ItemNpcManager* Dru_ItemNpcManager;
