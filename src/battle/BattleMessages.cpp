#include "battle/BattleMessages.h"

// A battle message changes nothing yet.
void HandleBattleMessage(uint8_t /*opcode*/, const std::string& /*payload*/) {}
