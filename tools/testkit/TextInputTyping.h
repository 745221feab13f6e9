#pragma once
// A player's answer to a text-input dialog (Tqo_TextInputForm,
// Tux_TextInputForm) through the window manager, for the tests and the fuzz
// targets alike: the dialog's editor in use clicked into, its text replaced
// with the keys, then OK or Cancel clicked. The click is the caller's (a
// click at the centre of a control, through the window manager), so each
// world presses as its own input helpers do: the tests' with the frame the
// player sees, the fuzz targets' with their painted frame.
#include <initializer_list>
#include <string>

#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"

class Tqo_GrBasic;

namespace testkit {

// A click at the centre of `control`, at the screen point that is.
using TControlClick = void (*)(const Tqo_GrBasic& control);

enum class TTyping {
  Typed,
  NoEditorShown,     // none of the editors is shown: nothing typed
  EditorNotFocused,  // the click into the editor left the focus elsewhere
};

// Replaces the text of the editor the player types into: of `editors` the
// focused one, else the first one shown, clicked into first. Home,
// Shift+End and Delete empty it, then `text` is typed a character at a time
// (a double-byte character in one key press), kept as far as the editor's
// filter and limit take it.
TTyping TypeIntoEditor(std::initializer_list<Tqo_Editor*> editors, const std::string& text, TControlClick click);

// `text` typed into the dialog's editor (the masked one when the ask shows
// it) in place of what it held, then OK (ok) or Cancel clicked; nothing
// clicked when it could not be typed.
template <typename Form>
TTyping AnswerTextInput(Form& form, bool ok, const std::string& text, TControlClick click) {
  TTyping typed = TTyping::NoEditorShown;
  if constexpr (requires { form.MaskedEditor; })
    typed = TypeIntoEditor({form.Editor, form.MaskedEditor}, text, click);
  else
    typed = TypeIntoEditor({form.Editor}, text, click);
  if (typed == TTyping::Typed) click(ok ? *form.OkButton : *form.CancelButton);
  return typed;
}

}  // namespace testkit
