// The chat senders, the walk request with its pacing, the other request
// forwarders of the game windows, and the two carriage buttons' actions.
#include "core/GameTickMs.h"
#include "scene/TN_WeatherManager.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/windows/TDru_CtrlBoat.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/TDru_CartButton.h"
#include "world/TDru_CartManager.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

namespace {

// Chat channels of the [02] requests.
constexpr int32_t kWorldChannel = 0x01;
constexpr int32_t kShoutChannel = 0x02;
constexpr int32_t kSectChannel = 0x04;
constexpr int32_t kOrgChannel = 0x05;
constexpr int32_t kTeamChannel = 0x06;
constexpr int32_t kLoveChannel = 0x0B;
constexpr int32_t kLanternChannel = 0x0D;
// Carriages above this id keep a map view of their own while inside.
constexpr int32_t kOwnViewCartId = 500;
constexpr int32_t kRestoreCartView = 2;

}  // namespace

// --- Chat --------------------------------------------------------------------------

void Tqo_StageCtrl::SendWorldChat(const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kWorldChannel, text);
}
void Tqo_StageCtrl::SendShoutChat(const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kShoutChannel, text);
}
void Tqo_StageCtrl::SendSectChat(const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kSectChannel, text);
}
void Tqo_StageCtrl::SendOrgChat(const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kOrgChannel, text);
}
void Tqo_StageCtrl::SendTeamChat(const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kTeamChannel, text);
}
void Tqo_StageCtrl::SendLoveChat(const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kLoveChannel, text);
}
void Tqo_StageCtrl::SendLanternChat(const std::string& text) {
  if (MsgSender) MsgSender->SendChannelChat(kLanternChannel, text);
}
void Tqo_StageCtrl::SendWhisperChat(int32_t target, const std::string& text) {
  if (MsgSender) MsgSender->SendWhisper(target, text);
}

void Tqo_StageCtrl::SendNearChatWithItems(const std::vector<int32_t>& listeners, const std::string& text) {
  TRequestWriter w{0x04};
  w.UInt8(static_cast<int64_t>(listeners.size()));
  for (int32_t id : listeners) w.UInt32(id);
  w.Links().Text(text).Send();
}

void Tqo_StageCtrl::SendServiceChat(const std::string& text) {
  if (MsgSender) MsgSender->SendCustomerServiceChat(text);
}

// --- Other forwarders ----------------------------------------------------------------

void Tqo_StageCtrl::SendCallForHelp(const std::vector<int32_t>& ids) {
  TRequestWriter list;
  list.UInt8(static_cast<int64_t>(ids.size()));
  for (int32_t id : ids) list.UInt32(id);
  if (list.Ok() && MsgSender) MsgSender->SendCallForHelp(list.Bytes());
}

void Tqo_StageCtrl::RequestNickname(const std::string& text) {
  if (MsgSender) MsgSender->SendNickname(text);
}

void Tqo_StageCtrl::SendMoveStep(int32_t x, int32_t y, int32_t direction) {
  if (MsgSender) MsgSender->SendMove(x, y, direction);
}

void Tqo_StageCtrl::RequestSceneChange(int32_t map, int32_t x, int32_t y, int32_t direction) {
  if (MsgSender) MsgSender->SendChangeScene(map, x, y, direction);
}

// --- Walk pacing -------------------------------------------------------------------------

void Tqo_StageCtrl::SendWalk(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  // A coordinate outside 16 bits drops the walk before anything changes.
  if (!Tqo_MsgSender::FitsWalkPoint(fromX, fromY, toX, toY)) return;
  if (MsgSender) MsgSender->SendWalkPath(fromX, fromY, toX, toY);
  PendingWalk = false;
  LastWalkTime = GameClockMs();
}

void Tqo_StageCtrl::RequestWalk(int32_t x, int32_t y) {
  Tqo_Man* own = OwnMan();
  if (!own) return;
  if (GameClockMs() - LastWalkTime <= kWalkIntervalMs) {
    PendingWalk = true;
    PendingWalkX = x;
    PendingWalkY = y;
    return;
  }
  if (PendingWalk) SendWalk(PendingWalkX, PendingWalkY, x, y);
  else SendWalk(own->X(), own->Y(), x, y);
}

void Tqo_StageCtrl::FlushPendingWalk() {
  Tqo_Man* own = OwnMan();
  if (!PendingWalk || !own || GameClockMs() - LastWalkTime <= kWalkIntervalMs) return;
  SendWalk(own->X(), own->Y(), PendingWalkX, PendingWalkY);
}

// --- Carriage buttons -----------------------------------------------------------------------

void Tqo_StageCtrl::LeaveVehicle() {
  Tqo_Man* own = OwnMan();
  if (Dru_CartManager && Dru_CartManager->InsideView) {
    Dru_CartManager->InsideView = false;
    Dru_CartManager->CenterOnOwnCart();
    if (Dru_CartManager->RiddenCartId > kOwnViewCartId) Dru_CartManager->SetCartView(kRestoreCartView);
  } else if (Dru_BoatManager && Dru_BoatManager->Inside) {
    if (own) own->StopWalking();
    if (SceneCtrl) SceneCtrl->VehicleFlag = false;
    if (own && Zil_Draw) Zil_Draw->LoadTileMap(std::to_string(own->MapNo));
    if (SceneCtrl) {
      SceneCtrl->MapWidth = Zil_Draw ? Zil_Draw->Width * TZil_Draw::kTile : 0;
      SceneCtrl->MapHeight = Zil_Draw ? Zil_Draw->Height * TZil_Draw::kTile : 0;
      SceneCtrl->CenterView(Dru_BoatManager->OwnBoatX, Dru_BoatManager->OwnBoatY);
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
  int32_t cart = Dru_CartManager->RiddenCartId;
  if (Dru_CartManager->HasCart(cart)) Dru_CartManager->AskGetOff(cart);
}
