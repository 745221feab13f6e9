#pragma once
// The items lying on the ground of the current map.
#include <cstdint>

class Tqo_GdItemManager {
 public:
  int32_t Count = 0;  // ground items on the map
};

// Created with the world when the game stage is entered; nil before.
extern Tqo_GdItemManager* GdItemManager;
