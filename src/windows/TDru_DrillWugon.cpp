#include "windows/TDru_DrillWugon.h"

TDru_DrillWugon* Dru_DrillWugon = nullptr;
