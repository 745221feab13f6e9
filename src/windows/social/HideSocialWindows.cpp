#include "windows/social/HideSocialWindows.h"

#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/social/Tux_ListBoxForm.h"
#include "windows/social/Tux_ListForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "windows/social/Tux_PureListForm.h"

namespace hide_social_windows {

void Hide(Tqo_GrBasic* window) {
  if (!window || !window->Visible) return;
  if (MenuHandler) MenuHandler->SetWindowVisible(window, false);
  else window->SetVisible(false);
}

}  // namespace hide_social_windows

void HideSocialWindowsOnSceneEnter() {
  using hide_social_windows::Hide;
  if (GiveFlowerForm) {
    if (GiveFlowerForm->PhraseList) Hide(GiveFlowerForm->PhraseList);
    GiveFlowerForm->PhraseListOpen = false;
    Hide(GiveFlowerForm);
  }
  Hide(PureListForm);
  Hide(FaceOffForm);
  if (Tux_MercenaryFormWindow) Hide(Tux_MercenaryFormWindow->List);
  Hide(Tux_MercenaryFormWindow);
  if (AirLightForm && AirLightForm->Visible) {
    AirLightForm->CloseLists();
    Hide(AirLightForm);
  }
}
