#include "windows/Tqo_HorseNameForm.h"

#include "ui/StageWindows.h"

Tqo_HorseNameForm* HorseNameForm = nullptr;

Tqo_HorseNameForm& Tqo_HorseNameForm::Open() {
  if (!HorseNameForm) CreateGlobalWindow(HorseNameForm, "HorseNameForm", false);
  return *HorseNameForm;
}
