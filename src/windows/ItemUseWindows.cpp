#include "windows/ItemUseWindows.h"

#include "ui/Tqo_MenuHandler.h"

TClrLearnPt* ClrLearnPt = nullptr;

