#include "shell/StandardDialogs.h"

#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Tqo_ControlForm.h"
#include "windows/Tqo_MessageForm.h"
#include "windows/Tqo_NoteForm.h"
#include "windows/Tqo_TextInputForm.h"

void CreateStandardDialogs() {
  FreeStandardDialogs();
  Cursor = new Tqo_Cursor();
  Cursor->NoticeHook = [](const std::string& text) {
    if (NoteForm) NoteForm->AddSystemMessage(text, 0);
  };
  Cursor->ChatEditorHook = []() -> Tqo_GrBasic* { return ControlForm ? ControlForm->ChatEditor : nullptr; };
  MenuHandler = new Tqo_MenuHandler();
  // The dialogs join the window manager's list when first shown.
  MessageForm = new Tqo_MessageForm();
  TextInputForm = new Tqo_TextInputForm();
}

void FreeStandardDialogs() {
  delete TextInputForm;
  TextInputForm = nullptr;
  delete MessageForm;
  MessageForm = nullptr;
  // The manager first: windows it still frees may reach the cursor.
  Tqo_MenuHandler* menus = MenuHandler;
  delete menus;
  MenuHandler = nullptr;
  delete Cursor;
  Cursor = nullptr;
}
