#pragma once
// The item tooltip. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_ItemInfoForm : public Tqo_Form {};

extern Tqo_ItemInfoForm* ItemInfoForm;
