#pragma once
// The group picture window. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class TZil_GroupPicForm : public Tqo_Form {};

extern TZil_GroupPicForm* Zil_GroupPicForm;
