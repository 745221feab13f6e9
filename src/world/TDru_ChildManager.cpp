#include "world/TDru_ChildManager.h"

TDru_ChildManager* Dru_ChildManager = nullptr;
