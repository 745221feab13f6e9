#include "windows/TDru_WugonPop.h"

TDru_WugonPop::TDru_WugonPop(int32_t mode) : Mode(mode) {}
