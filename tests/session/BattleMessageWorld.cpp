#include "BattleMessageWorld.h"

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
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

TVH_Fight& BattleMessageWorld::NewBattle(uint8_t warKind, int32_t battleMap) {
  if (VH_Fight) VH->LeaveBattle();
  VH->warKind = warKind;
  VH->EnterBattle();
  TVH_Fight& f = *VH_Fight;
  f.warKind = warKind;
  f.battleMapId = battleMap;
  return f;
}

}  // namespace session_test
