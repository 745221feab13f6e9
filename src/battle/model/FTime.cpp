#include "battle/model/FTime.h"

#include "core/GameTickMs.h"

FTime::FTime() { Start(); }

void FTime::Start() { StartTime = GameClockMs(); }

uint32_t FTime::ElapsedMs() const { return GameClockMs() - StartTime; }
