#include "ui/PreviewAnimation.h"

#include "core/ProgramRandom.h"

void TPreviewAnimation::Step(uint32_t now, bool longCycle) {
  if (now - LastStep <= kStepMs) return;
  ++Frame;
  uint8_t next = Action;
  if (longCycle) {
    if (Action == 2 && Frame == 12) next = static_cast<uint8_t>(4 + ProgramRandom(3));
    else if (Action == 3 && Frame == 12) next = 2;
    else if (Action >= 4 && Action <= 6 && Frame == 15) next = 3;
  } else if (Frame >= 7) {
    if (Action == 2) next = 4;
    else if (Action == 3) next = 2;
    else if (Action >= 4 && Action <= 6) next = 3;
  }
  if (next != Action) {
    Action = next;
    Frame = 0;
  }
  LastStep = now;
}
