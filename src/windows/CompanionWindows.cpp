#include "windows/CompanionWindows.h"

Tmek_homeAttForm* HomeAttForm = nullptr;
TDru_UseForce* Dru_UseForce = nullptr;
TRov_ThreeTurnRoleWugon* Rov_ThreeTurnRoleWugon = nullptr;
TDru_CasinoMenu* Dru_CasinoMenu = nullptr;
