#include "windows/ServiceResultWindows.h"

TDru_ViewOrgFightDay* Dru_ViewOrgFightDay = nullptr;
TDru_SetOrgFightDay* Dru_SetOrgFightDay = nullptr;
TDru_StitchQA* Dru_StitchQA = nullptr;
TDru_IntegrationRankOrg* Dru_IntegrationRankOrg = nullptr;
TDru_GuessLightHandler* Dru_GuessLightHandler = nullptr;
