#include "world/Tqo_GdItemManager.h"

Tqo_GdItemManager* GdItemManager = nullptr;
