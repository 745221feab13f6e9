#include "shell/Tqo_GameSet.h"

Tqo_GameSet* GameSet = nullptr;
