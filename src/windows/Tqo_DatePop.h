#pragma once
// The day pop-up of the character-creation window; its selection (1..30)
// starts at 1.
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_DatePop : public Tqo_Form {
 public:
  int32_t Selection = 1;
};

extern Tqo_DatePop* DatePop;
