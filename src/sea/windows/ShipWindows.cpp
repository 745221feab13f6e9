#include "sea/windows/ShipWindows.h"

TDru_BuildShip* Dru_BuildShip = nullptr;
TDru_SelReBuildShip* Dru_SelReBuildShip = nullptr;
TDru_SeaSupply* Dru_SeaSupply = nullptr;
