#include "world/TDru_ItemNpcManager.h"

#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

TDru_ItemNpcManager* Dru_ItemNpcManager = nullptr;

TDru_ItemNpcManager::TObject* TDru_ItemNpcManager::ObjectAt(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= Objects.size()) return nullptr;
  return &Objects[static_cast<size_t>(index)];
}

bool TDru_ItemNpcManager::SetPermittedWorkers(int32_t zoneId, const std::vector<int32_t>& ids) {
  TObject* zone = ObjectAt(FindObject(zoneId, kResourceZone));
  if (!zone) return false;
  for (size_t i = 0; i < kWorkerSlots; ++i) zone->PermittedWorkers[i] = i < ids.size() ? ids[i] : 0;
  return true;
}

bool OwnWorldObject(int32_t kind) {
  const Tqo_Man* own = OwnMan();
  return Dru_ItemNpcManager && own && Dru_ItemNpcManager->FindObject(own->Id, kind) >= 0;
}
