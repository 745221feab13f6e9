#include "battle/TVH.h"

TVH* VH = nullptr;
