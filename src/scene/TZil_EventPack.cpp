#include "scene/TZil_EventPack.h"

TZil_EventPack* Zil_EventPack = nullptr;
