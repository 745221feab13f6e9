#pragma once
// The child functions menu: opened when the player clicks the own child on
// the map. Created hidden on first use, registered with the window manager
// and shown and focused at the end of the frame. Today it shows nothing.
#include "ui/Tqo_Form.h"

// Least version: no choices and nothing drawn; only opening is built
class TDru_KidsMenu : public Tqo_Form {};

extern TDru_KidsMenu* Dru_KidsMenu;

// Creates the menu on first use and shows it at the end of the frame.
void OpenKidsMenu();
