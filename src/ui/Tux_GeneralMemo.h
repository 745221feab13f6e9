#pragma once
// A multi-line memo whose lines fill its width: a line holds Width / 8
// bytes (the small font's cell), so SetText cuts the text at its carriage
// returns and wherever a line is full; no limit on the whole text. The
// rest (lines and terminators, scrolling, caret, keys) is the text box's
// (ui/TZil_Memo.h).
#include "ui/TZil_Memo.h"

class Tux_GeneralMemo : public TZil_Memo {
 public:
  explicit Tux_GeneralMemo(Tqo_GrBasic* parent = nullptr);

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
};
