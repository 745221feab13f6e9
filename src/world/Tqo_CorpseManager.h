#pragma once
// The corpses lying on the map.
// Today it holds no corpses.
#include <cstdint>

// Least version: holds no corpses
class Tqo_CorpseManager {
 public:
  Tqo_CorpseManager() = default;
};

extern Tqo_CorpseManager* CorpseManager;
