#include "windows/LBW_BackHandle.h"

LBW_BackHandle* BackHandle = nullptr;
