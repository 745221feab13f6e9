#include "world/TDru_SkyLanternManager.h"

TDru_SkyLanternManager* Dru_SkyLanternManager = nullptr;
