#pragma once
// The boat control panel of a voyage.
class TDru_CtrlBoat {
 public:
  bool Inside = false;
};

extern TDru_CtrlBoat* Dru_CtrlBoat;
