#pragma once
// The player's steps in the sect records window that the sect demos share.
#include <gtest/gtest.h>

#include <string>

#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "ui/TDru_Memo.h"
#include "ui/Tqo_Button.h"
#include "windows/sects/TDru_EditMemo.h"
#include "windows/sects/TDru_MyFactionRecord.h"
#include "windows/dialogs/Tqo_TextInputForm.h"

namespace session_test {

// Writes record 2 of the open, editable records window: its row picked,
// the edit button pressed, `title` answered to the title question, `text`
// typed into the editor and confirmed; then the close button pressed.
inline void WriteSecondSectRecord(TDru_MyFactionRecord& w, const std::string& title, const std::string& text) {
  using R = TDru_MyFactionRecord;
  testing_support::ClickIn(w, R::kListX + 2, R::kListY + 20 + 3);
  testing_support::ClickIn(w, R::kEditLeft + 2, R::kButtonTop + 2);
  ASSERT_TRUE(TextInputForm->Visible);
  testing_support::AnswerTextInput(*TextInputForm, true, title);
  ASSERT_NE(w.Editor, nullptr);
  w.Editor->Memo->SetText(text);
  w.Editor->Confirm();
  testing_support::ClickIn(*w.CloseButton, 1, 1);
}

}  // namespace session_test
