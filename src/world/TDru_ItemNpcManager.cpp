#include "world/TDru_ItemNpcManager.h"

#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

TDru_ItemNpcManager* Dru_ItemNpcManager = nullptr;

bool OwnWorldObject(int32_t kind) {
  const Tqo_Man* own = OwnMan();
  return Dru_ItemNpcManager && own && Dru_ItemNpcManager->FindObject(own->Id, kind) >= 0;
}
