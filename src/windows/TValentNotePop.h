#pragma once
// The confession board's text pop-up: the list dialog creates it, registers
// it with the window manager and frees it with itself. It is an empty
// pop-up: nothing opens it yet.
#include "ui/Tqo_PopForm.h"

// Least version: an empty pop-up; no confession text, drawing or input
class TValentNotePop : public Tqo_PopForm {};
