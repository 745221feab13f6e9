#include "windows/TZil_ComChooseForm2.h"

#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

TZil_ComChooseForm2* Zil_ComChooseForm2 = nullptr;

void OpenRecipeWindow(int32_t kind) {
  if (!Zil_ComChooseForm2) CreateGlobalWindow(Zil_ComChooseForm2, "Zil_ComChooseForm2", false);
  Zil_ComChooseForm2->SetKind(kind);
  if (MenuHandler) MenuHandler->ShowLater(Zil_ComChooseForm2);
}
