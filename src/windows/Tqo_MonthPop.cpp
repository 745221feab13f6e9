#include "windows/Tqo_MonthPop.h"

Tqo_MonthPop* MonthPop = nullptr;
