#pragma once
// The pop-up of recent whisper partners. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_TalkerPop : public Tqo_Form {};

extern Tqo_TalkerPop* TalkerPop;
