#include "windows/TDru_CartManager.h"

TDru_CartManager* Dru_CartManager = nullptr;
