#pragma once
// The day pop-up of the character-creation window: 1..30 in five columns;
// the chosen day (the tag) starts at 1.
#include "windows/dialogs/TNumberPickerPop.h"

class Tqo_DatePop : public TNumberPickerPop {
 public:
  Tqo_DatePop();
};

extern Tqo_DatePop* DatePop;
