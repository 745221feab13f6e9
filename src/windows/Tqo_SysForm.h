#pragma once
// The system menu. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_SysForm : public Tqo_Form {};

extern Tqo_SysForm* SysForm;
