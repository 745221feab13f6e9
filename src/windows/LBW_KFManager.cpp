#include "windows/LBW_KFManager.h"

LBW_KFManager* KFManager = nullptr;
