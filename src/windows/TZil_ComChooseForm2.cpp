#include "windows/TZil_ComChooseForm2.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/TZil_ComChooseForm1.h"
#include "world/CraftWindowHooks.h"

TZil_ComChooseForm2* Zil_ComChooseForm2 = nullptr;

void OpenRecipeWindow(int32_t kind) {
  if (!Zil_ComChooseForm2) CreateGlobalWindow(Zil_ComChooseForm2, "Zil_ComChooseForm2", false);
  Zil_ComChooseForm2->SetKind(kind);
  if (MenuHandler) MenuHandler->ShowLater(Zil_ComChooseForm2);
}

void InstallCraftWindowHooks() {
  CraftWindowHooks.OpenCategoryChooser.Set([](int32_t tool) { OpenCategoryChooser(tool); });
  CraftWindowHooks.OpenRecipeWindow.Set([](int32_t kind) { OpenRecipeWindow(kind); });
  CraftWindowHooks.CloseCategoryChooser.Set([] { FreeGlobalLater(Zil_ComChooseForm1); });
  CraftWindowHooks.CloseRecipeWindow.Set([] {
    if (!Zil_ComChooseForm2) return;
    if (MenuHandler && MenuHandler->ModalWindow == Zil_ComChooseForm2) MenuHandler->SetModal(false, nullptr);
    FreeGlobalLater(Zil_ComChooseForm2);
  });
  StageLifetime().Record("craft window hooks", nullptr, [](void*) {
    CraftWindowHooks.OpenCategoryChooser.Clear();
    CraftWindowHooks.OpenRecipeWindow.Clear();
    CraftWindowHooks.CloseCategoryChooser.Clear();
    CraftWindowHooks.CloseRecipeWindow.Clear();
  });
}
