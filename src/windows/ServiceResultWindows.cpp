#include "windows/ServiceResultWindows.h"

TDru_StitchQA* Dru_StitchQA = nullptr;
TDru_GuessLightHandler* Dru_GuessLightHandler = nullptr;
