#pragma once
// The month pop-up of the character-creation window: 1..12 in one column;
// the chosen month (the tag) starts at 1.
#include "windows/dialogs/TNumberPickerPop.h"

class Tqo_MonthPop : public TNumberPickerPop {
 public:
  Tqo_MonthPop();
};

extern Tqo_MonthPop* MonthPop;
