#include "world/Tqo_HunterManager.h"

Tqo_HunterManager* HunterManager = nullptr;
