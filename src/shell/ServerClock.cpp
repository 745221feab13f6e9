#include "shell/ServerClock.h"

double ServerDateTime = 0;
uint32_t ServerDateTimeMark = 0;

namespace {
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

void AdvanceServerClock(uint32_t gameClock) {
  if (ServerDateTime == 0) return;
  int32_t seconds = static_cast<int32_t>(gameClock - ServerDateTimeMark) / 1000;
  if (seconds <= 0) return;
  // The base moves forward by the whole seconds only: the rest of a second
  // counts towards the next one.
  ServerDateTimeMark += static_cast<uint32_t>(seconds) * 1000u;
  ServerDateTime += seconds / kSecondsPerDay;
}
