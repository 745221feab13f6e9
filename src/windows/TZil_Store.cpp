#include "windows/TZil_Store.h"

TZil_Store* Zil_Store = nullptr;
