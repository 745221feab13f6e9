#pragma once
// A clock that moves only when told to, for tests, benchmarks and fuzz
// targets: put in place with platform::SetClock, the client's time stands
// still until the caller advances it. SleepMs advances it, so a loop that
// sleeps runs at full speed.
#include <cstdint>

#include "platform/Clock.h"

namespace testkit {

class FakeClock : public platform::Clock {
 public:
  explicit FakeClock(platform::LocalTime start = {2024, 3, 9, 8, 5, 7, 42});
  platform::LocalTime Now() const override;
  int64_t MonotonicMs() const override { return mono_; }
  void SleepMs(int ms) override { Advance(ms); }
  void Advance(int64_t ms);
  // Sets the wall time without moving the monotonic time.
  void SetWallTime(const platform::LocalTime& t);

 private:
  int64_t wallMs_;  // milliseconds since 30 Dec 1899 local
  int64_t mono_ = 1000000;
};

}  // namespace testkit
