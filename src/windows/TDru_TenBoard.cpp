#include "windows/TDru_TenBoard.h"

TDru_TenBoard* Dru_TenBoard = nullptr;
