#include "ui/TDru_Editor.h"

#include "core/TextUtils.h"

void TDru_Editor::TextChanged() {
  // Blank or empty reads as 0; so does a number past the 32-bit range.
  Amount = StrToIntOrZero(Text);
}

TAmountEditorHooks AmountEditorHooks;

void TDru_Editor::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Editor::MouseDown(button, shift, x, y);
  if (AmountEditorHooks.RowPressed.IsSet()) AmountEditorHooks.RowPressed(Tag);
}
