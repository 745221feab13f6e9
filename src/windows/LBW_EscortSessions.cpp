#include "windows/LBW_EscortSessions.h"

LBW_BodyGaurdHandle* BodyGaurdHandle = nullptr;
LBW_PostOfficeHandle* PostOfficeHandle = nullptr;
