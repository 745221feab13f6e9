#pragma once
// A player's answer to a text-input dialog (Tqo_TextInputForm,
// Tux_TextInputForm) through the window manager: the text typed into the
// dialog's editor in use with the keys, then OK or Cancel clicked at its
// centre. A dialog that is not shown cannot be answered: the step fails
// the test.
#include <initializer_list>
#include <string>

#include "support/ScreenInput.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"

namespace testing_support {

// Replaces the text of the editor the player types into: of `editors` the
// focused one, else the first one shown, clicked into first. Home,
// Shift+End and Delete empty it, then `text` is typed a character at a time
// (a double-byte character in one key press), kept as far as the editor's
// filter and limit take it. False, with a test failure, when none of the
// editors is shown.
bool TypeIntoEditor(std::initializer_list<Tqo_Editor*> editors, const std::string& text);

// `text` typed into the dialog's editor (the masked one when the ask shows
// it) in place of what it held, then OK (ok) or Cancel clicked.
template <typename Form>
void AnswerTextInput(Form& form, bool ok, const std::string& text) {
  bool typed = false;
  if constexpr (requires { form.MaskedEditor; })
    typed = TypeIntoEditor({form.Editor, form.MaskedEditor}, text);
  else
    typed = TypeIntoEditor({form.Editor}, text);
  if (typed) ClickCentreOf(ok ? *form.OkButton : *form.CancelButton);
}

}  // namespace testing_support
