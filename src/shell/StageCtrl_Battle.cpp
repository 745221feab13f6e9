// What a battle start ends before the battle begins.
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/HeadquartersWindows.h"
#include "windows/HolyBeastWindows.h"
#include "windows/LBW_BackHandle.h"
#include "windows/TDru_DrillWugon.h"
#include "windows/TDru_Form.h"
#include "windows/TF_StallInOutItemForm.h"
#include "windows/Tqo_TextInputForm.h"
#include "windows/Trov_EventWindows.h"
#include "world/Tmek_HighLevelSkill.h"
#include "world/Tqo_Role.h"

namespace {

template <typename Window>
void CloseWindow(Window*& window) {
  if (!window) return;
  if (MenuHandler && MenuHandler->ModalWindow == static_cast<const void*>(window)) MenuHandler->SetModal(false, nullptr);
  FreeGlobal(&window);
}

}  // namespace

void Tqo_StageCtrl::CancelActivitiesForBattle() {
  constexpr int32_t kDismissPageBoy = 2;
  constexpr uint8_t kWorkStep = 0, kPracticeStep = 2;
  // A running work or practice step of the advanced skills ends here.
  if (mek_HighLevelSkill && mek_HighLevelSkill->WorkStart != 0 &&
      (mek_HighLevelSkill->Step == kWorkStep || mek_HighLevelSkill->Step == kPracticeStep)) {
    mek_HighLevelSkill->WorkStart = 0;
    mek_HighLevelSkill->Step = 0;
  }
  if (Role && Role->PageBoyHired != 0) {
    if (MsgSender) MsgSender->SendSkillCreation(kDismissPageBoy);
    Role->PageBoyHired = 0;
  }
  CloseWindow(GYT_FeedStBeast);
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void Tqo_StageCtrl::CloseWindowsForBattle() {
  // A feature's list (filled by the features and the NPC services) may not
  // be answered during the battle.
  if (Dru_Form && Dru_Form->Shown) Dru_Form->Close();
  if (Dru_DrillWugon) Dru_DrillWugon->Close();
  // The reward bag is only hidden: it lives as long as the game stage.
  if (BackHandle) BackHandle->Hide();
  CloseWindow(F_StallInOutItemForm);
  for (Tqo_TextInputForm* form : {TextInputForm, GmTextInputForm1, GmTextInputForm2, GmTextInputForm3})
    if (form && form->Visible) form->DropQuestion();
  if (Commute && Commute->UseAlternate) {
    CloseWindow(Rov_WCGSelParty);
    CloseWindow(Rov_WCGForm);
  }
}
