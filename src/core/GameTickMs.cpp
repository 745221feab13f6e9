#include "core/GameTickMs.h"

#include "core/Timers.h"
#include "platform/Clock.h"

double ProgramStartTime = 0;
int64_t ProgramStartTick = 0;

void SetProgramStartTime() {
  ProgramStartTime = NowDateTime() - 0.005;
  ProgramStartTick = platform::clock().MonotonicMs() - kGameClockHeadStartMs;
}

int32_t GameTickMs() {
  int64_t elapsed = platform::clock().MonotonicMs() - ProgramStartTick;
  if (elapsed <= 0) return 1000;
  // The clock wraps like the original's 32-bit tick after about 24 days.
  return static_cast<int32_t>(static_cast<uint32_t>(elapsed));
}
