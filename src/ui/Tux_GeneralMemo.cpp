#include "ui/Tux_GeneralMemo.h"

#include <algorithm>

Tux_GeneralMemo::Tux_GeneralMemo(Tqo_GrBasic* parent) : TZil_Memo(parent) { Capacity = 0; }

void Tux_GeneralMemo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  TZil_Memo::SetBounds(left, top, width, height);
  // The lines are cut again at the whole width; the text and caret stay.
  LineBytes = std::max(2, Width / kPixelsPerByte);
  Relayout();
}
