#include "windows/TFal_store.h"

#include "ui/Tqo_MenuHandler.h"

TFal_store* Fal_store = nullptr;

void TFal_store::Open() {
  if (!MenuHandler) return;
  MenuHandler->SetWindowVisible(this, true);
  MenuHandler->SetModal(true, this);
}
