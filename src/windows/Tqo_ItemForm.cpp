#include "windows/Tqo_ItemForm.h"

Tqo_ItemForm* ItemForm = nullptr;
