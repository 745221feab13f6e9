#include "windows/SkillCreationWindows.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_MenuHandler.h"

TDru_LightForm* Dru_LightForm = nullptr;
TDru_BuildLight* Dru_BuildLight = nullptr;
TROV_EditLight* ROV_EditLight = nullptr;
TROV_KFDemo* ROV_KFDemo = nullptr;
TSea_Build* Sea_Build = nullptr;

namespace {

constexpr int32_t kCallOff = 10;  // the creation's call-off request

void ReleaseModal(const void* window) {
  if (MenuHandler && MenuHandler->ModalWindow == window) MenuHandler->SetModal(false, nullptr);
}

}  // namespace

TDru_LightForm::TDru_LightForm() {
  if (SceneCtrl) SavedSceneMode = SceneCtrl->SceneMode;
}

void TDru_LightForm::Close() {
  if (SceneCtrl) SceneCtrl->SceneMode = static_cast<uint8_t>(SavedSceneMode);
  ReleaseModal(this);
  if (Dru_LightForm == this) FreeGlobal(&Dru_LightForm);
}

void TROV_KFDemo::ClosePreview() {
  FreeGlobal(&ROV_EditLight);
  ReleaseModal(this);
  if (ROV_KFDemo == this) FreeGlobal(&ROV_KFDemo);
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

