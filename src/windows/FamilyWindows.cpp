#include "windows/FamilyWindows.h"

bool WindowOpen(const Tqo_Form* window) { return window && window->Visible; }
