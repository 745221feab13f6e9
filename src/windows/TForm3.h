#pragma once
// The play assistant's object: the game stage ticks it, and it counts the
// ticks. No automation runs and no window is shown.
// Least version: counts ticks only; no automation, no window
class TForm3 {
 public:
  void Tick() { ++Ticks; }
  long Ticks = 0;  // ticks run so far
};

extern TForm3* Form3;
