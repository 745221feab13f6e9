#pragma once
// The table of the characters on the current map, with the own character:
// adding, finding by id and removing. It neither updates nor draws them.
#include <cstdint>
#include <memory>
#include <vector>

class Tqo_Man;

// Least version: a table of characters; no per-frame update, drawing or searches by place
class Tqo_ManManager {
 public:
  Tqo_ManManager();
  ~Tqo_ManManager();
  Tqo_ManManager(const Tqo_ManManager&) = delete;
  Tqo_ManManager& operator=(const Tqo_ManManager&) = delete;

  // Adds a character with this id to the table and returns it.
  Tqo_Man* AddMan(int32_t id);
  // The slot of the character with this id, -1 when it is not on the map.
  int32_t IndexOfId(int32_t id) const;
  // The character in a slot, nil for a bad slot.
  Tqo_Man* ManAt(int32_t index) const;
  // Removes the character in a slot (the own character stays).
  void RemoveMan(int32_t index);
  int32_t Count() const { return static_cast<int32_t>(mans_.size()); }

  // The own character (one of the table's), nil until it is on a map.
  Tqo_Man* MyRole = nullptr;

 private:
  std::vector<std::unique_ptr<Tqo_Man>> mans_;
};

extern Tqo_ManManager* qo_Mans;

// The own character, nil while there is no character table or no own
// character on a map.
inline Tqo_Man* OwnMan() { return qo_Mans ? qo_Mans->MyRole : nullptr; }
