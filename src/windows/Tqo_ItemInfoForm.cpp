#include "windows/Tqo_ItemInfoForm.h"

Tqo_ItemInfoForm* ItemInfoForm = nullptr;
