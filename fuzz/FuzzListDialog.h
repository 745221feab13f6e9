#pragma once
// What the fuzz targets of the shared list dialog share: a point on one of
// the dialog's shown lines (or off every line), a frame painted with the
// pointer there (the hover handlers run), the yes/no question answered
// either way, and the check that the dialog's per-line lists never hold
// more entries than it has lines.
#include <cstdint>

#include "FuzzInput.h"
#include "media/Tqo_PlainPic.h"
#include "ui/TPaintContext.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"

// A point on shown line `pick` (counted from the first line shown, one
// input byte) at an offset of 0-7 pixels (another byte), or off every line
// when the pick passes them.
inline void ListDialogPointAt(TFuzzInput& in, int32_t& x, int32_t& y) {
  const TDru_Form& d = *Dru_Form;
  const int32_t first = d.FirstShownLine(), end = d.ShownLinesEnd();
  const int32_t line = first + in.U8();
  const int32_t offset = in.U8() % 8;
  if (line >= end) {
    x = d.Left - 1;
    y = d.Top - 1;
    return;
  }
  const TLineBox box = d.LineBoxOf(line);
  x = box.Left + offset;
  y = box.Top + offset;
}

// One frame of the shown dialog with the pointer on a point of the input.
inline void HoverListDialog(TFuzzInput& in) {
  static Tqo_PlainPic frame(800, 600);
  int32_t x = 0, y = 0;
  ListDialogPointAt(in, x, y);
  if (!Dru_Form->Shown) return;
  const TPaintContext ctx{frame.View(), x, y, nullptr};
  Dru_Form->Paint(ctx);
}

// The open yes/no question answered yes (input byte 0) or no.
inline void AnswerListQuestion(TFuzzInput& in) {
  const bool yes = in.U8() == 0;
  if (OKCancelForm && OKCancelForm->Visible) yes ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
}

// Traps when a per-line list holds more entries than the dialog has lines.
inline void CheckListDialogLists() {
  const TDru_Form& d = *Dru_Form;
  const size_t lines = d.Lines.size();
  if (d.Tags1.size() > lines || d.Tags2.size() > lines || d.Tags3.size() > lines || d.LineData.size() > lines)
    __builtin_trap();
}
