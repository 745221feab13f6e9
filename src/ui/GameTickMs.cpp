#include "ui/GameTickMs.h"

#include "platform/Clock.h"

namespace {
constexpr int64_t kStartOffsetMs = 432000;  // 0.005 days
}  // namespace

int64_t ProgramStartTime = 0;

void SetProgramStartTime() { ProgramStartTime = platform::clock().MonotonicMs() - kStartOffsetMs; }

int32_t GameTickMs() {
  int64_t elapsed = platform::clock().MonotonicMs() - ProgramStartTime;
  if (elapsed <= 0) return 1000;
  // The clock wraps like the original's 32-bit tick after about 24 days.
  return static_cast<int32_t>(static_cast<uint32_t>(elapsed));
}
