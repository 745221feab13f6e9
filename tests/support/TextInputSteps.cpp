#include "support/TextInputSteps.h"

#include <gtest/gtest.h>

#include "support/ScreenInput.h"

namespace testing_support {

void ClickCentreForTyping(const Tqo_GrBasic& control) { ClickCentreOf(control); }

bool ReportTyping(testkit::TTyping typed) {
  switch (typed) {
    case testkit::TTyping::Typed: return true;
    case testkit::TTyping::NoEditorShown: ADD_FAILURE() << "no editor of the dialog is shown"; return false;
    case testkit::TTyping::EditorNotFocused: ADD_FAILURE() << "the dialog's editor does not take the focus"; return false;
  }
  return false;
}

bool TypeIntoEditor(std::initializer_list<Tqo_Editor*> editors, const std::string& text) {
  return ReportTyping(testkit::TypeIntoEditor(editors, text, ClickCentreForTyping));
}

}  // namespace testing_support
