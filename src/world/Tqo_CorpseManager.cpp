#include "world/Tqo_CorpseManager.h"

Tqo_CorpseManager* CorpseManager = nullptr;
