#include "windows/ItemUseWindows.h"

#include "ui/Tqo_MenuHandler.h"

TClrLearnPt* ClrLearnPt = nullptr;
TDru_Treasure* Dru_Treasure = nullptr;

