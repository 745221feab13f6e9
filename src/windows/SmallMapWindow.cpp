#include "windows/SmallMapWindow.h"

TFal_MapForm* Fal_MapForm = nullptr;
