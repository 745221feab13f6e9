#pragma once
// The whisper-target dialog. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_SelectTalkerForm : public Tqo_Form {};

extern Tqo_SelectTalkerForm* SelectTalkerForm;
