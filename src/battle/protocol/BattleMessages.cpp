// The battle protocol's entry. The battle messages reach it with their
// opcode; only the thrown items (211) are handled so far.
// Least version: apart from the thrown items (211), the battle messages change nothing until the battle protocol exists.
#include "battle/protocol/BattleMessages.h"

#include "battle/model/TFal_GushItemMrg.h"
#include "shell/MessageTable.h"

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
  constexpr uint8_t kThrownItems = 211;
  constexpr uint8_t kThrownByServer = 2;
  if (opcode == kThrownItems) TFal_GushItemMrg::Instance().AddFromMessage(kThrownByServer, payload);
}
