#include "windows/SkillCreationWindows.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_MenuHandler.h"

TDru_MainWugon* Dru_MainWugon = nullptr;
TDru_LightForm* Dru_LightForm = nullptr;
TDru_BuildLight* Dru_BuildLight = nullptr;
TSea_Build* Sea_Build = nullptr;

namespace {

constexpr int32_t kCallOff = 10;  // the creation's call-off request

void ReleaseModal(const void* window) {
  if (MenuHandler && MenuHandler->ModalWindow == window) MenuHandler->SetModal(false, nullptr);
}

}  // namespace

void TDru_MainWugon::Close() {
  const bool lightStep = Step == 3 || (Step == 4 && Variant == 1);
  if (!Finished && lightStep && MsgSender) MsgSender->SendComboSkillRequest(kCallOff, std::string());
  ReleaseModal(this);
  if (Dru_MainWugon == this) FreeGlobal(&Dru_MainWugon);
}

void TDru_LightForm::CloseInstance() {
  if (SceneCtrl) SceneCtrl->SceneMode = SceneCtrl->SavedSceneMode;
  ReleaseModal(this);
  if (Dru_LightForm == this) FreeGlobal(&Dru_LightForm);
}

void TDru_LightForm::CancelChoice() {
  if (Dru_BuildLight && (Dru_BuildLight->State == 1 || Dru_BuildLight->State == 2) && MsgSender)
    MsgSender->SendComboSkillRequest(kCallOff, std::string());
  CloseInstance();
  FreeGlobal(&Dru_BuildLight);
}
