#include "shell/StandardDialogs.h"

#include "core/Lifetime.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Tqo_ControlForm.h"
#include "windows/Tqo_MessageForm.h"
#include "windows/Tqo_NoteForm.h"
#include "windows/Tqo_TextInputForm.h"

void CreateStandardDialogs() {
  // The end of the program lifetime frees them in the reverse order: the
  // window manager before the cursor, since windows it still frees may reach
  // the cursor.
  CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
  Cursor->NoticeHook = [](const std::string& text) {
    if (NoteForm) NoteForm->AddSystemMessage(text, 0);
  };
  Cursor->ChatEditorHook = []() -> Tqo_GrBasic* { return ControlForm ? ControlForm->ChatEditor : nullptr; };
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  // The dialogs join the window manager's list when first shown.
  CreateGlobal(ProgramLifetime(), MessageForm, "MessageForm");
  CreateGlobal(ProgramLifetime(), TextInputForm, "TextInputForm");
}
