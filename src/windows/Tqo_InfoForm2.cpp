#include "windows/Tqo_InfoForm2.h"

Tqo_InfoForm2* InfoForm2 = nullptr;
