#pragma once
// A table of the NPCs of the current map, in slots, and the statue look
// routine. The map's own NPCs are not loaded and no NPC is drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_NPC {
 public:
  uint16_t Number = 0;  // the NPC's number on the map
  uint16_t KindId = 0;  // its row in the NPC table
  uint16_t Sprite = 0;  // the look it is drawn with
  std::string Name;
};

// Least version: a table of NPCs and the statue looks; no map NPCs, updates or drawing
class Tqo_NPCManager {
 public:
  // The statues' NPC kind and the look of an unclaimed statue.
  static constexpr uint16_t kStatueKind = 41288;
  static constexpr uint16_t kPlainStatueSprite = 41378;

  Tqo_NPCManager();
  ~Tqo_NPCManager();
  Tqo_NPCManager(const Tqo_NPCManager&) = delete;
  Tqo_NPCManager& operator=(const Tqo_NPCManager&) = delete;

  // Takes a new slot for an NPC of this number and kind and returns it
  // (the callers copy the name).
  int32_t AddNpc(uint16_t number, uint16_t kind, const std::string& name);
  // The NPC in a slot, or nil.
  Tqo_NPC* NpcAt(int32_t index) const;
  // The first statue with this number, or nil.
  Tqo_NPC* StatueOfNumber(uint16_t number) const;

  int32_t Top = 0;    // slots in use
  int32_t Count = 0;  // NPCs held

 private:
  std::vector<std::unique_ptr<Tqo_NPC>> items_;
};

extern Tqo_NPCManager* NPCManager;

// After the organisation rank record was read: the leading organisation's
// statue (number 37) takes the rank look that the record's look byte
// selects (2: 41390, 1: 41387), which the record remembers; any other look
// byte gives it back the plain look when the record held a rank look, and
// the record forgets it. Nothing changes while the statue is not on the map.
void RefreshGuildStatue();
