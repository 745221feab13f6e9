#include "handlers/pets/HorseMessages.h"

#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/pets/Tqo_HorseForm.h"

void OnHorseList(const std::string& records) {
  if (records.empty()) {
    if (NoteLog) NoteLog->AddSystemMessage("没有马匹可领", 0);
    return;
  }
  if (!HorseForm) CreateGlobalWindow(HorseForm, "HorseForm", false);
  HorseForm->SetList(records);
  HorseForm->Show();
}
