#include "windows/PanelServiceWindows.h"

TN_SetBackMusicForm* SetBackMusicForm = nullptr;
Trov_Inquire_QA* Inquire_QA = nullptr;
TItem_Exchange* Item_Exchange = nullptr;
