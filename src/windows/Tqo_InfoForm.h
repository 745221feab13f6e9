#pragma once
// The character sheet. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_InfoForm : public Tqo_Form {};

extern Tqo_InfoForm* InfoForm;
