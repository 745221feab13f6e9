#include "windows/SkillCreationWindows.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_MenuHandler.h"

TDru_MainWugon* Dru_MainWugon = nullptr;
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
