#include "world/Tqo_OrgManager.h"

Tqo_OrgManager* OrgManager = nullptr;

Tqo_OrgManager::Tqo_OrgManager() = default;
Tqo_OrgManager::~Tqo_OrgManager() = default;

int32_t Tqo_OrgManager::AddOrg(uint16_t id) {
  int32_t slot = Top;
  for (int32_t i = 0; i < Top && Count != Top; ++i) {
    if (!orgs_[i]) {
      slot = i;
      break;
    }
  }
  if (slot == Top) {
    orgs_.emplace_back();
    ++Top;
  }
  orgs_[slot] = std::make_unique<Tqo_Organization>();
  orgs_[slot]->Id = id;
  ++Count;
  return slot;
}

int32_t Tqo_OrgManager::IndexOfId(uint16_t id) const {
  for (int32_t i = 0; i < Top; ++i)
    if (orgs_[i] && orgs_[i]->Id == id) return i;
  return -1;
}

Tqo_Organization* Tqo_OrgManager::OrgAt(int32_t index) const {
  return index >= 0 && index < Top ? orgs_[index].get() : nullptr;
}
