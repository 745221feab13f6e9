#pragma once
// The window the children's messages open that has no unit of its own:
// the child view (the own sect's windows and the wedding windows are units
// of their own). It is one global made by CreateGlobalWindow when a message
// first needs it; today it keeps what it was given (the calls as "Name
// value ..." texts, the data bytes) and is made visible where it opens; it
// draws nothing of its own and takes no input. WindowOpen tells whether a
// window global holds a shown window.
#include <array>
#include <cstdint>
#include <string>

#include "windows/ServiceWindows.h"

// Least version: keeps the selected entry's value and the view data; no child is shown
class TDru_ViewChild : public TServiceWindow {
 public:
  void Fill(int32_t value, const std::string& data);
  void Refresh(const std::string& data);
  int32_t Value = 0;
  std::string Data;
};

extern TDru_ViewChild* Dru_ViewChild;

// Whether a window global holds a window that is shown.
bool WindowOpen(const Tqo_Form* window);
