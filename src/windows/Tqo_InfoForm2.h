#pragma once
// The second character sheet. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_InfoForm2 : public Tqo_Form {};

extern Tqo_InfoForm2* InfoForm2;
