#include "world/Tqo_ManManager.h"

#include "world/Tqo_Man.h"

Tqo_ManManager* qo_Mans = nullptr;

Tqo_ManManager::Tqo_ManManager() = default;
Tqo_ManManager::~Tqo_ManManager() = default;

Tqo_Man* Tqo_ManManager::AddMan(int32_t id) {
  mans_.push_back(std::make_unique<Tqo_Man>(id));
  return mans_.back().get();
}
