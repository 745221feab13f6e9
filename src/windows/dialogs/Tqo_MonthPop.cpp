#include "windows/dialogs/Tqo_MonthPop.h"

Tqo_MonthPop* MonthPop = nullptr;

Tqo_MonthPop::Tqo_MonthPop() : TNumberPickerPop(TNumberGrid{12, 1, 12, 4, 0, 18, 16, 15}, "new011") {
  SetBounds(194, 187, 40, 220);
}
