#pragma once
// The poke-lottery window.
#include "ui/Tqo_Form.h"

class TRov_HappyPoke : public Tqo_Form {
 public:
  // Ends the modal state, removes the window and frees it (the global is
  // cleared).
  void Close();
};

extern TRov_HappyPoke* Rov_HappyPoke;
