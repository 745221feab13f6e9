#include "windows/storage/ROV_PlayerBookHandle.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "windows/storage/ROV_PlayerBookItemForm.h"
#include "world/role/Tqo_Role.h"

ROV_PlayerBookHandle* PlayerBookHandle = nullptr;

ROV_PlayerBookHandle::ROV_PlayerBookHandle() {
  Clear();
  // A window left from an earlier opening is removed and freed here.
  CreateGlobalWindow(PlayerBookItemForm, "PlayerBookItemForm", true);
  home_storage::SendStorageRequest(home_storage::kOpen);
}

bool ROV_PlayerBookHandle::IsManual(uint16_t itemId) { return home_storage::IsManual(itemId); }

void ROV_PlayerBookHandle::Clear() {
  Places = {};
  Manuals = {};
  ItemCount = 0;
  SecondCount = 0;
  if (!Role) return;
  const Tqo_Role::TBag& bag = Role->Bags[kSundriesBag];
  // A bag's slots in use never pass its 515 slots, whatever its counter says.
  const int32_t used = std::clamp(bag.Length, 0, Tqo_Role::kBagSlots);
  for (int32_t i = 0; i < used; ++i) {
    const TBagSlot& slot = bag.Slots[static_cast<size_t>(i)];
    if (slot.ItemId != 0 && IsManual(slot.ItemId))
      AddManual(slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.State, slot.Key);
  }
}

TManualPlace* ROV_PlayerBookHandle::Manual(int32_t column, int32_t row) {
  if (column < 0 || column >= kManualColumns || row < 0 || row >= kManualRows) return nullptr;
  return &Manuals[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

void ROV_PlayerBookHandle::AddManual(uint16_t itemId, uint16_t extra, uint8_t state, uint8_t key) {
  for (int32_t row = 0; row < kManualRows; ++row)
    for (int32_t column = 0; column < kManualColumns; ++column) {
      TManualPlace& m = *Manual(column, row);
      if (m.ItemId != 0) continue;
      m = {itemId, extra, key, state};
      return;
    }
}

void ROV_PlayerBookHandle::StoreManual(uint16_t itemId, uint16_t extra, uint8_t key) {
  home_storage::StoreItem(Places, ItemCount, itemId, extra, key);
}

void ROV_PlayerBookHandle::Close() {
  home_storage::SendStorageRequest(home_storage::kClose);
  if (PlayerBookItemForm) {
    WithdrawWindow(PlayerBookItemForm);
    FreeGlobalLater(PlayerBookItemForm);
  }
  FreeGlobal(&PlayerBookHandle);  // frees this handle: nothing may follow
}

void OpenPlayerBook() {
  FreeGlobal(&PlayerBookHandle);
  CreateGlobal(StageLifetime(), PlayerBookHandle, "PlayerBookHandle");
}
