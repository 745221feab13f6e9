#pragma once
// The poke-lottery window, made on first use (CreateGlobalWindow) as an
// object of the current stage: an empty window that can be closed; it draws
// nothing and takes no input.
#include "ui/Tqo_Form.h"

// Least version: an empty window; no lottery, drawing or input
class TRov_HappyPoke : public Tqo_Form {
 public:
  // Ends the modal state, removes the window and frees it (the global is
  // cleared) before its stage ends.
  void Close();
};

extern TRov_HappyPoke* Rov_HappyPoke;
