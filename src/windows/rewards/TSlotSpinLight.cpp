#include "windows/rewards/TSlotSpinLight.h"

void TSlotSpinLight::Begin(uint8_t target, uint32_t now) {
  TargetCell = target;
  LastStepTime = now;
  StartTime = now;
}

uint32_t TSlotSpinLight::StepInterval(uint32_t elapsed) {
  if (elapsed > 3400) return 400;
  if (elapsed > 3200) return 200;
  if (elapsed > 2800) return 150;
  if (elapsed > 2400) return 100;
  if (elapsed > 1600) return 50;
  return 10;
}

bool TSlotSpinLight::Advance(uint32_t now, uint8_t cellCount) {
  if (cellCount == 0) return false;
  if (now - LastStepTime > StepInterval(now - StartTime)) {
    CurrentCell = CurrentCell >= cellCount ? 1 : static_cast<uint8_t>(CurrentCell + 1);
    LastStepTime = now;
  }
  return now - StartTime > kStopAfterMs && CurrentCell == TargetCell;
}
