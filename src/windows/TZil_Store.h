#pragma once
// The stock of the NPC shop opened last. The shop effect puts a new empty
// stock in place of the old one before it asks the server to open the shop;
// the server's goods list fills it.
#include <cstdint>

// Least version: an empty stock; no goods are read or kept
class TZil_Store {
 public:
  int32_t ShopId = 0;
};

extern TZil_Store* Zil_Store;
