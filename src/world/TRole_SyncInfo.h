#pragma once
// The own character's record of what it has told the server and must keep
// in step; created with the role and reset at once.
#include <cstdint>

// Least version: only a reset counter; no synchronised values or requests
class TRole_SyncInfo {
 public:
  void Reset() { ++Resets; }

  int32_t Resets = 0;
};
