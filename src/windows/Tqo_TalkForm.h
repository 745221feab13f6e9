#pragma once
// The NPC dialogue window. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_TalkForm : public Tqo_Form {};

extern Tqo_TalkForm* TalkForm;
