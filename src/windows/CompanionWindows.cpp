#include "windows/CompanionWindows.h"

Tmek_homeAttForm* HomeAttForm = nullptr;
TDru_CasinoMenu* Dru_CasinoMenu = nullptr;
