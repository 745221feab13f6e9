#include "world/TDru_KidManager.h"

TDru_KidManager* Dru_KidManager = nullptr;
