#include "windows/StorageWindows.h"

#include "ui/Tqo_MenuHandler.h"

Tmek_SaveStuffForm* SaveStuffForm = nullptr;

void Tmek_SaveStuffForm::Show(int32_t mode) {
  ShowWith("Show", {mode});
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
}
