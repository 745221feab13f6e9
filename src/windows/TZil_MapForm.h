#pragma once
// The world map window. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class TZil_MapForm : public Tqo_Form {};

extern TZil_MapForm* Zil_MapForm;
