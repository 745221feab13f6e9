#include "world/Tqo_PartyManager.h"

Tqo_PartyManager* PartyManager = nullptr;
