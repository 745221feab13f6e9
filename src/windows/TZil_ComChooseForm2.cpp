#include "windows/TZil_ComChooseForm2.h"

#include "core/Lifetime.h"
#include "session/TCommandPanelState.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/TZil_ComChooseForm1.h"
#include "windows/Tqo_ItemForm.h"
#include "windows/Tqo_OKCancelForm.h"
#include "world/CraftWindowHooks.h"
#include "world/ItemTable.h"
#include "world/Tqo_Role.h"

TZil_ComChooseForm2* Zil_ComChooseForm2 = nullptr;

void TZil_ComChooseForm2::VioletOilAnswer(bool yes, int32_t /*tag*/) {
  constexpr uint16_t kVioletOil = 28408;
  constexpr uint8_t kStudyUse = 7;
  if (!OKCancelForm || !Role) return;
  Tqo_OKCancelForm& dialog = *OKCancelForm;
  const uint16_t book = dialog.PendingItem;
  const TItemRecord* record = FindItemRecord(book);
  // A book's record keeps the skill it teaches in the word at 174.
  const uint16_t skill = record ? record->AntidoteMode() : 0;
  if (yes) dialog.StudyPointsWaiver = 1;
  if (!Tqo_ItemForm::CanStudyBook(skill)) {
    dialog.StudyPointsWaiver = 0;
    return;
  }
  const int32_t slot = Role->FindBagItemIndex(book);
  Role->UseBagItem(kStudyUse, slot, yes ? kVioletOil : 0);
  if (!CommandPanelState) return;
  CommandPanelState->PendingStudyBook = book;
  CommandPanelState->PendingStudySlot = slot;
  CommandPanelState->PendingStudyValue = dialog.PendingSecond;
}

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
