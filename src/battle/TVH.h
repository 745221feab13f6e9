#pragma once
// The battle controller: what about battles outlives a single battle.
#include <cstdint>

class TVH {
 public:
  // Game-master watch slots, indexed by the sub-code of the watch request
  // [96 00]..[96 03].
  int32_t WatchSlots[4] = {};
};

extern TVH* VH;
