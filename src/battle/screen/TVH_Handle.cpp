#include "battle/screen/TVH_Handle.h"

TVH_Handle* VH_Handle = nullptr;
