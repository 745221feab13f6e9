#pragma once
// The martial-art practice window; the global is nil while it is closed.
#include <cstdint>

#include "ui/Tqo_Form.h"

class TDru_DrillWugon : public Tqo_Form {
 public:
  uint16_t PracticeValue = 0;  // the practice chosen; 0 when none
};

extern TDru_DrillWugon* Dru_DrillWugon;
