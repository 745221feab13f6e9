#pragma once
// Test helpers of the world-object table (world/objects/TDru_ItemNpcManager.h).
#include <cstdint>

#include "world/objects/TDru_ItemNpcManager.h"

// The number of records the table holds (0 without the table).
inline int32_t WorldObjectCount() {
  if (!Dru_ItemNpcManager) return 0;
  int32_t n = 0;
  for (int32_t i = 0; i < TDru_ItemNpcManager::kSlots; ++i) n += Dru_ItemNpcManager->ObjectAt(i) ? 1 : 0;
  return n;
}

// A record added to the table (made when there is none) and then moved so
// that its corner is (left, top).
inline TDru_ItemNpc& AddWorldObjectAt(int32_t id, uint8_t kind, int32_t left, int32_t top, uint8_t state = 0) {
  TDru_ItemNpcManager& table = EnsureItemNpcManager();
  TDru_ItemNpc& o = *table.ObjectAt(table.AddObject(id, kind, 0, 0, 0, state));
  o.left = left;
  o.top = top;
  return o;
}
