#pragma once
// The second scroll bar variant: a TFal_Scroll that also knows how many
// rows its owner shows at once. SetRange(rows, visible rows) sets the
// maximum to rows - visible rows (0 when all fit).
#include <cstdint>

#include "ui/TFal_Scroll.h"

class TFal_Scroll2 : public TFal_Scroll {
 public:
  explicit TFal_Scroll2(Tqo_GrBasic* form, int32_t thumbKind = 0);

  void SetRange(int32_t rows, int32_t visibleRows);

  int32_t VisibleRows = 1;
};

