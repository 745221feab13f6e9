#include "windows/Trov_ShowMap.h"

Trov_ShowMap* rov_ShowMap = nullptr;
