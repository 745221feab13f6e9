#include "windows/ItemUseWindows.h"

#include "ui/Tqo_MenuHandler.h"

Tmek_VIBank* mek_VIBank = nullptr;
Tmek_VIBodyGuard* mek_VIBodyGuard = nullptr;
Tmek_VIExpress* mek_VIExpress = nullptr;
TN_DevilForm* DevilForm = nullptr;
TClrLearnPt* ClrLearnPt = nullptr;
TDru_Bonus* Dru_Bonus = nullptr;
TDru_Treasure* Dru_Treasure = nullptr;
TZUB_Laba* ZUB_Laba = nullptr;
TRov_ShowBmp* Rov_ShowBmp = nullptr;

