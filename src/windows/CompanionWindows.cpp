#include "windows/CompanionWindows.h"

#include "windows/PanelLists.h"

Tmek_homeAttForm* HomeAttForm = nullptr;
TDru_CasinoMenu* Dru_CasinoMenu = nullptr;

uint8_t ChosenSignboardKind() { return HomeAttForm ? HomeAttForm->ChosenSignKind : 0; }

void SetChosenSignboardKind(uint8_t kind) { WindowOnce(HomeAttForm, "HomeAttForm").ChosenSignKind = kind; }
