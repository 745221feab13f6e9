#pragma once
// A directory of players by id and name: adding, finding and removing
// records. Nothing but the id and the name is kept.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_Player {
 public:
  int32_t Id = 0;    // player id, the record's key
  std::string Name;  // GBK or BIG5 text
};

// Least version: ids and names only; no titles or other player data
class Tqo_PlayerManager {
 public:
  Tqo_PlayerManager();
  ~Tqo_PlayerManager();
  Tqo_PlayerManager(const Tqo_PlayerManager&) = delete;
  Tqo_PlayerManager& operator=(const Tqo_PlayerManager&) = delete;

  // Creates a record with this id and returns its slot.
  int32_t AddPlayer(int32_t id);
  // The lowest slot whose name equals `name` with ASCII letters compared
  // regardless of case (double-byte characters byte for byte), or -1.
  int32_t IndexOfName(const std::string& name) const;
  // The lowest slot holding the player with this id, or -1.
  int32_t IndexOfId(int32_t id) const;
  // Frees the record in a slot, after the chat log announced a friend's
  // leaving (NotifyFriendOnline with state 2).
  void RemovePlayer(int32_t index);
  // The record in that slot, or nil.
  Tqo_Player* PlayerAt(int32_t index) const;

  int32_t Count = 0;  // records held
  int32_t Top = 0;    // one past the highest slot in use

 private:
  std::vector<std::unique_ptr<Tqo_Player>> players_;
};

extern Tqo_PlayerManager* PlayerManager;
