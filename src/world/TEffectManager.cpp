#include "world/TEffectManager.h"

#include <cstddef>

TEffectManager* EffectManager = nullptr;

void TEffectOperator::Reset() {
  int32_t slot = SlotNo;
  *this = TEffectOperator();
  SlotNo = slot;
}

TEffectManager::TEffectManager() {
  for (int i = 0; i < kSlotCount; ++i) slots_[static_cast<size_t>(i)].SlotNo = i + 1;
  Clear();
}

void TEffectManager::Clear() {
  for (TEffectOperator& slot : slots_) slot.Reset();
  count_ = 0;
}

TEffectOperator* TEffectManager::SlotAt(int32_t n) {
  if (n < 1 || n > kSlotCount) return nullptr;
  return &slots_[static_cast<size_t>(n - 1)];
}
