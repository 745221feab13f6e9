#pragma once
// Wall clock and monotonic clock. The rest of the client reads time only
// through clock(), so tests can put a clock of their own in place
// (SetClock) and control time without waiting.
#include <cstdint>

namespace platform {

// Broken-down local time.
struct LocalTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Local wall time with milliseconds (display, file names, dated fields).
  virtual LocalTime Now() const = 0;
  // Monotonic milliseconds; game timers and time-outs use this source.
  virtual int64_t MonotonicMs() const = 0;
  virtual void SleepMs(int ms) = 0;
};

// The clock in use; the system clock unless a test set another.
Clock& clock();
// Installs `c` (not owned) as the clock; nullptr restores the system clock.
void SetClock(Clock* c);

// Date-time values count days (with fraction) since 30 Dec 1899 00:00.
double EncodeDateTime(const LocalTime& t);
LocalTime DecodeDateTime(double dt);
// Milliseconds since 30 Dec 1899 local time, and back.
int64_t LocalTimeToMs(const LocalTime& t);
LocalTime MsToLocalTime(int64_t ms);
// Day number since 30 Dec 1899 of a civil date.
int32_t DayNumber(int year, int month, int day);

}  // namespace platform
