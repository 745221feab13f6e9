#include "BattleMessageWorld.h"

#include "battle/protocol/BattleMessages.h"
#include "core/ProtocolError.h"
#include "platform/SystemInfo.h"
#include "support/BattleWorldGlobals.h"

namespace session_test {

BattleMessageWorld::BattleMessageWorld() { character_test::MakeBattleGlobals(); }

BattleMessageWorld::~BattleMessageWorld() { platform::SetFreeMemoryBytes(0); }

bool BattleMessageWorld::Receive(uint8_t opcode, const std::string& payload) {
  try {
    HandleBattleMessage(opcode, payload);
  } catch (const TProtocolError&) {
    return true;
  }
  return false;
}

}  // namespace session_test
