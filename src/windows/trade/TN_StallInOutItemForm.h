#pragma once
// The first edition's stall window (the stall item 58257): the stall window
// of TStallInOutItemForm.h with the first edition's rules, reaching the
// first edition's price list and hawking window. One global instance,
// StallInOutItemForm; entering a scene and the game screen's clean-up
// close it.
#include "windows/trade/TStallInOutItemForm.h"

class TN_StallInOutItemForm : public TStallInOutItemForm {
 public:
  TN_StallInOutItemForm();

  // Creates the window when none exists (registered with the window
  // manager, not shown yet); the instance.
  static TN_StallInOutItemForm& OpenInstance();
  // When the instance exists: out of the modal state and the window
  // manager, freed (after the running handler), the global cleared.
  static void CloseInstance();
  void Close() override { CloseInstance(); }
};

extern TN_StallInOutItemForm* StallInOutItemForm;

// The first edition's stall window, price list, unit-price input and
// buyer's view, those that exist, closed (entering the stall market, the
// scene-change clean-up); the second edition's stay.
void CloseFirstEditionStallWindows();
