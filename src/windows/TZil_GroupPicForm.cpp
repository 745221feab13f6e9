#include "windows/TZil_GroupPicForm.h"

TZil_GroupPicForm* Zil_GroupPicForm = nullptr;
