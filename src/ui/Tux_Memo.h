#pragma once
// The text box (ui/TZil_Memo.h) that tells its owner of every press
// (OnPressed, after the press put the caret): the flower window closes
// its phrase list's toggle so.
#include "ui/TZil_Memo.h"

class Tux_Memo : public TZil_Memo {
 public:
  using TZil_Memo::TZil_Memo;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  TWidgetEvent OnPressed;
};
