#pragma once
// The NPC shop's window: it shows the sale list of the stock of the shop
// opened last (world/TZil_Store.h).
#include <cstdint>

#include "windows/ServiceWindows.h"

// Least version: the shop window lists the stock's sale list in the list dialog (a click buys one piece); no shop pages or drawing of its own
class TZil_Store_Form : public TServiceWindow {
 public:
  // Recomputes its pages: the list dialog shows the stock again.
  void UpdatePages();
  int32_t PageUpdates = 0;
};

extern TZil_Store_Form* Zil_Store_Form;
