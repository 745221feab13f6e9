#include "windows/StandardDialogs.h"

#include <vector>

#include "core/Lifetime.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/TDru_Form.h"
#include "windows/TDru_OKCancelForm.h"
#include "windows/TQuestionForm.h"
#include "windows/Tqo_ControlForm.h"
#include "windows/Tqo_MessageForm.h"
#include "windows/Tqo_OKCancelForm.h"
#include "windows/Tqo_TextInputForm.h"

namespace {

// A newer modal window replaces a dialog that holds the modal state.
void ModalReplaced(Tqo_GrBasic* previous, Tqo_GrBasic* next) {
  if (!previous || previous == next || !MenuHandler) return;
  const std::vector<Tqo_Form*> dialogs = LiveStandardDialogs();
  for (Tqo_Form* dialog : dialogs) {
    if (dialog != previous) continue;
    MenuHandler->HideLater(dialog);
    // The message box closes without its close action; a question is
    // cancelled (its callback hears no).
    if (auto* question = dynamic_cast<TQuestionForm*>(dialog)) question->Cancel();
    return;
  }
}

// A lifetime frees an object: questions it owns go with it.
void ObjectFreed(const void* object) {
  const std::vector<Tqo_Form*> dialogs = LiveStandardDialogs();
  for (Tqo_Form* dialog : dialogs) {
    if (auto* question = dynamic_cast<TQuestionForm*>(dialog)) {
      if (question->OwnedBy(object)) question->DropQuestion();
    } else if (auto* box = dynamic_cast<Tqo_MessageForm*>(dialog)) {
      if (box->Owner.IsObject(object)) box->DropCloseAction();
    }
  }
}

// The window manager destroys a widget: questions it owns go with it.
void WidgetDestroyed(Tqo_GrBasic* widget) {
  const std::vector<Tqo_Form*> dialogs = LiveStandardDialogs();
  for (Tqo_Form* dialog : dialogs) {
    if (auto* question = dynamic_cast<TQuestionForm*>(dialog)) {
      if (question->OwnedByWidget(widget)) question->DropQuestion();
    } else if (auto* box = dynamic_cast<Tqo_MessageForm*>(dialog)) {
      if (box->Owner.IsWidget(widget)) box->DropCloseAction();
    }
  }
}

}  // namespace

void DropStandardDialogQuestions() {
  const std::vector<Tqo_Form*> dialogs = LiveStandardDialogs();
  for (Tqo_Form* dialog : dialogs) {
    if (auto* question = dynamic_cast<TQuestionForm*>(dialog)) {
      question->DropQuestion();
    } else if (auto* box = dynamic_cast<Tqo_MessageForm*>(dialog)) {
      box->DropCloseAction();
      if (box->Visible) box->Close();
    }
  }
  // The list dialog closes without a line chosen.
  if (Dru_Form && Dru_Form->Shown) {
    Dru_Form->OnLineClick = nullptr;
    Dru_Form->Close();
  }
}

void CreateStandardDialogs() {
  // The end of the program lifetime frees them in the reverse order: the
  // dialogs, then the window manager, then the cursor, since windows the
  // manager still frees may reach the cursor.
  CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
  Cursor->NoticeHook = [](const std::string& text) {
    if (NoteLog) NoteLog->AddSystemMessage(text, 0);
  };
  Cursor->ChatEditorHook = []() -> Tqo_GrBasic* { return ControlForm ? ControlForm->ChatEditor : nullptr; };
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  MenuHandler->AddModalHook(ModalReplaced);
  MenuHandler->AddForgetHook(WidgetDestroyed);
  SetObjectFreedHook(ObjectFreed);
  CreateGlobal(ProgramLifetime(), MessageForm, "MessageForm");
  CreateGlobal(ProgramLifetime(), TextInputForm, "TextInputForm");
  if (GmMode) {
    CreateGlobal(ProgramLifetime(), GmTextInputForm1, "GmTextInputForm1");
    CreateGlobal(ProgramLifetime(), GmTextInputForm2, "GmTextInputForm2");
    CreateGlobal(ProgramLifetime(), GmTextInputForm3, "GmTextInputForm3");
  }
  CreateGlobal(ProgramLifetime(), OKCancelForm, "OKCancelForm");
  CreateGlobal(ProgramLifetime(), Dru_OKCancelForm, "Dru_OKCancelForm");
  CreateGlobal(ProgramLifetime(), Dru_Form, "Dru_Form");
  InstallStandardDialogHooks();
}
