#pragma once
// The play assistant window; its per-tick automation runs in the game stage.
class TForm3 {
 public:
  void Tick() { ++Ticks; }
  long Ticks = 0;  // ticks run so far
};

extern TForm3* Form3;
