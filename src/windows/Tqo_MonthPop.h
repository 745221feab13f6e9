#pragma once
// The month pop-up of the character-creation window; its selection (1..12)
// starts at 1.
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_MonthPop : public Tqo_Form {
 public:
  int32_t Selection = 1;
};

extern Tqo_MonthPop* MonthPop;
