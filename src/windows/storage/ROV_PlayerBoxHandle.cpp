#include "windows/storage/ROV_PlayerBoxHandle.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "windows/storage/ROV_PlayerBoxItemForm.h"

ROV_PlayerBoxHandle* PlayerBoxHandle = nullptr;

ROV_PlayerBoxHandle::ROV_PlayerBoxHandle() {
  Clear();
  // A window left from an earlier opening is removed and freed here.
  ROV_PlayerBoxItemForm* form = CreateGlobalWindow(PlayerBoxItemForm, "PlayerBoxItemForm", true);
  form->UpdateScrollRanges();
  home_storage::SendStorageRequest(home_storage::kOpen);
}

void ROV_PlayerBoxHandle::Clear() {
  Places = {};
  ItemCount = 0;
}

void ROV_PlayerBoxHandle::StoreItem(uint16_t itemId, uint16_t extra, uint8_t key) {
  home_storage::StoreItem(Places, ItemCount, itemId, extra, key);
}

void ROV_PlayerBoxHandle::Close() {
  home_storage::SendStorageRequest(home_storage::kClose);
  if (PlayerBoxItemForm) {
    WithdrawWindow(PlayerBoxItemForm);
    FreeGlobalLater(PlayerBoxItemForm);
  }
  FreeGlobal(&PlayerBoxHandle);  // frees this handle: nothing may follow
}

void OpenPlayerBox() {
  FreeGlobal(&PlayerBoxHandle);
  CreateGlobal(StageLifetime(), PlayerBoxHandle, "PlayerBoxHandle");
}
