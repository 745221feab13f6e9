#include "windows/Tqo_InfoForm.h"

Tqo_InfoForm* InfoForm = nullptr;
