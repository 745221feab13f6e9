#pragma once
// The real-name registration window as far as it goes today: the login
// result opens it (focused and modal) when the server asks for the
// registration and closes it once the server has answered. It has no
// editors yet and draws nothing.
#include "ui/Tqo_Form.h"

// Least version: an empty modal window; no name or identity-number editors, no drawing
class Tqo_MonthCardForm3 : public Tqo_Form {
 public:
  // Makes the window focused and modal again.
  void Reset();
  // Ends the modal state, removes the window from the window manager and
  // frees it (the global is cleared) before its stage ends.
  void Close();
};

extern Tqo_MonthCardForm3* MonthCardForm3;

// Creates the window on first use (an object of the current stage),
// registers it and resets it.
void ShowRealNameRegistration();
