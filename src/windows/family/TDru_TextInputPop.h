#pragma once
// The drop-down list of the text dialog with suggestions: at most eight
// lines of the dialog's suggestions, with its own up and down buttons and a
// thumb whose travel (20..168) spans the possible top lines.
#include <cstdint>

#include "ui/Tqo_PopForm.h"

class TDru_TextInputForm;

class TDru_TextInputPop : public Tqo_PopForm {
 public:
  static constexpr int32_t kShownLines = 8;

  explicit TDru_TextInputPop(TDru_TextInputForm* dialog);

  // Line count := count; shown count := the smaller of count and 8.
  void SetItemCount(int32_t count);

  TDru_TextInputForm* Dialog = nullptr;
  int32_t FirstShown = 0;
  int32_t ShownCount = 0;
  int32_t TopLine = 0;
  int32_t LineCount = 0;
};
