#include "world/TROV_KDraw.h"

TROV_KDraw* ROV_KDraw = nullptr;
