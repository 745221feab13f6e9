#pragma once
// The martial-art practice window's object: only the practice chosen; the
// global is nil while it is closed. It draws nothing and takes no input.
#include <cstdint>

#include "ui/Tqo_Form.h"

// Least version: no window content; only the practice value
class TDru_DrillWugon : public Tqo_Form {
 public:
  uint16_t PracticeValue = 0;  // the practice chosen; 0 when none
};

extern TDru_DrillWugon* Dru_DrillWugon;
