#pragma once
// The table of flashing pictures of the maps, loaded once when the world is made.
// Today no definitions are read; Load only marks the table as loaded.
#include <cstdint>

// Least version: no definitions are read; Load only marks the table as loaded
class TFlashPicManager {
 public:
  void Load() { Loaded = true; }
  bool Loaded = false;
};

extern TFlashPicManager* FlashPicManager;
