#include "core/Timers.h"

#include <cmath>
#include <cstdio>

#include "platform/Clock.h"

namespace {

// Milliseconds between two date-times, to the nearest whole millisecond.
int64_t DiffMs(double from) {
  return std::llround((NowDateTime() - from) * 86400000.0);
}

}  // namespace

int64_t NowMs64() { return platform::LocalTimeToMs(platform::clock().Now()); }
double NowDateTime() { return platform::EncodeDateTime(platform::clock().Now()); }

LbwTime::LbwTime() : start_(NowDateTime()) {}

uint32_t LbwTime::ElapsedMs() const {
  // Outside 0..2^32-1 the original failed; a clock set back reads as 0 here.
  int64_t d = DiffMs(start_);
  if (d < 0) return 0;
  return static_cast<uint32_t>(d > 0xFFFFFFFFLL ? 0xFFFFFFFFLL : d);
}

void LbwTime::Mark() {
  if (!armed_) return;
  mark_ = ElapsedMs();
  armed_ = false;
}

bool LbwTime::Expired(uint32_t n) {
  uint32_t e = ElapsedMs();
  if (e < mark_ || e - mark_ < n) return false;
  armed_ = true;
  return true;
}

void LbwTime_New::Start() {
  stamp_ = NowMs64();
  started_ = true;
}
int64_t LbwTime_New::ElapsedMs() const { return NowMs64() - stamp_; }
bool LbwTime_New::Expired(uint32_t n) const { return !started_ || ElapsedMs() >= static_cast<int64_t>(n); }

namespace {

struct DurationParts {
  int64_t days, hours, minutes, seconds;
};

DurationParts Split(int64_t ms) {
  int64_t s = ms / 1000;
  DurationParts p;
  p.days = s / 86400;
  s -= p.days * 86400;
  p.hours = s / 3600;
  s -= p.hours * 3600;
  p.minutes = s / 60;
  p.seconds = s - p.minutes * 60;
  return p;
}

void AppendPart(std::string& text, int64_t value, const char* unit) {
  if (value <= 0) return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
  text += buf;
  text += unit;
}

}  // namespace

std::string LbwTime_New::FormatDuration(int64_t ms) {
  DurationParts p = Split(ms);
  std::string t;
  AppendPart(t, p.days, "天");
  AppendPart(t, p.hours, "时");
  AppendPart(t, p.minutes, "分");
  AppendPart(t, p.seconds, "秒");
  return t;
}

std::string LbwTime_New::FormatDurationShort(int64_t ms) {
  DurationParts p = Split(ms);
  std::string t;
  if (p.days > 0 || p.hours > 0) {
    AppendPart(t, p.days, "天");
    AppendPart(t, p.hours, "时");
  } else {
    AppendPart(t, p.minutes, "分");
    AppendPart(t, p.seconds, "秒");
  }
  return t;
}

ROVTime::ROVTime() : start_(NowDateTime()) {}

int32_t ROVTime::ElapsedMs() const {
  int64_t d = DiffMs(start_);
  if (d > 0x7FFFFFFFLL) return 0x7FFFFFFF;
  if (d < -0x7FFFFFFFLL) return -0x7FFFFFFF;
  return static_cast<int32_t>(d);
}

void ROVTime::Mark() {
  if (!armed_) return;
  mark_ = ElapsedMs();
  armed_ = false;
}

bool ROVTime::IntervalPassed(int32_t ms) {
  if (static_cast<int64_t>(ElapsedMs()) - mark_ < ms) return false;
  armed_ = true;
  return true;
}
