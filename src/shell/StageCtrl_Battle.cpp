// What a battle start ends before the battle begins.
#include "core/Lifetime.h"
#include "shell/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/TDru_DrillWugon.h"
#include "windows/TF_StallInOutItemForm.h"
#include "windows/Tqo_TextInputForm.h"
#include "world/Tqo_Role.h"

void Tqo_StageCtrl::CancelActivitiesForBattle() {
  constexpr int32_t kDismissPageBoy = 2;
  if (Role && Role->PageBoyHired != 0) {
    if (MsgSender) MsgSender->SendSkillCreation(kDismissPageBoy);
    Role->PageBoyHired = 0;
  }
}

void Tqo_StageCtrl::CloseWindowsForBattle() {
  auto close = [](auto*& window) {
    if (!window) return;
    if (MenuHandler && MenuHandler->ModalWindow == static_cast<const void*>(window)) MenuHandler->SetModal(false, nullptr);
    FreeGlobal(&window);
  };
  close(Dru_DrillWugon);
  close(F_StallInOutItemForm);
  for (Tqo_TextInputForm* form : {TextInputForm, GmTextInputForm1, GmTextInputForm2, GmTextInputForm3})
    if (form && form->Visible) form->DropQuestion();
}
