#pragma once
// The porter's storage window: one global, made and registered on first
// use.
#include <cstdint>
#include <string>

#include "windows/ServiceWindows.h"

// Least version: Show records the mode and shows focused and modal; no items are chosen or stored
class Tmek_SaveStuffForm : public TServiceWindow {
 public:
  void Show(int32_t mode);
};

extern Tmek_SaveStuffForm* SaveStuffForm;
