#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sys/time.h>
#include <time.h>

namespace platform {
namespace {

constexpr int64_t kMsPerDay = 86400000;

class SystemClock final : public Clock {
 public:
  LocalTime Now() const override {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    time_t secs = ts.tv_sec;
    tm local{};
    localtime_r(&secs, &local);
    LocalTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    t.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
    return t;
  }
  int64_t MonotonicMs() const override {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
  }
  void SleepMs(int ms) override {
    if (ms <= 0) return;
    timespec req{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&req, &req) != 0) {
    }
  }
};

SystemClock gSystemClock;
Clock* gClock = &gSystemClock;

// Days from 1 Mar 0000 (proleptic Gregorian) to a civil date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;  // days since 1970-01-01
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

const int64_t kEpoch1899 = DaysFromCivil(1899, 12, 30);

}  // namespace

Clock& clock() { return *gClock; }
void SetClock(Clock* c) { gClock = c ? c : &gSystemClock; }

int32_t DayNumber(int year, int month, int day) {
  return static_cast<int32_t>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                              kEpoch1899);
}

int64_t LocalTimeToMs(const LocalTime& t) {
  return static_cast<int64_t>(DayNumber(t.year, t.month, t.day)) * kMsPerDay +
         ((t.hour * 3600LL + t.minute * 60LL + t.second) * 1000LL) + t.millisecond;
}

LocalTime MsToLocalTime(int64_t ms) {
  // Floor division without negating `ms`, which overflows for the lowest value.
  int64_t days = ms / kMsPerDay;
  int64_t rest = ms % kMsPerDay;
  if (rest < 0) {
    --days;
    rest += kMsPerDay;
  }
  LocalTime t;
  CivilFromDays(days + kEpoch1899, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

double EncodeDateTime(const LocalTime& t) {
  return static_cast<double>(LocalTimeToMs(t)) / static_cast<double>(kMsPerDay);
}

LocalTime DecodeDateTime(double dt) {
  // Date values come from the server and from files: one that is not a
  // number decodes as day 0, and the others are held to the calendar's
  // years 1-9999 (days -693593 .. 2958465), so the conversion to whole
  // milliseconds stays defined.
  constexpr double kFirstDay = -693593.0, kLastDay = 2958465.999;
  if (std::isnan(dt)) dt = 0;
  dt = std::clamp(dt, kFirstDay, kLastDay);
  return MsToLocalTime(static_cast<int64_t>(std::llround(dt * static_cast<double>(kMsPerDay))));
}

}  // namespace platform
