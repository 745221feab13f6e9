// The chat senders, the walk request with its pacing, the other request
// forwarders of the game windows, and the two carriage buttons' actions.
#include "core/GameTickMs.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_CartButton.h"
#include "world/travel/TDru_CartManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

// Riding ids above this are boats, whose inside view has a map size of
// its own.
constexpr int32_t kBoatCartIds = 500;
constexpr int32_t kLeaveBoatInside = 2;

}  // namespace

// --- Carriage buttons -----------------------------------------------------------------------

void Tqo_StageCtrl::LeaveVehicle() {
  Tqo_Man* own = OwnMan();
  if (Dru_CartManager && Dru_CartManager->InsideView) {
    Dru_CartManager->InsideView = 0;
    Dru_CartManager->CentreViewOnOwnCart();
    if (Role && Role->CoachId > kBoatCartIds) Dru_CartManager->SetBoatInsideView(kLeaveBoatInside);
  } else if (Dru_BoatManager && Dru_BoatManager->Inside) {
    if (own) own->StopWalking();
    if (SceneCtrl) SceneCtrl->VehicleFlag = false;
    if (own && Zil_Draw) Zil_Draw->LoadTileMap(std::to_string(own->MapNo));
    if (SceneCtrl) {
      SceneCtrl->MapWidth = Zil_Draw ? Zil_Draw->Width * TZil_Draw::kTile : 0;
      SceneCtrl->MapHeight = Zil_Draw ? Zil_Draw->Height * TZil_Draw::kTile : 0;
      if (const TDru_Boat* ship = Dru_BoatManager->OwnShip) SceneCtrl->CenterView(ship->X, ship->Y);
    }
    Dru_BoatManager->Inside = false;
    if (Cursor) Cursor->Reset();
    if (Dru_CtrlBoat) Dru_CtrlBoat->Inside = false;
  }
  if (MenuHandler)
    for (auto& button : CartButtons)
      if (button) MenuHandler->HideLater(button.get());
  uint16_t map = own ? own->MapNo : 0;
  UpdateWeatherForMap(map);
  if (WeatherManager) WeatherManager->MapFlag = MapHasWeather(map);
}

void Tqo_StageCtrl::OnGetOffClicked() {
  if (!Dru_CartManager || !Dru_CartManager->InsideView) return;
  if (Role && Dru_CartManager->HasCart(Role->CoachId)) Dru_CartManager->AskAlight();
}
