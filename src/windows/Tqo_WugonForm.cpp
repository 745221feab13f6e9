#include "windows/Tqo_WugonForm.h"

Tqo_WugonForm* WugonForm = nullptr;
