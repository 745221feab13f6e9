#pragma once
// The party table of the map.
// Today it holds no parties.
#include <cstdint>

// Least version: holds no parties
class Tqo_PartyManager {
 public:
  Tqo_PartyManager() = default;
};

extern Tqo_PartyManager* PartyManager;
