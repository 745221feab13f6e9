#pragma once
// The second edition's stall window (the stall item 37148): the stall
// window of TStallInOutItemForm.h with the stall term, the cash box and the
// withdrawal caption, reaching the second edition's price list, hawking
// window and the withdrawal window. One global instance,
// F_StallInOutItemForm; entering a scene and the game screen's clean-up
// leave it open.
#include "windows/trade/TStallInOutItemForm.h"

class TF_StallInOutItemForm : public TStallInOutItemForm {
 public:
  TF_StallInOutItemForm();

  // Creates the window when none exists (registered with the window
  // manager, not shown yet); the instance.
  static TF_StallInOutItemForm& OpenInstance();
  // When the instance exists: out of the modal state and the window
  // manager, freed (after the running handler), the global cleared.
  static void CloseInstance();
  void Close() override { CloseInstance(); }
};

extern TF_StallInOutItemForm* F_StallInOutItemForm;
