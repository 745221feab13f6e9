#pragma once
// A stopwatch of the battle code: it remembers when it was started on the
// game clock and tells the milliseconds since.
#include <cstdint>

// Least version: only start and elapsed time; no battle-timed effects read it yet
class FTime {
 public:
  FTime();
  void Start();
  uint32_t ElapsedMs() const;

  uint32_t StartTime = 0;
};
