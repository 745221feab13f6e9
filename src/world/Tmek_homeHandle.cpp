#include "world/Tmek_homeHandle.h"

Tmek_homeHandle* mek_homeHandle = nullptr;
