#pragma once
// The screen shake of a hit on the own ship while the deck view is shown:
// once started, every update more than 100 ms after the last step moves the
// map view by a random offset of -50..49 in x and in y; the eleventh step
// ends the shake, the view staying where that step put it.
#include <cstdint>

class TScreenShake {
 public:
  static constexpr uint8_t kSteps = 11;

  // Starts (or restarts) a shake: the next update steps at once when more
  // than 100 ms have passed since the last step.
  void Start() {
    Running = true;
    Steps = 0;
  }
  // One update at game clock `now`: false when no step is due; otherwise
  // true with the offset the view moves by (two draws of the program
  // random source, x first).
  bool Step(uint32_t now, int32_t& dx, int32_t& dy);

  bool Running = false;
  uint8_t Steps = 0;
  uint32_t LastStepTime = 0;
};
