#include "scene/HeadquartersZoneHooks.h"

THeadquartersZoneHooks HeadquartersZoneHooks;

void THeadquartersZoneHooks::Clear() {
  OpenBuildingMenu.Clear();
  StockChanged.Clear();
}
