// What a scene switch (opcode 209, the battle start) ends: the work states
// first, the windows later.
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/LBW_BackHandle.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/events/Trov_EventWindows.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "windows/contests/Trov_Pop_5.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/social/Tux_ListBoxForm.h"
#include "windows/social/Tux_ListForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace stage_ctrl_battle {

template <typename Window>
void CloseWindow(Window*& window) {
  if (!window) return;
  if (MenuHandler && MenuHandler->ModalWindow == static_cast<const void*>(window)) MenuHandler->SetModal(false, nullptr);
  FreeGlobal(&window);
}

void HideAtFrameEnd(Tqo_GrBasic* window) {
  if (!window || !window->Visible) return;
  if (MenuHandler) MenuHandler->HideLater(window);
  else window->SetVisible(false);
}

}  // namespace stage_ctrl_battle

void Tqo_StageCtrl::CloseWorkStatesForSceneSwitch() {
  constexpr int32_t kSkillCreationStep = 2;
  constexpr uint8_t kWorkStep = 0, kPracticeStep = 2;
  // A running work or practice step of the advanced skills ends here.
  if (mek_HighLevelSkill && mek_HighLevelSkill->WorkStart != 0 &&
      (mek_HighLevelSkill->Step == kWorkStep || mek_HighLevelSkill->Step == kPracticeStep)) {
    mek_HighLevelSkill->WorkStart = 0;
    mek_HighLevelSkill->Step = 0;
  }
  if (Role && Role->PageBoyHired != 0) {
    if (MsgSender) MsgSender->SendSkillCreation(kSkillCreationStep);
    Role->PageBoyHired = 0;
  }
  if (rov_NewHoly) rov_NewHoly->Close();
  if (Rov_Pop_5) Rov_Pop_5->Close();
}

void Tqo_StageCtrl::CloseWindowsForSceneSwitch() {
  using namespace stage_ctrl_battle;
  // A window's own lists go with it.
  if (GiveFlowerForm && GiveFlowerForm->Visible) {
    HideAtFrameEnd(GiveFlowerForm->PhraseList);
    GiveFlowerForm->PhraseListOpen = false;
  }
  HideAtFrameEnd(GiveFlowerForm);
  HideAtFrameEnd(PureListForm);
  HideAtFrameEnd(FaceOffForm);
  if (Tux_MercenaryFormWindow && Tux_MercenaryFormWindow->Visible) HideAtFrameEnd(Tux_MercenaryFormWindow->List);
  HideAtFrameEnd(Tux_MercenaryFormWindow);
  if (AirLightForm && AirLightForm->Visible) AirLightForm->CloseLists();
  HideAtFrameEnd(AirLightForm);
  if (Dru_DrillWugon) Dru_DrillWugon->Close();
  if (SellsMainForm) {
    AuctionLeftInBattle = 1;
    Notice("PK中..玩家拍卖物品不会遗失..");
    SellsMainForm->Close();
  }
  if (Dru_TextInputForm) Dru_TextInputForm->Close();
  if (Commute && Commute->UseAlternate) {
    CloseWindow(Rov_WCGSelParty);
    CloseWindow(Rov_WCGForm);
  }
  // The reward bag is only hidden: it lives as long as the game stage.
  if (BackHandle) BackHandle->Hide();
}
