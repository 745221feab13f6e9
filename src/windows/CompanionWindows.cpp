#include "windows/CompanionWindows.h"

Tmek_homeAttForm* HomeAttForm = nullptr;
TRov_ThreeTurnRoleWugon* Rov_ThreeTurnRoleWugon = nullptr;
TDru_CasinoMenu* Dru_CasinoMenu = nullptr;
