#include "windows/TZil_ComChooseForm1.h"

#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

TZil_ComChooseForm1* Zil_ComChooseForm1 = nullptr;

void OpenCategoryChooser(int32_t tool) {
  if (!Zil_ComChooseForm1) CreateGlobalWindow(Zil_ComChooseForm1, "Zil_ComChooseForm1", false);
  Zil_ComChooseForm1->SetTool(tool);
  if (MenuHandler) MenuHandler->ShowLater(Zil_ComChooseForm1);
}
