#pragma once
// Interval timers and stopwatches on the wall clock, and the 64-bit
// millisecond clock. The game clock of the main loop is GameTickMs, not these.
#include <cstdint>
#include <string>

// The current local time as milliseconds since 30 Dec 1899 00:00.
int64_t NowMs64();
// The current local date-time as days since 30 Dec 1899.
double NowDateTime();

// Interval timer: Mark starts a period, Expired(n) reports once when n ms
// of it have passed.
class LbwTime {
 public:
  LbwTime();
  uint32_t ElapsedMs() const;
  void Mark();
  bool Expired(uint32_t n);

 private:
  double start_;
  uint32_t mark_ = 0;
  bool armed_ = true;
};

// Stopwatch from its last Start. A timer never started (or cleared since)
// counts as expired for every period, whatever the clock reads, so the
// first use it guards is always allowed.
class LbwTime_New {
 public:
  LbwTime_New() { Clear(); }
  void Clear() {
    stamp_ = 0;
    started_ = false;
  }
  void Start();
  bool Started() const { return started_; }
  int64_t ElapsedMs() const;
  bool Expired(uint32_t n) const;
  // "1天1时1分1秒" with only the parts above 0.
  static std::string FormatDuration(int64_t ms);
  // Days and hours when either is above 0, else minutes and seconds.
  // Least version: no message or window shows the short duration text yet
  static std::string FormatDurationShort(int64_t ms);

 private:
  int64_t stamp_ = 0;
  bool started_ = false;
};

// Millisecond stopwatch started at creation.
class ROVTime {
 public:
  ROVTime();
  int32_t ElapsedMs() const;
  void Mark();
  bool IntervalPassed(int32_t ms);

 private:
  double start_;
  int32_t mark_ = 0;
  bool armed_ = true;
};
