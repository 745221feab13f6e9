#include "world/TZil_KDraw.h"

TZil_KDraw* Zil_KDraw = nullptr;
