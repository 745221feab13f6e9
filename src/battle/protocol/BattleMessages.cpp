#include "battle/protocol/BattleMessages.h"

#include <stdexcept>

#include "battle/model/TVH_Fight.h"
#include "battle/protocol/ActionMessages.h"
#include "battle/protocol/ArrivalMessages.h"
#include "battle/protocol/BattleObjectMessages.h"
#include "battle/protocol/EscapeClosingMessages.h"
#include "battle/protocol/FormationMessages.h"
#include "battle/protocol/MapStructureMessages.h"
#include "battle/protocol/FighterEffectMessages.h"
#include "battle/protocol/HitPointMessages.h"
#include "battle/protocol/StandingStatusMessages.h"
#include "battle/protocol/BattleAreaMessages.h"
#include "battle/protocol/FighterLeavingMessages.h"
#include "battle/protocol/FighterListMessages.h"
#include "battle/protocol/MovementMessages.h"
#include "battle/protocol/PlacementItemMessages.h"
#include "battle/protocol/BattleMessageTable.h"
#include "battle/protocol/BattleSceneReportMessages.h"
#include "battle/protocol/StartValueMessages.h"
#include "shell/MessageTable.h"

// Every battle message has its handler but 218, which the server only relays
// between the clients, and 253, which carries nothing for the battle model.
namespace battle_messages {

TBattleMessageTable MakeHandlerTable() {
  TBattleMessageTable table;
  // One line per message unit.
  RegisterBattleAreaMessages(table);
  RegisterFighterLeavingMessages(table);
  RegisterFighterListMessages(table);
  RegisterMovementMessages(table);
  RegisterBattleSceneReportMessages(table);
  RegisterStartValueMessages(table);
  RegisterPlacementItemMessages(table);
  RegisterActionMessages(table);
  RegisterHitPointMessages(table);
  RegisterStandingStatusMessages(table);
  RegisterFighterEffectMessages(table);
  RegisterEscapeClosingMessages(table);
  RegisterMapStructureMessages(table);
  RegisterFormationMessages(table);
  RegisterArrivalMessages(table);
  RegisterBattleObjectMessages(table);
  return table;
}

constexpr uint8_t kTokenOpcode = 198;
constexpr uint8_t kFirstBattleOpcode = 210, kLastBattleOpcode = 251;
constexpr uint8_t kRosterOpcode = 218;  // relayed for the server only

}  // namespace battle_messages

void RegisterBattleMessages(TMessageTable& table) {
  // Every battle opcode reaches the one entry, under the battle messages'
  // handler name.
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(198, kWorld, HandleBattleMessage, "OnBattleMessage");
  for (int opcode = 210; opcode <= 251; ++opcode)
    table.Add(static_cast<uint8_t>(opcode), kWorld, HandleBattleMessage, "OnBattleMessage");
  table.Add(253, kWorld, HandleBattleMessage, "OnBattleMessage");
}

void HandleBattleMessage(uint8_t opcode, const std::string& payload) {
  TVH_Fight* fight = VH_Fight;
  if (!fight) return;
  fight->combinedStale = 1;
  fight->rangeFlagsStale = 0;
  fight->endJudgeDue = 0;
  if (const TBattleMessageHandler handler = BattleMessageHandlers().HandlerOf(opcode)) handler(*fight, payload);
}

void TBattleMessageTable::Add(uint8_t opcode, TBattleMessageHandler handler, const char* name) {
  namespace m = battle_messages;
  const bool battleOpcode = opcode == m::kTokenOpcode || (opcode >= m::kFirstBattleOpcode && opcode <= m::kLastBattleOpcode);
  if (!battleOpcode || opcode == m::kRosterOpcode || !handler)
    throw std::logic_error("battle message " + std::to_string(opcode) + " cannot take a handler");
  TEntry& e = entries_[opcode];
  if (e.handler) throw std::logic_error("battle message " + std::to_string(opcode) + " already has a handler");
  e = TEntry{handler, name ? name : ""};
}

TBattleMessageHandler TBattleMessageTable::HandlerOf(uint8_t opcode) const { return entries_[opcode].handler; }

const char* TBattleMessageTable::NameOf(uint8_t opcode) const { return entries_[opcode].name; }

const TBattleMessageTable& BattleMessageHandlers() {
  static const TBattleMessageTable table = battle_messages::MakeHandlerTable();
  return table;
}
