#include "ui/TDru_Editor.h"

#include "core/TextUtils.h"

void TDru_Editor::TextChanged() {
  // Blank or empty reads as 0; so does a number past the 32-bit range.
  Amount = StrToIntOrZero(Text);
}
