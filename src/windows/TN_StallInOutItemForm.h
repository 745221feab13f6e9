#pragma once
// The first edition's stall window (the stall item 58257): the stall window
// of TStallInOutItemForm.h with the first edition's rules, reaching the
// first edition's price list and hawking window. One global instance,
// StallInOutItemForm; entering a scene and the game screen's clean-up
// close it.
#include "windows/TStallInOutItemForm.h"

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

 protected:
  void OpenPriceList() override;
  void OpenHawking() override;
  bool PopupShown() const override;
  TStallInOutItemForm* Instance() const override;
};

extern TN_StallInOutItemForm* StallInOutItemForm;
