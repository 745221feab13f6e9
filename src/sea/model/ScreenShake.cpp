#include "sea/model/ScreenShake.h"

#include "core/ProgramRandom.h"

bool TScreenShake::Step(uint32_t now, int32_t& dx, int32_t& dy) {
  dx = dy = 0;
  if (!Running || now - LastStepTime <= 100) return false;
  dx = ProgramRandom(100) - 50;
  dy = ProgramRandom(100) - 50;
  LastStepTime = now;
  if (++Steps >= kSteps) {
    Running = false;
    Steps = 0;
  }
  return true;
}
