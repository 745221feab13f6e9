#include "windows/TFal_store.h"

#include "core/Lifetime.h"
#include "scene/NpcServiceHooks.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

TFal_store* Fal_store = nullptr;

void TFal_store::Open() {
  if (!MenuHandler) return;
  MenuHandler->SetWindowVisible(this, true);
  MenuHandler->SetModal(true, this);
}

void OpenItemMall() {
  if (!Fal_store) CreateGlobalWindow(Fal_store, "Fal_store", false);
  Fal_store->Open();
}

void InstallStoreWindowHooks() {
  FreeGlobal(&StoreWindowHooks);
  StoreWindowHooks.OpenItemMall.Set(OpenItemMall);
  StageLifetime().Record("StoreWindowHooks", &StoreWindowHooks,
                         [](void* hooks) { static_cast<TStoreWindowHooks*>(hooks)->Clear(); });
}
