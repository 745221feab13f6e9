#include "battle/TVH_Menu.h"

TVH_Menu* VH_Menu = nullptr;

// The widgets join once the battle screen exists; until then there is
// nothing to draw.
void TVH_Menu::Draw() {}
