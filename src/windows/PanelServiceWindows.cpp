#include "windows/PanelServiceWindows.h"

TN_SetBackMusicForm* SetBackMusicForm = nullptr;
