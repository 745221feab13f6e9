#include "windows/dialogs/Tqo_DatePop.h"

Tqo_DatePop* DatePop = nullptr;

Tqo_DatePop::Tqo_DatePop() : TNumberPickerPop(TNumberGrid{30, 5, 15, 17, 20, 20, 16, 13}, "new012") {
  SetBounds(313, 187, 130, 150);
}
