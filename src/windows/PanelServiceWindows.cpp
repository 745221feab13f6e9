#include "windows/PanelServiceWindows.h"

TN_SetBackMusicForm* SetBackMusicForm = nullptr;
Trov_Inquire_QA* Inquire_QA = nullptr;
