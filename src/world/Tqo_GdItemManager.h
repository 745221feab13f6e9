#pragma once
// The ground items of the current map: only their count so far (the GM
// overlay shows it); no item is held or drawn.
#include <cstdint>

// Least version: only a count; ground items are neither held nor drawn, nothing creates the global
class Tqo_GdItemManager {
 public:
  int32_t Count = 0;  // ground items on the map
};

// Nothing creates it yet: the global stays nil.
extern Tqo_GdItemManager* GdItemManager;
