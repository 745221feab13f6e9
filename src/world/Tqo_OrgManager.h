#pragma once
// A table of organisations (guilds) in slots: adding, finding and reading
// them. No organisation action (joining, ranks, money, sites) is handled
// here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_Organization {
 public:
  uint16_t Id = 0;
  std::string Name;  // at most 20 bytes
};

// Least version: the organisation table only; no organisation actions, ranks or sites
class Tqo_OrgManager {
 public:
  Tqo_OrgManager();
  ~Tqo_OrgManager();
  Tqo_OrgManager(const Tqo_OrgManager&) = delete;
  Tqo_OrgManager& operator=(const Tqo_OrgManager&) = delete;

  // Creates an empty organisation with this id in the lowest free slot
  // (appending at Top when there is no hole) and returns the slot.
  int32_t AddOrg(uint16_t id);
  // The lowest slot holding the organisation with this id, or -1.
  int32_t IndexOfId(uint16_t id) const;
  // The organisation in a slot, or nil.
  Tqo_Organization* OrgAt(int32_t index) const;

  int32_t Top = 0;    // one past the highest slot that may hold one
  int32_t Count = 0;  // organisations held

 private:
  std::vector<std::unique_ptr<Tqo_Organization>> orgs_;
};

extern Tqo_OrgManager* OrgManager;
