#pragma once
// The boat control panel's object: only whether the own character is inside
// the boat. No panel is shown.
// Least version: no boat control panel; only the inside flag
class TDru_CtrlBoat {
 public:
  bool Inside = false;
};

extern TDru_CtrlBoat* Dru_CtrlBoat;
