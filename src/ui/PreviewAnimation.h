#pragma once
// The stand-and-act cycle of a figure previewed in a window (character
// creation, the appearance and stall-style choices): every step more than
// 100 ms of the game clock after the last one the frame counter rises by
// one and the action may change; each change restarts the counter at 0.
// - Long cycle (the figures with a long idle sheet): action 2 runs until the
//   counter reaches 12, then a random action 4, 5 or 6; actions 4-6 run
//   until 15, then 3; action 3 runs until 12, then 2.
// - Short cycle: each action runs until the counter passes 6 (seven steps),
//   then 2 goes to 4, 4-6 go to 3 and 3 goes to 2.
#include <cstdint>

struct TPreviewAnimation {
  static constexpr uint32_t kStepMs = 100;

  // One step when its time has come (now: the game clock in ms).
  void Step(uint32_t now, bool longCycle);

  uint32_t LastStep = 0;
  uint8_t Action = 2;
  uint8_t Frame = 0;  // wraps at 256
};
