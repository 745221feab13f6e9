#include "windows/Tmek_ImportantMes.h"

Tmek_ImportantMes* mek_ImportantMes = nullptr;
