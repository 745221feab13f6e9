#include "windows/Tqo_DatePop.h"

Tqo_DatePop* DatePop = nullptr;
