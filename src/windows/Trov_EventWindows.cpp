#include "windows/Trov_EventWindows.h"

Trov_StitchQA* Rov_StitchQA = nullptr;
Trov_FamousFight* Rov_FamousFight = nullptr;
TRov_WCGForm* Rov_WCGForm = nullptr;
TRov_WCGSelParty* Rov_WCGSelParty = nullptr;
