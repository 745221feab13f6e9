#pragma once
// What the family windows' openers share: WindowOpen tells whether a window
// global holds a shown window.
#include "ui/Tqo_Form.h"

// Whether a window global holds a window that is shown.
bool WindowOpen(const Tqo_Form* window);
