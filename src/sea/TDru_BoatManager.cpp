#include "sea/TDru_BoatManager.h"

TDru_BoatManager* Dru_BoatManager = nullptr;
