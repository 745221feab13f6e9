#pragma once
// The corpses lying on the map.
// Today it keeps the corpses' records and names; they are not drawn.
#include <cstdint>
#include <string>
#include <vector>

struct TCorpse {
  int32_t Owner = 0;
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint16_t X = 0, Y = 0;
  std::string Name;
};

// Least version: corpses are kept with their names but not drawn, picked up or cleared with the map
class Tqo_CorpseManager {
 public:
  Tqo_CorpseManager() = default;
  // The corpse is named after its owner: "<name>的骸骨", "某人的骸骨" for an
  // owner the players directory does not know, "无名骸骨" for owner 0.
  void AddBody(int32_t owner, uint16_t itemId, int16_t extra, uint16_t x, uint16_t y);
  std::vector<TCorpse> Bodies;
};

extern Tqo_CorpseManager* CorpseManager;
