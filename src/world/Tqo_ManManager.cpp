#include "world/Tqo_ManManager.h"

#include "world/Tqo_Man.h"

Tqo_ManManager* qo_Mans = nullptr;

Tqo_ManManager::Tqo_ManManager() = default;
Tqo_ManManager::~Tqo_ManManager() = default;

Tqo_Man* Tqo_ManManager::AddMan(int32_t id) {
  mans_.push_back(std::make_unique<Tqo_Man>(id));
  return mans_.back().get();
}

int32_t Tqo_ManManager::IndexOfId(int32_t id) const {
  for (size_t i = 0; i < mans_.size(); ++i)
    if (mans_[i]->Id == id) return static_cast<int32_t>(i);
  return -1;
}

Tqo_Man* Tqo_ManManager::ManAt(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return mans_[static_cast<size_t>(index)].get();
}

void Tqo_ManManager::RemoveMan(int32_t index) {
  Tqo_Man* man = ManAt(index);
  if (!man || man == MyRole) return;
  mans_.erase(mans_.begin() + index);
}
