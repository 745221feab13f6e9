#pragma once
// The small message log beside the chat log. The stage controller creates it with the game windows.
#include "ui/Tqo_Form.h"

class Tqo_NoteForm2 : public Tqo_Form {};

extern Tqo_NoteForm2* NoteForm2;
