#include "windows/dialogs/StandardDialogs.h"

#include <algorithm>
#include <vector>

#include "core/Lifetime.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/dialogs/TQuestionForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/social/Tux_TextInputForm.h"

namespace {

// A newer modal window replaces a dialog that holds the modal state.
void ModalReplaced(Tqo_GrBasic* previous, Tqo_GrBasic* next) {
  if (!previous || previous == next || !MenuHandler) return;
  const std::vector<TLiveDialog> dialogs = LiveStandardDialogs();
  for (const TLiveDialog& dialog : dialogs) {
    if (dialog.Form != previous) continue;
    MenuHandler->HideLater(dialog.Form);
    // The message box closes without its close action; a question is
    // cancelled (its callback hears no).
    if (dialog.Question) dialog.Question->Cancel();
    return;
  }
}

// Drops the question or close action of each dialog `owned` names. These
// drops run for every object freed and every widget destroyed, nearly
// always finding nothing: the list is looked at in place, and copied (a
// drop may change it) only when a dialog matches.
template <typename Owned>
void DropOwned(Owned owned) {
  const std::vector<TLiveDialog>& live = LiveStandardDialogs();
  if (std::none_of(live.begin(), live.end(), owned)) return;
  const std::vector<TLiveDialog> dialogs = live;
  for (const TLiveDialog& dialog : dialogs) {
    if (!owned(dialog)) continue;
    if (dialog.Question) dialog.Question->DropQuestion();
    else dialog.Box->DropCloseAction();
  }
}

// A lifetime frees an object: questions it owns go with it.
void ObjectFreed(const void* object) {
  DropOwned([object](const TLiveDialog& dialog) {
    return dialog.Question ? dialog.Question->OwnedBy(object) : dialog.Box->Owner.IsObject(object);
  });
}

// The window manager destroys a widget: questions it owns go with it.
void WidgetDestroyed(Tqo_GrBasic* widget) {
  DropOwned([widget](const TLiveDialog& dialog) {
    return dialog.Question ? dialog.Question->OwnedByWidget(widget) : dialog.Box->Owner.IsWidget(widget);
  });
}

}  // namespace

void DropStandardDialogQuestions() {
  const std::vector<TLiveDialog> dialogs = LiveStandardDialogs();
  for (const TLiveDialog& dialog : dialogs) {
    if (dialog.Question) {
      dialog.Question->DropQuestion();
    } else {
      dialog.Box->DropCloseAction();
      if (dialog.Box->Visible) dialog.Box->Close();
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
  CreateGlobal(ProgramLifetime(), Ux_TextInputForm, "Ux_TextInputForm");
  InstallStandardDialogHooks();
}
