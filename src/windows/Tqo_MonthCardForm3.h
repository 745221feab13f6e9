#pragma once
// The real-name registration window: a legal name and an 18-character
// resident identity number. The login result opens it when the server asks
// for the registration and closes it once the server has answered.
#include "ui/Tqo_Form.h"

class Tqo_MonthCardForm3 : public Tqo_Form {
 public:
  // Clears both editors and makes the window focused and modal again.
  void Reset();
  // Ends the modal state, removes the window from the window manager and
  // frees it (the global is cleared) before its stage ends.
  void Close();
};

extern Tqo_MonthCardForm3* MonthCardForm3;

// Creates the window on first use (an object of the current stage),
// registers it and resets it.
void ShowRealNameRegistration();
