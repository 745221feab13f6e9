#include "windows/TFal_MapForm.h"

TFal_MapForm* Fal_MapForm = nullptr;
