#include "windows/Tqo_TalkerPop.h"

Tqo_TalkerPop* TalkerPop = nullptr;
