#pragma once
// A player's answer to a text-input dialog (Tqo_TextInputForm,
// Tux_TextInputForm) through the window manager (testkit/TextInputTyping.h)
// with the tests' clicks at the screen points of the frame the player
// sees. A dialog that is not shown cannot be answered: the step fails the
// test.
#include <initializer_list>
#include <string>

#include "testkit/TextInputTyping.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"

class Tqo_GrBasic;

namespace testing_support {

// The tests' click at the centre of a control (support/ScreenInput.h).
void ClickCentreForTyping(const Tqo_GrBasic& control);
// True when typed; otherwise a test failure saying why.
bool ReportTyping(testkit::TTyping typed);

// testkit::TypeIntoEditor with the tests' click; false, with a test
// failure, when none of the editors is shown or the click does not focus
// the one clicked into.
bool TypeIntoEditor(std::initializer_list<Tqo_Editor*> editors, const std::string& text);

// `text` typed into the dialog's editor (the masked one when the ask shows
// it) in place of what it held, then OK (ok) or Cancel clicked.
template <typename Form>
void AnswerTextInput(Form& form, bool ok, const std::string& text) {
  ReportTyping(testkit::AnswerTextInput(form, ok, text, ClickCentreForTyping));
}

}  // namespace testing_support
