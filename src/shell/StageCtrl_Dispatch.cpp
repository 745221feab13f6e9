// The receive dispatcher: which handler each received message reaches, and
// the guard around it.
#include <array>
#include <exception>

#include "battle/BattleMessages.h"
#include "core/FileLog.h"
#include "handlers/MessageRoutines.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"

namespace {

using Kind = TMessageRoute::Kind;

constexpr uint8_t kSplitOpcode = 151;
constexpr uint8_t kSceneReadyOpcode = 49;

std::array<TMessageRoute, 256> BuildRoutes() {
  std::array<TMessageRoute, 256> routes{};
#define QO_ROUTE(opcode, name, scope) \
  routes[opcode] = {Kind::Method, TMessageScope::scope, &Tqo_StageCtrl::name, nullptr, #name};
  QO_STAGE_MESSAGE_HANDLERS(QO_ROUTE)
#undef QO_ROUTE
  routes[kSceneReadyOpcode] = {Kind::SceneReady, TMessageScope::World, nullptr, nullptr, "OnSceneReady"};
  routes[93] = {Kind::Routine, TMessageScope::World, nullptr, HandleRewardBagMessage, "HandleRewardBagMessage"};
  routes[252] = {Kind::Routine, TMessageScope::World, nullptr, HandleWarModeMessage, "HandleWarModeMessage"};
  const TMessageRoute battle{Kind::Battle, TMessageScope::World, nullptr, nullptr, "OnBattleMessage"};
  routes[198] = battle;
  for (int opcode = 210; opcode <= 251; ++opcode) routes[static_cast<size_t>(opcode)] = battle;
  routes[253] = battle;
  return routes;
}

const std::array<TMessageRoute, 256>& Routes() {
  static const std::array<TMessageRoute, 256> routes = BuildRoutes();
  return routes;
}

}  // namespace

TMessageRoute Tqo_StageCtrl::RouteOf(uint8_t opcode, const std::string& payload) {
  if (opcode != kSplitOpcode) return Routes()[opcode];
  // One opcode, three families: the first payload byte chooses.
  uint8_t first = TPayloadReader(payload).Byte(0);
  if (first >= 1 && first <= 10)
    return {Kind::Method, TMessageScope::World, &Tqo_StageCtrl::OnShortMessageResult, nullptr, "OnShortMessageResult"};
  if (first >= 11 && first <= 30)
    return {Kind::Routine, TMessageScope::World, nullptr, HandleBallCardMessage, "HandleBallCardMessage"};
  if (first >= 31 && first <= 50)
    return {Kind::Routine, TMessageScope::World, nullptr, HandleNumberLottoMessage, "HandleNumberLottoMessage"};
  return {};
}

bool Tqo_StageCtrl::ScopeAvailable(TMessageScope scope) const {
  switch (CurrentStage) {
    case kLoginStage:
    case kNewRoleStage:
      return scope == TMessageScope::Session;
    case kGameStage:
      return scope == TMessageScope::Session || SceneCtrl != nullptr;
    default:
      return false;  // no connection before the login, none wanted after the game
  }
}

void Tqo_StageCtrl::DispatchMessage(uint8_t opcode, const std::string& payload) {
  try {
    TMessageRoute route = RouteOf(opcode, payload);
    if (route.kind == Kind::None) {
      ++UnknownMessages;
      return;
    }
    if (!ScopeAvailable(route.scope)) {
      ++StageDropped;
      return;
    }
    switch (route.kind) {
      case Kind::Method:
        (this->*route.method)(payload);
        break;
      case Kind::Routine:
        route.routine(payload);
        break;
      case Kind::SceneReady:
        OnSceneReady();
        break;
      case Kind::Battle:
        OnBattleMessage(opcode, payload);
        break;
      case Kind::None:
        break;
    }
  } catch (const std::exception& e) {
    ++FailedMessages;
    WriteErrorLog("message " + std::to_string(opcode) + " (" + std::to_string(payload.size()) +
                  " bytes) dropped: " + e.what());
  } catch (...) {
    ++FailedMessages;
    WriteErrorLog("message " + std::to_string(opcode) + " (" + std::to_string(payload.size()) + " bytes) dropped");
  }
}

void Tqo_StageCtrl::OnBattleMessage(uint8_t opcode, const std::string& payload) { HandleBattleMessage(opcode, payload); }
