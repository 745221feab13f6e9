#include "windows/TZil_MapForm.h"

TZil_MapForm* Zil_MapForm = nullptr;
