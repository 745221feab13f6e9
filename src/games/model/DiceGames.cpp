#include "games/model/DiceGames.h"

#include <cstddef>

LBW_DiceHandle* DiceHandle = nullptr;
LBW_MultiDiceHandle* MultiDiceHandle = nullptr;

int32_t LBW_MultiDiceHandle::SlotOf(int32_t id) const {
  if (id == 0) return -1;  // an empty slot holds 0
  for (int32_t i = 0; i < kSlots; ++i)
    if (Members[static_cast<size_t>(i)].Id == id) return i;
  return -1;
}

void LBW_MultiDiceHandle::RemoveSlot(int32_t slot) {
  if (slot < 1 || slot >= kSlots) return;
  for (int32_t i = slot; i + 1 < kSlots; ++i) Members[static_cast<size_t>(i)] = Members[static_cast<size_t>(i) + 1];
  Members[kSlots - 1] = TDiceMember{};
}
