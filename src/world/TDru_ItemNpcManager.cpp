#include "world/TDru_ItemNpcManager.h"

TDru_ItemNpcManager* Dru_ItemNpcManager = nullptr;
