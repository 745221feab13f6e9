#include "windows/Tqo_SysForm.h"

Tqo_SysForm* SysForm = nullptr;
