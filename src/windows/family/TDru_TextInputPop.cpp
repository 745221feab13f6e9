#include "windows/family/TDru_TextInputPop.h"

#include <algorithm>

TDru_TextInputPop::TDru_TextInputPop(TDru_TextInputForm* dialog) : Dialog(dialog) {}

void TDru_TextInputPop::SetItemCount(int32_t count) {
  LineCount = count;
  ShownCount = std::min(count, kShownLines);
}
