#include "ui/TN_Timer.h"

#include <algorithm>

#include "core/GameTickMs.h"

void TN_Timer::SetTime(int32_t hours, int32_t minutes, int32_t seconds, int32_t hundredths) {
  const int64_t total = ((static_cast<int64_t>(hours) * 60 + minutes) * 60 + seconds) * 100 + hundredths;
  SetStartValue(static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
}

void TN_Timer::SetStartValue(int32_t hundredths) {
  Remaining = hundredths;
  ReloadValue = hundredths;
}

void TN_Timer::SetRunning(bool on) {
  Running = on;
  if (on) LastTime = static_cast<uint32_t>(GameTickMs());
}

void TN_Timer::Tick() {
  if (!Running) return;
  const uint32_t elapsedMs = static_cast<uint32_t>(GameTickMs()) - LastTime;
  const int64_t hundredths = elapsedMs / 10;
  // The milliseconds short of a hundredth count towards the next tick.
  LastTime += static_cast<uint32_t>(hundredths * 10);
  if (Remaining < hundredths) {
    Remaining = ReloadValue;
    if (const auto onExpire = OnExpire) onExpire(Tag);
  } else {
    Remaining -= static_cast<int32_t>(hundredths);
  }
}

int32_t TN_Timer::SecondsPart() const { return Remaining < 0 ? 0 : Remaining / 100 % 60; }
