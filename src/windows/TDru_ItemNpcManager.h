#pragma once
// The world objects the server places on the map (resource zones, camp
// fires, personal stalls) as far as the ground items need them: whether
// the manager is active (stall goods then survive a new ground list). It
// exists only once world objects were sent; nothing creates it yet.
#include <cstdint>

class Tqo_MrgFile;

// Least version: no world objects are held, drawn or clicked; only the active flag and the kinds-loaded flags
class TDru_ItemNpcManager {
 public:
  bool Active = false;
  // The picture archive of the world objects while it is open (nil until
  // the world objects are loaded); the children take their glow sheet from it.
  Tqo_MrgFile* ObjectArchive = nullptr;
  // Set once world objects of kind 21, 22 or 23 were loaded.
  bool Kind21Loaded = false, Kind22Loaded = false, Kind23Loaded = false;
  // Whether a 16-pixel cell lies on a farm plot (kinds 21 and 23); no
  // objects are held, so none does.
  bool PointInObjectCells(int32_t /*column*/, int32_t /*row*/) const { return false; }
};

extern TDru_ItemNpcManager* Dru_ItemNpcManager;
