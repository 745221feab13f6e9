#pragma once
// The inventory window. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_ItemForm : public Tqo_Form {};

extern Tqo_ItemForm* ItemForm;
