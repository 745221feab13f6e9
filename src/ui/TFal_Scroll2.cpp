#include "ui/TFal_Scroll2.h"

#include <algorithm>

TFal_Scroll2::TFal_Scroll2(Tqo_GrBasic* form, int32_t thumbKind) : TFal_Scroll(form, thumbKind) {}

void TFal_Scroll2::SetRange(int32_t rows, int32_t visibleRows) {
  VisibleRows = std::max(1, visibleRows);
  SetMax(std::max(0, rows - VisibleRows));
}
