#pragma once
// Wall clock and monotonic clock. The rest of the client reads time only
// through clock(), so tests can put a FakeClock in place and control time
// without waiting.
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

// A clock that moves only when told to. SleepMs advances it, so a loop that
// sleeps runs at full speed under test.
class FakeClock : public Clock {
 public:
  explicit FakeClock(LocalTime start = {2024, 3, 9, 8, 5, 7, 42});
  LocalTime Now() const override;
  int64_t MonotonicMs() const override { return mono_; }
  void SleepMs(int ms) override { Advance(ms); }
  void Advance(int64_t ms);
  // Sets the wall time without moving the monotonic time.
  void SetWallTime(const LocalTime& t);

 private:
  int64_t wallMs_;  // milliseconds since 30 Dec 1899 local
  int64_t mono_ = 1000000;
};

// Date-time values count days (with fraction) since 30 Dec 1899 00:00.
double EncodeDateTime(const LocalTime& t);
LocalTime DecodeDateTime(double dt);
// Milliseconds since 30 Dec 1899 local time, and back.
int64_t LocalTimeToMs(const LocalTime& t);
LocalTime MsToLocalTime(int64_t ms);
// Day number since 30 Dec 1899 of a civil date.
int32_t DayNumber(int year, int month, int day);

}  // namespace platform
