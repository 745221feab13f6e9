#include "windows/Tqo_ControlForm.h"

#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/Tqo_NoteForm2.h"
#include "windows/Tqo_TagButton.h"

Tqo_ControlForm* ControlForm = nullptr;

Tqo_ControlForm::Tqo_ControlForm() : ChatEditor(new Tqo_Editor(this)) {
  for (Tqo_TagButton*& button : CommandButtons) button = new Tqo_TagButton(this);
}

void Tqo_ControlForm::CycleSmallLog() {
  bool shown = SmallLogStep == 2;
  SmallLogStep = shown ? 0 : static_cast<uint8_t>(SmallLogStep + 1);
  if (NoteForm2 && MenuHandler) MenuHandler->SetWindowVisible(NoteForm2, shown);
}
