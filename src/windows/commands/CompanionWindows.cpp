#include "windows/commands/CompanionWindows.h"

#include "ui/Tqo_MenuHandler.h"

#include "windows/commands/PanelLists.h"

TDru_CasinoMenu* Dru_CasinoMenu = nullptr;

void TDru_CasinoMenu::Open() {
  ShowWith("Open", {Kind});
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}
