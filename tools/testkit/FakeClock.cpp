#include "testkit/FakeClock.h"

namespace testkit {

FakeClock::FakeClock(platform::LocalTime start) : wallMs_(platform::LocalTimeToMs(start)) {}

platform::LocalTime FakeClock::Now() const { return platform::MsToLocalTime(wallMs_); }

void FakeClock::Advance(int64_t ms) {
  wallMs_ += ms;
  mono_ += ms;
}

void FakeClock::SetWallTime(const platform::LocalTime& t) { wallMs_ = platform::LocalTimeToMs(t); }

}  // namespace testkit
