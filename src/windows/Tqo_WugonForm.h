#pragma once
// The martial-arts skill window. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_WugonForm : public Tqo_Form {};

extern Tqo_WugonForm* WugonForm;
