#include "world/Tqo_Role.h"

Tqo_Role* Role = nullptr;
