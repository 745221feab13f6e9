// The receive dispatcher: the table of which handler each received message
// reaches, built from the subsystems' registrations, and the guard around
// the handler.
#include <exception>

#include "battle/protocol/BattleMessages.h"
#include "core/FileLog.h"
#include "handlers/world/CharacterMessages.h"
#include "handlers/chat/ChatMessages.h"
#include "handlers/FeatureMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "handlers/MessageRoutines.h"
#include "handlers/MiscFeatureMessages.h"
#include "handlers/social/PartyMessages.h"
#include "handlers/RoutedMessages.h"
#include "handlers/social/SocialMessages.h"
#include "handlers/WorldMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "shell/MessageTable.h"
#include "shell/Tqo_StageCtrl.h"

const TMessageTable& ReceivedMessageTable() {
  // Built once, on first use: each subsystem enters its own opcodes.
  static const TMessageTable table = [] {
    TMessageTable t;
    RegisterSessionMessages(t);
    RegisterWorldMessages(t);
    RegisterCharacterMessages(t);
    RegisterSocialMessages(t);
    RegisterPartyMessages(t);
    RegisterChatMessages(t);
    RegisterRoutedMessages(t);
    RegisterFeatureMessages(t);
    RegisterLandAndHouseMessages(t);
    RegisterMiscFeatureMessages(t);
    RegisterFeatureRoutines(t);
    RegisterBattleMessages(t);
    return t;
  }();
  return table;
}

TMessageRoute Tqo_StageCtrl::RouteOf(uint8_t opcode, const std::string& payload) {
  return ReceivedMessageTable().Find(opcode, payload);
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
  using Kind = TMessageRoute::Kind;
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
        (this->*route.signal)();
        break;
      case Kind::Battle:
        route.opcodeRoutine(opcode, payload);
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
