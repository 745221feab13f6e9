#include "windows/LBWTransmigration.h"

LBWTransmigration* Transmigration = nullptr;
