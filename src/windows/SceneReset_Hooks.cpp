// The windows the scene-change reset reaches: the self-training window, the
// alchemy furnace, the first edition's stall windows, the five event
// windows it hides and the auction window.
#include "windows/SceneReset_Hooks.h"

#include "core/Lifetime.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/trade/TN_StallInOutItemForm.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "world/SceneInteractions.h"

namespace scene_reset_hooks {

void HideShown(Tqo_GrBasic* window) {
  if (window && window->Visible && MenuHandler) MenuHandler->HideLater(window);
}

}  // namespace scene_reset_hooks

void InstallSceneResetHooks() {
  using namespace scene_reset_hooks;
  TSceneResetHooks& h = SceneResetHooks;
  h.CloseDrillWindow.Set([] {
    if (Dru_DrillWugon) Dru_DrillWugon->Close();
  });
  h.CloseFurnace.Set([] {
    if (mek_GoldStoveForm) mek_GoldStoveForm->CloseInstance();
  });
  h.CloseStallWindows.Set(CloseFirstEditionStallWindows);
  h.HideEventWindows.Set([] {
    HideShown(GiveFlowerForm);
    HideShown(PureListForm);
    HideShown(FaceOffForm);
    HideShown(Tux_MercenaryFormWindow);
    HideShown(AirLightForm);
  });
  h.AuctionOpen.Set([] { return SellsMainForm != nullptr; });
  h.CloseAuction.Set([] {
    if (SellsMainForm) SellsMainForm->Close();
  });
  h.CancelCursorAction.Set([] {
    if (CommandForm) CommandForm->CancelCursorAction();
  });
  StageLifetime().Record("SceneResetHooks", &SceneResetHooks,
                         [](void* hooks) { static_cast<TSceneResetHooks*>(hooks)->Clear(); });
}
