#include "windows/TDru_KidsMenu.h"

#include "shell/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

TDru_KidsMenu* Dru_KidsMenu = nullptr;

void OpenKidsMenu() {
  if (!Dru_KidsMenu) CreateGlobalWindow(Dru_KidsMenu, "Dru_KidsMenu", false);
  if (MenuHandler) MenuHandler->ShowLater(Dru_KidsMenu);
}
