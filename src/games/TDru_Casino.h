#pragma once
// The game-table lobby window; the global is nil while the lobby is
// closed, and while it is open the command panel holds back most commands.
// Nothing opens it yet.
#include "ui/Tqo_Form.h"

// Least version: no lobby content; nothing creates it
class TDru_Casino : public Tqo_Form {};

extern TDru_Casino* Dru_Casino;
