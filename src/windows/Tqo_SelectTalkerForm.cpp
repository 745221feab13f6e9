#include "windows/Tqo_SelectTalkerForm.h"

Tqo_SelectTalkerForm* SelectTalkerForm = nullptr;
