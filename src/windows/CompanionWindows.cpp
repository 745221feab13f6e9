#include "windows/CompanionWindows.h"

#include "windows/PanelLists.h"

TDru_CasinoMenu* Dru_CasinoMenu = nullptr;
