#pragma once
// The poke-lottery window, made on first use (CreateGlobalWindow) as an
// object of the current stage.
#include "ui/Tqo_Form.h"

class TRov_HappyPoke : public Tqo_Form {
 public:
  // Ends the modal state, removes the window and frees it (the global is
  // cleared) before its stage ends.
  void Close();
};

extern TRov_HappyPoke* Rov_HappyPoke;
