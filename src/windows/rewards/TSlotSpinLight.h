#pragma once
// The running light of the slot machines: it steps from cell to cell
// around the ring (1 .. cell count, then 1 again), slower as the spin goes
// on, and stops the first time it reaches the target cell after 3,400 ms.
// The step interval by elapsed time e: above 3400 ms 400, above 3200 200,
// above 2800 150, above 2400 100, above 1600 50, else 10 ms. A target
// outside 1 .. cell count never stops the light (the owner sets only
// cells it found).
#include <cstdint>

struct TSlotSpinLight {
  static constexpr uint32_t kStopAfterMs = 3400;

  uint8_t CurrentCell = 1;
  uint8_t TargetCell = 0;  // 0 until the server names the prize
  uint32_t LastStepTime = 0;
  uint32_t StartTime = 0;

  // Starts a spin towards `target` at `now`.
  void Begin(uint8_t target, uint32_t now);
  // The step interval after `elapsed` ms of spin.
  static uint32_t StepInterval(uint32_t elapsed);
  // One frame at `now`: steps when the interval has passed; true when the
  // light has stopped on the target.
  bool Advance(uint32_t now, uint8_t cellCount);
};
