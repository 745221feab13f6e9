#include "windows/Tqo_CommandForm.h"

Tqo_CommandForm* CommandForm = nullptr;
