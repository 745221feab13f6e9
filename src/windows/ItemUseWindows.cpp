#include "windows/ItemUseWindows.h"

#include "ui/Tqo_MenuHandler.h"

TClrLearnPt* ClrLearnPt = nullptr;
TDru_Bonus* Dru_Bonus = nullptr;

