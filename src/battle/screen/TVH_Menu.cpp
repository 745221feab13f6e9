#include "battle/screen/TVH_Menu.h"

TVH_Menu* VH_Menu = nullptr;

void TVH_Menu::Draw() {}
