#pragma once
// A countdown in hundredths of a second against the game clock. While
// running, each Tick takes the whole hundredths elapsed since the last one
// off the remaining time; when the remaining time is smaller than that, it
// starts again from the reload value and OnExpire fires with the tag.
// Least version: no game table runs its move clocks or blink timers on it yet; tests drive it
#include <cstdint>
#include <functional>

class TN_Timer {
 public:
  TN_Timer() = default;

  // Remaining time and reload value.
  void SetTime(int32_t hours, int32_t minutes, int32_t seconds, int32_t hundredths);
  void SetStartValue(int32_t hundredths);
  void SetRemaining(int32_t hundredths) { Remaining = hundredths; }
  // On counts from now.
  void SetRunning(bool on);
  void Tick();
  // The seconds part (0..59) of the remaining time.
  int32_t SecondsPart() const;

  bool Running = false;
  int32_t Remaining = 0;
  int32_t ReloadValue = 0;
  int32_t Tag = 0;
  uint32_t LastTime = 0;
  std::function<void(int32_t tag)> OnExpire;
};
