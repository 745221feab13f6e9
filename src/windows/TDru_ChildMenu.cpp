#include "windows/TDru_ChildMenu.h"

#include "shell/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

TDru_ChildMenu* Dru_ChildMenu = nullptr;

void OpenChildMenu(int32_t page) {
  if (!Dru_ChildMenu) CreateGlobalWindow(Dru_ChildMenu, "Dru_ChildMenu", false);
  Dru_ChildMenu->Page = page;
  if (MenuHandler) MenuHandler->ShowLater(Dru_ChildMenu);
}

void RefreshChildEquipment() {
  if (Dru_ChildMenu) ++Dru_ChildMenu->EquipmentRefreshes;
}
